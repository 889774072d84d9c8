/*
 * Collects the `zelto` attributes of one enum variant and turns them into a `VariantAttrs`. A set
 * of slots is created per variant, every list entry is dispatched by keyword into those slots, and
 * only after all lists are read are the slots emptied into the result. Problems go to the
 * collector along the way, so a result is produced even when some entries were refused.
 */
#include <utility>

#include "internals/attr.hpp"
#include "internals/attr_readers.hpp"
#include "internals/attr_slots.hpp"
#include "internals/attr_store.hpp"
#include "internals/message.hpp"

namespace zelto::internals {
namespace {

using syntax::MetaEntry;
using syntax::Status;

// Each slot is given the keyword its duplicate message will print, which can differ from the
// keyword the user wrote, as with `skip` or `with`. The slots keep a pointer to the collector, so
// it must outlive them.
struct VariantSlots {
    explicit VariantSlots(const ErrorCollector& c)
        : names(c),
          skip_deserializing(c, "skip_deserializing"),
          skip_serializing(c, "skip_serializing"),
          rename_all(c, "rename_all"),
          bound(c, "bound"),
          other(c, "other"),
          serialize_with(c, "serialize_with"),
          deserialize_with(c, "deserialize_with"),
          borrow(c, "borrow"),
          untagged(c, "untagged") {}

    NameSlots names;
    FlagSlot skip_deserializing;
    FlagSlot skip_serializing;
    SidedSlots<CaseRule> rename_all;
    SidedSlots<syntax::WherePredicates> bound;
    FlagSlot other;
    AttrSlot<syntax::ExprPath> serialize_with;
    AttrSlot<syntax::ExprPath> deserialize_with;
    AttrSlot<BorrowRequest> borrow;
    FlagSlot untagged;
};

// True for `V(T)`, false for `V`, `V()`, `V(A, B)` and `V { a: T }`.
bool is_newtype(const syntax::Fields& fields) {
    return fields.is<syntax::FieldsUnnamed>() && fields.size() == 1;
}

Status read_variant_borrow(const ErrorCollector& c, const syntax::Variant& variant, MetaEntry& entry,
                           AttrSlot<BorrowRequest>& slot) {
    // A bare `borrow` leaves the lifetimes unset, which stays distinct from `borrow = "..."`,
    // where a set is present even if it came back empty.
    BorrowRequest request{entry.path, syntax::nullopt};
    if (entry.peek_eq()) {
        auto lifetimes = parse_borrow_literal(c, entry);
        if (!lifetimes) return std::move(lifetimes).error();
        request.lifetimes = std::move(*lifetimes);
    }
    // Checked after the value is read, so that on a variant of another shape the entry is still
    // consumed, the misuse is recorded and the list continues.
    if (is_newtype(variant.fields))
        slot.assign(entry.path, std::move(request));
    else
        c.report_at_tokens(variant, "#[zelto(borrow)] may only be used on newtype variants");
    return syntax::ok_status();
}

Status read_variant_entry(VariantSlots& slots, const ErrorCollector& c,
                          const syntax::Variant& variant, MetaEntry& entry) {
    const syntax::Path& path = entry.path;
    auto is = [&](syntax::StringView keyword) { return syntax::path_equals_keyword(path, keyword); };
    auto mark = [&](FlagSlot& slot) { return mark_flag(entry, slot); };
    if (is("rename")) return read_rename_into(c, entry, slots.names);
    if (is("alias")) return read_alias_into(c, entry, slots.names.aliases);
    if (is("rename_all")) return read_rule_pair_into(c, "rename_all", entry, slots.rename_all);
    // Shorthand for both flags, with no slot of its own. `skip` together with `skip_serializing`
    // is therefore a duplicate of `skip_serializing`.
    if (is("skip")) {
        slots.skip_serializing.mark(path);
        return mark(slots.skip_deserializing);
    }
    if (is("skip_deserializing")) return mark(slots.skip_deserializing);
    if (is("skip_serializing")) return mark(slots.skip_serializing);
    if (is("other")) return mark(slots.other);
    if (is("bound")) return read_bound_into(c, entry, slots.bound);
    if (is("with")) return read_with_into(c, entry, slots.serialize_with, slots.deserialize_with);
    if (is("serialize_with"))
        return read_fn_path_into(c, "serialize_with", entry, slots.serialize_with);
    if (is("deserialize_with"))
        return read_fn_path_into(c, "deserialize_with", entry, slots.deserialize_with);
    if (is("borrow")) return read_variant_borrow(c, variant, entry, slots.borrow);
    if (is("untagged")) return mark(slots.untagged);
    // Returned and not recorded here, so it ends the current list: in `zelto(unknown, other)` the
    // entry `other` is not read, while a following `zelto` attribute still is.
    return entry.error(
        fill_message("unknown zelto variant attribute `{}`", {entry_path_text(path)}));
}

}  // namespace

VariantAttrs VariantAttrs::from_variant(const ErrorCollector& collector,
                                        const syntax::Variant& variant) {
    VariantSlots slots(collector);
    // The closure holds the slots by reference and is called for the entries of all lists, which
    // is how values from separate attributes meet.
    read_zelto_lists(collector, variant.attrs, [&](MetaEntry& entry) {
        return read_variant_entry(slots, collector, variant, entry);
    });

    VariantAttrs attrs;
    // Slots are moved from here on, so this block runs once and after the reading. The variant's
    // identifier goes in as the source name beside the collected names and aliases.
    attrs.wire_names_ = slots.names.take(SpannedName::from_ident(variant.ident));
    attrs.rename_all_cases_ = take_case_rules(slots.rename_all);
    attrs.serialize_bound_ = slots.bound.serialize.take();
    attrs.deserialize_bound_ = slots.bound.deserialize.take();
    attrs.skip_deserializing_ = slots.skip_deserializing.take();
    attrs.skip_serializing_ = slots.skip_serializing.take();
    attrs.other_ = slots.other.take();
    attrs.serialize_with_ = slots.serialize_with.take();
    attrs.deserialize_with_ = slots.deserialize_with.take();
    attrs.borrow_ = slots.borrow.take();
    attrs.untagged_ = slots.untagged.take();
    return attrs;
}

// Uses the rules the caller passes in; the variant's own `rename_all_cases_` is not consulted
// here.
void VariantAttrs::apply_case_rules(CaseRule ser, CaseRule de) {
    wire_names_.apply_case_rules(ser, de, convert_variant_name);
}

}  // namespace zelto::internals
