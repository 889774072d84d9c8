// Token-writing helpers shared by the printers.
#pragma once

#include "containers/string_view.hpp"
#include "syntax/ast.hpp"

namespace zelto::syntax::print {

inline void ident(TokenStream& out, const Ident& id) { out.push(id); }

// `text` gives the characters and `s` the spans, so `text` needs at least N characters. Those
// before the last are Joint: `...` goes out as Joint, Joint, then the stored spacing.
template <std::size_t N>
void sym(TokenStream& out, const Sym<N>& s, StringView text) {
    for (std::size_t i = 0; i < N; ++i)
        out.push(Punct{text[i], i + 1 < N ? Spacing::Joint : s.spacing, s.spans[i]});
}

template <std::size_t N>
void sym(TokenStream& out, const Optional<Sym<N>>& s, StringView text) {
    // An absent symbol writes nothing, so callers pass optional tokens without testing them.
    if (s) sym(out, *s, text);
}

inline void attributes(TokenStream& out, const Vector<Attribute>& attrs) {
    for (const auto& a : attrs) to_tokens(a, out);
}

inline void group(TokenStream& out, Delimiter d, const DelimSpan& spans, TokenStream inner) {
    out.push(Group{d, std::move(inner), spans.span, spans.open, spans.close});
}

// The values with their separators; `each` prints one value.
template <class T, class P, class Each>
void list(TokenStream& out, const Punctuated<T, P>& items, StringView sep, Each each) {
    for (const auto& pair : items.pairs) {
        each(out, pair.value);
        // Writes the separators that are stored and invents none: a trailing one survives, and a
        // pair without one runs straight into the next value.
        if (pair.punct) sym(out, *pair.punct, sep);
    }
}

template <class T, class P>
void list(TokenStream& out, const Punctuated<T, P>& items, StringView sep) {
    list(out, items, sep, [](TokenStream& o, const T& v) { to_tokens(v, o); });
}

}  // namespace zelto::syntax::print
