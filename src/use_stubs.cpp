/*
 * Builds Rust `match` statements as token streams from a container model. emit_use_stubs joins two
 * parts: a field stub, whose form depends on whether the body is an enum, a packed struct or
 * another struct, and the construct stubs, which are empty for a struct. Member names and bindings
 * come from two lists made from the same field vector, so they must stay equal in length and order
 * for the templates to pair them.
 */
#include "use_stubs.hpp"

#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "internals/ast.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/quote.hpp"

namespace zelto {

using internals::ContainerModel;
using internals::FieldModel;
using internals::FieldSelector;
using internals::FieldShape;
using internals::VariantModel;
using syntax::Ident;
using syntax::quote;
using syntax::TokenStream;

namespace {

// `__v0`, `__v1`, ...: every pattern counts its fields from zero.
syntax::Vector<Ident> stub_bindings(const syntax::Vector<FieldModel>& fields) {
    syntax::Vector<Ident> out;
    out.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.push_back(syntax::make_ident("__v" + syntax::to_string(i)));
    }
    return out;
}

syntax::Vector<FieldSelector> stub_members(const syntax::Vector<FieldModel>& fields) {
    syntax::Vector<FieldSelector> out;
    out.reserve(fields.size());
    for (const auto& field : fields) out.push_back(field.selector);
    return out;
}

TokenStream emit_struct_field_use_stub(const ContainerModel& model,
                                       const syntax::Vector<FieldModel>& fields) {
    // For `struct S { a: u8, b: u8 }` the arm reads `Some(S { a: __v0, b: __v1 }) => {}`. Rust
    // also accepts tuple indexes as member names in a brace pattern, so one template serves both
    // named and tuple structs.
    return quote(R"(
        match _zelto::__private229::None::<&#ident #generics> {
            _zelto::__private229::Some(#ident { #(#members: #bindings),* }) => {}
            _ => {}
        }
    )",
                 {{"ident", model.ident},
                  {"generics", syntax::type_generics_tokens(model.generics)},
                  {"members", stub_members(fields)},
                  {"bindings", stub_bindings(fields)}});
}

TokenStream emit_packed_struct_field_use_stub(const ContainerModel& model,
                                              const syntax::Vector<FieldModel>& fields) {
    // Rust refuses references to packed fields that may be misaligned, so the pattern matches each
    // field with `_`, which binds nothing, and the body takes raw addresses through the whole
    // value `__v`.
    return quote(R"(
        match _zelto::__private229::None::<&#ident #generics> {
            _zelto::__private229::Some(__v @ #ident { #(#members: _),* }) => {
                #(let _ = _zelto::__private229::ptr::addr_of!(__v.#members);)*
            }
            _ => {}
        }
    )",
                 {{"ident", model.ident},
                  {"generics", syntax::type_generics_tokens(model.generics)},
                  {"members", stub_members(fields)}});
}

TokenStream emit_enum_field_use_stub(const ContainerModel& model,
                                     const syntax::Vector<VariantModel>& variants) {
    syntax::Vector<TokenStream> arms;
    for (const auto& variant : variants) {
        // A unit variant has no fields to name; its use comes from the construct stub. If all
        // variants are unit, only the `_` arm is left in the match.
        if (variant.shape == FieldShape::Unit) continue;
        arms.push_back(quote(R"(
            _zelto::__private229::Some(#ident::#variant { #(#members: #bindings),* }) => {}
        )",
                             {{"ident", model.ident},
                              {"variant", variant.ident},
                              {"members", stub_members(variant.fields)},
                              {"bindings", stub_bindings(variant.fields)}}));
    }
    return quote(R"(
        match _zelto::__private229::None::<&#ident #generics> {
            #(#arms)*
            _ => {}
        }
    )",
                 {{"ident", model.ident},
                  {"generics", syntax::type_generics_tokens(model.generics)},
                  {"arms", arms}});
}

TokenStream variant_construct_stub(const Ident& ident, const TokenStream& turbofish,
                                   const VariantModel& variant) {
    // The same names are used twice, first to take the tuple apart and then as constructor
    // arguments. For `A(u8, u8)` in enum `E` the result is `Some((__v0, __v1,)) => { let _ =
    // E::A(__v0, __v1); }`. The comma after each binding matters for one field: `(__v0,)` is a
    // tuple pattern, `(__v0)` is not. The `None` has no written type, so Rust infers it from the
    // constructor's arguments.
    auto bindings = stub_bindings(variant.fields);
    TokenStream args;
    switch (variant.shape) {
    case FieldShape::Tuple:
    case FieldShape::Newtype:
        args = quote("(#(#bindings),*)", {{"bindings", bindings}});
        break;
    case FieldShape::Named:
        args = quote("{ #(#members: #bindings),* }",
                     {{"members", stub_members(variant.fields)}, {"bindings", bindings}});
        break;
    // No arguments: the pattern is `Some(())` and the variant is named without parentheses.
    case FieldShape::Unit:
        break;
    }
    return quote(R"(
        match _zelto::__private229::None {
            _zelto::__private229::Some((#(#bindings,)*)) => {
                let _ = #ident::#variant #turbofish #args;
            }
            _ => {}
        }
    )",
                 {{"ident", ident},
                  {"variant", variant.ident},
                  {"turbofish", turbofish},
                  {"args", args},
                  {"bindings", bindings}});
}

TokenStream emit_field_use_stub(const ContainerModel& model, bool packed) {
    if (const auto* body = model.body.as_enum()) {
        return emit_enum_field_use_stub(model, body->variants);
    }
    // A body that is not an enum must be a struct, as the pointer is used without a check.
    const auto& body = *model.body.as_struct();
    if (body.shape == FieldShape::Unit) return {};
    // `packed` matters only here; for an enum or a unit struct it has no effect.
    if (packed) return emit_packed_struct_field_use_stub(model, body.fields);
    return emit_struct_field_use_stub(model, body.fields);
}

TokenStream emit_variant_construct_stubs(const ContainerModel& model) {
    TokenStream out;
    const auto* body = model.body.as_enum();
    // Structs give an empty stream, so the caller can append the result without asking for the
    // kind.
    if (!body) return out;
    TokenStream turbofish = syntax::turbofish_tokens(model.generics);
    for (const auto& variant : body->variants) {
        out.append(variant_construct_stub(model.ident, turbofish, variant));
    }
    return out;
}

}  // namespace

TokenStream emit_use_stubs(const ContainerModel& model, bool packed) {
    TokenStream out = emit_field_use_stub(model, packed);
    out.append(emit_variant_construct_stubs(model));
    return out;
}

}  // namespace zelto
