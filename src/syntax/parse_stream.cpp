#include "syntax/parse_stream.hpp"

namespace zelto::syntax {

ParseStream::ParseStream(const TokenStream& tokens)
    : tokens_(&tokens), end_(last_span(tokens)), depth_(&root_depth_) {}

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

bool ParseStream::peek_punct(std::string_view op, std::size_t ahead) const {
    for (std::size_t i = 0; i < op.size(); ++i) {
        auto t = peek(ahead + i);
        auto p = t ? t->punct() : nullptr;
        if (!p || p->ch != op[i]) return false;
        if (i + 1 < op.size() && p->spacing != Spacing::Joint) return false;
    }
    return true;
}

bool ParseStream::peek_keyword(std::string_view text, std::size_t ahead) const {
    auto t = peek(ahead);
    return t && t->is_ident(text);
}

bool ParseStream::peek_ident(std::size_t ahead) const {
    auto t = peek(ahead);
    return t && t->ident();
}

bool ParseStream::peek_lifetime(std::size_t ahead) const {
    auto t = peek(ahead);
    auto p = t ? t->punct() : nullptr;
    return p && p->ch == '\'' && p->spacing == Spacing::Joint && peek_ident(ahead + 1);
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

Result<Ident> ParseStream::parse_ident() {
    if (!peek_ident()) return expected("identifier");
    return *next()->ident();
}

Result<Ident> ParseStream::parse_keyword(std::string_view text) {
    if (!peek_keyword(text)) return expected("`" + std::string(text) + "`");
    return *next()->ident();
}

std::optional<Ident> ParseStream::parse_optional_keyword(std::string_view text) {
    if (!peek_keyword(text)) return std::nullopt;
    return *next()->ident();
}

Result<Lifetime> ParseStream::parse_lifetime() {
    if (!peek_lifetime()) return expected("lifetime");
    Span apostrophe = next()->punct()->span;
    return Lifetime{apostrophe, *next()->ident()};
}

Result<const Group*> ParseStream::parse_group(Delimiter delimiter) {
    if (!peek_group(delimiter)) {
        static constexpr const char* names[] = {"parentheses", "curly braces", "square brackets",
                                                "invisible group"};
        return expected(names[static_cast<int>(delimiter)]);
    }
    return next()->group();
}

Error ParseStream::error(std::string message) const {
    if (auto t = peek()) {
        auto g = t->group();
        return g ? error_spanning(g->open, g->close, std::move(message))
                 : error_at(t->span(), std::move(message));
    }
    return error_at(end_, std::move(message));
}

Error ParseStream::expected(std::string_view what) const {
    if (is_empty()) return error("unexpected end of input, expected " + std::string(what));
    return error("expected " + std::string(what));
}

Status ParseStream::expect_end() const {
    if (is_empty()) return ok_status();
    return error("unexpected token");
}

}  // namespace zelto::syntax
