/*
 * Gathers errors in an optional vector whose presence means the collector is still open. The
 * report functions all end in `push`, while `finish` takes the vector out, which the destructor
 * accepts as proof that the errors were looked at.
 */
#include "internals/ctxt.hpp"

#include <exception>
#include <utility>

#include "containers/stop.hpp"

namespace zelto::internals {

ErrorCollector::~ErrorCollector() noexcept(false) {
    // An exception leaving a destructor during unwinding would terminate the program, so the check
    // is dropped then.
    if (errors_ && std::uncaught_exceptions() == 0) stop("forgot to check for errors");
}

void ErrorCollector::report_at_tokens(const syntax::TokenStream& tokens,
                                      syntax::String message) const {
    push(syntax::error_at_tokens(tokens, std::move(message)));
}

void ErrorCollector::report_at_tokens(syntax::Span span, syntax::String message) const {
    push(syntax::error_at(span, std::move(message)));
}

void ErrorCollector::report_parse_error(syntax::Error error) const { push(std::move(error)); }

syntax::Optional<syntax::Error> ErrorCollector::finish() {
    if (!errors_) unreachable("error collector finished twice");
    syntax::Vector<syntax::Error> errors = std::move(*errors_);
    // Moving the vector out leaves the optional engaged; this reset is what closes the collector.
    errors_.reset();
    if (errors.empty()) return syntax::nullopt;
    syntax::Error combined = std::move(errors.front());
    // Starts at 1 because the first error has already been moved into `combined`.
    for (std::size_t i = 1; i < errors.size(); ++i) combined.combine(std::move(errors[i]));
    return combined;
}

syntax::String ErrorCollector::display_text(const syntax::Error& error) {
    return error.messages.empty() ? syntax::String() : error.messages.front().text;
}

void ErrorCollector::push(syntax::Error error) const {
    if (!errors_) unreachable("error reported into a finished collector");
    errors_->push_back(std::move(error));
}

}  // namespace zelto::internals
