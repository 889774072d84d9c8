#include "syntax/error.hpp"

#include "syntax/stop.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/optional.hpp"
#include "syntax/precondition.hpp"
#include "syntax/result.hpp"
#include "syntax/vector.hpp"

namespace zelto::syntax {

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

void wrong_result_access(bool wanted_value) {
    unreachable(wanted_value ? "the value of a result that holds an error"
                             : "the error of a result that holds a value");
}

void empty_optional_access() { unreachable("the value of an empty optional"); }

void vector_index_out_of_range() { unreachable("an index past the end of a vector"); }

void vector_too_long() { unreachable("a vector longer than memory can hold"); }

void broken_precondition(const char* what) { unreachable(what); }

}  // namespace zelto::syntax
