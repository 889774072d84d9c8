#include "internals/respan.hpp"

namespace zelto::internals {

syntax::TokenStream apply_span_to_stream(const syntax::TokenStream& stream, syntax::Span span) {
    syntax::TokenStream out;
    out.trees.reserve(stream.size());
    for (const auto& tree : stream) out.push(apply_span_to_tree(tree, span));
    return out;
}

// A group is rebuilt around its re-spanned contents; then the tree itself,
// a group with both its delimiters, takes the location.
syntax::TokenTree apply_span_to_tree(const syntax::TokenTree& tree, syntax::Span span) {
    if (const syntax::Group* group = tree.group()) {
        syntax::Group rebuilt;
        rebuilt.delimiter = group->delimiter;
        rebuilt.stream = apply_span_to_stream(group->stream, span);
        rebuilt.span = rebuilt.open = rebuilt.close = span;
        return rebuilt;
    }
    syntax::TokenTree copy = tree;
    copy.set_span(span);
    return copy;
}

}  // namespace zelto::internals
