/*
 * Builds located errors and turns them into tokens that make the compiler report them. The
 * builders all end in error_spanning, which creates exactly one message, so an error starts
 * non-empty and combining can only lengthen it.
 */
#include "syntax/error.hpp"

#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/result.hpp"

namespace zelto::syntax {

// Taken by value, so the messages can be moved out of an object that belongs to this call.
void Error::combine(Error other) {
    for (auto& m : other.messages) messages.push_back(std::move(m));
}

TokenStream Error::to_compile_errors() const {
    TokenStream out;
    for (const auto& m : messages) {
        out.push(Ident{"compile_error", m.start});
        out.push(Punct{'!', Spacing::Alone, m.start});
        Group body;
        body.delimiter = Delimiter::Brace;
        body.stream.push(string_literal(m.text, m.end));
        body.span = body.open = body.close = m.end;
        out.push(std::move(body));
    }
    return out;
}

Error error_at(Span span, String text) {
    return error_spanning(span, span, std::move(text));
}

Error error_spanning(Span start, Span end, String text) {
    return Error{{ErrorMessage{std::move(text), start, end}}};
}

Error error_at_tokens(const TokenStream& tokens, String text) {
    return error_spanning(first_span(tokens), last_span(tokens), std::move(text));
}

// The flag says what the caller asked for; the text says what the result held instead.
void wrong_result_access(bool wanted_value) {
    unreachable(wanted_value ? "the value of a result that holds an error"
                             : "the error of a result that holds a value");
}

}  // namespace zelto::syntax
