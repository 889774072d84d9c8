#include "de_expansion.hpp"

#include <vector>

#include "lib.hpp"
#include "syntax/stop.hpp"

namespace zelto::test {

namespace {

using syntax::TokenStream;
using syntax::TokenTree;

std::string open_text(syntax::Delimiter d) {
    switch (d) {
        case syntax::Delimiter::Parenthesis: return "(";
        case syntax::Delimiter::Brace: return "{";
        case syntax::Delimiter::Bracket: return "[";
        case syntax::Delimiter::None: return "";
    }
    return "";
}

std::string close_text(syntax::Delimiter d) {
    switch (d) {
        case syntax::Delimiter::Parenthesis: return ")";
        case syntax::Delimiter::Brace: return "}";
        case syntax::Delimiter::Bracket: return "]";
        case syntax::Delimiter::None: return "";
    }
    return "";
}

std::string token_text(const TokenTree& tree) {
    if (auto i = tree.ident()) return i->text;
    if (auto l = tree.literal()) return l->text;
    if (auto p = tree.punct()) return std::string(1, p->ch);
    return {};
}

// The tokens as texts, a group as its delimiters around its contents;
// invisible groups are looked through.
void token_texts(const TokenStream& stream, std::vector<std::string>& out) {
    for (const TokenTree& tree : stream) {
        if (const syntax::Group* g = tree.group()) {
            if (g->delimiter != syntax::Delimiter::None) out.push_back(open_text(g->delimiter));
            token_texts(g->stream, out);
            if (g->delimiter != syntax::Delimiter::None) out.push_back(close_text(g->delimiter));
        } else {
            out.push_back(token_text(tree));
        }
    }
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " ") + t;
    return out;
}

bool contains_run(const std::vector<std::string>& haystack, const std::vector<std::string>& needle) {
    if (needle.empty()) return true;
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && haystack[i + k] == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

bool output_contains(const DeExpansion& expansion, std::string_view fragment, std::string& output_text,
                     std::string& fragment_text) {
    std::vector<std::string> haystack, needle;
    token_texts(expansion.output, haystack);
    token_texts(lex_source(fragment).tokens, needle);
    output_text = joined(haystack);
    fragment_text = joined(needle);
    return contains_run(haystack, needle);
}

const TokenTree* find_token(const TokenStream& stream, std::string_view text, std::size_t& nth) {
    for (const TokenTree& tree : stream) {
        if (auto g = tree.group()) {
            if (auto found = find_token(g->stream, text, nth)) return found;
        } else if (token_text(tree) == text) {
            if (nth == 0) return &tree;
            --nth;
        }
    }
    return nullptr;
}

}  // namespace

DeExpansion de_expansion(std::string_view input) {
    DeExpansion out{lex_source(input), {}};
    try {
        auto result = expand_deserialize(out.source.tokens);
        if (!result) {
            ADD_FAILURE() << "the derive reports: " << result.error().messages.front().text;
            return out;
        }
        out.output = std::move(result).value();
    } catch (const Stop& s) {
        ADD_FAILURE() << "the derive stops: " << s.message;
    }
    return out;
}

testing::AssertionResult has_fragment(const DeExpansion& expansion, std::string_view fragment) {
    std::string output, wanted;
    if (output_contains(expansion, fragment, output, wanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing: " << wanted << "\n  output: " << output;
}

testing::AssertionResult lacks_fragment(const DeExpansion& expansion, std::string_view fragment) {
    std::string output, unwanted;
    if (!output_contains(expansion, fragment, output, unwanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "present: " << unwanted << "\n  output: " << output;
}

std::string position_of_token(const DeExpansion& expansion, std::string_view text, std::size_t nth) {
    const TokenTree* tree = find_token(expansion.output, text, nth);
    if (!tree) return "missing";
    return position_of(expansion.source.map, tree->span());
}

void expect_fragments(const FragmentCase& c) {
    DeExpansion expansion = de_expansion(c.input);
    for (const std::string& fragment : c.present) EXPECT_FRAGMENT(expansion, fragment);
    for (const std::string& fragment : c.absent) EXPECT_NO_FRAGMENT(expansion, fragment);
}

}  // namespace zelto::test
