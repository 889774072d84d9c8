/*
 * Turns the parsed definition of a type into the tokens of its `deserialize` impl.
 * `build_deserialize_impl` drives the stages in a fixed order: `Self` is rewritten, the model is
 * built, the preconditions are checked, and only a model without errors goes on to have its
 * parameters and body generated. One collector serves both the model build and the checks, so
 * their errors come out together. The finished impl is wrapped in an anonymous const.
 */
#include "de/de.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "de/body.hpp"
#include "de/params.hpp"
#include "deprecation.hpp"
#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "internals/receiver.hpp"
#include "private_module.hpp"
#include "syntax/quote.hpp"
#include "use_stubs.hpp"
#include "wrapper.hpp"

namespace zelto::de {

using internals::ContainerModel;
using internals::ErrorCollector;
using syntax::TokenStream;
using syntax::quote;

namespace {

// Only one of the two returns runs, so `body` is moved out exactly once although both name it.
TokenStream render_deserialize_impl(const ContainerModel& model, const DeParams& params, ExprOrBlock body) {
    syntax::Optional<TokenStream> allow = deprecation_lint_allowance(model.source);
    // With a remote path the function returns the remote type, not `Self`, so it cannot be the
    // trait's method. It becomes an inherent function of the local type instead, with that type's
    // visibility, and it alone gets the use stubs ahead of the body.
    if (const syntax::Path* remote = model.attrs.remote())
        return quote(R"(
            #[automatically_derived]
            #allow
            impl #de_impl_generics #ident #ty_generics #where_clause {
                #vis fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<#remote #ty_generics, __D::Error>
                where
                    __D: _zelto::Deserializer<#delife>,
                {
                    #stubs
                    #body
                }
            }
        )",
                     {{"allow", allow},
                      {"de_impl_generics", params.generics.de_impl_generics},
                      {"ident", model.ident},
                      {"ty_generics", params.generics.ty_generics},
                      {"where_clause", params.generics.where_clause},
                      {"vis", model.source.vis},
                      {"remote", *remote},
                      {"delife", params.borrow_lifetime()},
                      {"stubs", emit_use_stubs(model, params.packed)},
                      {"body", std::move(body).take_statements()}});
    return quote(R"(
        #[automatically_derived]
        #allow
        impl #de_impl_generics _zelto::Deserialize<#delife> for #ident #ty_generics #where_clause {
            fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
            where
                __D: _zelto::Deserializer<#delife>,
            {
                #body
            }
        }
    )",
                 {{"allow", allow},
                  {"de_impl_generics", params.generics.de_impl_generics},
                  {"delife", params.borrow_lifetime()},
                  {"ident", model.ident},
                  {"ty_generics", params.generics.ty_generics},
                  {"where_clause", params.generics.where_clause},
                  {"body", std::move(body).take_statements()}});
}

void reject_unsized_struct(const ErrorCollector& collector, const ContainerModel& model) {
    const internals::ModelBody::Struct* body = model.body.as_struct();
    // The empty test has to come before `back()`. Anything that is not a struct leaves here too.
    if (!body || body->fields.empty()) return;
    // Rust allows an unsized field only in last place, so the other fields need no look. Groups
    // are stripped first, or a slice type wrapped in one would go unnoticed.
    if (syntax::strip_type_groups(body->fields.back().field_type).is<syntax::TypeSlice>())
        collector.report_at_tokens(model.source, "cannot deserialize a dynamically sized struct");
}

void reject_de_lifetime_param(const ErrorCollector& collector, const ContainerModel& model) {
    // A static borrow set ends the check before the parameters are looked at, so a parameter named
    // `'de` is accepted in that case.
    if (collect_borrow_set(model).is_static()) return;
    for (const syntax::GenericParam& param : model.generics.params) {
        const syntax::LifetimeParam* lifetime = param.get_if<syntax::LifetimeParam>();
        // The identifier's text carries no apostrophe: `'de` is compared as `de`.
        if (lifetime && lifetime->lifetime.ident.text == "de") {
            collector.report_at_tokens(lifetime->lifetime,
                                       "cannot deserialize when there is a lifetime parameter called 'de");
            return;
        }
    }
}

}  // namespace

syntax::Result<TokenStream> build_deserialize_impl(syntax::DeriveInput& input) {
    internals::rewrite_self_in_input(input);
    ErrorCollector collector;
    syntax::Optional<ContainerModel> model = ContainerModel::build(
        collector, input, internals::DeriveKind::Deserialize, private_module_ident());
    if (!model) return internals::finish_without_model(collector);
    check_deserialize_preconditions(collector, *model);
    // Leaving here keeps the generators below from seeing a model that broke a precondition.
    if (auto error = collector.finish()) return std::move(*error);

    DeParams params = DeParams::build(*model);
    ExprOrBlock body = gen_de_body(*model, params);
    return enclose_in_anonymous_const(model->attrs.crate_path(), render_deserialize_impl(*model, params, std::move(body)));
}

void check_deserialize_preconditions(const ErrorCollector& collector, const ContainerModel& model) {
    reject_unsized_struct(collector, model);
    reject_de_lifetime_param(collector, model);
}

}  // namespace zelto::de
