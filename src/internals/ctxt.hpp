// The error collector of one derive request.
//
// Every reader of the request records user errors into the one collector and
// carries on, so that one request reports as many problems as it can. The
// driver finishes the collector exactly once; a collector destroyed without
// being finished is a program error and stops the expansion.
#pragma once

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {

class ErrorCollector {
public:
    ErrorCollector() = default;
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;
    // Stops with "forgot to check for errors" when never finished, unless
    // the thread is already unwinding.
    ~ErrorCollector() noexcept(false);

    // Reporting goes through a shared reference: every reader of the request
    // holds the same `const ErrorCollector&`.

    // Located from the first to the last token; the call site when empty.
    void report_at_tokens(const syntax::TokenStream& tokens, syntax::String message) const;
    void report_at_tokens(syntax::Span span, syntax::String message) const;
    // Any syntax node that renders itself through `to_tokens(node, stream)`.
    template <class Node>
    void report_at_tokens(const Node& node, syntax::String message) const {
        push(syntax::error_at_node(node, std::move(message)));
    }
    // An error value as message: its display text (the first message).
    template <class Location>
    void report_at_tokens(const Location& location, const syntax::Error& message) const {
        report_at_tokens(location, display_text(message));
    }

    // Records an error built elsewhere unchanged, all its messages in order.
    void report_parse_error(syntax::Error error) const;

    // Nothing when no error was recorded, otherwise the first error with
    // every later one appended in recording order. Callable once.
    syntax::Optional<syntax::Error> finish();

private:
    static syntax::String display_text(const syntax::Error& error);
    void push(syntax::Error error) const;

    // Present while open, absent once finished.
    mutable syntax::Optional<syntax::Vector<syntax::Error>> errors_{syntax::in_place};
};

}  // namespace zelto::internals
