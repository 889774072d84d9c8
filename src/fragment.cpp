#include "fragment.hpp"

namespace zelto {

namespace {

using syntax::Delimiter;
using syntax::Group;
using syntax::Span;
using syntax::TokenStream;

void push_braced(const TokenStream& inner, TokenStream& out) {
    Span site = Span::call_site();
    out.push(Group{Delimiter::Brace, inner, site, site, site});
}

}  // namespace

void to_tokens(const ExprView& view, TokenStream& out) {
    if (view.piece->is_block()) {
        push_braced(view.piece->tokens(), out);
    } else {
        out.append(view.piece->tokens());
    }
}

void to_tokens(const MatchArmView& view, TokenStream& out) {
    if (view.piece->is_block()) {
        push_braced(view.piece->tokens(), out);
    } else {
        out.append(view.piece->tokens());
        out.push(syntax::Punct{',', syntax::Spacing::Alone, Span::call_site()});
    }
}

void to_tokens(const StatementsView& view, TokenStream& out) { out.append(view.piece->tokens()); }

}  // namespace zelto
