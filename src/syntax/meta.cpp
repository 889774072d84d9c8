/*
 * Walks a comma-separated attribute list and hands each entry to a handler once its path is read.
 * The entry and the list reader share one ParseStream, so whatever the handler consumes moves the
 * list forward. A handler may call parse_nested, which runs the same loop over the parenthesised
 * tokens.
 */
#include "syntax/meta.hpp"

#include "syntax/parse_support.hpp"

namespace zelto::syntax {

namespace {

Span first_ident_span(const Path& path) {
    return path.segments.empty() ? Span::call_site() : path.segments[0].ident.span;
}

Status read_entries(ParseStream& in, MetaHandler handler) {
    // Held for the whole call, because invisible groups and nested lists both recurse into this
    // function.
    auto guard = in.nest();
    if (guard.too_deep()) return in.too_deep();
    while (!in.is_empty()) {
        // The group counts as whole entries only when a comma or the end follows; otherwise it is
        // left for parse_path.
        if (in.peek_group(Delimiter::None) && (!in.peek(1) || in.peek_punct(",", 1))) {
            // `$m:meta` arrives as an invisible group holding a whole entry.
            ParseStream inner = in.enter(*in.next()->group());
            ZELTO_CHECK(read_entries(inner, handler));
        } else {
            MetaEntry entry(Path(), in);
            ZELTO_CHECK(parse_path(in, PathStyle::Mod, entry.path));
            ZELTO_CHECK(handler(entry));
        }
        // Leaving here makes the last comma optional; after a trailing comma the loop condition
        // ends the list instead.
        if (in.is_empty()) break;
        // Also catches a handler that left part of its entry unread.
        ZELTO_CHECK(in.parse_sym<1>(","));
    }
    return ok_status();
}

}  // namespace

// Excludes `==`, whose first character would otherwise pass for the `=` of a value.
bool MetaEntry::peek_eq() const { return input_->peek_punct("=") && !input_->peek_punct("=="); }

bool MetaEntry::peek_parens() const { return input_->peek_group(Delimiter::Parenthesis); }

Result<Expr> MetaEntry::value() {
    if (!peek_eq()) return input_->expected("`=`");
    input_->next();
    return parse_expr(*input_);
}

Status MetaEntry::parse_nested(MetaHandler handler) {
    ZELTO_TRY(group, input_->parse_group(Delimiter::Parenthesis));
    ParseStream inner = input_->enter(*group);
    return read_entries(inner, handler);
}

Error MetaEntry::error(String message) const {
    return error_spanning(first_ident_span(path), input_->prev_span(), std::move(message));
}

Error MetaEntry::lookahead_error() const { return input_->expected("`=` or parentheses"); }

Status parse_nested_meta(const MetaList& list, MetaHandler handler) {
    ParseStream in(list.tokens, list.delim.close);
    return read_entries(in, handler);
}

Result<const MetaList*> require_list(const Meta& meta) {
    if (auto list = meta.get_if<MetaList>()) return list;
    String name;
    for (const auto& seg : meta.path().segments) name += (name.empty() ? "" : "::") + seg.ident.text;
    // The name-value form is reported at its `=`, the bare path at the path itself.
    if (auto nv = meta.get_if<MetaNameValue>())
        return error_at(nv->eq.span(), "expected parentheses: #[" + name + "(...)]");
    return error_at_node(meta.path(), "expected attribute arguments in parentheses: #[" + name + "(...)]");
}

}  // namespace zelto::syntax
