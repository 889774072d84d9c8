/*
 * Runs a series of independent checks over one container model, each reporting into the collector
 * and returning nothing to its caller. The checks guard themselves against containers they do not
 * concern, so the entry point at the end calls them all unconditionally. Only the transparent
 * check depends on the derive direction and writes to the model, which is why the entry point
 * takes the model by mutable reference.
 */
#include "internals/check.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "internals/message.hpp"

namespace zelto::internals {
namespace {

// Null means the body is not an enum; several checks use that as their test for having nothing to
// do.
const syntax::Vector<VariantModel>* variants_of(const ContainerModel& model) {
    const ModelBody::Enum* e = model.body.as_enum();
    return e ? &e->variants : nullptr;
}

// Later fields without a default, after a field with one, would leave a gap
// when a short sequence is deserialized.
void validate_tuple_default_order(const ErrorCollector& collector, const ContainerModel& model) {
    const ModelBody::Struct* s = model.body.as_struct();
    // A default policy on the container itself lifts the ordering rule for all its fields.
    if (!model.attrs.default_policy().is_absent() || !s || s->shape != FieldShape::Tuple) return;
    syntax::Optional<std::size_t> first_default;
    for (std::size_t i = 0; i < s->fields.size(); ++i) {
        const FieldAttrs& attrs = s->fields[i].attrs;
        // A field skipped when deserializing neither starts the run of defaults nor breaks it, but
        // it still counts in the index shown to the user.
        if (attrs.skip_deserializing()) continue;
        if (!first_default) {
            if (!attrs.default_policy().is_absent()) first_default = i;
        } else if (attrs.default_policy().is_absent()) {
            // The loop goes on after a finding, and each message names the first defaulted field.
            // With defaults on fields 1 and 3 of five, fields 2 and 4 are reported, both naming
            // field 1.
            collector.report_at_tokens(
                s->fields[i].field_type,
                fill_message(
                    "field must have #[zelto(default)] because previous field {} has #[zelto(default)]",
                    {syntax::to_string(*first_default)}));
        }
    }
}

void validate_remote_path_generics(const ErrorCollector& collector, const ContainerModel& model) {
    const syntax::Path* remote = model.attrs.remote();
    // A container without generic parameters may name a remote path that carries arguments, such
    // as `Wrapper<u8>`; the rule applies only when the container has parameters of its own.
    if (!remote || model.generics.params.empty() || remote->segments.empty()) return;
    // Only the last segment is examined, so arguments on an earlier segment are not reported. The
    // empty check above is what allows `back()`.
    if (!remote->segments.back().arguments.is_none())
        collector.report_at_tokens(*remote, "remove generic parameters from this path");
}

void validate_getter_usage(const ErrorCollector& collector, const ContainerModel& model) {
    if (!model.body.any_field_has_getter()) return;
    // The enum case is tested first, so an enum gets the enum message whether or not it has
    // `remote`. Either way there is one error for the container, not one per field.
    if (model.body.as_enum())
        collector.report_at_tokens(model.source,
                                   "#[zelto(getter = \"...\")] is not allowed in an enum");
    else if (!model.attrs.remote())
        collector.report_at_tokens(
            model.source,
            "#[zelto(getter = \"...\")] can only be used in structs that have #[zelto(remote = \"...\")]");
}

void validate_flatten_on_field(const ErrorCollector& collector, const FieldModel& field,
                               FieldShape shape) {
    // Fields of a named shape pass, because only the tuple and newtype shapes are refused below.
    if (!field.attrs.flatten()) return;
    if (shape == FieldShape::Tuple)
        collector.report_at_tokens(field.source, "#[zelto(flatten)] cannot be used on tuple structs");
    else if (shape == FieldShape::Newtype)
        collector.report_at_tokens(field.source,
                                   "#[zelto(flatten)] cannot be used on newtype structs");
}

void validate_flatten_placement(const ErrorCollector& collector, const ContainerModel& model) {
    if (const ModelBody::Struct* s = model.body.as_struct()) {
        for (const FieldModel& field : s->fields) validate_flatten_on_field(collector, field, s->shape);
        return;
    }
    // The dereference rests on a body being either a struct or an enum: structs have returned
    // above, so the variant list is present.
    for (const VariantModel& variant : *variants_of(model))
        for (const FieldModel& field : variant.fields)
            validate_flatten_on_field(collector, field, variant.shape);
}

// The message for one variant, or null when it is accepted. A row that
// exempts the last variant gives nothing for it.
syntax::Optional<syntax::String> other_and_identifier_finding(const VariantModel& variant, bool is_last,
                                                        IdentifierRole role,
                                                        const TagStyle& style) {
    // A variant marked `other` is decided entirely within this block, so it gets at most one
    // message and never reaches the identifier rules below. The order of the tests picks the
    // message: on an untagged enum, a misplaced `other` is reported for the tagging, not for its
    // position.
    if (variant.attrs.other()) {
        if (role == IdentifierRole::VariantIdentifier)
            return "#[zelto(other)] may not be used on a variant identifier";
        if (role == IdentifierRole::NotIdentifier && style.is_untagged())
            return "#[zelto(other)] cannot appear on untagged enum";
        // A unit variant is accepted only in last place. The explicit Optional is needed because
        // nullopt and a string literal have no common type for the conditional operator.
        if (variant.shape == FieldShape::Unit)
            return is_last ? syntax::nullopt
                           : syntax::Optional<syntax::String>("#[zelto(other)] must be on the last variant");
        return "#[zelto(other)] must be on a unit variant";
    }
    // Without `other`, an ordinary enum has no further limits here, and unit variants suit both
    // identifier roles.
    if (role == IdentifierRole::NotIdentifier || variant.shape == FieldShape::Unit)
        return syntax::nullopt;
    // A field identifier may end in one newtype variant. With variants `A`, `Rest(String)`, `B`,
    // the middle one is reported as "`Rest` must be the last variant"; placed after `B` it is
    // accepted.
    if (variant.shape == FieldShape::Newtype && role == IdentifierRole::FieldIdentifier) {
        if (is_last) return syntax::nullopt;
        return fill_message("`{}` must be the last variant", {variant.ident.text});
    }
    // Tuple and named variants of a field identifier end up here, wherever they stand in the list.
    if (role == IdentifierRole::FieldIdentifier)
        return "#[zelto(field_identifier)] may only contain unit variants";
    return "#[zelto(variant_identifier)] may only contain unit variants";
}

void validate_other_and_identifier_variants(const ErrorCollector& collector,
                                            const ContainerModel& model) {
    const syntax::Vector<VariantModel>* variants = variants_of(model);
    if (!variants) return;
    for (std::size_t i = 0; i < variants->size(); ++i) {
        const VariantModel& variant = (*variants)[i];
        // The position test is made against the full variant list, so a skipped variant in last
        // place still counts as the last one.
        syntax::Optional<syntax::String> message =
            other_and_identifier_finding(variant, i + 1 == variants->size(),
                                         model.attrs.identifier_role(), model.attrs.tag_style());
        if (message) collector.report_at_tokens(variant.source, std::move(*message));
    }
}

// A named field is shown as "`id`" and a positional one as "#0". A selector without a name must
// hold an index, since the index is dereferenced untested.
syntax::String describe_field_selector(const FieldSelector& selector) {
    if (const syntax::Ident* name = selector.name()) return "`" + name->text + "`";
    return "#" + syntax::to_string(selector.index()->value);
}

void validate_variant_with_vs_skip(const ErrorCollector& collector, const ContainerModel& model) {
    const syntax::Vector<VariantModel>* variants = variants_of(model);
    if (!variants) return;
    for (const VariantModel& variant : *variants) {
        const VariantAttrs& attrs = variant.attrs;
        const syntax::StringView name = variant.ident.text;
        // Both helpers capture the current variant by reference and are called only within this
        // iteration. They place the error on the variant even when a field is at fault, so the
        // message has to name the field.
        auto report = [&](syntax::StringView pattern) {
            collector.report_at_tokens(variant.source, fill_message(pattern, {name}));
        };
        auto report_field = [&](syntax::StringView pattern, const FieldModel& field) {
            collector.report_at_tokens(
                variant.source,
                fill_message(pattern, {name, describe_field_selector(field.selector)}));
        };
        // Nothing returns early, so each conflict is reported: a field with both
        // `skip_serializing` and `skip_serializing_if` yields two errors.
        if (attrs.serialize_with()) {
            if (attrs.skip_serializing())
                report("variant `{}` cannot have both #[zelto(serialize_with)] and #[zelto(skip_serializing)]");
            for (const FieldModel& field : variant.fields) {
                if (field.attrs.skip_serializing())
                    report_field("variant `{}` cannot have both #[zelto(serialize_with)] and a field {} marked with #[zelto(skip_serializing)]",
                                 field);
                if (field.attrs.skip_serializing_if())
                    report_field("variant `{}` cannot have both #[zelto(serialize_with)] and a field {} marked with #[zelto(skip_serializing_if)]",
                                 field);
            }
        }
        // The deserialize side mirrors the block above, except that it has no conditional skip to
        // test.
        if (attrs.deserialize_with()) {
            if (attrs.skip_deserializing())
                report("variant `{}` cannot have both #[zelto(deserialize_with)] and #[zelto(skip_deserializing)]");
            for (const FieldModel& field : variant.fields)
                if (field.attrs.skip_deserializing())
                    report_field("variant `{}` cannot have both #[zelto(deserialize_with)] and a field {} marked with #[zelto(skip_deserializing)]",
                                 field);
        }
    }
}

// The serialize name counts only if both the field and its variant are serialized, and the
// accepted names only if both are deserialized. A field `kind` with the alias "type" therefore
// conflicts with the tag "type", but not once it is skipped when deserializing.
bool field_name_conflicts_with_tag(const VariantModel& variant, const FieldModel& field,
                                   const syntax::String& tag) {
    const FieldAttrs& attrs = field.attrs;
    if (!attrs.skip_serializing() && !variant.attrs.skip_serializing() &&
        attrs.wire_names().ser_name().text == tag)
        return true;
    if (attrs.skip_deserializing() || variant.attrs.skip_deserializing()) return false;
    // This set holds the deserialize name only after WireNames::apply_case_rules has run, so the
    // names must be converted before this check.
    for (const SpannedName& name : attrs.de_aliases())
        if (name.text == tag) return true;
    return false;
}

void report_internal_tag_conflict(const ErrorCollector& collector, const ContainerModel& model,
                                  const syntax::String& tag) {
    collector.report_at_tokens(
        model.source, fill_message("variant field name `{}` conflicts with internal tag", {tag}));
}

void validate_internal_tag_vs_field_names(const ErrorCollector& collector,
                                          const ContainerModel& model) {
    const TagStyle::Internal* internal = model.attrs.tag_style().internal();
    const syntax::Vector<VariantModel>* variants = variants_of(model);
    if (!internal || !variants) return;
    for (const VariantModel& variant : *variants) {
        // Only named fields have names that could meet the tag, and a variant marked `untagged` is
        // exempt.
        if (variant.shape != FieldShape::Named || variant.attrs.untagged()) continue;
        for (const FieldModel& field : variant.fields) {
            if (field_name_conflicts_with_tag(variant, field, internal->tag)) {
                report_internal_tag_conflict(collector, model, internal->tag);
                // The message names just the tag and points at the container, so a second conflict
                // would repeat it word for word.
                return;
            }
        }
    }
}

void validate_adjacent_tag_names_differ(const ErrorCollector& collector,
                                        const ContainerModel& model) {
    const TagStyle::Adjacent* adjacent = model.attrs.tag_style().adjacent();
    // The comparison is exact: "t" and "T" count as different names.
    if (adjacent && adjacent->tag == adjacent->content)
        collector.report_at_tokens(
            model.source,
            fill_message("enum tags `{}` for type and content conflict with each other",
                         {adjacent->tag}));
}

// The match is by the name of the last path segment, without resolving the type.
// `std::marker::PhantomData<T>` matches, as does an unrelated type of that name, while an alias
// under another name does not.
bool is_phantom_data(const syntax::Type& ty) {
    const auto* path = syntax::strip_type_groups(ty).get_if<syntax::TypePath>();
    return path && !path->path.segments.empty() &&
           path->path.segments.back().ident.text == "PhantomData";
}

// The answer depends on the direction. For a struct with a plain field and a defaulted one, both
// are candidates when serializing, which is an error, but only the plain one is when
// deserializing.
bool is_transparent_candidate(const FieldModel& field, DeriveKind kind) {
    if (is_phantom_data(field.field_type)) return false;
    if (kind == DeriveKind::Serialize) return !field.attrs.skip_serializing();
    return !field.attrs.skip_deserializing() && field.attrs.default_policy().is_absent();
}

void validate_transparent(const ErrorCollector& collector, ContainerModel& model, DeriveKind kind) {
    const ContainerAttrs& attrs = model.attrs;
    if (!attrs.transparent()) return;
    auto report = [&](const char* message) { collector.report_at_tokens(model.source, message); };
    // Conflicts with the conversion attributes are reported without returning, so the field search
    // below still runs and may add its own error.
    if (attrs.from_type())
        report("#[zelto(transparent)] is not allowed with #[zelto(from = \"...\")]");
    if (attrs.try_from_type())
        report("#[zelto(transparent)] is not allowed with #[zelto(try_from = \"...\")]");
    if (attrs.into_type())
        report("#[zelto(transparent)] is not allowed with #[zelto(into = \"...\")]");
    ModelBody::Struct* s = model.body.as_struct();
    if (!s) {
        report("#[zelto(transparent)] is not allowed on an enum");
        return;
    }
    // A unit struct returns here, so it does not also get the message about having no suitable
    // field.
    if (s->shape == FieldShape::Unit) {
        report("#[zelto(transparent)] is not allowed on a unit struct");
        return;
    }
    FieldModel* candidate = nullptr;
    for (FieldModel& field : s->fields) {
        if (!is_transparent_candidate(field, kind)) continue;
        // Returning at the second candidate leaves both fields unmarked; marking waits until the
        // whole list has been seen.
        if (candidate) {
            report("#[zelto(transparent)] requires struct to have at most one transparent field");
            return;
        }
        // The pointer stays valid because the field list is not resized between here and its use.
        candidate = &field;
    }
    if (candidate)
        candidate->attrs.set_transparent();
    else if (kind == DeriveKind::Serialize)
        report("#[zelto(transparent)] requires at least one field that is not skipped");
    else
        report("#[zelto(transparent)] requires at least one field that is neither skipped nor has a default");
}

// This is independent of `transparent`: a container with all three attributes gets this error as
// well as the two from that check.
void validate_from_try_from_exclusive(const ErrorCollector& collector, const ContainerModel& model) {
    if (model.attrs.from_type() && model.attrs.try_from_type())
        collector.report_at_tokens(
            model.source,
            "#[zelto(from = \"...\")] and #[zelto(try_from = \"...\")] conflict with each other");
}

}  // namespace

// No check reads another's result, so the order here decides only the order of the errors, which
// the collector keeps when it combines them.
void validate_container(const ErrorCollector& collector, ContainerModel& model, DeriveKind kind) {
    validate_tuple_default_order(collector, model);
    validate_remote_path_generics(collector, model);
    validate_getter_usage(collector, model);
    validate_flatten_placement(collector, model);
    validate_other_and_identifier_variants(collector, model);
    validate_variant_with_vs_skip(collector, model);
    validate_internal_tag_vs_field_names(collector, model);
    validate_adjacent_tag_names_differ(collector, model);
    validate_transparent(collector, model, kind);
    validate_from_try_from_exclusive(collector, model);
}

}  // namespace zelto::internals
