// Token model of Rust source: token trees, streams and span handles.
//
// Spans are opaque handles into a table that the host owns (the compiler
// bridge, or a SourceMap when we lex text ourselves). Handle 0 is the call
// site. The core never looks inside a span; it only copies handles around.
#pragma once

#include <cstdint>
#include <utility>

#include "containers/one_of.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"

namespace zelto::syntax {

struct Span {
    std::uint32_t id = 0;

    static constexpr Span call_site() { return Span{0}; }
    bool is_call_site() const { return id == 0; }
    friend bool operator==(Span, Span) = default;
};

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

// An identifier or keyword. A raw identifier keeps its "r#" in `text`.
struct Ident {
    String text;
    Span span;

    bool is_raw() const { return text.size() > 2 && text[0] == 'r' && text[1] == '#'; }
    // The name without any "r#" prefix.
    StringView unraw() const {
        return is_raw() ? StringView(text).substr(2) : StringView(text);
    }
    friend bool operator==(const Ident& a, const Ident& b) { return a.text == b.text; }
};

struct Punct {
    char ch = 0;
    Spacing spacing = Spacing::Alone;
    Span span;
};

// A literal kept exactly as its source text, suffix included.
struct Literal {
    String text;
    Span span;
};

struct TokenTree;

// A sequence of token trees. A Vector of an incomplete element type is
// allowed; TokenTree is complete before any member is instantiated.
struct TokenStream {
    Vector<TokenTree> trees;

    bool empty() const { return trees.empty(); }
    std::size_t size() const;  // defined once TokenTree is complete
    auto begin() const { return trees.begin(); }
    auto end() const { return trees.end(); }

    void push(TokenTree tree);
    void append(const TokenStream& other);
    void append(TokenStream&& other);

    // Rust text; tokens separated so that re-lexing gives the same tokens.
    String to_string() const;

};

struct Group {
    Delimiter delimiter = Delimiter::None;
    TokenStream stream;
    Span span;   // the whole group
    Span open;   // the opening delimiter
    Span close;  // the closing delimiter
};

struct TokenTree {
    OneOf<Group, Ident, Punct, Literal> node;

    TokenTree(Group g) : node(std::move(g)) {}
    TokenTree(Ident i) : node(std::move(i)) {}
    TokenTree(Punct p) : node(p) {}
    TokenTree(Literal l) : node(std::move(l)) {}
    // Defined once in token.cpp, not inline in every file that copies tokens.
    TokenTree(const TokenTree&);
    TokenTree(TokenTree&&) noexcept;
    TokenTree& operator=(const TokenTree&);
    TokenTree& operator=(TokenTree&&) noexcept;
    ~TokenTree();

    const Group* group() const { return node.get_if<Group>(); }
    const Ident* ident() const { return node.get_if<Ident>(); }
    const Punct* punct() const { return node.get_if<Punct>(); }
    const Literal* literal() const { return node.get_if<Literal>(); }
    Group* group() { return node.get_if<Group>(); }

    // The span of the tree (a group's whole span).
    Span span() const;
    void set_span(Span span);

    bool is_punct(char c) const {
        auto p = punct();
        return p && p->ch == c;
    }
    bool is_ident(StringView text) const {
        auto i = ident();
        return i && i->text == text;
    }
};

inline std::size_t TokenStream::size() const { return trees.size(); }

// First and last span of a stream at its top level: a group counts by its
// open and close delimiters. Call site for an empty stream.
Span first_span(const TokenStream& stream);
Span last_span(const TokenStream& stream);

// Deepest nesting (of groups, and of syntax nodes) that any part of the
// system accepts. Input is checked against it where it enters (the bridge's
// decoder, the lexer, the parser), so every recursive walk over tokens or
// syntax trees stays within a small, fixed stack depth.
inline constexpr std::size_t kMaxNesting = 256;

}  // namespace zelto::syntax
