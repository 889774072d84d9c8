#include <gtest/gtest.h>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "de/de.hpp"
#include "ser/ser.hpp"
#include "support/deep.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"

using namespace zelto;

namespace {

using test::on_small_stack;
using test::repeat;

// The definition with the deepest field type of this form that the parser
// accepts.
zelto::syntax::Optional<syntax::DeriveInput> deepest(const syntax::String& open, const syntax::String& close) {
    for (std::size_t n = syntax::kMaxNesting + 8; n > 0; --n) {
        syntax::String text = "struct S<T> { a: " + repeat(open, n) + "Self" + repeat(close, n) + " }";
        syntax::SourceMap map;
        auto tokens = syntax::lex(text, map);
        if (!tokens) continue;
        auto input = syntax::parse_derive_input(*tokens);
        if (input) return std::move(input).value();
    }
    return zelto::syntax::nullopt;
}

}  // namespace

// The drivers walk the whole field type (the Self rewrite, the model); at
// the deepest nesting that parses they must still fit in a small stack.
TEST(DeepInput, DriversWalkTheDeepestAcceptedTypesOnASmallStack) {
    const std::pair<const char*, const char*> forms[] = {
        {"Box<", ">"}, {"&", ""}, {"[", "; 1]"}, {"(", ",)"}, {"<", " as T>::X"}, {"fn() -> ", ""},
    };
    for (const auto& [open, close] : forms) {
        SCOPED_TRACE(open);
        zelto::syntax::Optional<syntax::DeriveInput> input = deepest(open, close);
        ASSERT_TRUE(input.has_value());
        syntax::DeriveInput copy = *input;
        on_small_stack([&] {
            try {
                EXPECT_TRUE(ser::build_serialize_impl(*input).ok());
                EXPECT_TRUE(de::build_deserialize_impl(copy).ok());
            } catch (const Stop& s) {
                ADD_FAILURE() << "stop: " << s.message;
            }
        });
    }
}
