#include "de/params.hpp"

#include <utility>

#include "bound.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerModel;
using internals::FieldAttrs;
using internals::VariantAttrs;
using syntax::TokenStream;

namespace {

bool variant_gets_de_bound(const VariantAttrs& variant) {
    return !variant.skip_deserializing() && !variant.deserialize_with() && !variant.deserialize_bound();
}

bool is_static_lifetime(const syntax::Lifetime& lifetime) { return lifetime.ident.text == "static"; }

syntax::Lifetime call_site_lifetime(syntax::StringView name) {
    return syntax::Lifetime{syntax::Span::call_site(), syntax::make_ident(name)};
}

syntax::Lifetime de_lifetime() { return call_site_lifetime("de"); }

// The trait paths of the bounds, made as nodes rather than quoted and
// parsed for every derive.

// `_zelto::__private229::Default`
syntax::Path default_trait_path() { return syntax::call_site_path({"_zelto", "__private229", "Default"}); }

// `_zelto::Deserialize<#delife>`
syntax::Path deserialize_trait_path(const BorrowSet& borrow_set) {
    syntax::AngleBracketedArgs args;
    args.args.push(syntax::GenericArgument(call_site_lifetime(borrow_set.is_static() ? "static" : "de")));
    syntax::Path path = syntax::call_site_path({"_zelto", "Deserialize"});
    path.segments.back().arguments = std::move(args);
    return path;
}

// `param` as the first parameter of a copy of `generics`.
syntax::Generics with_first_lifetime(const syntax::Generics& generics, syntax::LifetimeParam param) {
    syntax::Generics copy = generics;
    copy.params.insert(0, syntax::GenericParam(std::move(param)));
    return copy;
}

DeGenerics split_generics(const DeParams& params) {
    return DeGenerics{.de_impl_generics = syntax::tokens_of(LifetimeExtendedImplGenerics{&params}),
                      .de_ty_generics = syntax::tokens_of(LifetimeExtendedTypeGenerics{&params}),
                      .ty_generics = syntax::type_generics_tokens(params.bounded_generics),
                      .where_clause = syntax::where_clause_tokens(params.bounded_generics)};
}

}  // namespace

TokenStream BorrowSet::borrow_lifetime() const { return syntax::lifetime(is_static() ? "'static" : "'de"); }

syntax::Optional<syntax::LifetimeParam> BorrowSet::bounded_de_param() const {
    const internals::LifetimeSet* set = lifetimes();
    if (!set) return syntax::nullopt;
    syntax::LifetimeParam param{.attrs = {}, .lifetime = de_lifetime(), .colon = syntax::nullopt, .bounds = {}};
    for (const syntax::Lifetime& bound : *set) param.bounds.push(bound);
    if (!param.bounds.empty()) param.colon = syntax::Sym<1>::at(syntax::Span::call_site());
    return param;
}

DeParams DeParams::build(const ContainerModel& model) {
    DeParams params;
    params.local_ident = model.ident;
    params.type_path = self_type_path(model);
    params.value_path = self_value_path(model);
    params.borrow_set = collect_borrow_set(model);
    params.bounded_generics = de_generics_with_bounds(model, params.borrow_set);
    params.generics = split_generics(params);
    params.any_getter = model.body.any_field_has_getter();
    params.packed = model.attrs.repr_packed();
    return params;
}

syntax::String DeParams::type_name_text() const { return type_path.segments.back().ident.text; }

void to_tokens(const LifetimeExtendedImplGenerics& view, TokenStream& out) {
    const DeParams& params = *view.params;
    syntax::Optional<syntax::LifetimeParam> de_param = params.borrow_set.bounded_de_param();
    if (!de_param) {
        out.append(syntax::impl_generics_tokens(params.bounded_generics));
        return;
    }
    out.append(syntax::impl_generics_tokens(with_first_lifetime(params.bounded_generics, std::move(*de_param))));
}

void to_tokens(const LifetimeExtendedTypeGenerics& view, TokenStream& out) {
    const DeParams& params = *view.params;
    if (params.borrow_set.is_static()) {
        out.append(syntax::type_generics_tokens(params.bounded_generics));
        return;
    }
    syntax::LifetimeParam bare{.attrs = {}, .lifetime = de_lifetime(), .colon = syntax::nullopt, .bounds = {}};
    out.append(syntax::type_generics_tokens(with_first_lifetime(params.bounded_generics, std::move(bare))));
}

bool field_gets_de_bound(const FieldAttrs& field, const VariantAttrs* variant) {
    return !field.skip_deserializing() && !field.deserialize_with() && !field.deserialize_bound() &&
           (!variant || variant_gets_de_bound(*variant));
}

bool uses_default_trait(const FieldAttrs& field, const VariantAttrs*) {
    return field.default_policy().uses_default_trait();
}

BorrowSet collect_borrow_set(const ContainerModel& model) {
    internals::LifetimeSet set;
    for (const internals::FieldModel* field : model.body.every_field()) {
        if (field->attrs.skip_deserializing()) continue;
        const internals::LifetimeSet& borrowed = field->attrs.lifetimes_to_borrow();
        set.insert(borrowed.begin(), borrowed.end());
    }
    for (const syntax::Lifetime& lifetime : set)
        if (is_static_lifetime(lifetime)) return BorrowSet{BorrowSet::Static{}};
    return BorrowSet{BorrowSet::Lifetimes{std::move(set)}};
}

syntax::Generics de_generics_with_bounds(const ContainerModel& model, const BorrowSet& borrow_set) {
    syntax::Generics generics = strip_param_defaults(model.generics);
    generics = append_field_predicates(model, generics, &FieldAttrs::deserialize_bound);
    generics = append_variant_predicates(model, generics, &VariantAttrs::deserialize_bound);
    if (const syntax::WherePredicates* bound = model.attrs.deserialize_bound())
        return append_predicates(generics, *bound);
    syntax::Path default_trait = default_trait_path();
    if (model.attrs.default_policy().uses_default_trait())
        generics = add_item_type_bound(model, generics, default_trait);
    generics = infer_bounds_from_fields(model, generics, field_gets_de_bound, deserialize_trait_path(borrow_set));
    return infer_bounds_from_fields(model, generics, uses_default_trait, default_trait);
}

}  // namespace zelto::de
