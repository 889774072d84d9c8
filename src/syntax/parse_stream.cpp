/*
 * Moves a cursor over one level of a token tree and turns what it finds into identifiers,
 * lifetimes, groups or located errors. Peeking leaves the position alone and answers false, zero
 * or null past the end. The parse methods peek first and consume only on a match, so a failure
 * leaves the cursor where it was and the error points at the offending tree. The tokens are
 * referred to and not owned, so they have to outlive the cursor.
 */
#include "syntax/parse_stream.hpp"

namespace zelto::syntax {

// The depth pointer refers to this object's own counter. Cursors made by `enter` share that
// pointer, so they must not outlive the stream they came from.
ParseStream::ParseStream(const TokenStream& tokens)
    : tokens_(&tokens), end_(last_span(tokens)), depth_(&root_depth_) {}

// Takes the half-open range from `from` to the cursor: 4 with the cursor at 9 gives trees 4 to 8.
// `from` must be an earlier position of this same cursor.
TokenStream ParseStream::tokens_since(std::size_t from) const {
    TokenStream out;
    out.trees.assign(tokens_->trees.begin() + static_cast<std::ptrdiff_t>(from),
                     tokens_->trees.begin() + static_cast<std::ptrdiff_t>(pos_));
    return out;
}

Span ParseStream::prev_span() const {
    if (pos_ == 0) return Span::call_site();
    const TokenTree& t = tokens_->trees[pos_ - 1];
    if (auto g = t.group()) return g->close;
    return t.span();
}

Span ParseStream::next_span() const {
    auto t = peek();
    if (!t) return end_;
    auto g = t->group();
    return g ? g->open : t->span();
}

bool ParseStream::peek_punct_rest(StringView op, std::size_t ahead) const {
    // Starts again at the first character because its spacing has not been tested yet. `::` needs
    // a joint `:` and then a `:` of any spacing, so `: :` does not match. The last character's
    // spacing is ignored, which is why `=` also matches the start of `==`.
    for (std::size_t i = 0; i < op.size(); ++i) {
        auto t = peek(ahead + i);
        auto p = t ? t->punct() : nullptr;
        if (!p || p->ch != op[i]) return false;
        if (i + 1 < op.size() && p->spacing != Spacing::Joint) return false;
    }
    return true;
}

bool ParseStream::peek_keyword(StringView text, std::size_t ahead) const {
    auto t = peek(ahead);
    return t && t->is_ident(text);
}

bool ParseStream::peek_ident(std::size_t ahead) const {
    auto t = peek(ahead);
    return t && t->ident();
}

namespace {

bool is_apostrophe(const TokenTree* t) {
    auto p = t ? t->punct() : nullptr;
    return p && p->ch == '\'' && p->spacing == Spacing::Joint;
}

// The stream that an invisible group holding exactly one lifetime holds,
// nested groups looked through; null for any other tree.
const TokenStream* lifetime_group_stream(const TokenTree& tree) {
    for (const TokenTree* t = &tree;;) {
        auto g = t->group();
        if (!g || g->delimiter != Delimiter::None) return nullptr;
        const auto& trees = g->stream.trees;
        // The apostrophe and the name are separate trees, so a group holding just a lifetime has
        // two. A group with one tree is searched a level deeper; other sizes end the search.
        if (trees.size() == 2 && is_apostrophe(&trees[0]) && trees[1].ident()) return &g->stream;
        if (trees.size() != 1) return nullptr;
        t = &trees[0];
    }
}

}  // namespace

std::size_t ParseStream::lifetime_trees(std::size_t ahead) const {
    auto t = peek(ahead);
    if (!t) return 0;
    // An apostrophe with no identifier after it counts as no lifetime.
    if (is_apostrophe(t)) return peek_ident(ahead + 1) ? 2 : 0;
    return lifetime_group_stream(*t) ? 1 : 0;
}

bool ParseStream::peek_literal(std::size_t ahead) const {
    auto t = peek(ahead);
    return t && t->literal();
}

bool ParseStream::peek_group(Delimiter delimiter, std::size_t ahead) const {
    auto t = peek(ahead);
    auto g = t ? t->group() : nullptr;
    return g && g->delimiter == delimiter;
}

const TokenTree* ParseStream::peek_unwrapped(std::size_t ahead) const {
    const TokenTree* t = peek(ahead);
    // Stops at an invisible group that is empty or holds several trees, and returns that group
    // itself.
    while (t && t->group() && t->group()->delimiter == Delimiter::None && t->group()->stream.size() == 1)
        t = &t->group()->stream.trees[0];
    return t;
}

Result<Ident> ParseStream::parse_ident() {
    if (!peek_ident()) return expected("identifier");
    return *next()->ident();
}

Result<Ident> ParseStream::parse_keyword(StringView text) {
    if (!peek_keyword(text)) return expected("`" + String(text) + "`");
    return *next()->ident();
}

Optional<Ident> ParseStream::parse_optional_keyword(StringView text) {
    if (!peek_keyword(text)) return nullopt;
    return *next()->ident();
}

Result<Lifetime> ParseStream::parse_lifetime() {
    std::size_t trees = lifetime_trees();
    if (trees == 0) return expected("lifetime");
    const TokenTree* first = next();
    const TokenTree* second = trees == 2 ? next() : nullptr;
    if (trees == 1) {
        // Cannot be null: lifetime_trees returned 1 only because this same search succeeded on
        // this tree.
        const TokenStream& inner = *lifetime_group_stream(*first);
        first = &inner.trees[0];
        second = &inner.trees[1];
    }
    return Lifetime{first->punct()->span, *second->ident()};
}

Result<const Group*> ParseStream::parse_group(Delimiter delimiter) {
    if (!peek_group(delimiter)) {
        // Indexed by the numeric value of Delimiter, so the names must keep the order of its
        // enumerators.
        static constexpr const char* names[] = {"parentheses", "curly braces", "square brackets",
                                                "invisible group"};
        return expected(names[static_cast<int>(delimiter)]);
    }
    return next()->group();
}

Error ParseStream::error(String message) const {
    if (auto t = peek()) {
        auto g = t->group();
        return g ? error_spanning(g->open, g->close, std::move(message))
                 : error_at(t->span(), std::move(message));
    }
    return error_at(end_, std::move(message));
}

Error ParseStream::expected(StringView what) const {
    // Inside an invisible group with a token after it, running out is not the end of the input.
    // The plain message is used, and `error` places it at that following token.
    if (is_empty() && !end_is_token_) return error("unexpected end of input, expected " + String(what));
    return error("expected " + String(what));
}

Status ParseStream::expect_end() const {
    if (is_empty()) return ok_status();
    return error("unexpected token");
}

}  // namespace zelto::syntax
