// Tuple and newtype bodies: element counts and their texts, skipped and
// defaulted elements, the newtype read (a skipped field takes no data), the
// variant targets and the refusal of a flattened element.
#include <gtest/gtest.h>

#include "de/params.hpp"
#include "de/tuple.hpp"
#include "de_expansion.hpp"
#include "internals/ast.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

using de::DeParams;
using de::TupleDeTarget;
using internals::ContainerAttrs;
using internals::VariantModel;

// It adds nothing to the shared table fixture; its own name keeps the tuple rows a separate suite
// that can be filtered and run alone.
class DeTupleBody : public DeFragmentTable {};

TEST_P(DeTupleBody, Holds) { expect_fragments(GetParam()); }

// Three numbers have to be kept apart here. In `S(X, skipped Y, Z)` the variables are `__field0`
// to `__field2`, the count is 2, and `Z` is element 1 of the input, so its absence reports
// `invalid_length(1usize, ..)`. A field with a default still counts: `S(u16, default u8)` expects
// 2 elements but can fail just at index 0. With a container default no element can be reported as
// absent, so `invalid_length` disappears entirely. A skipped newtype field must still consume its
// input, which is why it is read as `IgnoredAny`, and then `T` needs no `Deserialize` bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeTupleBody,
    testing::Values(
        FragmentCase{"a newtype struct reads its inner value, or one element with the singular text",
                     "struct S<T>(T);",
                     {"let __field0: T = <T as _zelto::Deserialize>::deserialize(__e)?; _zelto::__private229::Ok(S(__field0))",
                      R"(invalid_length(0usize, &"tuple struct S with 1 element"))",
                      R"(_zelto::Deserializer::deserialize_newtype_struct(__deserializer, "S", __Visitor)"}},
        FragmentCase{"a skipped newtype field takes no data: the input is ignored, the field defaulted",
                     "struct S<T: Default>(#[zelto(skip_deserializing)] T);",
                     {R"(fn visit_newtype_struct<__E>(self, __e: __E) -> _zelto::__private229::Result<Self::Value, __E::Error>
                         where __E: _zelto::Deserializer<'de>,
                         {
                           let _ = <_zelto::de::IgnoredAny as _zelto::Deserialize>::deserialize(__e)?;
                           let __field0: T = _zelto::__private229::Default::default();
                           _zelto::__private229::Ok(S(__field0))
                         })",
                      "fn visit_seq<__A>(self, _: __A)",
                      R"(_zelto::Deserializer::deserialize_newtype_struct(__deserializer, "S", __Visitor)"},
                     {"<T as _zelto::Deserialize>", "T: _zelto::Deserialize"}},
        FragmentCase{"a skipped newtype field of a defaulted container takes its member of the default",
                     "#[zelto(default)] struct S(#[zelto(skip_deserializing)] u8);",
                     {R"(let _ = <_zelto::de::IgnoredAny as _zelto::Deserialize>::deserialize(__e)?;
                         let __default: Self::Value = _zelto::__private229::Default::default();
                         let __field0: u8 = __default.0;)"}},
        FragmentCase{"a skipped element: not counted, the next field takes its place in the sequence",
                     "struct S<X, Y: Default, Z>(X, #[zelto(skip_deserializing)] Y, Z);",
                     {"let __field1 = _zelto::__private229::Default::default();",
                      R"(let __field2 = match _zelto::de::SeqAccess::next_element::<Z>(&mut __seq)? {
                           _zelto::__private229::Some(__value) => __value,
                           _zelto::__private229::None =>
                             return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple struct S with 2 elements")),
                         };)",
                      "_zelto::__private229::Ok(S(__field0, __field1, __field2))",
                      R"(_zelto::Deserializer::deserialize_tuple_struct(__deserializer, "S", 2usize, __Visitor)"},
                     {"visit_newtype_struct"}},
        FragmentCase{"a read field with default takes it when its element is missing",
                     "struct S(u16, #[zelto(default)] u8);",
                     {"_zelto::__private229::None => _zelto::__private229::Default::default(),",
                      R"(invalid_length(0usize, &"tuple struct S with 2 elements"))"},
                     {"invalid_length(1usize"}},
        FragmentCase{"a container default path: bound first, missing elements take their member",
                     R"(#[zelto(default = "make")] struct S(u8, u8);)",
                     {"{ let __default: Self::Value = make(); let __field0 = match",
                      "_zelto::__private229::None => __default.1,"},
                     {"invalid_length"}},
        FragmentCase{"the container's expecting text stands alone, also in invalid_length",
                     R"(#[zelto(expecting = "pair")] struct S(u8, u8);)",
                     {R"(_zelto::__private229::Formatter::write_str(__formatter, "pair"))",
                      R"(invalid_length(0usize, &"pair"))"},
                     {"with 2 elements", R"("tuple struct S")"}},
        FragmentCase{"a newtype field read by its function",
                     R"(struct S(#[zelto(deserialize_with = "f")] u8);)",
                     {"let __field0: u8 = f(__e)?;",
                      "_zelto::__private229::Option::map(_zelto::de::SeqAccess::next_element::<__DeserializeWith<'de>>"
                      "(&mut __seq)?, |__wrap| __wrap.value)"}},
        FragmentCase{"a remote newtype with a getter is built as the local type and converted",
                     R"(#[zelto(remote = "other::Meters")] struct MetersDef(#[zelto(getter = "other::Meters::value")] f64);)",
                     {"type Value = other::Meters;",
                      "_zelto::__private229::Ok(_zelto::__private229::Into::<other::Meters>::into(MetersDef(__field0))) } "
                      "#[inline] fn visit_seq",
                      "_zelto::__private229::Ok(_zelto::__private229::Into::<other::Meters>::into(MetersDef(__field0))) } } "
                      "_zelto::Deserializer::deserialize_newtype_struct"}}));

// As for struct variants, the adapters differ in their target alone, so the tests compare like
// with like.
ExprOrBlock external_tuple_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    // The skipping and counting of elements works on this field list. The target decides the
    // texts, the constructor path and the entry call.
    return de::gen_tuple_deserializer(params, variant.fields, attrs, TupleDeTarget::externally_tagged(variant.ident));
}
ExprOrBlock untagged_tuple_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    // The untagged target has no variant access to call, so the element count goes to the
    // deserializer instead.
    return de::gen_tuple_deserializer(params, variant.fields, attrs, TupleDeTarget::untagged(variant.ident));
}

// A one-element variant is the case to watch: a tuple struct of that shape gets a
// `visit_newtype_struct` method, a variant must not.
TEST(DeTupleTargets, VariantsCountTheirElementsAndHaveNoNewtypeRead) {
    DeExpansion external = variant_body("enum E { V(u8, String) }", external_tuple_variant);
    EXPECT_FRAGMENT(external, R"(write_str(__formatter, "tuple variant E::V"))");
    // Index 1 means that the `u8` was read and the `String` was absent; the text still names the
    // full count of 2.
    EXPECT_FRAGMENT(external, R"(invalid_length(1usize, &"tuple variant E::V with 2 elements"))");
    EXPECT_FRAGMENT(external, "_zelto::__private229::Ok(E::V(__field0, __field1))");
    // The count is passed as an argument, so it has to agree with the 2 in the text above. Both
    // leave out skipped elements.
    EXPECT_FRAGMENT(external, "_zelto::de::VariantAccess::tuple_variant(__variant, 2usize, __Visitor");

    DeExpansion untagged = variant_body("enum E { V(u8, String) }", untagged_tuple_variant);
    // The entry call is `deserialize_tuple`, which takes a length but no name, unlike the
    // `deserialize_tuple_struct` used for a struct.
    EXPECT_FRAGMENT(untagged, "_zelto::Deserializer::deserialize_tuple(__deserializer, 2usize, __Visitor");

    DeExpansion one = variant_body("enum E { V(u8) }", external_tuple_variant);
    EXPECT_NO_FRAGMENT(one, "visit_newtype_struct");
    // The singular "1 element" applies to variants as well, and the one element that can be absent
    // has index 0.
    EXPECT_FRAGMENT(one, R"(invalid_length(0usize, &"tuple variant E::V with 1 element"))");
}

TEST(DeTupleTargets, AFlattenedElementStops) {
    // Validation refuses this; the generator still does not write it.
    auto built = build_model("struct S(#[zelto(flatten)] M);", internals::DeriveKind::Deserialize);
    // The model is optional and is dereferenced from the next line on. ASSERT leaves the test
    // here, where EXPECT would go on into an empty optional.
    ASSERT_TRUE(built->model);
    // The parameters are built from the model, and the generator call below gets both, so `built`
    // has to stay alive until the end of the test.
    DeParams params = DeParams::build(*built->model);
    // The generator is called directly, because the check under test sits behind validation. The
    // result is cast to void, as just the message of the stop is compared. The text speaks of
    // tuples and tuple variants alike, though the call here uses the tuple struct target.
    EXPECT_EQ(stop_message([&] {
                  (void)de::gen_tuple_deserializer(params, built->model->body.as_struct()->fields, built->container(),
                                                   TupleDeTarget::tuple_struct());
              }),
              "tuples and tuple variants cannot have flatten fields");
}

TEST(DeTupleBody, Locations) {
    DeExpansion newtype = de_expansion(R"(struct S(
    Vec<u8>,
);)");
    // This is the `as` inside `<T as _zelto::Deserialize>`. One other `as` comes earlier in the
    // expansion, hence occurrence 1.
    EXPECT_EQ(position_of_token(newtype, "as", 1), "2:5");
    // Occurrence 0 is the parameter `__e` of the visitor method and occurrence 1 its use as the
    // argument. The use has to share the call site with the parameter, or Rust might not connect
    // the two.
    EXPECT_EQ(position_of_token(newtype, "__e", 1), "0:0");
    EXPECT_EQ(position_of_token(newtype, "next_element"), "2:5");
    // The wire name comes from the identifier at column 8; the descriptive text checked next is
    // composed and stays at the call site.
    EXPECT_EQ(position_of_token(newtype, "\"S\""), "1:8");
    EXPECT_EQ(position_of_token(newtype, "\"tuple struct S\""), "0:0");

    // With a function given, `f(__e)?` replaces the trait call. The location of interest is now
    // the string in the attribute, which starts in column 32, and not the field, which starts in
    // column 5.
    DeExpansion with = de_expansion(R"(struct S(
    #[zelto(deserialize_with = "f")] u8,
);)");
    // The call's punctuation is at the path; its argument at the call site.
    EXPECT_EQ(position_of_token(with, "?", 0), "2:32");
    // The local `__e` stays where its parameter is bound, even though the function call around it
    // points into the attribute.
    EXPECT_EQ(position_of_token(with, "__e", 1), "0:0");
}

}  // namespace
}  // namespace zelto::test
