// The code piece every body generator returns, and the three ways of
// writing it into a template.
//
// A generator returns the lightest form it can (one expression, or a run of
// statements ending in a value) and the caller picks the view that fits the
// place: the view adds braces and a comma exactly where the syntax needs
// them. Views borrow the piece for one interpolation and render through
// `to_tokens`, so they go straight into `quote` templates.
#pragma once

#include <utility>

#include "containers/one_of.hpp"
#include "syntax/token.hpp"

namespace zelto {

struct ExprOrBlock {
    // One expression.
    struct Expr {
        syntax::TokenStream tokens;
    };
    // Statements, usually ending in a value, without their braces.
    struct Block {
        syntax::TokenStream tokens;
    };
    syntax::OneOf<Expr, Block> node;

    static ExprOrBlock expr(syntax::TokenStream tokens) { return {Expr{std::move(tokens)}}; }
    static ExprOrBlock block(syntax::TokenStream tokens) { return {Block{std::move(tokens)}}; }

    bool is_block() const { return node.is<Block>(); }
    // The tokens as statements, as StatementsView writes them, moved out.
    syntax::TokenStream take_statements() && {
        return std::move(node.visit([](auto& n) -> syntax::TokenStream& { return n.tokens; }));
    }
    const syntax::TokenStream& tokens() const {
        return node.visit([](const auto& n) -> const syntax::TokenStream& { return n.tokens; });
    }
};

// Where an expression is expected: a block gets braces.
struct ExprView {
    const ExprOrBlock* piece;
    explicit ExprView(const ExprOrBlock& p) : piece(&p) {}
};

// After `=>` in a match arm: a block gets braces, an expression a comma, so
// arms follow each other without separators of their own.
struct MatchArmView {
    const ExprOrBlock* piece;
    explicit MatchArmView(const ExprOrBlock& p) : piece(&p) {}
};

// Where statements are expected, inside braces the caller writes.
struct StatementsView {
    const ExprOrBlock* piece;
    explicit StatementsView(const ExprOrBlock& p) : piece(&p) {}
};

void to_tokens(const ExprView& view, syntax::TokenStream& out);
void to_tokens(const MatchArmView& view, syntax::TokenStream& out);
void to_tokens(const StatementsView& view, syntax::TokenStream& out);

}  // namespace zelto
