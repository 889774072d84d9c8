#include "ser/ser.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "deprecation.hpp"
#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "internals/receiver.hpp"
#include "private_module.hpp"
#include "ser/enum_arms.hpp"
#include "ser/params.hpp"
#include "ser/struct_body.hpp"
#include "syntax/ast.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/quote.hpp"
#include "use_stubs.hpp"
#include "wrapper.hpp"

namespace zelto::ser {

using internals::ContainerModel;
using internals::ErrorCollector;
using internals::FieldShape;
using internals::IdentifierRole;
using syntax::TokenStream;
using syntax::quote;

namespace {

TokenStream render_impl(const ContainerModel& model, const SerParams& params, ExprOrBlock body) {
    const syntax::Generics& generics = params.bounded_generics;
    TokenStream impl_generics = syntax::impl_generics_tokens(generics);
    TokenStream ty_generics = syntax::type_generics_tokens(generics);
    TokenStream where_clause = syntax::where_clause_tokens(generics);
    syntax::Optional<TokenStream> allow = deprecation_lint_allowance(model.source);
    if (const syntax::Path* remote = model.attrs.remote())
        return quote(R"(
            #[automatically_derived]
            #allow
            impl #impl_generics #ident #ty_generics #where_clause {
                #vis fn serialize<__S>(__self: &#remote #ty_generics, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                where
                    __S: _zelto::Serializer,
                {
                    #stubs
                    #body
                }
            }
        )",
                     {{"allow", allow},
                      {"impl_generics", impl_generics},
                      {"ident", model.ident},
                      {"ty_generics", ty_generics},
                      {"where_clause", where_clause},
                      {"vis", model.source.vis},
                      {"remote", *remote},
                      {"stubs", emit_use_stubs(model, params.packed)},
                      {"body", std::move(body).take_statements()}});
    return quote(R"(
        #[automatically_derived]
        #allow
        impl #impl_generics _zelto::Serialize for #ident #ty_generics #where_clause {
            fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where
                __S: _zelto::Serializer,
            {
                #body
            }
        }
    )",
                 {{"allow", allow},
                  {"impl_generics", impl_generics},
                  {"ident", model.ident},
                  {"ty_generics", ty_generics},
                  {"where_clause", where_clause},
                  {"body", std::move(body).take_statements()}});
}

}  // namespace

syntax::Result<TokenStream> build_serialize_impl(syntax::DeriveInput& input) {
    internals::rewrite_self_in_input(input);
    ErrorCollector collector;
    syntax::Optional<ContainerModel> model = ContainerModel::build(
        collector, input, internals::DeriveKind::Serialize, private_module_ident());
    if (!model) return internals::finish_without_model(collector);
    reject_identifier_containers(collector, *model);
    if (auto error = collector.finish()) return std::move(*error);

    SerParams params = SerParams::build(*model);
    ExprOrBlock body = emit_ser_body(*model, params);
    return enclose_in_anonymous_const(model->attrs.crate_path(), render_impl(*model, params, std::move(body)));
}

void reject_identifier_containers(const ErrorCollector& collector, const ContainerModel& model) {
    switch (model.attrs.identifier_role()) {
        case IdentifierRole::FieldIdentifier:
            collector.report_at_tokens(model.source, "field identifiers cannot be serialized");
            break;
        case IdentifierRole::VariantIdentifier:
            collector.report_at_tokens(model.source, "variant identifiers cannot be serialized");
            break;
        case IdentifierRole::NotIdentifier:
            break;
    }
}

ExprOrBlock emit_ser_body(const ContainerModel& model, const SerParams& params) {
    const internals::ContainerAttrs& attrs = model.attrs;
    if (attrs.transparent()) return emit_transparent_body(model, params);
    if (const syntax::Type* into = attrs.into_type()) return emit_via_into_body(params, *into);
    if (const auto* body = model.body.as_enum()) return emit_enum_body(params, body->variants, attrs);
    const internals::ModelBody::Struct& body = *model.body.as_struct();
    switch (body.shape) {
        case FieldShape::Named:
            return emit_named_struct_dispatch(params, body.fields, attrs);
        case FieldShape::Tuple:
            return emit_tuple_struct_body(params, body.fields, attrs);
        case FieldShape::Newtype:
            return emit_newtype_struct_body(params, body.fields.front(), attrs);
        case FieldShape::Unit:
            return emit_unit_struct_body(attrs);
    }
    unreachable("unknown struct shape");
}

}  // namespace zelto::ser
