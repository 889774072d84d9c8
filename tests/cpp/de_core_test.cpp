// The Deserialize driver and the pieces every body shares: the bounds and
// generics of the impl, the two preconditions, the body choice and the
// bodies without a visitor of their own, missing values, the
// `__DeserializeWith` wrapper and the variant constructor closures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "de/body.hpp"
#include "de/de.hpp"
#include "de/deserialize_with.hpp"
#include "de/identifier.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "internals/ast.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/generics_split.hpp"

namespace zelto::test {
namespace {

using internals::DeriveKind;
using syntax::TokenStream;

// A derive input after model building, together with the parameters worked out from it. The
// BuiltModel sits behind a unique_ptr, so moving a Built out of a helper leaves the model and its
// source at the same address.
struct Built {
    std::unique_ptr<BuiltModel> built;
    de::DeParams params;

    // Needs an input for which a model was built: the pointer is dereferenced without a check.
    const internals::ContainerModel& model() const { return *built->model; }
};

Built built_de(syntax::StringView input) {
    Built out{model_of(input, DeriveKind::Deserialize), {}};
    // Attribute errors do not prevent this step, since only the model is tested and not the error.
    // Without a model the params stay default-constructed. An input on which DeParams::build stops
    // would stop in here, which is why the const generics test builds its params by itself.
    if (out.built->model) out.params = de::DeParams::build(*out.built->model);
    return out;
}

struct TextCase {
    const char* what;
    const char* input;
    const char* expected;
};

// gtest finds PrintTo by argument-dependent lookup when it reports a parameter. Without it a
// failing case would show up as a dump of the struct's bytes instead of its description.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

// Where tokens of `stream` are: (text, "L:C"), the first token of that text.
void expect_positions(const Source& source, const TokenStream& stream,
                      std::initializer_list<std::pair<const char*, const char*>> expected) {
    // Only the first token with the text is looked at. For a later occurrence the tests call
    // position_of_token with an index that counts from zero, so 1 means the second one.
    for (const auto& [text, at] : expected) EXPECT_EQ(position_of_token(source, stream, text), at) << text;
}

// gtest wants parameter names that are unique and made of letters, digits and underscores, which
// the free-form `what` texts are not. The index qualifies, but a case inserted in the middle of a
// table renames those after it.
std::string case_name(const testing::TestParamInfo<TextCase>& info) { return "case" + std::to_string(info.index); }

// --- bounds and generics

class DeBounds : public testing::TestWithParam<TextCase> {};

// The predicates come from bounded_generics, which holds the bounds of the impl, whereas
// params.generics holds the parameter lists checked further down. When no predicate is left the
// stream is empty, without even the `where`, as the deserialize_with case shows.
TEST_P(DeBounds, WhereClause) {
    Built b = built_de(GetParam().input);
    EXPECT_TRUE(tokens_match(syntax::where_clause_tokens(b.params.bounded_generics), GetParam().expected));
}

// The order of the predicates matters here. Explicit field bounds precede variant bounds and also
// a container bound, and with a container bound nothing is inferred: `T: Deserialize`, the Default
// for U and the one for S itself all vanish, which leaves `U: Copy, T: Send`. In the enum case `T:
// Copy` comes before `U: Clone` although variant A, which carries the latter, is declared before
// B. In the last case the 'static borrow of field a changes the lifetime in the bound for field b.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeBounds,
    testing::Values(
        TextCase{"a read field's parameter is bounded", "struct S<T> { a: T }",
                 "where T: _zelto::Deserialize<'de>"},
        TextCase{"a skipped field implies Default, and needs no Deserialize",
                 "struct S<T, U> { a: T, #[zelto(skip_deserializing)] b: U }",
                 "where T: _zelto::Deserialize<'de>, U: _zelto::__private229::Default"},
        TextCase{"a field default asks for both traits", "struct S<T> { #[zelto(default)] a: T }",
                 "where T: _zelto::Deserialize<'de>, T: _zelto::__private229::Default"},
        TextCase{"a default path asks for nothing more", R"(struct S<T> { #[zelto(default = "d")] a: T })",
                 "where T: _zelto::Deserialize<'de>"},
        TextCase{"deserialize_with drops the bound", R"(struct S<T> { #[zelto(deserialize_with = "f")] a: T })", ""},
        TextCase{"a container default bounds the type itself first",
                 "#[zelto(default)] struct S<'a, T> { a: &'a T }",
                 "where S<'a, T>: _zelto::__private229::Default, T: _zelto::Deserialize<'de>"},
        TextCase{"a container default path adds no item bound", R"(#[zelto(default = "d")] struct S<T> { a: T })",
                 "where T: _zelto::Deserialize<'de>"},
        TextCase{"field bounds come before inferred ones",
                 R"(struct S<T, U> { #[zelto(bound = "T: Clone")] a: T, b: U })",
                 "where T: Clone, U: _zelto::Deserialize<'de>"},
        TextCase{"a container bound replaces every inferred and Default bound",
                 R"(#[zelto(default, bound = "T: Send")] struct S<T, U> { #[zelto(bound = "U: Copy")] a: T, #[zelto(default)] b: U })",
                 "where U: Copy, T: Send"},
        TextCase{"variant bounds follow field bounds; skipped and wrapped variants are not bounded",
                 R"(enum E<T, U, V, W> { #[zelto(bound = "U: Clone")] A(U), B(#[zelto(bound = "T: Copy")] T),
                    #[zelto(skip_deserializing)] C(V), #[zelto(deserialize_with = "f")] D(W) })",
                 "where T: Copy, U: Clone"},
        TextCase{"only the deserialize side of a bound pair counts",
                 R"(struct S<T> { #[zelto(bound(serialize = "T: Clone"))] a: T })",
                 "where T: _zelto::Deserialize<'de>"},
        TextCase{"a 'static borrow bounds with Deserialize<'static>",
                 "struct S<T> { a: &'static str, b: T }", "where T: _zelto::Deserialize<'static>"}),
    case_name);

struct GenericsCase {
    const char* what;
    const char* input;
    // Written after `impl`, with lifetime and trait bounds; type_generics names the same
    // parameters without them, as a use of the type needs.
    const char* impl_generics;
    const char* type_generics;
};

void PrintTo(const GenericsCase& c, std::ostream* os) { *os << c.what; }

class DeGenericsViews : public testing::TestWithParam<GenericsCase> {};

TEST_P(DeGenericsViews, ImplAndTypeGenerics) {
    Built b = built_de(GetParam().input);
    const de::DeGenerics& generics = b.params.generics;
    EXPECT_TRUE(tokens_match(generics.de_impl_generics, GetParam().impl_generics));
    EXPECT_TRUE(tokens_match(generics.de_ty_generics, GetParam().type_generics));
}

// Data borrowed for 'a comes out of input that lives for 'de, hence `'de: 'a`. With 'b and 'a
// borrowed the bound is sorted to `'a + 'b`, while the type's own parameters keep their declared
// order. The `<'de>` of the unit struct is added by the derive, but the one in the 'static case is
// the type's own parameter, to which nothing is added. Defaults such as `T = u8` have to go
// because Rust does not accept them on an impl's parameters.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeGenericsViews,
    testing::Values(
        GenericsCase{"nothing borrowed: a bare 'de", "struct S;", "<'de>", "<'de>"},
        GenericsCase{"'de is bounded by the borrowed lifetime, before the type's own",
                     "struct S<'a, T: Clone> { a: &'a str, t: T }", "<'de: 'a, 'a, T: Clone>", "<'de, 'a, T>"},
        GenericsCase{"borrowed lifetimes in name order", "struct S<'b, 'a> { b: &'b str, a: &'a str }",
                     "<'de: 'a + 'b, 'b, 'a>", "<'de, 'b, 'a>"},
        GenericsCase{"a skipped field borrows nothing",
                     "struct S<'a> { #[zelto(skip_deserializing)] a: &'a str }", "<'de, 'a>", "<'de, 'a>"},
        GenericsCase{"an explicit borrow", "struct S<'a> { #[zelto(borrow)] a: Cow<'a, str> }", "<'de: 'a, 'a>",
                     "<'de, 'a>"},
        GenericsCase{"'static: no 'de at all, even beside a parameter named 'de",
                     "struct S<'de> { a: &'static str, b: &'de str }", "<'de>", "<'de>"},
        GenericsCase{"parameter defaults are dropped", "struct S<T = u8> { t: T }", "<'de, T>", "<'de, T>"}),
    [](const testing::TestParamInfo<GenericsCase>& info) { return "case" + std::to_string(info.index); });

// A local type keeps its `r#` in the name text. For a remote type the text is the last segment of
// the path, so `a::Pair` gives `Pair`, while local_ident still names the definition, PairDef. The
// T of PairDef is not appended: type_path and value_path repeat the remote path as given.
TEST(DeParams, TypeNamesAndFlags) {
    Built local = built_de("struct r#match { a: u8 }");
    EXPECT_EQ(local.params.type_name_text(), "r#match");
    EXPECT_FALSE(local.params.any_getter);

    Built remote = built_de(R"(#[zelto(remote = "a::Pair")] #[repr(packed)] struct PairDef<T> { #[zelto(getter = "g")] x: T })");
    EXPECT_EQ(remote.params.type_name_text(), "Pair");
    EXPECT_EQ(remote.params.local_ident.text, "PairDef");
    EXPECT_TRUE(tokens_match(syntax::tokens_of(remote.params.type_path), "a::Pair"));
    EXPECT_TRUE(tokens_match(syntax::tokens_of(remote.params.value_path), "a::Pair"));
    EXPECT_TRUE(remote.params.any_getter);
    EXPECT_TRUE(remote.params.packed);
}

// --- preconditions

zelto::syntax::Vector<Message> precondition_messages(syntax::StringView input) {
    // Runs just the precondition check on the model and leaves attribute errors out, so the result
    // can be compared whole. No error from the collector becomes an empty vector.
    Built b = built_de(input);
    internals::ErrorCollector collector;
    de::check_deserialize_preconditions(collector, b.model());
    zelto::syntax::Optional<syntax::Error> error = collector.finish();
    zelto::syntax::Vector<Message> out;
    if (!error) return out;
    for (const auto& message : error->messages)
        out.push_back({message.text, location_of(b.built->source.map, message.start, message.end)});
    return out;
}

// A location runs from the start of the first token to the start of the last one, counted from 1:
// in `struct S { a: u8, b: [u8] }` the closing brace is column 27. In a lifetime the apostrophe
// and the name count separately, so 'de at column 14 ends at 15. The name has to match exactly,
// and 'de2 is not reported.
TEST(DePreconditions, MessagesAndLocations) {
    const Message unsized{"cannot deserialize a dynamically sized struct", "1:1-1:27"};
    EXPECT_EQ(precondition_messages("struct S { a: u8, b: [u8] }"), (zelto::syntax::Vector<Message>{unsized}));
    EXPECT_EQ(precondition_messages("struct S<'a, 'de, 'de2> { a: &'a str }"),
              (zelto::syntax::Vector<Message>{{"cannot deserialize when there is a lifetime parameter called 'de", "1:14-1:15"}}));
    // Refused although nothing borrows.
    EXPECT_EQ(precondition_messages("struct S<'de>(PhantomData<&'de ()>);").size(), 1u);
    // The unsized check reports first.
    zelto::syntax::Vector<Message> both = precondition_messages("struct S<'de>(&'de str, [u8]);");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].text, unsized.text);
    EXPECT_EQ(both[1].text, "cannot deserialize when there is a lifetime parameter called 'de");
}

// The size rule goes by the written type of a struct's last field and matches a bare slice there:
// parentheses, a slice in an earlier field, `str` and an enum variant all get through. The
// lifetime rule is lifted when a field borrows 'static, because the impl then adds no 'de of its
// own that could clash.
TEST(DePreconditions, WhatPasses) {
    for (const char* input : {
             "struct S { a: u8, b: str }",
             "struct S { a: ([u8]) }",
             "struct S { a: [u8], b: u8 }",
             "enum E { A([u8]) }",
             "struct S<'de> { a: &'static str, b: &'de str }",
         })
        EXPECT_EQ(precondition_messages(input), zelto::syntax::Vector<Message>{}) << input;
}

// Goes through the whole derive, unlike the tests above. The unknown attribute does not keep the
// preconditions from being checked, so one run reports all three. The range of the struct message
// starts at 1:1 because the item's attributes belong to it, and ends at the closing brace, 2:25.
TEST(DePreconditions, ComeAfterAttributeErrors) {
    EXPECT_EQ(messages_of(Derive::Deserialize, "#[zelto(bogus)]\nstruct S<'de> { a: [u8] }"),
              (zelto::syntax::Vector<Message>{{"unknown zelto container attribute `bogus`", "1:9-1:9"},
                                    {"cannot deserialize a dynamically sized struct", "1:1-2:25"},
                                    {"cannot deserialize when there is a lifetime parameter called 'de", "2:10-2:11"}}));
}

// The stop is tied to the bound `S: Default` that a container default adds for the type itself.
// The two inputs that need no such bound get through: `bound = ""` replaces it with nothing, and a
// default path does not ask for it. stop_message returns "no stop" when the callable simply
// finishes.
TEST(DeDriver, ContainerDefaultOnConstGenericsStopsUnlessABoundIsGiven) {
    EXPECT_EQ(stop_of(Derive::Deserialize, "#[zelto(default)] struct S<const N: usize> { a: u8 }"),
              "Zelto does not support const generics yet");
    auto bounded = model_of(R"(#[zelto(default, bound = "")] struct S<const N: usize> { a: u8 })",
                            DeriveKind::Deserialize);
    EXPECT_EQ(stop_message([&] { de::DeParams::build(*bounded->model); }), "no stop");
    auto with_path = model_of(R"(#[zelto(default = "d")] struct S<const N: usize> { a: u8 })", DeriveKind::Deserialize);
    EXPECT_EQ(stop_message([&] { de::DeParams::build(*with_path->model); }), "no stop");
}

// --- the body choice and the bodies written here

TokenStream body_of(const Built& b) {
    // The result type allows an expression or a block, and the bodies tested here have to be
    // blocks. StatementsView leaves out the braces, so the expected texts list the statements
    // alone.
    ExprOrBlock body = de::gen_de_body(b.model(), b.params);
    EXPECT_TRUE(body.is_block());
    return syntax::tokens_of(StatementsView{body});
}

class DeSimpleBodies : public testing::TestWithParam<TextCase> {};

TEST_P(DeSimpleBodies, Body) {
    Built b = built_de(GetParam().input);
    EXPECT_TRUE(tokens_match(body_of(b), GetParam().expected));
}

// Conversions are chosen ahead of the container's own shape: `from` wins even with
// variant_identifier set. A transparent struct reads one field and fills in the others inside the
// closure. With S(u8, #[zelto(skip)] u16, PhantomData<u8>) and a container default, member 0 is
// the value read, member 1 is `__default.1`, and member 2 is PhantomData without a look at the
// default. The `let __default` statement has to come first because the closure refers to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeSimpleBodies,
    testing::Values(
        TextCase{"from wins over an identifier enum",
                 R"(#[zelto(variant_identifier, from = "u8")] enum E { A })",
                 "_zelto::__private229::Result::map(<u8 as _zelto::Deserialize>::deserialize(__deserializer), "
                 "_zelto::__private229::From::from)"},
        TextCase{"try_from on an enum",
                 R"(#[zelto(try_from = "String")] enum E { A(u8) })",
                 "_zelto::__private229::Result::and_then(<String as _zelto::Deserialize>::deserialize(__deserializer), "
                 "|v| _zelto::__private229::TryFrom::try_from(v).map_err(_zelto::de::Error::custom))"},
        TextCase{"positional members; PhantomData for a field that is never read",
                 "#[zelto(transparent)] struct S<T, U>(T, PhantomData<U>);",
                 "_zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), "
                 "|__transparent| S { 0: __transparent, 1: _zelto::__private229::PhantomData })"},
        TextCase{"the reader is the field's deserialize_with; defaults of the other fields",
                 R"(#[zelto(transparent)] struct S { #[zelto(default = "d")] a: u8, #[zelto(deserialize_with = "m::f")] b: u8,
                    #[zelto(skip)] c: u8, #[zelto(default)] e: u8 })",
                 "_zelto::__private229::Result::map(m::f(__deserializer), |__transparent| S { a: d(), b: __transparent, "
                 "c: _zelto::__private229::Default::default(), e: _zelto::__private229::Default::default() })"},
        TextCase{"a skipped field of a container with default reads the container's value",
                 "#[zelto(transparent, default)] struct S(u8, #[zelto(skip)] u16, PhantomData<u8>);",
                 "let __default: Self = _zelto::__private229::Default::default();"
                 "_zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), "
                 "|__transparent| S { 0: __transparent, 1: __default.1, 2: _zelto::__private229::PhantomData })"},
        TextCase{"a field's own default wins over the container's",
                 R"(#[zelto(transparent, default = "make")] struct S { a: u8, #[zelto(skip, default)] b: u8, #[zelto(skip)] c: u8 })",
                 "let __default: Self = make();"
                 "_zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), "
                 "|__transparent| S { a: __transparent, b: _zelto::__private229::Default::default(), c: __default.c })"},
        TextCase{"a remote transparent struct builds the remote type",
                 R"(#[zelto(transparent, remote = "a::W")] struct WDef<T> { t: T })",
                 "_zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), "
                 "|__transparent| a::W { t: __transparent })"}),
    case_name);

// A plain TEST forms a suite DeSimpleBodies of its own, apart from Cases/DeSimpleBodies, and runs
// without a parameter. Field b is the one read here, as a has a default and c is skipped, hence
// the 4:5 of the reader. 0:0 stands for tokens at the call site, which have no place in the input.
TEST(DeSimpleBodies, TransparentLocations) {
    Built b = built_de(
        "#[zelto(transparent, default = \"make\")]\nstruct S {\n    #[zelto(default = \"d\")] a: u8,\n    b: u8,\n"
        "    #[zelto(skip)] c: u8,\n}");
    expect_positions(b.built->source, body_of(b),
                     {// The container default statement is at the path, every token of it.
                      {"let", "1:32"},
                      {"Self", "1:32"},
                      {";", "1:32"},
                      // The reader is at the field it reads.
                      {"Deserialize", "4:5"},
                      {"deserialize", "4:5"},
                      {"map", "0:0"},
                      // A field default path's call is at the path.
                      {"d", "3:23"}});

    Built with = built_de("#[zelto(transparent)]\nstruct S {\n    #[zelto(deserialize_with = \"m::f\")] a: u8,\n}");
    TokenStream body = body_of(with);
    // The function's call has its punctuation at the path, its argument at the call site.
    expect_positions(with.built->source, body, {{"f", "3:32"}, {"(", "0:0"}});
    EXPECT_EQ(position_of_token(with.built->source, body, "(", 1), "3:32");
    EXPECT_EQ(position_of_token(with.built->source, body, "__deserializer"), "0:0");
}

// `rename` changes the name handed to deserialize_unit_struct and `expecting` the message text;
// the Rust name U remains in the types and in the value that visit_unit returns.
TEST(DeSimpleBodies, UnitStruct) {
    Built b = built_de(R"(#[zelto(rename = "x", expecting = "y")] struct U;)");
    EXPECT_TRUE(tokens_match(body_of(b), R"(
        #[doc(hidden)]
        struct __Visitor<'de> {
            marker: _zelto::__private229::PhantomData<U>,
            lifetime: _zelto::__private229::PhantomData<&'de ()>,
        }
        #[automatically_derived]
        impl<'de> _zelto::de::Visitor<'de> for __Visitor<'de> {
            type Value = U;
            fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                _zelto::__private229::Formatter::write_str(__formatter, "y")
            }
            #[inline]
            fn visit_unit<__E>(self) -> _zelto::__private229::Result<Self::Value, __E>
            where __E: _zelto::de::Error,
            { _zelto::__private229::Ok(U) }
        }
        _zelto::Deserializer::deserialize_unit_struct(__deserializer, "x",
            __Visitor { marker: _zelto::__private229::PhantomData::<U>, lifetime: _zelto::__private229::PhantomData, },)
    )"));
    EXPECT_EQ(position_of_token(b.built->source, body_of(b), "\"x\""), "1:18");

    // Without `expecting` the message is made from the type name with its `r#`, at the call site.
    // The wire name drops the `r#` and sits at the identifier, column 8.
    Built raw = built_de("struct r#match;");
    EXPECT_EQ(position_of_token(raw.built->source, body_of(raw), "\"unit struct r#match\""), "0:0");
    EXPECT_EQ(position_of_token(raw.built->source, body_of(raw), "\"match\""), "1:8");
}

// The generators are called directly, past the choice gen_de_body makes, to bring them into the
// states their messages call unreachable. In the last one the struct lacks `transparent`, so no
// field carries the mark that gen_transparent_body looks for.
TEST(DeStops, UnreachableStatesNameTheirReason) {
    Built enumeration = built_de("enum E { A }");
    EXPECT_EQ(stop_message([&] { de::gen_transparent_body(enumeration.model(), enumeration.params); }),
              "internal error: entered unreachable code: a transparent container is not a struct");
    EXPECT_EQ(stop_message([&] {
                  de::gen_identifier_container_body(enumeration.params, enumeration.model().body.as_enum()->variants,
                                                    enumeration.model().attrs);
              }),
              "internal error: entered unreachable code: an identifier body for a container that is no identifier");

    Built plain = built_de("struct S { a: u8 }");
    EXPECT_EQ(stop_message([&] { de::gen_transparent_body(plain.model(), plain.params); }),
              "internal error: entered unreachable code: no field of a transparent struct is marked as its field");
}

// --- missing values

struct MissingCase {
    const char* what;
    const char* input;  // the value of the struct's first field is asked for
    const char* missing_field;
    const char* missing_element;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class DeMissingValues : public testing::TestWithParam<MissingCase> {};

TEST_P(DeMissingValues, Forms) {
    Built b = built_de(GetParam().input);
    // The input has to be a struct with at least one field, as neither the as_struct result nor
    // the field list is checked.
    const internals::FieldModel& field = b.model().body.as_struct()->fields.front();
    ExprOrBlock missing = de::missing_field_expr(field, b.model().attrs);
    EXPECT_FALSE(missing.is_block());
    EXPECT_TRUE(tokens_match(missing.tokens(), GetParam().missing_field));
    // The index 0 reappears as `0usize` and the text as the expectation in the invalid_length
    // error, unless a default makes the error unnecessary.
    EXPECT_TRUE(tokens_match(de::missing_seq_element_expr(0, field, b.model().attrs, "tuple struct S with 1 element"),
                             GetParam().missing_element));
}

// The field's own default or default path comes first, then the container default's member, then
// an error. The two forms agree as long as there is a default and part ways after that. A field
// with deserialize_with returns the missing_field error directly because its type need not
// implement Deserialize; a plain field calls the runtime helper and passes its error on with `?`.
// The name is the wire name, `type` for `r#type`.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeMissingValues,
    testing::Values(
        MissingCase{"the field's Default wins over the container's", "#[zelto(default)] struct S(#[zelto(default)] u8);",
                    "_zelto::__private229::Default::default()", "_zelto::__private229::Default::default()"},
        MissingCase{"a default path", R"(struct S { #[zelto(default = "m::d")] a: u8 })", "m::d()", "m::d()"},
        MissingCase{"the container default's member", R"(#[zelto(default = "make")] struct S { a: u8 })",
                    "__default.a", "__default.a"},
        MissingCase{"deserialize_with returns the error itself",
                    R"(struct S { #[zelto(deserialize_with = "f", rename = "n")] a: u8 })",
                    R"(return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field("n")))",
                    R"(return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct S with 1 element")))"},
        MissingCase{"the runtime decides for a plain field", "struct S { r#type: u8 }",
                    R"(_zelto::__private229::de::missing_field("type")?)",
                    R"(return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct S with 1 element")))"},
        MissingCase{"a skipped field carries the default that skipping implies",
                    "struct S(#[zelto(skip_deserializing)] u8);", "_zelto::__private229::Default::default()",
                    "_zelto::__private229::Default::default()"}),
    [](const testing::TestParamInfo<MissingCase>& info) { return "case" + std::to_string(info.index); });

// A field's position is that of its first token, here the `#` of its attribute in column 5 and not
// the field name. The same tokens get different positions in the two forms: the parenthesis of
// Default::default is at the call site for a missing field but at the field for a missing element.
TEST(DeMissingValues, Locations) {
    Built b = built_de(
        "struct S {\n    #[zelto(default)] a: u8,\n    #[zelto(default = \"d\")] b: u8,\n"
        "    #[zelto(rename = \"n\")] c: u8,\n}");
    const Source& source = b.built->source;
    const auto& fields = b.model().body.as_struct()->fields;
    const internals::ContainerAttrs& attrs = b.model().attrs;

    expect_positions(source, de::missing_field_expr(fields[0], attrs).tokens(),
                     {{"_zelto", "2:5"}, {"__private229", "0:0"}, {"default", "2:5"}, {"(", "0:0"}});
    expect_positions(source, de::missing_seq_element_expr(0, fields[0], attrs, "x"),
                     {{"_zelto", "2:5"}, {"__private229", "0:0"}, {"(", "2:5"}});
    expect_positions(source, de::missing_field_expr(fields[1], attrs).tokens(), {{"d", "3:23"}, {"(", "3:23"}});
    expect_positions(source, de::missing_field_expr(fields[2], attrs).tokens(),
                     {{"_zelto", "4:5"},
                      {"__private229", "0:0"},
                      {"missing_field", "4:5"},
                      {"(", "0:0"},
                      {"?", "0:0"},
                      {"\"n\"", "4:22"}});
}

// --- the wrapper and the constructor closures

TEST(DeDeserializeWith, WrapperCarriesTheGenericsAndTheBorrowLifetime) {
    // The wrapper declares all parameters of S even though its value has only type T. Rust rejects
    // a type parameter or lifetime that a struct does not use, which is why `phantom` mentions
    // S<'a, T> and `lifetime` mentions 'de.
    Built b = built_de("struct S<'a, T> { a: &'a str, #[zelto(deserialize_with = \"m::f\")] t: T }");
    const internals::FieldModel& field = b.model().body.as_struct()->fields[1];
    // The result of deserialize_with() is dereferenced, so this call needs a field that has the
    // attribute.
    de::DeserializeWithWrapper wrapper =
        de::gen_field_deserialize_with_wrapper(b.params, field.field_type, *field.attrs.deserialize_with());
    EXPECT_TRUE(tokens_match(wrapper.declarations, R"(
        #[doc(hidden)]
        struct __DeserializeWith<'de: 'a, 'a, T> {
            value: T,
            phantom: _zelto::__private229::PhantomData<S<'a, T>>,
            lifetime: _zelto::__private229::PhantomData<&'de ()>,
        }
        #[automatically_derived]
        impl<'de: 'a, 'a, T> _zelto::Deserialize<'de> for __DeserializeWith<'de, 'a, T> {
            fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
            where __D: _zelto::Deserializer<'de>,
            {
                _zelto::__private229::Ok(__DeserializeWith {
                    value: m::f(__deserializer)?,
                    phantom: _zelto::__private229::PhantomData,
                    lifetime: _zelto::__private229::PhantomData,
                })
            }
        }
    )"));
    EXPECT_TRUE(tokens_match(wrapper.wrapper_type, "__DeserializeWith<'de, 'a, T>"));
    // The call's punctuation is at the path; the argument stays at the call site.
    expect_positions(b.built->source, wrapper.declarations, {{"f", "1:58"}, {"?", "1:58"}});
    EXPECT_EQ(position_of_token(b.built->source, wrapper.declarations, "__deserializer", 1), "0:0");
}

struct ClosureCase {
    const char* what;
    const char* variant;  // of `enum E`
    // Tells the closure what it is given: the fields as a bare tuple, or a wrapper whose `value`
    // holds them.
    de::VariantValue value;
    const char* closure;
};

void PrintTo(const ClosureCase& c, std::ostream* os) { *os << c.what; }

class DeConstructorClosures : public testing::TestWithParam<ClosureCase> {};

TEST_P(DeConstructorClosures, Closure) {
    Built b = built_de(syntax::String("enum E { ") + GetParam().variant + " }");
    EXPECT_TRUE(tokens_match(de::gen_variant_constructor_closure(b.params, b.built->variant(0), GetParam().value),
                             GetParam().closure));
}

// The parameter depends on the number of fields. None gives `()`, and two give `(A, B)`, read as
// `__wrap.0` and `__wrap.1`. One gives `(u8)`, which in Rust is just u8 in parentheses and no
// tuple, so `__wrap` itself is the value. Skipped fields count too: V(u8, #[zelto(skip)] String)
// takes `value.0` and `value.1`, so whoever produces the value has to supply both.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeConstructorClosures,
    testing::Values(
        ClosureCase{"unit, from the tuple", "V", de::VariantValue::Tuple, "|__wrap: ()| E::V"},
        ClosureCase{"newtype, wrapped", "V(u8)", de::VariantValue::Wrapped, "|__wrap| E::V(__wrap.value)"},
        ClosureCase{"newtype, from the tuple", "V(u8)", de::VariantValue::Tuple, "|__wrap: (u8)| E::V(__wrap)"},
        ClosureCase{"tuple, skipped fields taken too", "V(u8, #[zelto(skip)] String)", de::VariantValue::Wrapped,
                    "|__wrap| E::V(__wrap.value.0, __wrap.value.1)"},
        ClosureCase{"one named field, wrapped", "V { a: A }", de::VariantValue::Wrapped,
                    "|__wrap| E::V { a: __wrap.value }"},
        ClosureCase{"named fields, from the tuple", "V { a: A, b: B }", de::VariantValue::Tuple,
                    "|__wrap: (A, B)| E::V { a: __wrap.0, b: __wrap.1 }"},
        ClosureCase{"no named field", "V {}", de::VariantValue::Tuple, "|__wrap: ()| E::V {}"}),
    [](const testing::TestParamInfo<ClosureCase>& info) { return "case" + std::to_string(info.index); });

// Skipping its one field turns A into a Unit, whereas a default leaves B a Newtype because its
// field is still read. C stays a Tuple even though only one of its two fields is read: it does not
// shrink to a Newtype.
TEST(DeConstructorClosures, ShapeForDeserializing) {
    Built b = built_de("enum E { A(#[zelto(skip_deserializing)] u8), B(#[zelto(default)] u8), C(u8, #[zelto(skip)] u8), D }");
    EXPECT_EQ(de::variant_shape_for_de(b.built->variant(0)), internals::FieldShape::Unit);
    EXPECT_EQ(de::variant_shape_for_de(b.built->variant(1)), internals::FieldShape::Newtype);
    EXPECT_EQ(de::variant_shape_for_de(b.built->variant(2)), internals::FieldShape::Tuple);
    EXPECT_EQ(de::variant_shape_for_de(b.built->variant(3)), internals::FieldShape::Unit);
}

}  // namespace
}  // namespace zelto::test
