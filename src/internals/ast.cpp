#include "internals/ast.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "internals/check.hpp"
#include "syntax/literal_build.hpp"

namespace zelto::internals {

void to_tokens(const FieldSelector& selector, syntax::TokenStream& out) {
    if (auto name = selector.name()) {
        out.push(*name);
    } else {
        out.push(syntax::integer_literal(selector.index()->value));
    }
}

syntax::Vector<const FieldModel*> ModelBody::every_field() const {
    syntax::Vector<const FieldModel*> out;
    auto add = [&out](const syntax::Vector<FieldModel>& fields) {
        for (const auto& field : fields) out.push_back(&field);
    };
    if (auto s = as_struct()) {
        out.reserve(s->fields.size());
        add(s->fields);
    } else {
        std::size_t count = 0;
        for (const auto& variant : as_enum()->variants) count += variant.fields.size();
        out.reserve(count);
        for (const auto& variant : as_enum()->variants) add(variant.fields);
    }
    return out;
}

bool ModelBody::any_field_has_getter() const {
    auto any_getter = [](const syntax::Vector<FieldModel>& fields) {
        for (const auto& field : fields)
            if (field.attrs.getter()) return true;
        return false;
    };
    if (auto s = as_struct()) return any_getter(s->fields);
    for (const auto& variant : as_enum()->variants)
        if (any_getter(variant.fields)) return true;
    return false;
}

namespace {

constexpr const char* kUnionRefused = "Zelto does not support derive for unions";
constexpr const char* kUntaggedNotLast =
    "all variants with the #[zelto(untagged)] attribute must be placed at the end of the enum";

void apply_rename_rules(ModelBody& body, const ContainerAttrs& attrs) {
    if (auto s = body.as_struct()) {
        CaseRulePair rules = attrs.rename_all_cases();
        for (auto& field : s->fields) field.attrs.apply_case_rules(rules.serialize, rules.deserialize);
        return;
    }
    // The container's `rename_all` names the variants; its
    // `rename_all_fields` is the fallback for their fields.
    CaseRulePair variant_rules = attrs.rename_all_cases();
    for (auto& variant : body.as_enum()->variants) {
        variant.attrs.apply_case_rules(variant_rules.serialize, variant_rules.deserialize);
        CaseRulePair field_rules =
            variant.attrs.rename_all_cases().or_fallback(attrs.rename_all_fields_cases());
        for (auto& field : variant.fields)
            field.attrs.apply_case_rules(field_rules.serialize, field_rules.deserialize);
    }
}

}  // namespace

syntax::Optional<ContainerModel> ContainerModel::build(const ErrorCollector& collector,
                                                    const syntax::DeriveInput& input,
                                                    DeriveKind kind,
                                                    const syntax::Ident& private_module) {
    ContainerAttrs attrs = ContainerAttrs::from_item(collector, input);
    const DefaultPolicy& container_default = attrs.default_policy();
    ModelBody body;
    if (auto s = input.data.get_if<syntax::DataStruct>()) {
        body.kind = build_fields_with_shape(collector, s->fields, nullptr, container_default,
                                            private_module);
    } else if (auto e = input.data.get_if<syntax::DataEnum>()) {
        body.kind = ModelBody::Enum{
            build_enum_variants(collector, e->variants, container_default, private_module)};
    } else {
        collector.report_at_tokens(input, kUnionRefused);
        return syntax::nullopt;
    }
    apply_rename_rules(body, attrs);
    ContainerModel model{input.ident, std::move(attrs), std::move(body), input.generics, input};
    validate_container(collector, model, kind);
    return model;
}

syntax::Error finish_without_model(ErrorCollector& collector) {
    syntax::Optional<syntax::Error> error = collector.finish();
    if (!error) unreachable("no model and no error");
    return std::move(*error);
}

syntax::Vector<VariantModel> build_enum_variants(const ErrorCollector& collector,
                                              const VariantList& variants,
                                              const DefaultPolicy& container_default,
                                              const syntax::Ident& private_module) {
    syntax::Vector<VariantModel> out;
    out.reserve(variants.size());
    for (const auto& variant : variants)
        out.push_back(build_variant_model(collector, variant, container_default, private_module));

    // Untagged variants are tried after all the others, so they must come
    // last: report every one that precedes the last tagged variant.
    std::size_t last_tagged = out.size();
    for (std::size_t i = out.size(); i-- > 0;) {
        if (!out[i].attrs.untagged()) {
            last_tagged = i;
            break;
        }
    }
    if (last_tagged == out.size()) return out;
    for (std::size_t i = 0; i < last_tagged; ++i)
        if (out[i].attrs.untagged()) collector.report_at_tokens(out[i].ident.span, kUntaggedNotLast);
    return out;
}

VariantModel build_variant_model(const ErrorCollector& collector, const syntax::Variant& variant,
                                 const DefaultPolicy& container_default,
                                 const syntax::Ident& private_module) {
    VariantAttrs attrs = VariantAttrs::from_variant(collector, variant);
    FieldsWithShape fields =
        build_fields_with_shape(collector, variant.fields, &attrs, container_default, private_module);
    return VariantModel{variant.ident, std::move(attrs), fields.shape, std::move(fields.fields),
                        variant};
}

FieldsWithShape build_fields_with_shape(const ErrorCollector& collector,
                                        const syntax::Fields& fields, const VariantAttrs* variant,
                                        const DefaultPolicy& container_default,
                                        const syntax::Ident& private_module) {
    const FieldList* list = fields.list();
    if (!list) return {FieldShape::Unit, {}};
    FieldShape shape = fields.is<syntax::FieldsNamed>() ? FieldShape::Named
                       : list->size() == 1              ? FieldShape::Newtype
                                                        : FieldShape::Tuple;
    return {shape, build_field_models(collector, *list, variant, container_default, private_module)};
}

syntax::Vector<FieldModel> build_field_models(const ErrorCollector& collector, const FieldList& fields,
                                           const VariantAttrs* variant,
                                           const DefaultPolicy& container_default,
                                           const syntax::Ident& private_module) {
    syntax::Vector<FieldModel> out;
    out.reserve(fields.size());
    std::size_t index = 0;
    for (const auto& field : fields) {
        FieldSelector selector =
            field.ident ? FieldSelector{*field.ident}
                        : FieldSelector{FieldSelector::Index{static_cast<std::uint32_t>(index)}};
        out.push_back(FieldModel{
            std::move(selector),
            FieldAttrs::from_field(collector, index, field, variant, container_default,
                                   private_module),
            field.ty, field});
        ++index;
    }
    return out;
}

}  // namespace zelto::internals
