#include "de/struct_.hpp"

#include <utility>

#include "containers/string.hpp"
#include "de/deserialize_with.hpp"
#include "de/identifier.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "de/tuple.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::FieldModel;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

// A field with a key of its own: neither skipped nor flattened.
bool struct_keyed_field_filter(const FieldModel& field) {
    return !field.attrs.skip_deserializing() && !field.attrs.flatten();
}

// Identifiers number every field, so skipped and flattened ones leave gaps.
IdentEntry struct_field_entry(std::size_t position, const FieldModel& field) {
    return {.accepted_names = &field.attrs.de_aliases(), .ident = field_ident_for_index(position)};
}

ExprOrBlock gen_struct_field_identifier(const syntax::Vector<IdentEntry>& entries, const ContainerAttrs& attrs,
                                        bool has_flatten) {
    IdentifierEnum identifier{.entries = entries,
                              .kind = IdentifierKind::Field,
                              .has_flatten = has_flatten,
                              .catch_all_variant = syntax::nullopt,
                              .fallthrough = syntax::nullopt};
    if (has_flatten) {
        identifier.catch_all_variant = quote("__other(_zelto::__private229::de::Content<'de>),", {});
        identifier.fallthrough = quote("_zelto::__private229::Ok(__Field::__other(__value))", {});
    } else if (!attrs.deny_unknown_fields()) {
        identifier.catch_all_variant = quote("__ignore,", {});
        identifier.fallthrough = quote("_zelto::__private229::Ok(__Field::__ignore)", {});
    }
    return gen_identifier_enum(identifier);
}

TokenStream visit_map_slot_decl(const FieldModel& field, const syntax::Ident& var) {
    return quote("let mut #var: _zelto::__private229::Option<#ty> = _zelto::__private229::None;",
                 {{"var", var}, {"ty", field.field_type}});
}

TokenStream visit_map_key_arm(const FieldModel& field, const syntax::Ident& var, const DeParams& params) {
    TokenStream value;
    if (const syntax::ExprPath* with = field.attrs.deserialize_with()) {
        DeserializeWithWrapper wrapper = gen_field_deserialize_with_wrapper(params, field.field_type, *with);
        value = quote(R"({
            #wrapper
            match _zelto::de::MapAccess::next_value::<#wrapper_type>(&mut __map) {
                _zelto::__private229::Ok(__wrapper) => __wrapper.value,
                _zelto::__private229::Err(__err) => {
                    return _zelto::__private229::Err(__err);
                }
            }
        })",
                      {{"wrapper", wrapper.declarations}, {"wrapper_type", wrapper.wrapper_type}});
    } else {
        value = quote("#next_value(&mut __map)?",
                      {{"next_value", quote_spanned(field_location(field), "_zelto::de::MapAccess::next_value::<#ty>",
                                                    {{"ty", field.field_type}})}});
    }
    return quote(R"(
        __Field::#var => {
            if _zelto::__private229::Option::is_some(&#var) {
                return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field(#name));
            }
            #var = _zelto::__private229::Some(#value);
        }
    )",
                 {{"var", var}, {"name", field.attrs.wire_names().de_name()}, {"value", std::move(value)}});
}

TokenStream visit_map_catch_all_arm(const ContainerAttrs& attrs, bool has_flatten) {
    if (has_flatten)
        return quote(R"(
            __Field::__other(__name) => {
                __collect.push(_zelto::__private229::Some((
                    __name,
                    _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::ContentVisitor::new())?
                )));
            }
        )",
                     {});
    if (attrs.deny_unknown_fields()) return {};
    return quote(R"(
        _ => {
            let _ = _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?;
        }
    )",
                 {});
}

TokenStream visit_map_slot_take(const FieldModel& field, const syntax::Ident& var, const ContainerAttrs& attrs) {
    ExprOrBlock missing = missing_field_expr(field, attrs);
    return quote(R"(
        let #var = match #var {
            _zelto::__private229::Some(#var) => #var,
            _zelto::__private229::None => #missing
        };
    )",
                 {{"var", var}, {"missing", MatchArmView(missing)}});
}

TokenStream visit_map_flatten_take(const FieldModel& field, const syntax::Ident& var) {
    TokenStream func;
    if (const syntax::ExprPath* with = field.attrs.deserialize_with())
        func = syntax::tokens_of(*with);
    else
        func = quote_spanned(field_location(field), "_zelto::de::Deserialize::deserialize", {});
    return quote(
        "let #var: #ty = #func(_zelto::__private229::de::FlatMapDeserializer(&mut __collect, "
        "_zelto::__private229::PhantomData))?;",
        {{"var", var}, {"ty", field.field_type}, {"func", func}});
}

TokenStream visit_map_member_init(const FieldModel& field, const syntax::Ident& var, const ContainerAttrs& attrs) {
    if (!field.attrs.skip_deserializing())
        return quote("#member: #var", {{"member", field.selector}, {"var", var}});
    ExprOrBlock missing = missing_field_expr(field, attrs);
    return quote("#member: #missing", {{"member", field.selector}, {"missing", ExprView(missing)}});
}

// With flatten and `deny_unknown_fields`: a key no flattened field took is
// an error.
TokenStream visit_map_leftover_check() {
    return quote(R"(
        if let _zelto::__private229::Some(_zelto::__private229::Some((__key, _))) =
            __collect.into_iter().filter(_zelto::__private229::Option::is_some).next()
        {
            if let _zelto::__private229::Some(__key) = _zelto::__private229::de::content_as_str(&__key) {
                return _zelto::__private229::Err(_zelto::de::Error::custom(format_args!("unknown field `{}`", &__key)));
            } else {
                return _zelto::__private229::Err(_zelto::de::Error::custom(format_args!("unexpected map key")));
            }
        }
    )",
                 {});
}

ExprOrBlock gen_visit_map_body(const TokenStream& construct, const DeParams& params,
                               const syntax::Vector<FieldModel>& fields, const ContainerAttrs& attrs, bool has_flatten) {
    syntax::Vector<TokenStream> slot_decls;
    syntax::Vector<TokenStream> key_arms;
    syntax::Vector<TokenStream> slot_takes;
    syntax::Vector<TokenStream> flatten_takes;
    syntax::Vector<TokenStream> member_inits;
    bool all_skipped = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldModel& field = fields[i];
        syntax::Ident var = field_ident_for_index(i);
        if (struct_keyed_field_filter(field)) {
            slot_decls.push_back(visit_map_slot_decl(field, var));
            key_arms.push_back(visit_map_key_arm(field, var, params));
            slot_takes.push_back(visit_map_slot_take(field, var, attrs));
        }
        if (is_unskipped_flatten(field)) flatten_takes.push_back(visit_map_flatten_take(field, var));
        member_inits.push_back(visit_map_member_init(field, var, attrs));
        if (!field.attrs.skip_deserializing()) all_skipped = false;
    }

    syntax::Optional<TokenStream> collect;
    if (has_flatten)
        collect = quote(
            "let mut __collect = _zelto::__private229::Vec::<_zelto::__private229::Option<("
            "_zelto::__private229::de::Content, _zelto::__private229::de::Content)>>::new();",
            {});

    TokenStream key_loop;
    if (attrs.deny_unknown_fields() && all_skipped) {
        // `__Field` has no variant then.
        key_loop = quote(
            "_zelto::__private229::Option::map(_zelto::de::MapAccess::next_key::<__Field>(&mut __map)?, "
            "|__impossible| match __impossible {});",
            {});
    } else {
        key_loop = quote(R"(
            while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::<__Field>(&mut __map)? {
                match __key {
                    #(#key_arms)*
                    #catch_all
                }
            }
        )",
                         {{"key_arms", key_arms}, {"catch_all", visit_map_catch_all_arm(attrs, has_flatten)}});
    }

    syntax::Optional<TokenStream> leftover_check;
    if (has_flatten && attrs.deny_unknown_fields()) leftover_check = visit_map_leftover_check();

    TokenStream value = into_visitor_value(params, quote("#construct { #(#member_inits),* }",
                                                 {{"construct", construct}, {"member_inits", member_inits}}));
    return ExprOrBlock::block(quote(R"(
        #(#slot_decls)*
        #collect
        #key_loop
        #let_default
        #(#slot_takes)*
        #(#flatten_takes)*
        #leftover_check
        _zelto::__private229::Ok(#value)
    )",
                                    {{"slot_decls", slot_decls},
                                     {"collect", collect},
                                     {"key_loop", std::move(key_loop)},
                                     {"let_default", let_container_default(attrs.default_policy(), DefaultBindingType::VisitorValue)},
                                     {"slot_takes", slot_takes},
                                     {"flatten_takes", flatten_takes},
                                     {"leftover_check", leftover_check},
                                     {"value", std::move(value)}}));
}

}  // namespace

ExprOrBlock gen_struct_deserializer(const DeParams& params, const syntax::Vector<FieldModel>& fields,
                                    const ContainerAttrs& attrs, StructDeTarget target) {
    using Kind = StructDeTarget::Kind;
    TokenStream delife = params.borrow_lifetime();
    TokenStream construct = constructor_path(params, target.variant);
    syntax::String expecting =
        target.kind == Kind::BracedStruct
            ? expecting_text(attrs.expecting(), "struct " + params.type_name_text())
            : expecting_text(attrs.expecting(), "struct variant " + params.type_name_text() + "::" + target.variant->text);

    syntax::Vector<IdentEntry> entries;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (struct_keyed_field_filter(fields[i])) entries.push_back(struct_field_entry(i, fields[i]));
    bool has_flatten = has_unskipped_flatten(fields);
    ExprOrBlock identifier = gen_struct_field_identifier(entries, attrs, has_flatten);

    TokenStream methods;
    if (target.kind != Kind::UntaggedVariant && !has_flatten) {
        ExprOrBlock seq_body = gen_visit_seq_body(construct, params, fields, SeqResult::Braced, attrs, expecting);
        methods = visit_seq_method(params, fields, std::move(seq_body));
    }
    ExprOrBlock map_body = gen_visit_map_body(construct, params, fields, attrs, has_flatten);
    methods.append(quote(R"(
        #[inline]
        fn visit_map<__A>(self, mut __map: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
        where
            __A: _zelto::de::MapAccess<#delife>,
        {
            #body
        }
    )",
                         {{"delife", delife}, {"body", std::move(map_body).take_statements()}}));

    // An externally tagged variant with a flattened field reads its content
    // as a map through the visitor itself.
    syntax::Optional<TokenStream> seed_impl;
    if (target.kind == Kind::ExternallyTaggedVariant && has_flatten)
        seed_impl = deserialize_seed_impl(params, syntax::make_ident("__Visitor"),
                                          quote("_zelto::Deserializer::deserialize_map(__deserializer, self)", {}));

    syntax::Optional<TokenStream> fields_const;
    if (!has_flatten) fields_const = name_table(IdentifierKind::Field, entries);

    TokenStream visitor = visitor_value(params);
    TokenStream final_expr;
    switch (target.kind) {
        case Kind::BracedStruct:
            if (has_flatten)
                final_expr = quote("_zelto::Deserializer::deserialize_map(__deserializer, #visitor)", {{"visitor", visitor}});
            else
                final_expr = quote("_zelto::Deserializer::deserialize_struct(__deserializer, #name, FIELDS, #visitor)",
                                   {{"name", attrs.wire_names().de_name()}, {"visitor", visitor}});
            break;
        case Kind::ExternallyTaggedVariant:
            if (has_flatten)
                final_expr = quote("_zelto::de::VariantAccess::newtype_variant_seed(__variant, #visitor)",
                                   {{"visitor", visitor}});
            else
                final_expr = quote("_zelto::de::VariantAccess::struct_variant(__variant, FIELDS, #visitor)",
                                   {{"visitor", visitor}});
            break;
        case Kind::InternallyTaggedVariant:
        case Kind::UntaggedVariant:
            final_expr = quote("_zelto::Deserializer::deserialize_any(__deserializer, #visitor)", {{"visitor", visitor}});
            break;
    }

    return ExprOrBlock::block(quote(R"(
        #identifier
        #visitor_declaration
        #seed_impl
        #fields_const
        #final_expr
    )",
                                    {{"identifier", std::move(identifier).take_statements()},
                                     {"visitor_declaration", visitor_declaration(params, expecting, std::move(methods))},
                                     {"seed_impl", seed_impl},
                                     {"fields_const", fields_const},
                                     {"final_expr", std::move(final_expr)}}));
}

}  // namespace zelto::de
