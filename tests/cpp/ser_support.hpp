// Serialize body tests: the body of the generated `serialize` function of
// a definition, compared token by token, and the locations its tokens carry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>

#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/token.hpp"

namespace zelto::test {

struct SerBody {
    Source source;
    syntax::TokenStream body;
    syntax::TokenStream where_clause;  // of the impl
};

// Fails the current test when the derive reports errors or stops.
SerBody ser_body(syntax::StringView input);

testing::AssertionResult ser_body_is(syntax::StringView input, syntax::StringView expected);

#define EXPECT_SER_BODY(input, expected) EXPECT_TRUE(::zelto::test::ser_body_is((input), (expected)))

// One row of a table of inputs and their expected bodies.
struct BodyCase {
    syntax::String what;
    syntax::String input;
    syntax::String body;
};

// The expected `__SerializeWith` around one `value` of type `type`, in a
// derived type `owner` without generics, calling the function `f`.
syntax::String wrapper_of_one(syntax::StringView type, syntax::StringView owner, syntax::StringView value);

inline void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.what; }

class SerBodyTable : public testing::TestWithParam<BodyCase> {};

// "L:C" of the `nth` token (depth first, from 0) whose text is `text`: an
// identifier, a literal, one punctuation character or the opening delimiter
// of a group; "missing" when there is none.
syntax::String position_of_token(const SerBody& body, syntax::StringView text, std::size_t nth = 0);

}  // namespace zelto::test
