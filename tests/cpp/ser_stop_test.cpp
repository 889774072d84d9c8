// States that validation rules out stop the expansion with an internal
// error that says what went wrong.
#include <gtest/gtest.h>

#include "ser/field_stmts.hpp"
#include "ser/struct_body.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

TEST(SerStops, UnreachableStatesNameTheirReason) {
    auto plain = model_of("struct S { a: u8 }");
    ser::SerParams params = ser::SerParams::build(*plain->model);
    EXPECT_EQ(stop_message([&] { ser::emit_transparent_body(*plain->model, params); }),
              "internal error: entered unreachable code: no field of a transparent struct is marked as its field");

    auto enumeration = model_of("enum E { A }");
    EXPECT_EQ(stop_message([&] {
                  ser::emit_transparent_body(*enumeration->model, ser::SerParams::build(*enumeration->model));
              }),
              "internal error: entered unreachable code: a transparent container is not a struct");

    // Validation refuses a getter without `remote`; the model still holds it.
    BuiltModel local(R"(struct S { #[zelto(getter = "g")] a: u8 })", internals::DeriveKind::Serialize);
    ASSERT_TRUE(local.error && local.model);
    const internals::FieldModel& field = local.model->body.as_struct()->fields.front();
    EXPECT_EQ(stop_message([&] {
                  ser::field_access_expr(ser::SerParams::build(*local.model), field, field.selector);
              }),
              "internal error: entered unreachable code: getter is only allowed for remote impls");
}

}  // namespace
}  // namespace zelto::test
