/*
 * Builds a container's attribute record from the derive input in two phases. First,
 * ContainerEntryReader dispatches the entries of the zelto lists by keyword to handlers that parse
 * the value, check where needed that the keyword suits the kind of item, and fill the shared
 * ContainerSlots. Then from_item empties the slots into ContainerAttrs. Keywords that constrain
 * one another are resolved together in that second phase, so their order in the source does not
 * matter. Misplaced or conflicting keywords are reported to the ErrorCollector and building
 * continues, so one run can report several problems.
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

// What a container keyword's placement depends on.
enum class ItemKind { NamedStruct, TupleStruct, UnitStruct, Enum, Union };

// Enums and unions are ruled out first, which is what makes the unchecked-looking get of
// DataStruct valid. A struct whose fields are neither named nor unnamed is a unit struct.
ItemKind item_kind(const syntax::DeriveInput& item) {
    if (item.data.is<syntax::DataEnum>()) return ItemKind::Enum;
    if (item.data.is<syntax::DataUnion>()) return ItemKind::Union;
    const syntax::Fields& fields = item.data.get<syntax::DataStruct>().fields;
    if (fields.is<syntax::FieldsNamed>()) return ItemKind::NamedStruct;
    if (fields.is<syntax::FieldsUnnamed>()) return ItemKind::TupleStruct;
    return ItemKind::UnitStruct;
}

// Unit structs are left out because a default has no field to fill there; default_policy gives
// them a message of their own.
bool is_struct_with_fields(ItemKind kind) {
    return kind == ItemKind::NamedStruct || kind == ItemKind::TupleStruct;
}

// The builder's state while the type's `zelto` lists are read.
struct ContainerSlots {
    // Each slot is bound to the collector and to the keyword it stands for. Because the slots hold
    // on to the collector's context, one ContainerSlots serves one item.
    explicit ContainerSlots(const ErrorCollector& c)
        : names(c, "rename"),
          transparent(c, "transparent"),
          deny_unknown_fields(c, "deny_unknown_fields"),
          default_policy(c, "default"),
          rename_all(c, "rename_all"),
          rename_all_fields(c, "rename_all_fields"),
          bound(c, "bound"),
          untagged(c, "untagged"),
          tag(c, "tag"),
          content(c, "content"),
          from_type(c, "from"),
          try_from_type(c, "try_from"),
          into_type(c, "into"),
          remote(c, "remote"),
          field_identifier(c, "field_identifier"),
          variant_identifier(c, "variant_identifier"),
          crate_path(c, "crate"),
          expecting(c, "expecting") {}

    // Sided slots keep the serialize and deserialize values apart, so one direction can be set
    // without the other.
    SidedSlots<SpannedName> names;
    FlagSlot transparent;
    FlagSlot deny_unknown_fields;
    AttrSlot<DefaultPolicy> default_policy;
    SidedSlots<CaseRule> rename_all;
    SidedSlots<CaseRule> rename_all_fields;
    SidedSlots<syntax::WherePredicates> bound;
    // The next three together decide the tag style. They stay separate until resolve_tag_style has
    // seen all of them, since a conflict can be judged only when the lists are finished.
    FlagSlot untagged;
    AttrSlot<syntax::String> tag;
    AttrSlot<syntax::String> content;
    AttrSlot<syntax::Type> from_type;
    AttrSlot<syntax::Type> try_from_type;
    AttrSlot<syntax::Type> into_type;
    AttrSlot<syntax::Path> remote;
    // These two flags exclude each other; resolve_identifier_role settles that after reading.
    FlagSlot field_identifier;
    FlagSlot variant_identifier;
    AttrSlot<syntax::Path> crate_path;
    AttrSlot<syntax::String> expecting;
};

// Carries an absent literal through as an absent name, so rename can treat its two sides alike
// when just one was given.
syntax::Optional<SpannedName> name_of(syntax::Optional<LitStr> lit) {
    if (!lit) return syntax::nullopt;
    return SpannedName::from_string_literal(*lit);
}

class ContainerEntryReader {
public:
    // The item's kind is worked out once here, because several handlers test it. The reader fills
    // the caller's slots through a reference, so the slots must outlive it.
    ContainerEntryReader(const ErrorCollector& collector, const syntax::DeriveInput& item,
                         ContainerSlots& slots)
        : c_(collector), item_(item), kind_(item_kind(item)), slots_(slots) {}

    // Handlers signal trouble in two ways. A failed Status goes back to the list reader, for an
    // entry that could not be parsed or is unknown. A keyword that parsed but does not belong on
    // this item is recorded through misplaced, and the Status is ok.
    Status read(MetaEntry& entry) {
        const syntax::Path& path = entry.path;
        auto is = [&](syntax::StringView keyword) { return syntax::path_equals_keyword(path, keyword); };
        if (is("rename")) return rename(entry);
        if (is("rename_all")) return read_rule_pair_into(c_, "rename_all", entry, slots_.rename_all);
        if (is("rename_all_fields")) return rename_all_fields(entry);
        if (is("transparent")) return mark_flag(entry, slots_.transparent);
        if (is("deny_unknown_fields")) return mark_flag(entry, slots_.deny_unknown_fields);
        if (is("default")) return default_policy(entry);
        if (is("bound")) return read_bound_into(c_, entry, slots_.bound);
        if (is("untagged")) return untagged(entry);
        if (is("tag")) return tag(entry);
        if (is("content")) return content(entry);
        if (is("from")) return type_slot(slots_.from_type, "from", entry);
        if (is("try_from")) return type_slot(slots_.try_from_type, "try_from", entry);
        if (is("into")) return type_slot(slots_.into_type, "into", entry);
        if (is("remote")) return remote(entry);
        if (is("field_identifier")) return mark_flag(entry, slots_.field_identifier);
        if (is("variant_identifier")) return mark_flag(entry, slots_.variant_identifier);
        if (is("crate")) return crate_path(entry);
        if (is("expecting")) return expecting(entry);
        // Reached when no keyword matched. The path is printed as the user wrote it, which may
        // have more than one segment.
        return entry.error(
            fill_message("unknown zelto container attribute `{}`", {entry_path_text(path)}));
    }

private:
    // Recorded at the entry; the list goes on and no slot changes.
    Status misplaced(MetaEntry& entry, syntax::String message) {
        c_.report_parse_error(entry.error(std::move(message)));
        return syntax::ok_status();
    }

    Status rename(MetaEntry& entry) {
        auto pair = read_rename_pair(c_, "rename", entry);
        // The error is moved out of the failed result and passed up before the pair is touched.
        if (!pair) return std::move(pair).error();
        slots_.names.serialize.assign_opt(entry.path, name_of(std::move(pair->serialize)));
        slots_.names.deserialize.assign_opt(entry.path, name_of(std::move(pair->deserialize)));
        return syntax::ok_status();
    }

    Status rename_all_fields(MetaEntry& entry) {
        // Must be asked before read_rename_pair consumes the entry. It tells rename_all_fields =
        // "..." from the parenthesised form, and store_case_rules needs that distinction later,
        // when the tokens are gone.
        bool single = entry.peek_eq();
        auto pair = read_rename_pair(c_, "rename_all_fields", entry);
        if (!pair) return std::move(pair).error();
        // A refused value leaves nothing to place.
        if (!pair->serialize && !pair->deserialize) return syntax::ok_status();
        // Tested after parsing, so the placement message is given just for an entry that had a
        // usable value.
        if (kind_ != ItemKind::Enum)
            return misplaced(entry, "#[zelto(rename_all_fields)] can only be used on enums");
        store_case_rules(c_, entry.path, std::move(*pair), single, slots_.rename_all_fields);
        return syntax::ok_status();
    }

    // Handles two forms: default = "path" stores a function to call, and bare default stores the
    // use of the Default trait. Both need a struct with fields. Unit structs are tested before the
    // general check, since otherwise they would get the message meant for enums and unions.
    Status default_policy(MetaEntry& entry) {
        if (entry.peek_eq()) {
            auto path = parse_fn_path_literal(c_, "default", entry);
            // Two levels are unpacked here and in the handlers below: a failed result is passed
            // up, while a successful but empty one means there is no value to store, and the entry
            // ends without touching its slot.
            if (!path) return std::move(path).error();
            if (!*path) return syntax::ok_status();
            if (kind_ == ItemKind::UnitStruct)
                return misplaced(
                    entry, "#[zelto(default = \"...\")] can only be used on structs that have fields");
            if (!is_struct_with_fields(kind_))
                return misplaced(entry, "#[zelto(default = \"...\")] can only be used on structs");
            slots_.default_policy.assign(entry.path,
                                         DefaultPolicy{DefaultPolicy::CallPath{std::move(**path)}});
            return syntax::ok_status();
        }
        if (kind_ == ItemKind::UnitStruct) {
            // A unit struct has no field tokens: the message lands at the call site.
            c_.report_at_tokens(item_.data.get<syntax::DataStruct>().fields,
                                "#[zelto(default)] can only be used on structs that have fields");
            return syntax::ok_status();
        }
        if (!is_struct_with_fields(kind_))
            return misplaced(entry, "#[zelto(default)] can only be used on structs");
        slots_.default_policy.assign(entry.path, DefaultPolicy{DefaultPolicy::UseDefaultTrait{}});
        return syntax::ok_status();
    }

    Status untagged(MetaEntry& entry) {
        // Here the kind is tested first, as the keyword is a bare flag with no value to read.
        if (kind_ != ItemKind::Enum)
            return misplaced(entry, "#[zelto(untagged)] can only be used on enums");
        return mark_flag(entry, slots_.untagged);
    }

    Status tag(MetaEntry& entry) {
        auto lit = read_string_value(c_, "tag", entry);
        if (!lit) return std::move(lit).error();
        if (!*lit) return syntax::ok_status();
        // A named struct may carry a tag too, which resolve_tag_style turns into the internal
        // style. Tuple structs, unit structs and unions are turned away.
        if (kind_ != ItemKind::Enum && kind_ != ItemKind::NamedStruct)
            return misplaced(
                entry, "#[zelto(tag = \"...\")] can only be used on enums and structs with named fields");
        slots_.tag.assign(entry.path, std::move((*lit)->value));
        return syntax::ok_status();
    }

    Status content(MetaEntry& entry) {
        auto lit = read_string_value(c_, "content", entry);
        if (!lit) return std::move(lit).error();
        if (!*lit) return syntax::ok_status();
        // Narrower than tag: structs are refused here, so a content value that reaches
        // resolve_tag_style belongs to an enum.
        if (kind_ != ItemKind::Enum)
            return misplaced(entry, "#[zelto(content = \"...\")] can only be used on enums");
        slots_.content.assign(entry.path, std::move((*lit)->value));
        return syntax::ok_status();
    }

    // Shared by from, try_from and into, which differ in slot and keyword alone. No item kind is
    // refused.
    Status type_slot(AttrSlot<syntax::Type>& slot, syntax::StringView keyword, MetaEntry& entry) {
        auto ty = parse_type_literal(c_, keyword, entry);
        if (!ty) return std::move(ty).error();
        slot.assign_opt(entry.path, std::move(*ty));
        return syntax::ok_status();
    }

    // Stores the path of the remote type. On a struct named Point, remote = "Self" stores the path
    // Point and remote = "other::Point" stores that path unchanged.
    Status remote(MetaEntry& entry) {
        auto path = parse_path_literal(c_, "remote", entry);
        if (!path) return std::move(path).error();
        if (!*path) return syntax::ok_status();
        // `remote = "Self"` names the type itself.
        if (path_is_plain_ident(**path, "Self"))
            slots_.remote.assign(entry.path, syntax::path_from_ident(item_.ident));
        else
            slots_.remote.assign(entry.path, std::move(**path));
        return syntax::ok_status();
    }

    Status crate_path(MetaEntry& entry) {
        auto path = parse_path_literal(c_, "crate", entry);
        if (!path) return std::move(path).error();
        slots_.crate_path.assign_opt(entry.path, std::move(*path));
        return syntax::ok_status();
    }

    // Accepted on every kind of item; an empty result leaves the slot as it was.
    Status expecting(MetaEntry& entry) {
        auto lit = read_string_value(c_, "expecting", entry);
        if (!lit) return std::move(lit).error();
        if (*lit) slots_.expecting.assign(entry.path, std::move((*lit)->value));
        return syntax::ok_status();
    }

    // The reader owns none of these referenced objects. It lives on the stack of from_item, next
    // to the slots it fills.
    const ErrorCollector& c_;
    const syntax::DeriveInput& item_;
    ItemKind kind_;
    ContainerSlots& slots_;
};

// Sets the flag on any top-level `packed` among a `repr(...)`'s arguments.
// An invisible group (a macro's `#[repr($r)]`) is no level of its own.
void scan_repr_for_packed(const syntax::TokenStream& args, bool& repr_packed) {
    // The flag is only ever raised, so calls for several repr attributes add up. In packed(2) the
    // identifier and the parenthesised group are separate trees, and the identifier alone is
    // enough. The contents of align(8) are not entered, because its group has real delimiters.
    for (const syntax::TokenTree& tree : args) {
        if (tree.is_ident("packed")) repr_packed = true;
        if (const syntax::Group* g = tree.group(); g && g->delimiter == syntax::Delimiter::None)
            scan_repr_for_packed(g->stream, repr_packed);
    }
}

// Turns three slots into one style. The conflict tests run from the most specific combination to
// the least, so untagged, tag and content together give one message, not the one for a pair. Each
// conflict is reported at every keyword involved and yields a default TagStyle. With no conflict,
// untagged alone gives Untagged, tag with content gives Adjacent, and tag alone gives Internal.
TagStyle resolve_tag_style(const ErrorCollector& collector, const syntax::DeriveInput& item,
                           FlagSlot& untagged_slot, AttrSlot<syntax::String>& tag_slot,
                           AttrSlot<syntax::String>& content_slot) {
    // All three are taken before any test, with the path each was written at, so that a message
    // can point to its keyword.
    auto untagged = untagged_slot.slot.take_with_origin();
    auto tag = tag_slot.take_with_origin();
    auto content = content_slot.take_with_origin();
    // The fold expression repeats the same message at each origin, in argument order. The
    // arguments must be engaged, because each one is dereferenced.
    auto report = [&](const char* message, auto&... origins) {
        (collector.report_at_tokens(origins->first, message), ...);
    };
    if (untagged && tag && content) {
        report("untagged enum cannot have #[zelto(tag = \"...\", content = \"...\")]", untagged, tag,
               content);
        return {};
    }
    if (untagged && tag) {
        report("enum cannot be both untagged and internally tagged", untagged, tag);
        return {};
    }
    if (untagged && content) {
        report("untagged enum cannot have #[zelto(content = \"...\")]", untagged, content);
        return {};
    }
    // Untagged with content has already returned, so this is content standing alone.
    if (content && !tag) {
        report("#[zelto(tag = \"...\", content = \"...\")] must be used together", content);
        return {};
    }
    if (untagged) return TagStyle{TagStyle::Untagged{}};
    if (tag && content)
        return TagStyle{TagStyle::Adjacent{std::move(tag->second), std::move(content->second)}};
    // None of the three was given, which is the ordinary case and not an error.
    if (!tag) return {};
    // The internal style puts the tag among the variant's own content, so tuple variants of zero
    // or several fields are refused: A(u8) passes, B(u8, u8) and C() do not. Structs skip this
    // check.
    if (const auto* data = item.data.get_if<syntax::DataEnum>()) {
        for (const syntax::Variant& variant : data->variants) {
            if (variant.fields.is<syntax::FieldsUnnamed>() && variant.fields.size() != 1) {
                collector.report_at_tokens(variant,
                                           "#[zelto(tag = \"...\")] cannot be used with tuple variants");
                // One message is enough; later offending variants are not reported. The style is
                // still returned, as the error is already recorded.
                break;
            }
        }
    }
    return TagStyle{TagStyle::Internal{std::move(tag->second)}};
}

// The role is kept just for an enum with exactly one of the two flags. Other cases give
// NotIdentifier, with a report unless neither flag was set.
IdentifierRole resolve_identifier_role(const ErrorCollector& collector,
                                       const syntax::DeriveInput& item, FlagSlot& field_slot,
                                       FlagSlot& variant_slot) {
    auto field = field_slot.slot.take_with_origin();
    auto variant = variant_slot.slot.take_with_origin();
    if (field && variant) {
        const char* message =
            "#[zelto(field_identifier)] and #[zelto(variant_identifier)] cannot both be set";
        collector.report_at_tokens(field->first, message);
        collector.report_at_tokens(variant->first, message);
        return IdentifierRole::NotIdentifier;
    }
    // After this line exactly one flag is set, so testing field alone tells which.
    if (!field && !variant) return IdentifierRole::NotIdentifier;
    if (item.data.is<syntax::DataEnum>())
        return field ? IdentifierRole::FieldIdentifier : IdentifierRole::VariantIdentifier;
    const char* message = field ? "#[zelto(field_identifier)] can only be used on an enum"
                                : "#[zelto(variant_identifier)] can only be used on an enum";
    // The message lands on the struct or union keyword, not on the attribute, because the kind of
    // item is what is at odds with the flag.
    if (const auto* data = item.data.get_if<syntax::DataStruct>())
        collector.report_at_tokens(data->struct_token.span, message);
    else
        collector.report_at_tokens(item.data.get<syntax::DataUnion>().union_token.span, message);
    return IdentifierRole::NotIdentifier;
}

}  // namespace

// Reading must be finished before the first take. Taking earlier would miss values from later
// lists and would let the conflict checks see half the keywords.
ContainerAttrs ContainerAttrs::from_item(const ErrorCollector& collector,
                                         const syntax::DeriveInput& item) {
    ContainerSlots slots(collector);
    ContainerAttrs attrs;
    ContainerEntryReader reader(collector, item, slots);
    // non_exhaustive is a plain attribute outside the zelto lists, so it is looked up separately,
    // and just in its bare form.
    for (const syntax::Attribute& attr : item.attrs)
        if (attr.meta.is<syntax::MetaPath>() && syntax::path_equals_keyword(attr.path(), "non_exhaustive"))
            attrs.non_exhaustive_ = true;
    read_zelto_lists(collector, item.attrs, [&](MetaEntry& entry) { return reader.read(entry); });
    for (const syntax::Attribute& attr : item.attrs) {
        // An item may carry several repr attributes, and each is scanned.
        if (!syntax::path_equals_keyword(attr.path(), "repr")) continue;
        if (const auto* list = attr.meta.get_if<syntax::MetaList>())
            scan_repr_for_packed(list->tokens, attrs.repr_packed_);
    }

    // The type's own identifier is the base name, with the rename slots laid over it for each
    // direction.
    attrs.wire_names_ = WireNames::from_slots(SpannedName::from_ident(item.ident), slots.names.serialize,
                                              slots.names.deserialize, nullptr);
    attrs.transparent_ = slots.transparent.take();
    attrs.deny_unknown_fields_ = slots.deny_unknown_fields.take();
    // Without a default keyword the policy is a default-constructed DefaultPolicy, which
    // from_field receives as the container's default.
    attrs.default_policy_ = slots.default_policy.take().value_or(DefaultPolicy{});
    attrs.rename_all_cases_ = take_case_rules(slots.rename_all);
    attrs.rename_all_fields_cases_ = take_case_rules(slots.rename_all_fields);
    attrs.serialize_bound_ = slots.bound.serialize.take();
    attrs.deserialize_bound_ = slots.bound.deserialize.take();
    attrs.tag_style_ = resolve_tag_style(collector, item, slots.untagged, slots.tag, slots.content);
    attrs.from_type_ = slots.from_type.take();
    attrs.try_from_type_ = slots.try_from_type.take();
    attrs.into_type_ = slots.into_type.take();
    attrs.remote_ = slots.remote.take();
    attrs.identifier_role_ = resolve_identifier_role(collector, item, slots.field_identifier,
                                                     slots.variant_identifier);
    attrs.crate_path_ = slots.crate_path.take();
    attrs.expecting_ = slots.expecting.take();
    return attrs;
}

}  // namespace zelto::internals
