/*
 * Moves what the value readers return into slots that outlive the entry, so that several entries
 * and lists can add to one item. Each step passes a reader's error straight back, skips a value
 * that was refused and already reported, and otherwise stores it under the entry's path. Repeats
 * across entries surface in the slots' `assign`, not here.
 */
#include "internals/attr_store.hpp"

#include <utility>

#include "internals/attr_readers.hpp"

namespace zelto::internals {
namespace {

syntax::ExprPath with_segment(syntax::ExprPath path, const char* name) {
    auto& segments = path.path.segments;
    // Read before the push, while the last segment is still the user's own. An empty path has no
    // segment to borrow a location from and uses the call site.
    syntax::Span at = segments.empty() ? syntax::Span::call_site() : segments.back().ident.span;
    // The last segment normally has no separator after it, so one is added before another segment
    // follows: `a::b` becomes `a::b::serialize`, with the new `::` located at `b`.
    if (!segments.empty() && !segments.pairs.back().punct)
        segments.pairs.back().punct = syntax::Sym<2>::at(at);
    segments.push(syntax::PathSegment{syntax::Ident{name, at}, {}});
    return path;
}

}  // namespace

syntax::Status mark_flag(const syntax::MetaEntry& entry, FlagSlot& slot) {
    slot.mark(entry.path);
    return syntax::ok_status();
}

CaseRulePair take_case_rules(SidedSlots<CaseRule>& rules) {
    return {rules.serialize.take().value_or(CaseRule::Unchanged),
            rules.deserialize.take().value_or(CaseRule::Unchanged)};
}

syntax::Status read_rename_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                                NameSlots& slots) {
    auto names = read_rename_with_aliases(collector, entry);
    if (!names) return std::move(names).error();
    if (names->serialize)
        slots.names.serialize.assign(entry.path, SpannedName::from_string_literal(*names->serialize));
    // For `rename = "x"` both names become `x` and `x` also joins the aliases. If a later entry
    // says `rename(deserialize = "y")`, the name stays `x` and `y` is only added to the aliases.
    for (const LitStr& lit : names->deserialize) {
        slots.names.deserialize.fill_if_empty(SpannedName::from_string_literal(lit));
        slots.aliases.push_value(entry.path, SpannedName::from_string_literal(lit));
    }
    return syntax::ok_status();
}

syntax::Status read_alias_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                               ListSlot<SpannedName>& aliases) {
    auto lit = read_string_value(collector, "alias", entry);
    if (!lit) return std::move(lit).error();
    if (*lit) aliases.push_value(entry.path, SpannedName::from_string_literal(**lit));
    return syntax::ok_status();
}

syntax::Status read_rule_pair_into(const ErrorCollector& collector, syntax::StringView keyword,
                                   syntax::MetaEntry& entry, SidedSlots<CaseRule>& rules) {
    // Must be asked before the pair is read, since reading moves the entry past the `=`. The
    // answer keeps an unknown rule from being reported twice.
    bool single = entry.peek_eq();
    auto pair = read_rename_pair(collector, keyword, entry);
    if (!pair) return std::move(pair).error();
    store_case_rules(collector, entry.path, std::move(*pair), single, rules);
    return syntax::ok_status();
}

syntax::Status read_bound_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                               SidedSlots<syntax::WherePredicates>& bounds) {
    auto pair = read_bound_pair(collector, entry);
    if (!pair) return std::move(pair).error();
    bounds.serialize.assign_opt(entry.path, std::move(pair->serialize));
    bounds.deserialize.assign_opt(entry.path, std::move(pair->deserialize));
    return syntax::ok_status();
}

syntax::Status read_fn_path_into(const ErrorCollector& collector, syntax::StringView keyword,
                                 syntax::MetaEntry& entry, AttrSlot<syntax::ExprPath>& slot) {
    auto fn = parse_fn_path_literal(collector, keyword, entry);
    if (!fn) return std::move(fn).error();
    slot.assign_opt(entry.path, std::move(*fn));
    return syntax::ok_status();
}

syntax::Status read_with_into(const ErrorCollector& collector, syntax::MetaEntry& entry,
                              AttrSlot<syntax::ExprPath>& serialize_with,
                              AttrSlot<syntax::ExprPath>& deserialize_with) {
    auto module = parse_fn_path_literal(collector, "with", entry);
    if (!module) return std::move(module).error();
    if (!*module) return syntax::ok_status();
    // The first call copies the module path and the second consumes it, so their order matters.
    // Both slots are shared with `serialize_with` and `deserialize_with`: combining `with` and
    // `serialize_with` on one item is reported as a duplicate `serialize_with`.
    serialize_with.assign(entry.path, with_segment(**module, "serialize"));
    deserialize_with.assign(entry.path, with_segment(std::move(**module), "deserialize"));
    return syntax::ok_status();
}

}  // namespace zelto::internals
