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

// `_zelto::Serialize` at the call site, made as the parser would make it
// of those tokens, without quoting and parsing them for every derive.
syntax::Path serialize_trait_path() {
    syntax::Path path;
    path.segments.pairs.push_back({syntax::PathSegment{syntax::make_ident("_zelto"), {}}, syntax::Sym<2>{}});
    path.segments.pairs.push_back({syntax::PathSegment{syntax::make_ident("Serialize"), {}}, syntax::nullopt});
    return path;
}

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
