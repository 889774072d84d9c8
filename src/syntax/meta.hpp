// Reading an attribute's parenthesised contents as a comma-separated list of
// entries: `path`, `path = value` and `path(...)`.
#pragma once

#include "containers/function_ref.hpp"
#include "containers/string.hpp"
#include "syntax/ast.hpp"
#include "syntax/parse_stream.hpp"
#include "syntax/result.hpp"

namespace zelto::syntax {

class MetaEntry;
using MetaHandler = FunctionRef<Status(MetaEntry&)>;

// One entry of the list, handed to the handler after its path was read. The
// handler reads whatever follows the path.
class MetaEntry {
public:
    MetaEntry(Path path, ParseStream& input) : path(std::move(path)), input_(&input) {}

    Path path;

    bool peek_eq() const;
    bool peek_parens() const;
    // Reads `=` and one expression; an error when there is no `=`.
    Result<Expr> value();
    // Reads a parenthesised list of entries with `handler`.
    Status parse_nested(MetaHandler handler);
    // Located from the first identifier of the entry's path to the last token
    // read so far for the entry.
    Error error(String message) const;
    // The entry continues with neither `=` nor parentheses.
    Error lookahead_error() const;

    ParseStream& input() { return *input_; }

private:
    ParseStream* input_;
};

// Calls `handler` once per entry, in order. After each entry it requires a
// comma or the end of the list; the first error ends the list and is
// returned.
Status parse_nested_meta(const MetaList& list, MetaHandler handler);

// The list of an attribute in list form; the error names `#[path(...)]`.
Result<const MetaList*> require_list(const Meta& meta);

}  // namespace zelto::syntax
