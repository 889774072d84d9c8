/*
 * Runs the deserialize derive on a source text and flattens the result into a list of token texts
 * that fragments are searched in. An input is lexed and expanded by de_expansion, or handed to a
 * single generator by variant_body; both return the source together with the output tokens, since
 * positions are looked up through the source. The checks split a fragment by the same conventions
 * as the output and look for it as one contiguous run. A derive that reports errors or stops is
 * recorded as a failure of the current test and leaves the output empty.
 */
#include "de_expansion.hpp"

#include <cctype>

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "de/params.hpp"
#include "internals/ast.hpp"
#include "lib.hpp"
#include "support/model_build.hpp"

namespace zelto::test {

namespace {

using syntax::TokenStream;
using syntax::TokenTree;

syntax::String open_text(syntax::Delimiter d) {
    switch (d) {
        case syntax::Delimiter::Parenthesis: return "(";
        case syntax::Delimiter::Brace: return "{";
        case syntax::Delimiter::Bracket: return "[";
        case syntax::Delimiter::None: return "";
    }
    return "";
}

syntax::String close_text(syntax::Delimiter d) {
    switch (d) {
        case syntax::Delimiter::Parenthesis: return ")";
        case syntax::Delimiter::Brace: return "}";
        case syntax::Delimiter::Bracket: return "]";
        case syntax::Delimiter::None: return "";
    }
    return "";
}

syntax::String token_text(const TokenTree& tree) {
    if (auto i = tree.ident()) return i->text;
    if (auto l = tree.literal()) return l->text;
    if (auto p = tree.punct()) return syntax::String(1, p->ch);
    return {};
}

// The tokens as texts, a group as its delimiters around its contents;
// invisible groups are looked through.
void token_texts(const TokenStream& stream, zelto::syntax::Vector<syntax::String>& out) {
    for (const TokenTree& tree : stream) {
        if (const syntax::Group* g = tree.group()) {
            // An empty text in the list would break a run, as fragment_texts never produces one,
            // so an invisible group adds only its contents.
            if (g->delimiter != syntax::Delimiter::None) out.push_back(open_text(g->delimiter));
            token_texts(g->stream, out);
            if (g->delimiter != syntax::Delimiter::None) out.push_back(close_text(g->delimiter));
        } else {
            out.push_back(token_text(tree));
        }
    }
}

syntax::String joined(const zelto::syntax::Vector<syntax::String>& texts) {
    syntax::String out;
    for (const syntax::String& t : texts) out += (out.empty() ? "" : " ") + t;
    return out;
}

bool contains_run(const zelto::syntax::Vector<syntax::String>& haystack, const zelto::syntax::Vector<syntax::String>& needle) {
    // An empty fragment counts as present, so has_fragment accepts it and lacks_fragment rejects
    // it.
    if (needle.empty()) return true;
    // Adding on the left keeps the unsigned sizes from wrapping when the needle is the longer one.
    // With 5 texts and a needle of 3, i takes 0, 1 and 2.
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && haystack[i + k] == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

// The tokens of a fragment as texts, read flat so that a fragment may open
// or close a group it does not close or open: identifiers (raw ones
// included), numbers with their suffix, string and byte-string literals,
// and single punctuation characters; a lifetime is its apostrophe and its
// name, as in the output.
zelto::syntax::Vector<syntax::String> fragment_texts(syntax::StringView text) {
    zelto::syntax::Vector<syntax::String> out;
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        std::size_t start = i;
        // Tested before word(), since b is also a word character: b"a" has to stay one text, not b
        // followed by "a".
        bool quoted = c == '"' || (c == 'b' && i + 1 < text.size() && text[i + 1] == '"');
        if (quoted) {
            i += c == 'b' ? 2 : 1;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            // Steps over the closing quote. An escape advances by two, so \" does not end the
            // literal. In an unterminated one i may pass the end, where the outer loop stops and
            // substr clamps the length.
            ++i;
        } else if (word(c)) {
            // Keeps r#type as one text; # is no word character, so it would otherwise split into
            // r, # and type.
            if (text.substr(i, 2) == "r#") i += 2;
            while (i < text.size() && word(text[i])) ++i;
        } else {
            // Punctuation goes one character at a time, so => becomes = and >, and 'de becomes '
            // and de.
            ++i;
        }
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

bool output_contains(const DeExpansion& expansion, syntax::StringView fragment, syntax::String& output_text,
                     syntax::String& fragment_text) {
    zelto::syntax::Vector<syntax::String> haystack, needle;
    token_texts(expansion.output, haystack);
    needle = fragment_texts(fragment);
    output_text = joined(haystack);
    fragment_text = joined(needle);
    return contains_run(haystack, needle);
}

}  // namespace

DeExpansion de_expansion(syntax::StringView input) {
    DeExpansion out{lex_source(input), {}};
    try {
        auto result = expand_deserialize(out.source.tokens);
        // Only the first message is shown. The failure is non-fatal, so the caller goes on with an
        // empty output, in which absent fragments hold trivially.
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

DeExpansion variant_body(syntax::StringView input, VariantBodyGenerator generate) {
    auto built = model_of(input, internals::DeriveKind::Deserialize);
    DeExpansion out{std::move(built->source), {}};
    if (!built->model) return out;
    try {
        de::DeParams params = de::DeParams::build(*built->model);
        ExprOrBlock body = generate(params, built->variant(0), built->container());
        out.output = syntax::tokens_of(StatementsView(body));
    } catch (const Stop& s) {
        ADD_FAILURE() << "the generator stops: " << s.message;
    }
    return out;
}

testing::AssertionResult has_fragment(const DeExpansion& expansion, syntax::StringView fragment) {
    // Filled by output_contains in either outcome, so that a failure can print both token lists.
    syntax::String output, wanted;
    if (output_contains(expansion, fragment, output, wanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing: " << wanted << "\n  output: " << output;
}

testing::AssertionResult lacks_fragment(const DeExpansion& expansion, syntax::StringView fragment) {
    syntax::String output, unwanted;
    if (!output_contains(expansion, fragment, output, unwanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "present: " << unwanted << "\n  output: " << output;
}

syntax::String position_of_token(const DeExpansion& expansion, syntax::StringView text, std::size_t nth) {
    // Four arguments select the overload over a source and a token stream, so this is no
    // recursion.
    return position_of_token(expansion.source, expansion.output, text, nth);
}

syntax::String position_after_token(const DeExpansion& expansion, syntax::StringView text, std::size_t nth) {
    return position_after_token(expansion.source, expansion.output, text, nth);
}

// Expands once per row; the checks are non-fatal, so one run reports every fragment that fails.
void expect_fragments(const FragmentCase& c) {
    DeExpansion expansion = de_expansion(c.input);
    for (const syntax::String& fragment : c.present) EXPECT_FRAGMENT(expansion, fragment);
    for (const syntax::String& fragment : c.absent) EXPECT_NO_FRAGMENT(expansion, fragment);
}

}  // namespace zelto::test
