// Expansion tests: run a derive on Rust source text and compare the output
// with expected Rust text token by token (white space ignored), or read the
// messages back with their locations.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/source_map.hpp"
#include "syntax/token.hpp"

namespace zelto::test {

enum class Derive { Serialize, Deserialize };

// Source text lexed with its own source map; fails the current test when
// the text does not lex.
struct Source {
    syntax::SourceMap map;
    syntax::TokenStream tokens;
};
Source lex_source(syntax::StringView text);

// "L:C-L:C": 1-based line and column of the start and end token; "0:0-0:0"
// for the call site.
syntax::String location_of(const syntax::SourceMap& map, syntax::Span start, syntax::Span end);
// "L:C" of one span.
syntax::String position_of(const syntax::SourceMap& map, syntax::Span span);
// "L:C" of the `nth` token (depth first, from 0) of `stream` whose text is
// `text`: an identifier, a literal, one punctuation character or the
// opening delimiter of a group; "missing" when there is none.
syntax::String position_of_token(const Source& source, const syntax::TokenStream& stream, syntax::StringView text,
                              std::size_t nth = 0);
// "L:C" of the token right after that one in its group (the argument list
// of a call after its path, say); "missing" when there is none.
syntax::String position_after_token(const Source& source, const syntax::TokenStream& stream, syntax::StringView text,
                                 std::size_t nth = 0);

// Token-by-token equality with `expected` lexed: identifiers, literals and
// punctuation by text, groups by delimiter; invisible groups are looked
// through, and the spacing of a punctuation character counts only where
// joining it to the next one makes an operator (`::` against `: :`).
testing::AssertionResult tokens_match(const syntax::TokenStream& actual, syntax::StringView expected);

// The derive on `input` succeeds and gives exactly `expected`.
testing::AssertionResult expands_to(Derive kind, syntax::StringView input, syntax::StringView expected);

#define EXPECT_EXPANSION(kind, input, expected) \
    EXPECT_TRUE(::zelto::test::expands_to((kind), (input), (expected)))

struct Message {
    syntax::String text;
    syntax::String at;  // "L:C-L:C"
    friend bool operator==(const Message&, const Message&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Message& m) {
        return os << '{' << m.text << " @ " << m.at << '}';
    }
};

// The messages of a failing derive, in order; fails the current test when
// the derive succeeds or stops. Input that does not lex gives the lexer's.
zelto::syntax::Vector<Message> messages_of(Derive kind, syntax::StringView source);

// The message of the stop that `run` ends with, or "no stop".
template <class Run>
syntax::String stop_message(Run run) {
    try {
        run();
    } catch (const Stop& s) {
        return s.message;
    }
    return "no stop";
}

// The message of the stop that the derive ends with; fails the current test
// when it does not stop.
syntax::String stop_of(Derive kind, syntax::StringView source);

}  // namespace zelto::test
