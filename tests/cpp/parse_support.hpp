// Helpers for the parser tests: lexing source text with spans, and a flat
// rendering of a token stream that shows every span and spacing.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/source_map.hpp"

namespace parse_test {

using namespace zelto::syntax;

inline TokenStream lex_ok(StringView text, SourceMap& map) {
    auto r = lex(text, map);
    if (!r) ADD_FAILURE() << "does not lex: " << text;
    return r ? std::move(r).value() : TokenStream{};
}

inline TokenStream lex_ok(StringView text) {
    SourceMap map;
    return lex_ok(text, map);
}

// Every token as "text@span", joint punctuation as "textJ@span", groups as
// their delimiters with open, close and whole spans.
inline void flatten(const TokenStream& s, zelto::syntax::Vector<String>& out) {
    for (const auto& t : s) {
        if (auto g = t.group()) {
            static constexpr const char* open[] = {"(", "{", "[", "<<"};
            static constexpr const char* close[] = {")", "}", "]", ">>"};
            auto d = static_cast<int>(g->delimiter);
            out.push_back(String(open[d]) + "@" + to_string(g->open.id) + "/" +
                          to_string(g->span.id));
            flatten(g->stream, out);
            out.push_back(String(close[d]) + "@" + to_string(g->close.id));
        } else if (auto p = t.punct()) {
            out.push_back(String(1, p->ch) + (p->spacing == Spacing::Joint ? "J" : "") + "@" +
                          to_string(p->span.id));
        } else if (auto i = t.ident()) {
            out.push_back(i->text + "@" + to_string(i->span.id));
        } else {
            out.push_back(t.literal()->text + "@" + to_string(t.literal()->span.id));
        }
    }
}

inline zelto::syntax::Vector<String> flat(const TokenStream& s) {
    zelto::syntax::Vector<String> out;
    flatten(s, out);
    return out;
}

// "line:column" of an error's first message start and end.
inline String where(const Error& e, const SourceMap& map) {
    auto a = map.at(e.messages.front().start);
    auto b = map.at(e.messages.front().end);
    return to_string(a.line) + ":" + to_string(a.column) + "-" + to_string(b.line) + ":" +
           to_string(b.column);
}

}  // namespace parse_test
