/*
 * Computes the generics and where clauses that a derived impl needs. The public functions take
 * generics by const reference and return a changed copy, so a caller can chain them, feeding the
 * result of one into the next. Some copy predicates given by attributes, while
 * infer_bounds_from_fields works out its own by running a TypeParamScan over the field types a
 * filter lets through. The rest strip defaults, bound the derived type itself or add a lifetime.
 */
#include "bound.hpp"

#include "containers/sorted_set.hpp"
#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "internals/ast.hpp"

namespace zelto {

using namespace syntax;
using internals::ContainerModel;

namespace {

void append_copies(Generics& generics, const WherePredicates& predicates) {
    WhereClause& clause = generics.make_where_clause();
    for (const auto& predicate : predicates) clause.predicates.push(predicate);
}

// `bounded: bound`, one plain trait bound.
WherePredicate make_bound_predicate(Type bounded, const Path& bound) {
    PredicateType predicate{syntax::nullopt, std::move(bounded), Sym<1>::at(Span::call_site()), {}};
    predicate.bounds.push(TraitBound{syntax::nullopt, syntax::nullopt, syntax::nullopt, bound});
    return predicate;
}

Type one_segment_type(const Ident& ident) { return TypePath{syntax::nullopt, path_from_ident(ident)}; }

// Which type parameters the scanned field types use, and which fields are
// associated types of a parameter. Names are looked up in sorted sets: every
// path segment of every field is checked, so a list scan would make the cost
// the product of parameter and path counts. The names view the scanned
// syntax.
class TypeParamScan {
public:
    // Only type parameters are declared here, so a lifetime or const parameter is never reported
    // as used.
    explicit TypeParamScan(const Generics& generics) {
        for (const auto& param : generics.params) {
            if (auto* type_param = param.get_if<TypeParam>()) {
                declared_.insert(type_param->ident.text);
            }
        }
    }

    void scan_field_type(const Type& ty) {
        // Only at the top of the field's type: `T::Assoc` inside `Vec` gives
        // no predicate at all.
        if (auto* path = strip_type_groups(ty).get_if<TypePath>()) {
            const auto& segments = path->path.segments;
            // `T::Item` has two segments and starts with a declared parameter, so it is kept for a
            // predicate of its own. scan_path does not count it as a use of `T`, so this field
            // alone brings no bound on `T`.
            if (segments.size() >= 2 && is_declared(segments.front().ident)) {
                assoc_uses_.push_back(path);
            }
        }
        scan_type(ty);
    }

    bool used(const Ident& ident) const { return used_.contains(ident.text); }
    const syntax::Vector<const TypePath*>& assoc_uses() const { return assoc_uses_; }

private:
    bool is_declared(const Ident& ident) const { return declared_.contains(ident.text); }

    void scan_type(const Type& ty) {
        ty.visit([this](const auto& node) { scan_kind(node); });
    }

    void scan_kind(const TypeArray& t) { scan_type(*t.elem); }
    void scan_kind(const TypeSlice& t) { scan_type(*t.elem); }
    void scan_kind(const TypePtr& t) { scan_type(*t.elem); }
    void scan_kind(const TypeReference& t) { scan_type(*t.elem); }
    void scan_kind(const TypeParen& t) { scan_type(*t.elem); }
    void scan_kind(const TypeGroup& t) { scan_type(*t.elem); }
    void scan_kind(const TypeTuple& t) {
        for (const auto& elem : t.elems) scan_type(elem);
    }
    void scan_kind(const TypeBareFn& t) {
        for (const auto& input : t.inputs) scan_type(*input.ty);
        if (t.output) scan_type(*t.output->ty);
    }
    void scan_kind(const TypePath& t) {
        // In `<T as Trait>::Name` the parameter stands in the self type and not in the path, so
        // this line is what marks `T` as used.
        if (t.qself) scan_type(*t.qself->ty);
        scan_path(t.path);
    }
    void scan_kind(const TypeImplTrait& t) { scan_bounds(t.bounds); }
    void scan_kind(const TypeTraitObject& t) { scan_bounds(t.bounds); }
    // A parameter named only inside a macro's tokens is not seen.
    void scan_kind(const TypeMacro&) {}
    void scan_kind(const TypeInfer&) {}
    void scan_kind(const TypeNever&) {}
    void scan_kind(const TypeVerbatim&) {}

    void scan_bounds(const Punctuated<TypeParamBound, Sym<1>>& bounds) {
        for (const auto& bound : bounds) {
            if (auto* trait = bound.get_if<TraitBound>()) scan_path(trait->path);
        }
    }

    void scan_path(const Path& path) {
        // Nothing behind PhantomData needs the trait: it serializes as unit.
        if (path.segments.empty() || path.segments.back().ident.text == "PhantomData") return;
        // A parameter is used by its bare name alone: `::T`, `m::T` and `T::Item` do not count.
        if (!path.leading_colon && path.segments.size() == 1 &&
            is_declared(path.segments.front().ident)) {
            used_.insert(path.segments.front().ident.text);
        }
        for (const auto& segment : path.segments) scan_path_arguments(segment.arguments);
    }

    void scan_path_arguments(const PathArguments& arguments) {
        if (auto* angle = arguments.get_if<AngleBracketedArgs>()) {
            for (const auto& arg : angle->args) {
                // Types are followed both as plain arguments and as bindings, so `Iterator<Item =
                // T>` uses `T`. Other kinds of argument are passed over.
                if (auto* ty = arg.get_if<Type>()) scan_type(*ty);
                if (auto* binding = arg.get_if<AssocType>()) scan_type(binding->ty);
            }
        } else if (auto* paren = arguments.get_if<ParenthesizedArgs>()) {
            for (const auto& input : paren->inputs) scan_type(input);
            if (paren->output) scan_type(*paren->output->ty);
        }
    }

    syntax::SortedSet<syntax::StringView> declared_;
    syntax::SortedSet<syntax::StringView> used_;
    // Points into the field types that were scanned, so these must outlive the scan.
    syntax::Vector<const TypePath*> assoc_uses_;
};

GenericArgument param_to_argument(const GenericParam& param) {
    if (auto* lifetime = param.get_if<LifetimeParam>()) return lifetime->lifetime;
    if (auto* type_param = param.get_if<TypeParam>()) return one_segment_type(type_param->ident);
    // allowed_stop in fuzz_support.cpp compares this message in full; a change of wording here has
    // to be made there too.
    stop("Zelto does not support const generics yet");
}

// The derived type with every one of its own parameters as an argument;
// the angle brackets stand even when there are none.
Type item_type_with_params(const ContainerModel& model) {
    // Arguments follow the order of declaration, as Rust matches them by position: `struct S<'a,
    // T>` gives `S<'a, T>`.
    AngleBracketedArgs args;
    for (const auto& param : model.generics.params) args.args.push(param_to_argument(param));
    Path path = path_from_ident(model.ident);
    path.segments.front().arguments = std::move(args);
    return TypePath{syntax::nullopt, std::move(path)};
}

// `T` becomes `T: 'x` and `T: Clone` becomes `T: Clone + 'x`; the colon is added only where there
// was none. A const parameter cannot carry a lifetime bound and is left alone.
void param_add_lifetime_bound(GenericParam& param, const Lifetime& lifetime) {
    if (auto* lifetime_param = param.get_if<LifetimeParam>()) {
        lifetime_param->bounds.push(lifetime);
        if (!lifetime_param->colon) lifetime_param->colon = Sym<1>::at(Span::call_site());
    } else if (auto* type_param = param.get_if<TypeParam>()) {
        type_param->bounds.push(lifetime);
        if (!type_param->colon) type_param->colon = Sym<1>::at(Span::call_site());
    }
}

}  // namespace

// Rust accepts defaults on a type definition but not on an impl, so `<T = u8>` must become `<T>`.
// The `=` is cleared along with the default, or it would be left standing alone.
Generics strip_param_defaults(const Generics& generics) {
    Generics out = generics;
    for (auto& param : out.params) {
        if (auto* type_param = param.get_if<TypeParam>()) {
            type_param->eq.reset();
            type_param->default_type.reset();
        } else if (auto* const_param = param.get_if<ConstParam>()) {
            const_param->eq.reset();
            const_param->default_value.reset();
        }
    }
    return out;
}

// `predicates` is a pointer to a member function, which selects the attribute to read. A null
// result means that the field has none and adds nothing.
Generics append_field_predicates(const ContainerModel& model, const Generics& generics,
                                 FieldPredicates predicates) {
    Generics out = generics;
    for (const auto* field : model.body.every_field()) {
        if (const auto* own = (field->attrs.*predicates)()) append_copies(out, *own);
    }
    return out;
}

Generics append_variant_predicates(const ContainerModel& model, const Generics& generics,
                                   VariantPredicates predicates) {
    Generics out = generics;
    // A body that is no enum has no variants, and the generics come back as an unchanged copy.
    if (const auto* body = model.body.as_enum()) {
        for (const auto& variant : body->variants) {
            if (const auto* own = (variant.attrs.*predicates)()) append_copies(out, *own);
        }
    }
    return out;
}

Generics append_predicates(const Generics& generics, const WherePredicates& predicates) {
    Generics out = generics;
    append_copies(out, predicates);
    return out;
}

// With parameters `T` and `U` and fields `Vec<T>` and `U::Item`, the result gains `T: bound` and
// `U::Item: bound`, but no bound on `U`. The filter also receives the variant's attributes for an
// enum, and null in their place for a struct.
Generics infer_bounds_from_fields(const ContainerModel& model, const Generics& generics,
                                  FieldFilter filter, const Path& bound) {
    TypeParamScan scan(generics);
    if (const auto* body = model.body.as_enum()) {
        for (const auto& variant : body->variants) {
            for (const auto& field : variant.fields) {
                if (filter(field.attrs, &variant.attrs)) scan.scan_field_type(field.field_type);
            }
        }
    } else {
        for (const auto& field : model.body.as_struct()->fields) {
            if (filter(field.attrs, nullptr)) scan.scan_field_type(field.field_type);
        }
    }

    Generics out = generics;
    WhereClause& clause = out.make_where_clause();
    // Walking the parameters instead of the set of used names gives one predicate per used
    // parameter, in order of declaration, so the output is the same on each run.
    for (const auto& param : generics.params) {
        auto* type_param = param.get_if<TypeParam>();
        if (type_param && scan.used(type_param->ident)) {
            Type bounded = one_segment_type(type_param->ident);
            clause.predicates.push(make_bound_predicate(std::move(bounded), bound));
        }
    }
    // These are not merged: two fields of type `T::Item` add the same predicate twice, which Rust
    // accepts.
    for (const TypePath* assoc : scan.assoc_uses()) {
        clause.predicates.push(make_bound_predicate(*assoc, bound));
    }
    return out;
}

Generics add_item_type_bound(const ContainerModel& model, const Generics& generics,
                             const Path& bound) {
    Generics out = generics;
    // The type's arguments come from the model's own generics, not from `generics`, which may
    // already hold a lifetime added by prepend_lifetime_bound that the type does not declare.
    WherePredicate predicate = make_bound_predicate(item_type_with_params(model), bound);
    out.make_where_clause().predicates.push(std::move(predicate));
    return out;
}

// `<'a, T: Clone>` with the lifetime `'x` becomes `<'x, 'a: 'x, T: Clone + 'x>`. The name may be
// given with or without its quote, since one leading quote is cut off.
Generics prepend_lifetime_bound(const Generics& generics, syntax::StringView lifetime) {
    syntax::StringView name = lifetime.substr(lifetime.starts_with('\'') ? 1 : 0);
    Lifetime added{Span::call_site(), Ident{syntax::String(name), Span::call_site()}};

    Generics out = generics;
    // Runs before the new parameter goes in, which would otherwise be bounded by itself.
    for (auto& param : out.params) param_add_lifetime_bound(param, added);
    // Goes in at the front because Rust wants lifetimes ahead of type and const parameters.
    out.params.insert(0, LifetimeParam{{}, added, syntax::nullopt, {}});
    // Generics that had no parameters may have no angle brackets yet, and the new lifetime needs
    // them.
    if (!out.lt) out.lt = Sym<1>::at(Span::call_site());
    if (!out.gt) out.gt = Sym<1>::at(Span::call_site());
    return out;
}

}  // namespace zelto
