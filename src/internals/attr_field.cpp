/*
 * Builds one field's attribute record from its zelto lists, its enclosing variant and its
 * container's default. from_field first stores a borrow handed down by the variant, then lets
 * read_field_entry route each entry into the shared FieldSlots. After reading, it derives what was
 * not written, such as the borrowed lifetimes of a &str field or the deserializer for a borrowed
 * Cow, and moves the slots into FieldAttrs. Case rules come last, through apply_case_rules on the
 * finished names.
 */
#include <utility>

#include "containers/string.hpp"
#include "internals/attr.hpp"
#include "internals/attr_borrow.hpp"
#include "internals/attr_readers.hpp"
#include "internals/attr_slots.hpp"
#include "internals/attr_store.hpp"
#include "internals/message.hpp"

namespace zelto::internals {
namespace {

using syntax::MetaEntry;
using syntax::Status;

// Collects values while the lists are read. Several keywords may feed one slot: skip marks both
// skip flags, and with goes to both the serialize_with and deserialize_with slots.
struct FieldSlots {
    explicit FieldSlots(const ErrorCollector& c)
        : names(c),
          skip_serializing(c, "skip_serializing"),
          skip_deserializing(c, "skip_deserializing"),
          skip_serializing_if(c, "skip_serializing_if"),
          default_policy(c, "default"),
          serialize_with(c, "serialize_with"),
          deserialize_with(c, "deserialize_with"),
          bound(c, "bound"),
          borrowed_lifetimes(c, "borrow"),
          getter(c, "getter"),
          flatten(c, "flatten") {}

    NameSlots names;
    FlagSlot skip_serializing;
    FlagSlot skip_deserializing;
    AttrSlot<syntax::ExprPath> skip_serializing_if;
    AttrSlot<DefaultPolicy> default_policy;
    AttrSlot<syntax::ExprPath> serialize_with;
    AttrSlot<syntax::ExprPath> deserialize_with;
    SidedSlots<syntax::WherePredicates> bound;
    // Filled by an explicit borrow from the field or its variant; implicit borrowing bypasses it
    // and is worked out at the end of from_field.
    AttrSlot<LifetimeSet> borrowed_lifetimes;
    AttrSlot<syntax::ExprPath> getter;
    FlagSlot flatten;
};

// Each listed lifetime the field's type lacks is reported at the field.
void report_missing_lifetimes(const ErrorCollector& c, const SpannedName& source,
                              const syntax::Field& field, const LifetimeSet& listed,
                              const LifetimeSet& present) {
    // Every missing lifetime gets its own message, so a list with two unknown names gives two
    // reports.
    for (const syntax::Lifetime& lifetime : listed)
        if (!present.contains(lifetime))
            c.report_at_tokens(field, fill_message("field `{}` does not have lifetime {}",
                                                   {source.text, lifetime.text()}));
}

// A `borrow`, written on the field or handed down by its newtype variant.
void store_borrow(const ErrorCollector& c, const SpannedName& source, const syntax::Field& field,
                  const syntax::Path& keyword_path, const syntax::Optional<LifetimeSet>& listed,
                  AttrSlot<LifetimeSet>& slot) {
    // A type with no lifetimes has been reported by this call, so the slot is simply left alone.
    syntax::Optional<LifetimeSet> present = lifetimes_in_field_type(c, source, field);
    if (!present) return;
    // Bare borrow means every lifetime of the type. For &'a Foo<'b> it stores 'a and 'b, while
    // borrow = "'a" stores 'a alone.
    if (!listed) {
        slot.assign(keyword_path, std::move(*present));
        return;
    }
    report_missing_lifetimes(c, source, field, *listed, *present);
    // The list is stored as written, even when some of its lifetimes were just reported as
    // missing.
    slot.assign(keyword_path, *listed);
}

// `_zelto::__private229::de::NAME`
syntax::ExprPath private_de_path(const syntax::Ident& private_module, const char* name) {
    // The segments are built by hand, without generic arguments. The private module comes from the
    // caller with its own span; the other three identifiers resolve at the macro's call site.
    syntax::ExprPath path;
    for (const syntax::Ident& ident : {syntax::Ident{"_zelto", syntax::Span::call_site()}, private_module,
                                       syntax::Ident{"de", syntax::Span::call_site()},
                                       syntax::Ident{name, syntax::Span::call_site()}})
        path.path.segments.push(syntax::PathSegment{ident, {}});
    return path;
}

// Unlike the container's version, this needs no check of the item kind. Bare default stores the
// trait policy, and default = "path" stores the function to call.
Status read_default(const ErrorCollector& c, MetaEntry& entry, AttrSlot<DefaultPolicy>& slot) {
    if (!entry.peek_eq()) {
        slot.assign(entry.path, DefaultPolicy{DefaultPolicy::UseDefaultTrait{}});
        return syntax::ok_status();
    }
    auto fn = parse_fn_path_literal(c, "default", entry);
    if (!fn) return std::move(fn).error();
    if (*fn) slot.assign(entry.path, DefaultPolicy{DefaultPolicy::CallPath{std::move(**fn)}});
    return syntax::ok_status();
}

Status read_borrow(const ErrorCollector& c, const SpannedName& source, const syntax::Field& field,
                   MetaEntry& entry, AttrSlot<LifetimeSet>& slot) {
    // Stays empty for a bare borrow, which store_borrow reads as a request for all lifetimes.
    syntax::Optional<LifetimeSet> listed;
    if (entry.peek_eq()) {
        auto lifetimes = parse_borrow_literal(c, entry);
        if (!lifetimes) return std::move(lifetimes).error();
        listed = std::move(*lifetimes);
    }
    store_borrow(c, source, field, entry.path, listed, slot);
    return syntax::ok_status();
}

// Source and field are passed along for borrow, the one keyword here that has to inspect the
// field's type.
Status read_field_entry(FieldSlots& slots, const ErrorCollector& c, const SpannedName& source,
                        const syntax::Field& field, MetaEntry& entry) {
    const syntax::Path& path = entry.path;
    auto is = [&](syntax::StringView keyword) { return syntax::path_equals_keyword(path, keyword); };
    auto mark = [&](FlagSlot& slot) { return mark_flag(entry, slot); };
    if (is("rename")) return read_rename_into(c, entry, slots.names);
    if (is("alias")) return read_alias_into(c, entry, slots.names.aliases);
    if (is("default")) return read_default(c, entry, slots.default_policy);
    if (is("skip_serializing")) return mark(slots.skip_serializing);
    if (is("skip_deserializing")) return mark(slots.skip_deserializing);
    if (is("skip")) {
        // The first flag is marked directly and the second through mark_flag, so the entry yields
        // one Status for both.
        slots.skip_serializing.mark(path);
        return mark(slots.skip_deserializing);
    }
    if (is("skip_serializing_if"))
        return read_fn_path_into(c, "skip_serializing_if", entry, slots.skip_serializing_if);
    if (is("serialize_with"))
        return read_fn_path_into(c, "serialize_with", entry, slots.serialize_with);
    if (is("deserialize_with"))
        return read_fn_path_into(c, "deserialize_with", entry, slots.deserialize_with);
    // One path serves both directions, so with shares its slots with serialize_with and
    // deserialize_with.
    if (is("with")) return read_with_into(c, entry, slots.serialize_with, slots.deserialize_with);
    if (is("bound")) return read_bound_into(c, entry, slots.bound);
    if (is("borrow")) return read_borrow(c, source, field, entry, slots.borrowed_lifetimes);
    if (is("getter")) return read_fn_path_into(c, "getter", entry, slots.getter);
    if (is("flatten")) return mark(slots.flatten);
    return entry.error(fill_message("unknown zelto field attribute `{}`", {entry_path_text(path)}));
}

}  // namespace

// The order matters: the variant's borrow, then the field's own lists, then the derived values,
// and last the move into the record.
FieldAttrs FieldAttrs::from_field(const ErrorCollector& collector, std::size_t index,
                                  const syntax::Field& field, const VariantAttrs* variant,
                                  const DefaultPolicy& container_default,
                                  const syntax::Ident& private_module) {
    FieldSlots slots(collector);
    // A tuple field has no identifier, so its position serves as its name: the first field is "0".
    SpannedName source = field.ident ? SpannedName::from_ident(*field.ident)
                                     : SpannedName{syntax::to_string(index), syntax::Span::call_site()};

    if (const BorrowRequest* request = enclosing_variant_borrow(variant))
        store_borrow(collector, source, field, request->path, request->lifetimes,
                     slots.borrowed_lifetimes);

    read_zelto_lists(collector, field.attrs, [&](MetaEntry& entry) {
        return read_field_entry(slots, collector, source, field, entry);
    });

    // A field skipped when deserializing still needs a value.
    if (container_default.is_absent() && slots.skip_deserializing.take())
        slots.default_policy.fill_if_empty(DefaultPolicy{DefaultPolicy::UseDefaultTrait{}});

    FieldAttrs attrs;
    // An empty set here means that no explicit borrow was stored, and the branches below depend on
    // that.
    attrs.lifetimes_to_borrow_ = slots.borrowed_lifetimes.take().value_or(LifetimeSet{});
    // A Cow borrows only on request, and then needs a deserializer that keeps the borrowed form.
    // fill_if_empty leaves a deserialize_with written by the user in place.
    if (!attrs.lifetimes_to_borrow_.empty()) {
        if (type_is_cow_of(field.ty, type_is_str))
            slots.deserialize_with.fill_if_empty(private_de_path(private_module, "borrow_cow_str"));
        else if (type_is_cow_of(field.ty, type_is_u8_slice))
            slots.deserialize_with.fill_if_empty(private_de_path(private_module, "borrow_cow_bytes"));
    } else if (type_borrows_implicitly(field.ty)) {
        // These types borrow without a keyword: Option<&'a str> adds 'a. An elided lifetime adds
        // nothing, so the set can remain empty.
        gather_type_lifetimes(field.ty, attrs.lifetimes_to_borrow_);
    }

    // Source is moved away here, so this must follow the reading and borrow steps, which use it in
    // messages.
    attrs.wire_names_ = slots.names.take(std::move(source));
    attrs.skip_serializing_ = slots.skip_serializing.take();
    attrs.skip_deserializing_ = slots.skip_deserializing.take();
    attrs.skip_serializing_if_ = slots.skip_serializing_if.take();
    // When no policy was written or filled in above, the field gets a default-constructed one.
    attrs.default_policy_ = slots.default_policy.take().value_or(DefaultPolicy{});
    attrs.serialize_with_ = slots.serialize_with.take();
    attrs.deserialize_with_ = slots.deserialize_with.take();
    attrs.serialize_bound_ = slots.bound.serialize.take();
    attrs.deserialize_bound_ = slots.bound.deserialize.take();
    attrs.getter_ = slots.getter.take();
    attrs.flatten_ = slots.flatten.take();
    return attrs;
}

// Works on the names stored by from_field, so it has to run after it. The conversion function
// passed is the one for fields.
void FieldAttrs::apply_case_rules(CaseRule ser, CaseRule de) {
    wire_names_.apply_case_rules(ser, de, convert_field_name);
}

}  // namespace zelto::internals
