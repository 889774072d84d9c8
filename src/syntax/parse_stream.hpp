// A cursor over one level of a token stream, for hand-written parsers.
//
// Groups are single trees; `enter` gives a cursor over a group's contents.
// Multi-character operators are runs of punctuation in which every
// character but the last is joint: `peek_punct("::")`, `parse_sym<2>("->")`.
// A `>` is always taken one character at a time, so `>>` closes two
// generic lists. Callers test longer operators before their prefixes.
#pragma once

#include <cstddef>

#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "syntax/ast.hpp"
#include "syntax/result.hpp"

namespace zelto::syntax {

// Nesting of the syntax being parsed: `current` levels are open now, `peak`
// is the most that were open at once.
struct NestingDepth {
    std::size_t current = 0;
    std::size_t peak = 0;
};

// Counts levels of syntax nesting for as long as it lives. Every parse step
// that wraps a child node holds one, so the open levels bound both the
// recursion and the height of the tree being built; parsers stop with an
// error beyond kMaxNesting.
class [[nodiscard]] NestingGuard {
public:
    explicit NestingGuard(NestingDepth* depth, std::size_t levels = 1) : depth_(depth) {
        add_levels(levels);
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { depth_->current -= levels_; }

    bool too_deep() const { return depth_->current > kMaxNesting; }
    void add_levels(std::size_t n) {
        levels_ += n;
        depth_->current += n;
        if (depth_->current > depth_->peak) depth_->peak = depth_->current;
    }

private:
    NestingDepth* depth_;
    std::size_t levels_ = 0;
};

class ParseStream {
public:
    // `end` locates "unexpected end of input"; for the top level it defaults
    // to the last token.
    explicit ParseStream(const TokenStream& tokens);
    // A cursor over the contents of a group whose closing delimiter is `end`.
    ParseStream(const TokenStream& tokens, Span end) : tokens_(&tokens), end_(end), depth_(&root_depth_) {}
    ParseStream(const ParseStream&) = delete;
    ParseStream& operator=(const ParseStream&) = delete;

    // A cursor over the contents of `group`, which was just consumed,
    // sharing the nesting count. The input inside an invisible group ends
    // at the token after the group, as if the group were not there.
    ParseStream enter(const Group& group) const {
        if (group.delimiter != Delimiter::None) return ParseStream(group.stream, group.close, depth_, false);
        return ParseStream(group.stream, next_span(), depth_, peek() != nullptr || end_is_token_);
    }

    bool is_empty() const { return pos_ >= tokens_->size(); }
    std::size_t position() const { return pos_; }
    // The trees from `from` up to the cursor.
    TokenStream tokens_since(std::size_t from) const;

    const TokenTree* peek(std::size_t ahead = 0) const {
        return pos_ + ahead < tokens_->size() ? &tokens_->trees[pos_ + ahead] : nullptr;
    }
    // The span of the last tree consumed (a group's closing delimiter); the
    // call site when nothing was consumed.
    Span prev_span() const;
    // The span of the next tree (a group's opening delimiter); the end of
    // the input when there is none.
    Span next_span() const;
    // The next tree, consumed; null at the end.
    const TokenTree* next() { return is_empty() ? nullptr : &tokens_->trees[pos_++]; }

    // `op` is not empty. Its first character is tested here, where most
    // tests end.
    bool peek_punct(StringView op, std::size_t ahead = 0) const {
        const TokenTree* t = peek(ahead);
        const Punct* p = t ? t->punct() : nullptr;
        return p && p->ch == op[0] && (op.size() == 1 || peek_punct_rest(op, ahead));
    }
    // An identifier with exactly this text (keywords are identifiers).
    bool peek_keyword(StringView text, std::size_t ahead = 0) const;
    bool peek_ident(std::size_t ahead = 0) const;
    // `'a`, or an invisible group that holds one, as macro expansion leaves
    // `$l:lifetime`.
    bool peek_lifetime(std::size_t ahead = 0) const { return lifetime_trees(ahead) != 0; }
    // How many trees the lifetime at `ahead` takes: two, or one for a group;
    // 0 when there is none.
    std::size_t lifetime_trees(std::size_t ahead = 0) const;
    bool peek_literal(std::size_t ahead = 0) const;
    bool peek_group(Delimiter delimiter, std::size_t ahead = 0) const;
    // The tree at `ahead`, or the single tree that the invisible groups
    // around it hold (as macro expansion leaves `$b:block`, `$l:literal`);
    // null at the end.
    const TokenTree* peek_unwrapped(std::size_t ahead = 0) const;

    template <std::size_t N>
    Result<Sym<N>> parse_sym(StringView op) {
        if (op.size() != N || !peek_punct(op)) return expected("`" + String(op) + "`");
        Sym<N> sym;
        for (std::size_t i = 0; i < N; ++i) {
            const Punct& p = *tokens_->trees[pos_ + i].punct();
            sym.spans[i] = p.span;
            sym.spacing = p.spacing;
        }
        pos_ += N;
        return sym;
    }
    // Consumes `op` when it is next.
    template <std::size_t N>
    Optional<Sym<N>> parse_optional_sym(StringView op) {
        if (!peek_punct(op)) return nullopt;
        return parse_sym<N>(op).value();
    }
    // Any identifier, keywords included.
    Result<Ident> parse_ident();
    Result<Ident> parse_keyword(StringView text);
    Optional<Ident> parse_optional_keyword(StringView text);
    // A lifetime, seen through the invisible groups around it.
    Result<Lifetime> parse_lifetime();
    Result<const Group*> parse_group(Delimiter delimiter);

    // A located error at the next token, or at the end of the input.
    Error error(String message) const;
    // "expected X" at the next token, "unexpected end of input, expected X"
    // at the end.
    Error expected(StringView what) const;
    // Fails unless the input is used up.
    Status expect_end() const;

    NestingGuard nest(std::size_t levels = 1) { return NestingGuard(depth_, levels); }
    Error too_deep() const { return error("nesting too deep"); }
    // Measuring the height of a node: `begin_height` before parsing it,
    // `end_height` with the value it gave afterwards. Loops that fold nodes
    // to the left hold that height open while they parse the next operand.
    std::size_t begin_height() {
        std::size_t saved = depth_->peak;
        depth_->peak = depth_->current;
        return saved;
    }
    std::size_t end_height(std::size_t saved) {
        std::size_t height = depth_->peak - depth_->current;
        if (saved > depth_->peak) depth_->peak = saved;
        return height;
    }

private:
    // The rest of `op` once its first character is there.
    bool peek_punct_rest(StringView op, std::size_t ahead) const;

    ParseStream(const TokenStream& tokens, Span end, NestingDepth* depth, bool end_is_token)
        : tokens_(&tokens), end_(end), end_is_token_(end_is_token), depth_(depth) {}

    const TokenStream* tokens_;
    std::size_t pos_ = 0;
    Span end_;
    // The input ends at a token after an invisible group, not at its end.
    bool end_is_token_ = false;
    NestingDepth root_depth_;
    NestingDepth* depth_;
};

}  // namespace zelto::syntax
