#include "de/missing.hpp"

#include "internals/ast.hpp"
#include "private_module.hpp"
#include "self_path.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::DefaultPolicy;
using internals::FieldModel;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

// The field's own default, else the container default's member; nothing
// when neither gives the field a value.
syntax::Optional<TokenStream> default_value_of(const FieldModel& field, const ContainerAttrs& attrs,
                                            syntax::Span parens) {
    const DefaultPolicy& policy = field.attrs.default_policy();
    if (policy.uses_default_trait())
        return quote("#path #parens", {{"path", located_private_path(field_location(field), "Default::default")},
                                       {"parens", quote_spanned(parens, "()", {})}});
    if (const syntax::ExprPath* path = policy.call_path()) return default_path_call(*path);
    if (!attrs.default_policy().is_absent()) return quote("__default.#member", {{"member", field.selector}});
    return syntax::nullopt;
}

}  // namespace

ExprOrBlock missing_field_expr(const FieldModel& field, const ContainerAttrs& attrs) {
    if (syntax::Optional<TokenStream> value = default_value_of(field, attrs, syntax::Span::call_site()))
        return ExprOrBlock::expr(std::move(*value));
    const internals::SpannedName& name = field.attrs.wire_names().de_name();
    if (field.attrs.deserialize_with())
        return ExprOrBlock::expr(quote(
            "return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field(#name))",
            {{"name", name}}));
    return ExprOrBlock::expr(quote("#missing_field(#name)?",
                                   {{"missing_field", located_private_path(field_location(field), "de::missing_field")},
                                    {"name", name}}));
}

TokenStream missing_seq_element_expr(std::size_t element_index, const FieldModel& field, const ContainerAttrs& attrs,
                                     syntax::StringView expecting) {
    if (syntax::Optional<TokenStream> value = default_value_of(field, attrs, field_location(field)))
        return std::move(*value);
    return quote("return _zelto::__private229::Err(_zelto::de::Error::invalid_length(#index, &#expecting))",
                 {{"index", syntax::integer_literal(element_index, "usize")},
                  {"expecting", syntax::string_literal(expecting)}});
}

TokenStream default_path_call(const syntax::ExprPath& path) {
    return quote("#path #parens", {{"path", path}, {"parens", quote_spanned(path_location(path), "()", {})}});
}

syntax::Optional<TokenStream> let_container_default(const DefaultPolicy& policy, DefaultBindingType type) {
    const char* value_type = type == DefaultBindingType::SelfType ? "Self" : "Self::Value";
    const syntax::ExprPath* path = policy.call_path();
    if (path)
        return quote_spanned(path_location(*path), "let __default: #value_type = #path();",
                             {{"value_type", quote_spanned(path_location(*path), value_type, {})}, {"path", *path}});
    if (policy.uses_default_trait())
        return quote("let __default: #value_type = _zelto::__private229::Default::default();",
                     {{"value_type", quote(value_type, {})}});
    return syntax::nullopt;
}

}  // namespace zelto::de
