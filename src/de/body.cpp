/*
 * Chooses and assembles the token stream that forms the body of a generated deserializing
 * function. `gen_de_body` looks at the container's attributes first and at its data shape only
 * when none of them settles the matter, then hands over to one generator. The transparent, `from`
 * and `try_from` bodies are built here; the others come from the included generators. The
 * generated code refers to `__deserializer`, which must be in scope where the body is placed.
 */
#include "de/body.hpp"

#include "containers/vector.hpp"

#include "containers/stop.hpp"
#include "de/deserialize_with.hpp"
#include "de/enum_.hpp"
#include "de/identifier.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "de/struct_.hpp"
#include "de/tuple.hpp"
#include "de/unit.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerModel;
using internals::DefaultPolicy;
using internals::FieldModel;
using internals::FieldShape;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

bool is_transparent_field(const FieldModel& field) { return field.attrs.transparent(); }

// Skipping implies a field default only in a container without `default`;
// in one with it, a skipped field takes its member of the container's
// default value, which the transparent body then binds.
bool takes_container_default(const FieldModel& field, const DefaultPolicy& container_default) {
    return field.attrs.skip_deserializing() && field.attrs.default_policy().is_absent() &&
           !container_default.is_absent();
}

// The order decides the value: the container's default comes first, then the field's own policy. A
// field with neither gets `PhantomData`, so the generated initializer type-checks only if the
// field has that type.
TokenStream transparent_field_value(const FieldModel& field, const DefaultPolicy& container_default) {
    if (takes_container_default(field, container_default))
        return quote("__default.#member", {{"member", field.selector}});
    const DefaultPolicy& policy = field.attrs.default_policy();
    if (policy.uses_default_trait()) return quote("_zelto::__private229::Default::default()", {});
    if (const syntax::ExprPath* path = policy.call_path()) return default_path_call(*path);
    return quote("_zelto::__private229::PhantomData", {});
}

// `chosen` is recognised by address, not by content, so both references must point into the same
// field list. A copy of the chosen field would be given a default instead of the value read.
TokenStream transparent_field_initializer(const FieldModel& chosen, const FieldModel& field,
                                          const DefaultPolicy& container_default) {
    TokenStream value = &field == &chosen ? quote("__transparent", {})
                                          : transparent_field_value(field, container_default);
    return quote("#member: #value", {{"member", field.selector}, {"value", value}});
}

// `#reader(__deserializer)`. A `deserialize_with` call has its punctuation at
// the path, so that a function of the wrong signature is reported at the
// attribute; the field's own impl is named at the field.
TokenStream transparent_read(const FieldModel& chosen) {
    if (const syntax::ExprPath* with = chosen.attrs.deserialize_with())
        return deserialize_with_call(*with);
    return quote("#reader(__deserializer)",
                 {{"reader", quote_spanned(field_location(chosen), "_zelto::Deserialize::deserialize", {})}});
}

}  // namespace

// The order of the tests is a precedence: `transparent` wins over `from`, `from` over `try_from`,
// and all three over an identifier role. The role must be tested before the plain enum case, which
// would otherwise take those enums as well.
ExprOrBlock gen_de_body(const ContainerModel& model, const DeParams& params) {
    const internals::ContainerAttrs& attrs = model.attrs;
    if (attrs.transparent()) return gen_transparent_body(model, params);
    if (const syntax::Type* from = attrs.from_type()) return gen_from_body(*from);
    if (const syntax::Type* try_from = attrs.try_from_type()) return gen_try_from_body(*try_from);
    if (attrs.identifier_role() != internals::IdentifierRole::NotIdentifier) {
        const auto* body = model.body.as_enum();
        if (!body) unreachable("checked in zelto_derive_internals");
        return gen_identifier_container_body(params, body->variants, attrs);
    }
    if (const auto* body = model.body.as_enum()) return gen_enum_deserializer(params, body->variants, attrs);
    // Enums have returned by now, which is what allows the dereference without a test.
    const internals::ModelBody::Struct& body = *model.body.as_struct();
    switch (body.shape) {
        case FieldShape::Named:
            return gen_struct_deserializer(params, body.fields, attrs, StructDeTarget::braced_struct());
        case FieldShape::Tuple:
        case FieldShape::Newtype:
            return gen_tuple_deserializer(params, body.fields, attrs, TupleDeTarget::tuple_struct());
        case FieldShape::Unit:
            return gen_unit_struct_deserializer(params, model);
    }
    unreachable("unknown struct shape");
}

ExprOrBlock gen_transparent_body(const ContainerModel& model, const DeParams& params) {
    const internals::ModelBody::Struct* body = model.body.as_struct();
    if (!body) unreachable("a transparent container is not a struct");
    // Points into `body->fields`, as the address comparison in `transparent_field_initializer`
    // needs. The first marked field is taken.
    const FieldModel* chosen = nullptr;
    for (const FieldModel& field : body->fields) {
        if (is_transparent_field(field)) {
            chosen = &field;
            break;
        }
    }
    if (!chosen) unreachable("no field of a transparent struct is marked as its field");

    const DefaultPolicy& container_default = model.attrs.default_policy();
    TokenStream read = transparent_read(*chosen);
    syntax::Vector<TokenStream> initializers;
    // Set once a field's value reads `__default`, so that the binding is emitted once however many
    // fields use it.
    bool binds_default = false;
    for (const FieldModel& field : body->fields) {
        initializers.push_back(transparent_field_initializer(*chosen, field, container_default));
        binds_default = binds_default || takes_container_default(field, container_default);
    }
    syntax::Optional<TokenStream> let_default;
    if (binds_default) let_default = let_container_default(container_default, DefaultBindingType::SelfType);
    // With a chosen field `a` and a field `b` that uses the default trait, the closure builds `{
    // a: __transparent, b: _zelto::__private229::Default::default() }`. `#let_default` must come
    // before the closure that names `__default`. If the read fails, `map` passes the error on and
    // the closure does not run.
    return ExprOrBlock::block(quote(R"(
        #let_default
        _zelto::__private229::Result::map(#read, |__transparent| #value_path { #(#initializers),* })
    )",
                                    {{"let_default", let_default},
                                     {"read", read},
                                     {"value_path", params.value_path},
                                     {"initializers", initializers}}));
}

// The conversion cannot fail, so `map` is enough and the only errors are those of deserializing
// `from_type`.
ExprOrBlock gen_from_body(const syntax::Type& from_type) {
    return ExprOrBlock::block(quote(
        "_zelto::__private229::Result::map(<#from_type as _zelto::Deserialize>::deserialize(__deserializer), "
        "_zelto::__private229::From::from)",
        {{"from_type", from_type}}));
}

// `try_from` itself returns a `Result`, so `and_then` is needed where `map` would nest one inside
// another. `map_err` turns the conversion's error into the deserializer's error type, which both
// steps must share.
ExprOrBlock gen_try_from_body(const syntax::Type& try_from_type) {
    return ExprOrBlock::block(quote(
        "_zelto::__private229::Result::and_then(<#try_from_type as _zelto::Deserialize>::deserialize(__deserializer), "
        "|v| _zelto::__private229::TryFrom::try_from(v).map_err(_zelto::de::Error::custom))",
        {{"try_from_type", try_from_type}}));
}

}  // namespace zelto::de
