// Located errors: one or more messages, each spanning a start and an end
// token, rendered as one compile-error invocation per message.
#pragma once

#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

struct ErrorMessage {
    String text;
    Span start;
    Span end;
};

struct Error {
    Vector<ErrorMessage> messages;  // never empty

    // Appends every message of `other`, in order, after ours.
    void combine(Error other);

    // `compile_error! { "text" }` per message: the name at the start span
    // and the braces at the end span, so the compiler underlines the whole
    // range. The macro is named without a path: `::core` does not resolve in
    // an edition-2015 crate, `::std` not in a no_std one.
    TokenStream to_compile_errors() const;
};

Error error_at(Span span, String text);
Error error_spanning(Span start, Span end, String text);
// From the first to the last token of a stream; the call site when empty.
Error error_at_tokens(const TokenStream& tokens, String text);

// Any syntax node that renders itself through `to_tokens(node, stream)`.
template <class Node>
Error error_at_node(const Node& node, String text) {
    TokenStream tokens;
    to_tokens(node, tokens);
    return error_at_tokens(tokens, std::move(text));
}

}  // namespace zelto::syntax
