// The Serialize driver: the impl block in its two forms, the inferred
// bounds, and the messages of the derive.
#include <gtest/gtest.h>

#include <ostream>

#include "containers/vector.hpp"
#include "support/string_print.hpp"

#include "ser_support.hpp"

namespace zelto::test {
namespace {

// Expected opening of the generated const block, up to the crate check. It leaves the brace of the
// block open, so the text appended to it has to end with `};`. The remote test spells out its own
// opening, because `crate = ...` turns the extern crate line into a `use`.
constexpr const char* kConstOpen = R"(
    #[doc(hidden)]
    #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
    const _: () = {
        #[allow(unused_extern_crates, clippy::useless_attribute)]
        extern crate zelto as _zelto;
        _zelto::__require_zelto_not_zelto_core!();
)";

// The defaults `= u8` and `= ()` must go, since Rust allows none on an impl, while the declared
// `T: Clone` stays. U gets no Serialize bound because its one field is skipped, and the field
// count is 1 for the same reason. `#[deprecated]` on the input brings the `allow(deprecated)` on
// the impl.
TEST(SerDriver, PlainImplWithBoundsAndDeprecationAllowance) {
    EXPECT_EXPANSION(Derive::Serialize, R"(
        #[deprecated]
        struct S<'a, T: Clone = u8, U = ()> { a: &'a T, #[zelto(skip_serializing)] u: U }
    )",
                     syntax::String(kConstOpen) + R"(
        #[automatically_derived]
        #[allow(deprecated)]
        impl<'a, T: Clone, U> _zelto::Serialize for S<'a, T, U> where T: _zelto::Serialize {
            fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where __S: _zelto::Serializer,
            {
                let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", &self.a)?;
                _zelto::ser::SerializeStruct::end(__zelto_state)
            }
        }
    };)");
}

// The function sits on PairDef, takes over its `pub(crate)` and reads an `other::Pair<T>` through
// `__self`, yet the serialized name stays "PairDef". The match on None can never take its first
// arm; it is there to name PairDef and its fields in code. `constrain::<T>` ties the remote field
// to the type declared here.
TEST(SerDriver, RemoteFormIsAnInherentFunctionWithUseStubs) {
    EXPECT_EXPANSION(Derive::Serialize, R"(
        #[zelto(remote = "other::Pair", crate = "my::zelto")]
        pub(crate) struct PairDef<T> { a: T }
    )",
                     R"(
    #[doc(hidden)]
    #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
    const _: () = {
        use my::zelto as _zelto;
        _zelto::__require_zelto_not_zelto_core!();
        #[automatically_derived]
        impl<T> PairDef<T> where T: _zelto::Serialize {
            pub(crate) fn serialize<__S>(__self: &other::Pair<T>, __serializer: __S)
                -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where __S: _zelto::Serializer,
            {
                match _zelto::__private229::None::<&PairDef<T>> {
                    _zelto::__private229::Some(PairDef { a: __v0 }) => {}
                    _ => {}
                }
                let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "PairDef", false as usize + 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a",
                    _zelto::__private229::ser::constrain::<T>(&__self.a))?;
                _zelto::ser::SerializeStruct::end(__zelto_state)
            }
        }
    };)");
}

// One row: a derive input and the where clause expected on its impl. `what` only describes the row
// in test output.
struct BoundCase {
    const char* what;
    const char* input;
    const char* where_clause;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoundCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.what; }

class SerBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(SerBounds, WhereClause) {
    SerBody body = ser_body(GetParam().input);
    EXPECT_TRUE(tokens_match(body.where_clause, GetParam().where_clause));
}

// Order matters in the expected clauses: field bounds, then variant bounds, then the container
// bound, then inferred ones. In the container case `U: Copy` therefore precedes `T: Send`, and
// nothing is inferred for T or U. In the variant case B's field bound `T: Copy` comes before A's
// `U: Clone`, though A is declared first. Tests are named by index because GoogleTest names cannot
// hold the spaces and punctuation of `what`.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerBounds,
    testing::Values(
        BoundCase{"a skipped field's parameter is not bounded",
                  "struct S<T, U> { a: T, #[zelto(skip_serializing)] b: U }",
                  "where T: _zelto::Serialize"},
        BoundCase{"skip_serializing_if keeps the bound",
                  R"(struct S<T> { #[zelto(skip_serializing_if = "p")] a: T })",
                  "where T: _zelto::Serialize"},
        BoundCase{"serialize_with drops the bound", R"(struct S<T> { #[zelto(serialize_with = "f")] a: T })",
                  ""},
        BoundCase{"a field bound replaces the field's inference, before the inferred ones",
                  R"(struct S<T, U> { #[zelto(bound = "T: Clone")] a: T, b: U })",
                  "where T: Clone, U: _zelto::Serialize"},
        BoundCase{"a container bound replaces all inference",
                  R"(#[zelto(bound = "T: Send")] struct S<T, U> { #[zelto(bound = "U: Copy")] a: T, b: U })",
                  "where U: Copy, T: Send"},
        BoundCase{"fields of skipped and wrapped variants are not bounded",
                  R"(enum E<T, U, V> { #[zelto(skip_serializing)] A(T), #[zelto(serialize_with = "f")] B(U), C(V) })",
                  "where V: _zelto::Serialize"},
        BoundCase{"variant bounds follow field bounds",
                  R"(enum E<T, U> { #[zelto(bound = "U: Clone")] A(U), B(#[zelto(bound = "T: Copy")] T) })",
                  "where T: Copy, U: Clone"},
        BoundCase{"only the serialize side of a bound pair counts",
                  R"(struct S<T> { #[zelto(bound(deserialize = "T: Clone"))] a: T })",
                  "where T: _zelto::Serialize"}),
    [](const testing::TestParamInfo<BoundCase>& info) { return "case" + std::to_string(info.index); });

TEST(SerDriver, IdentifierContainersAreRefusedAtTheDefinition) {
    // Positions are line:column from 1 with the end included. The second line has 15 characters,
    // so the span 1:1-2:15 runs from the attribute to the closing brace.
    EXPECT_EQ(messages_of(Derive::Serialize, "#[zelto(field_identifier)]\nenum F { A, B }"),
              (zelto::syntax::Vector<Message>{{"field identifiers cannot be serialized", "1:1-2:15"}}));
    EXPECT_EQ(messages_of(Derive::Serialize, "#[zelto(variant_identifier)]\nenum F { A }"),
              (zelto::syntax::Vector<Message>{{"variant identifiers cannot be serialized", "1:1-2:12"}}));
}

// Both problems are reported, not just the first one met. The misplaced `other` is located at its
// attribute and variant, columns 10 to 26, and the refusal covers the whole item.
TEST(SerDriver, ValidationErrorsComeBeforeThePrecondition) {
    EXPECT_EQ(messages_of(Derive::Serialize, "#[zelto(field_identifier)]\nenum F { #[zelto(other)] A, B }"),
              (zelto::syntax::Vector<Message>{{"#[zelto(other)] must be on the last variant", "2:10-2:26"},
                                    {"field identifiers cannot be serialized", "1:1-2:31"}}));
}

// Comparing the whole vector also proves that the refusal is the one message given.
TEST(SerDriver, UnionIsRefusedWithoutCode) {
    EXPECT_EQ(messages_of(Derive::Serialize, "union U { a: u8 }"),
              (zelto::syntax::Vector<Message>{{"Zelto does not support derive for unions", "1:1-1:17"}}));
}

}  // namespace
}  // namespace zelto::test
