// A compact rendering of token trees for test expectations: identifiers
// bare, literals in <>, punctuation bare with "J" after a joint one, groups
// in their delimiters (invisible ones in «»).
#pragma once

#include "syntax/token.hpp"

inline zelto::syntax::String describe(const zelto::syntax::TokenStream& stream) {
    using namespace zelto::syntax;
    String out;
    for (const auto& tree : stream) {
        if (!out.empty()) out += ' ';
        if (auto g = tree.group()) {
            static constexpr const char* open[] = {"(", "{", "[", "\xC2\xAB"};
            static constexpr const char* close[] = {")", "}", "]", "\xC2\xBB"};
            auto d = static_cast<int>(g->delimiter);
            out += open[d] + describe(g->stream) + close[d];
        } else if (auto i = tree.ident()) {
            out += i->text;
        } else if (auto p = tree.punct()) {
            out += p->ch;
            if (p->spacing == Spacing::Joint) out += 'J';
        } else {
            out += "<" + tree.literal()->text + ">";
        }
    }
    return out;
}
