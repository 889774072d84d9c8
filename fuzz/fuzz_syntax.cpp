// libFuzzer entry: arbitrary bytes through the lexer and the parser. Any
// input must end in tokens or a located error; lexed tokens must print as
// text that lexes back to the same tokens, and every literal must be
// inspectable. Whatever parses must print back to exactly its tokens,
// spans included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"

namespace {

using namespace zelto::syntax;

void check_literals(const TokenStream& stream) {
    for (const auto& tree : stream) {
        if (auto g = tree.group()) {
            check_literals(g->stream);
        } else if (auto lit = tree.literal()) {
            auto info = inspect_literal(*lit);
            if (info) debug_escape(info->value);
        }
    }
}

bool same_spans(const TokenStream& a, const TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a.trees[i];
        const auto& y = b.trees[i];
        if (x.span() != y.span()) return false;
        if (auto g = x.group()) {
            auto h = y.group();
            if (!h || g->open != h->open || g->close != h->close || !same_spans(g->stream, h->stream))
                return false;
        }
    }
    return true;
}

bool same_tokens(const TokenStream& a, const TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a.trees[i];
        const auto& y = b.trees[i];
        if (x.node.index() != y.node.index()) return false;
        if (auto g = x.group()) {
            if (g->delimiter != y.group()->delimiter || !same_tokens(g->stream, y.group()->stream))
                return false;
        } else if (auto id = x.ident()) {
            if (id->text != y.ident()->text) return false;
        } else if (auto p = x.punct()) {
            if (p->ch != y.punct()->ch || p->spacing != y.punct()->spacing) return false;
        } else if (x.literal()->text != y.literal()->text) {
            return false;
        }
    }
    return true;
}

// A parse that succeeds must give back the very tokens it read.
template <class Node>
void check_round_trip(const TokenStream& tokens, const Result<Node>& node) {
    if (!node.ok()) return;
    TokenStream printed = tokens_of(node.value());
    if (!same_tokens(tokens, printed) || !same_spans(tokens, printed)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StringView text(reinterpret_cast<const char*>(data), size);
    SourceMap map;
    auto tokens = lex(text, map);
    if (!tokens) {
        if (tokens.error().messages.empty()) __builtin_trap();
        return 0;
    }
    check_literals(*tokens);
    check_round_trip(*tokens, parse_derive_input(*tokens));
    check_round_trip(*tokens, parse_type(*tokens));
    check_round_trip(*tokens, parse_expr(*tokens));
    check_round_trip(*tokens, parse_expr_path(*tokens));
    check_round_trip(*tokens, parse_where_predicates(*tokens));
    auto again = lex_at(tokens->to_string(), Span::call_site());
    if (!again || !same_tokens(*tokens, *again)) __builtin_trap();
    return 0;
}
