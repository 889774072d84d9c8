#include "ser/params.hpp"

#include "bound.hpp"
#include "self_path.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::ContainerModel;
using internals::FieldAttrs;
using internals::VariantAttrs;

namespace {

bool variant_gets_ser_bound(const VariantAttrs& variant) {
    return !variant.skip_serializing() && !variant.serialize_with() && !variant.serialize_bound();
}

// `_zelto::Serialize`, made as a node rather than quoted and parsed for
// every derive.
syntax::Path serialize_trait_path() { return syntax::call_site_path({"_zelto", "Serialize"}); }

}  // namespace

SerParams SerParams::build(const ContainerModel& model) {
    SerParams params;
    params.remote_impl = model.attrs.remote() != nullptr;
    params.receiver_ident = syntax::make_ident(params.remote_impl ? "__self" : "self");
    params.type_path = self_type_path(model);
    params.value_path = self_value_path(model);
    params.packed = model.attrs.repr_packed();
    params.bounded_generics = ser_generics_with_bounds(model);
    return params;
}

syntax::String SerParams::type_name_text() const { return type_path.segments.back().ident.text; }

bool field_gets_ser_bound(const FieldAttrs& field, const VariantAttrs* variant) {
    return !field.skip_serializing() && !field.serialize_with() && !field.serialize_bound() &&
           (!variant || variant_gets_ser_bound(*variant));
}

syntax::Generics ser_generics_with_bounds(const ContainerModel& model) {
    syntax::Generics generics = strip_param_defaults(model.generics);
    generics = append_field_predicates(model, generics, &FieldAttrs::serialize_bound);
    generics = append_variant_predicates(model, generics, &VariantAttrs::serialize_bound);
    if (const syntax::WherePredicates* bound = model.attrs.serialize_bound())
        return append_predicates(generics, *bound);
    return infer_bounds_from_fields(model, generics, field_gets_ser_bound, serialize_trait_path());
}

}  // namespace zelto::ser
