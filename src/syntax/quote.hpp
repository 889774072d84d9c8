// Quasi-quoting: token streams from Rust-like templates with pieces.
//
//   quote("impl #generics Trait for #ident { #body }",
//         {{"generics", g}, {"ident", ident}, {"body", body}});
//
// `#name` inserts a piece; `#(...)*` repeats its contents once per element
// of the list pieces named inside, in lockstep; `#(...),*` puts the one
// punctuation character between the repetitions. `#[...]` and `#!` are
// ordinary tokens. Template tokens are at the call site (or at the span of
// quote_spanned); pieces keep their own spans. Templates are ASCII text
// without comments. A template that does not lex, an unknown piece or a
// misused list is a program error: it stops.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "containers/optional.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

void to_tokens(const TokenStream& stream, TokenStream& out);
void to_tokens(const TokenTree& tree, TokenStream& out);
void to_tokens(const Group& group, TokenStream& out);
void to_tokens(const Ident& ident, TokenStream& out);
void to_tokens(const Punct& punct, TokenStream& out);
void to_tokens(const Literal& literal, TokenStream& out);

// A piece of a template: a reference to a value that has tokens through
// `to_tokens(const T&, TokenStream&)` (found by argument-dependent lookup),
// a list of such values (a Vector, for repetitions), or an optional one
// (nothing when empty). It refers to the value without copying it, so it
// may only live as an argument of quote() or quote_spanned(). A stream
// handed over as an rvalue is moved into the output when the template names
// it once, outside any repetition.
class QuoteArg {
public:
    template <class T>
    QuoteArg(const T& value) : value_(&value), ops_(&PieceOps<T>::ops) {}
    template <class T>
    QuoteArg(const Vector<T>& list) : value_(&list), ops_(&ListOps<T>::ops) {}
    template <class T>
    QuoteArg(const Optional<T>& value) : value_(&value), ops_(&OptionalOps<T>::ops) {}
    QuoteArg(TokenStream&& stream) : value_(&stream), ops_(&kHandedOver) {}

    bool is_list() const { return ops_->size != nullptr; }
    std::size_t size() const { return ops_->size(value_); }
    QuoteArg at(std::size_t i) const { return ops_->at(value_, i); }
    // A plain piece's tokens; a list here stops.
    void append_to(TokenStream& out) const;
    // Moves a stream handed over into `out`; only once.
    bool is_handed_over() const { return ops_ == &kHandedOver; }
    void move_to(TokenStream& out) const;

private:
    struct Ops {
        void (*emit)(const void*, TokenStream&);
        std::size_t (*size)(const void*);
        QuoteArg (*at)(const void*, std::size_t);
    };

    template <class T>
    struct PieceOps {
        static void emit(const void* p, TokenStream& out) { to_tokens(*static_cast<const T*>(p), out); }
        static constexpr Ops ops{&emit, nullptr, nullptr};
    };
    template <class T>
    struct ListOps {
        static const Vector<T>& list(const void* p) { return *static_cast<const Vector<T>*>(p); }
        static std::size_t size(const void* p) { return list(p).size(); }
        static QuoteArg at(const void* p, std::size_t i) { return QuoteArg(list(p)[i]); }
        static constexpr Ops ops{nullptr, &size, &at};
    };
    template <class T>
    struct OptionalOps {
        static void emit(const void* p, TokenStream& out) {
            const auto& value = *static_cast<const Optional<T>*>(p);
            if (value) QuoteArg(*value).append_to(out);
        }
        static constexpr Ops ops{&emit, nullptr, nullptr};
    };

    static const Ops kHandedOver;

    const void* value_;
    const Ops* ops_;
};

struct QuoteBinding {
    StringView name;
    QuoteArg value;
};

TokenStream quote(StringView tmpl, std::initializer_list<QuoteBinding> args);
TokenStream quote_spanned(Span span, StringView tmpl, std::initializer_list<QuoteBinding> args);

// An identifier; raw when `text` starts with "r#".
Ident make_ident(StringView text, Span span = Span::call_site());
// `'a` as a joint apostrophe and an identifier; `name` includes the apostrophe.
TokenStream lifetime(StringView name, Span span = Span::call_site());
Ident bool_ident(bool value);

}  // namespace zelto::syntax
