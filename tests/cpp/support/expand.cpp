#include "support/expand.hpp"

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "lib.hpp"
#include "syntax/lexer.hpp"

namespace zelto::test {

namespace {

using syntax::TokenStream;
using syntax::TokenTree;

syntax::Result<TokenStream> run(Derive kind, const TokenStream& input) {
    return kind == Derive::Serialize ? expand_serialize(input) : expand_deserialize(input);
}

// Invisible groups spliced into their surroundings.
void flatten_into(const TokenStream& stream, zelto::syntax::Vector<const TokenTree*>& out) {
    for (const auto& tree : stream) {
        const syntax::Group* g = tree.group();
        if (g && g->delimiter == syntax::Delimiter::None)
            flatten_into(g->stream, out);
        else
            out.push_back(&tree);
    }
}

syntax::String describe(const TokenTree& tree) {
    TokenStream one;
    one.push(tree);
    syntax::String text = one.to_string();
    constexpr std::size_t kLimit = 60;
    if (text.size() > kLimit) text = text.substr(0, kLimit) + " ...";
    return "`" + text + "`";
}

bool joint(const syntax::Punct& p) { return p.spacing == syntax::Spacing::Joint; }

// Whether joining two punctuation characters changes what the compiler
// reads. `>>` and `<<` are left out: in types, where generated code puts
// them, the compiler splits them again.
bool spacing_matters(char first, char second) {
    static constexpr syntax::StringView kOperators[] = {"::", "->", "=>", "==", "!=", "<=", ">=",
                                                      "&&", "||", "+=", "-=", "*=", "/=", "%=",
                                                      "^=", "&=", "|=", ".."};
    for (auto op : kOperators)
        if (op[0] == first && op[1] == second) return true;
    return false;
}

// The first difference, empty when the streams match. `path` tells where
// in the nesting the difference lies.
syntax::String first_difference(const TokenStream& actual, const TokenStream& expected,
                             const syntax::String& path) {
    zelto::syntax::Vector<const TokenTree*> a, e;
    flatten_into(actual, a);
    flatten_into(expected, e);
    for (std::size_t i = 0; i < a.size() || i < e.size(); ++i) {
        syntax::String where = path + "token " + syntax::to_string(i) + ": ";
        if (i >= a.size()) return where + "output ends, expected " + describe(*e[i]);
        if (i >= e.size()) return where + "unexpected " + describe(*a[i]);
        const TokenTree& x = *a[i];
        const TokenTree& y = *e[i];
        syntax::String mismatch = where + describe(x) + " where " + describe(y) + " was expected";
        if (x.node.index() != y.node.index()) return mismatch;
        if (auto gx = x.group()) {
            auto gy = y.group();
            if (gx->delimiter != gy->delimiter) return mismatch;
            syntax::String inner = first_difference(gx->stream, gy->stream, where + "inside a group, ");
            if (!inner.empty()) return inner;
        } else if (auto px = x.punct()) {
            auto py = y.punct();
            if (px->ch != py->ch) return mismatch;
            const syntax::Punct* next = i + 1 < a.size() ? a[i + 1]->punct() : nullptr;
            const syntax::Punct* expected_next = i + 1 < e.size() ? e[i + 1]->punct() : nullptr;
            bool compared = next && expected_next && next->ch == expected_next->ch &&
                            spacing_matters(px->ch, next->ch);
            if (compared && joint(*px) != joint(*py))
                return where + describe(x) + (joint(*px) ? " joined to" : " apart from") +
                       " the next punctuation, expected " +
                       (joint(*py) ? "joined" : "apart");
        } else if (auto ix = x.ident()) {
            if (ix->text != y.ident()->text) return mismatch;
        } else if (x.literal()->text != y.literal()->text) {
            return mismatch;
        }
    }
    return {};
}

// A group reads as its opening delimiter.
syntax::String token_text(const syntax::TokenTree& tree) {
    if (auto g = tree.group()) {
        switch (g->delimiter) {
            case syntax::Delimiter::Parenthesis:
                return "(";
            case syntax::Delimiter::Brace:
                return "{";
            case syntax::Delimiter::Bracket:
                return "[";
            case syntax::Delimiter::None:
                return {};
        }
    }
    if (auto i = tree.ident()) return i->text;
    if (auto l = tree.literal()) return l->text;
    if (auto p = tree.punct()) return syntax::String(1, p->ch);
    return {};
}

// The `nth` token whose text is `text`, depth first, and the token after
// it in its group (null at the group's end).
struct FoundToken {
    const syntax::TokenTree* token = nullptr;
    const syntax::TokenTree* next = nullptr;
};

FoundToken find_token(const syntax::TokenStream& stream, syntax::StringView text, std::size_t& nth) {
    for (std::size_t i = 0; i < stream.trees.size(); ++i) {
        const auto& tree = stream.trees[i];
        if (token_text(tree) == text) {
            if (nth == 0) return {&tree, i + 1 < stream.trees.size() ? &stream.trees[i + 1] : nullptr};
            --nth;
        }
        if (auto g = tree.group())
            if (FoundToken found = find_token(g->stream, text, nth); found.token) return found;
    }
    return {};
}

}  // namespace

Source lex_source(syntax::StringView text) {
    Source source;
    auto tokens = syntax::lex(text, source.map);
    if (tokens) {
        source.tokens = std::move(tokens).value();
    } else {
        ADD_FAILURE() << "source does not lex: " << tokens.error().messages.front().text
                      << "\n" << text;
    }
    return source;
}

syntax::String position_of(const syntax::SourceMap& map, syntax::Span span) {
    auto lc = map.at(span);
    return syntax::to_string(lc.line) + ":" + syntax::to_string(lc.column);
}

syntax::String location_of(const syntax::SourceMap& map, syntax::Span start, syntax::Span end) {
    return position_of(map, start) + "-" + position_of(map, end);
}

testing::AssertionResult tokens_match(const TokenStream& actual, syntax::StringView expected) {
    Source want = lex_source(expected);
    syntax::String difference = first_difference(actual, want.tokens, "");
    if (difference.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << difference << "\n  output:   " << actual.to_string()
                                       << "\n  expected: " << want.tokens.to_string();
}

testing::AssertionResult expands_to(Derive kind, syntax::StringView input, syntax::StringView expected) {
    Source source = lex_source(input);
    try {
        auto result = run(kind, source.tokens);
        if (!result) {
            auto failure = testing::AssertionFailure() << "the derive reports errors:";
            for (const auto& m : result.error().messages)
                failure << "\n  " << m.text << " @ " << location_of(source.map, m.start, m.end);
            return failure;
        }
        return tokens_match(*result, expected);
    } catch (const Stop& s) {
        return testing::AssertionFailure() << "the derive stops: " << s.message;
    }
}

zelto::syntax::Vector<Message> messages_of(Derive kind, syntax::StringView text) {
    Source source;
    auto tokens = syntax::lex(text, source.map);
    zelto::syntax::Optional<syntax::Error> error;
    if (!tokens) {
        error = std::move(tokens).error();
    } else {
        try {
            auto result = run(kind, *tokens);
            if (result) {
                ADD_FAILURE() << "the derive succeeds: " << result->to_string();
                return {};
            }
            error = std::move(result).error();
        } catch (const Stop& s) {
            ADD_FAILURE() << "the derive stops: " << s.message;
            return {};
        }
    }
    zelto::syntax::Vector<Message> out;
    for (const auto& m : error->messages)
        out.push_back({m.text, location_of(source.map, m.start, m.end)});
    return out;
}

syntax::String stop_of(Derive kind, syntax::StringView text) {
    Source source = lex_source(text);
    try {
        (void)run(kind, source.tokens);
        ADD_FAILURE() << "the derive does not stop";
    } catch (const Stop& s) {
        return s.message;
    }
    return {};
}

syntax::String position_of_token(const Source& source, const TokenStream& stream, syntax::StringView text,
                              std::size_t nth) {
    const TokenTree* tree = find_token(stream, text, nth).token;
    if (!tree) return "missing";
    return position_of(source.map, tree->span());
}

syntax::String position_after_token(const Source& source, const TokenStream& stream, syntax::StringView text,
                                 std::size_t nth) {
    const TokenTree* next = find_token(stream, text, nth).next;
    if (!next) return "missing";
    return position_of(source.map, next->span());
}

}  // namespace zelto::test
