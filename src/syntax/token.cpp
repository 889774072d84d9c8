/*
 * Joins, prints and re-spans token trees. Printing is mutually recursive: print_stream walks the
 * trees and decides where spaces go, while print_tree writes one tree and goes back to
 * print_stream for a group's contents, so stack use grows with group nesting.
 */
#include "syntax/token.hpp"

namespace zelto::syntax {

TokenTree::TokenTree(const TokenTree&) = default;
TokenTree::TokenTree(TokenTree&&) noexcept = default;
TokenTree& TokenTree::operator=(const TokenTree&) = default;
TokenTree& TokenTree::operator=(TokenTree&&) noexcept = default;
TokenTree::~TokenTree() = default;

void TokenStream::push(TokenTree tree) { trees.push_back(std::move(tree)); }

void TokenStream::append(const TokenStream& other) {
    trees.insert(trees.end(), other.trees.begin(), other.trees.end());
}

// An empty target takes over the whole vector; otherwise the trees are moved across one by one.
void TokenStream::append(TokenStream&& other) {
    if (trees.empty()) {
        trees = std::move(other.trees);
        return;
    }
    trees.reserve(trees.size() + other.trees.size());
    for (auto& t : other.trees) trees.push_back(std::move(t));
}

Span TokenTree::span() const {
    return node.visit([](const auto& n) { return n.span; });
}

// For a group this changes only the whole-group span; `open`, `close` and the trees inside keep
// theirs.
void TokenTree::set_span(Span span) {
    node.visit([span](auto& n) { n.span = span; });
}

namespace {

void print_stream(const TokenStream& stream, String& out);

void print_tree(const TokenTree& tree, String& out) {
    if (auto g = tree.group()) {
        // Both tables are indexed by the value of Delimiter, so their order must follow the enum.
        // A None group prints its contents with nothing around them.
        static constexpr const char* open[] = {"(", "{", "[", ""};
        static constexpr const char* close[] = {")", "}", "]", ""};
        auto d = static_cast<int>(g->delimiter);
        out += open[d];
        print_stream(g->stream, out);
        out += close[d];
    } else if (auto i = tree.ident()) {
        out += i->text;
    } else if (auto p = tree.punct()) {
        out += p->ch;
    } else {
        out += tree.literal()->text;
    }
}

void print_stream(const TokenStream& stream, String& out) {
    bool glue = true;  // no space before the first tree
    for (const auto& tree : stream.trees) {
        if (!glue) out += ' ';
        print_tree(tree, out);
        auto p = tree.punct();
        // A joint `:`, an alone `:` and then `x` print as `:: x`.
        glue = p && p->spacing == Spacing::Joint;
    }
}

}  // namespace

String TokenStream::to_string() const {
    String out;
    print_stream(*this, out);
    return out;
}

Span first_span(const TokenStream& stream) {
    if (stream.empty()) return Span::call_site();
    const auto& t = stream.trees.front();
    if (auto g = t.group()) return g->open;
    return t.span();
}

Span last_span(const TokenStream& stream) {
    if (stream.empty()) return Span::call_site();
    const auto& t = stream.trees.back();
    if (auto g = t.group()) return g->close;
    return t.span();
}

}  // namespace zelto::syntax
