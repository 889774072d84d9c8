#include "de/identifier.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "de/params.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::SpannedName;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

namespace {

const char* identifier_noun(IdentifierKind kind) { return kind == IdentifierKind::Variant ? "variant" : "field"; }

// One arm per accepted name, never joined with `|`: `"a" => Ok(__Field::__field0),`.
void identifier_str_arm(const TokenStream& this_value, const IdentEntry& entry, syntax::Vector<TokenStream>& arms) {
    for (const SpannedName& name : *entry.accepted_names)
        arms.push_back(quote("#name => _zelto::__private229::Ok(#this_value::#ident),",
                             {{"name", name}, {"this_value", this_value}, {"ident", entry.ident}}));
}

// A name's byte string is written at the call site.
syntax::Literal name_byte_string_literal(const SpannedName& name) { return syntax::byte_string_literal(name.text); }

void identifier_bytes_arm(const TokenStream& this_value, const IdentEntry& entry, syntax::Vector<TokenStream>& arms) {
    for (const SpannedName& name : *entry.accepted_names)
        arms.push_back(quote("#name => _zelto::__private229::Ok(#this_value::#ident),",
                             {{"name", name_byte_string_literal(name)},
                              {"this_value", this_value},
                              {"ident", entry.ident}}));
}

TokenStream identifier_index_arm(const TokenStream& this_value, std::size_t index, const IdentEntry& entry) {
    return quote("#index => _zelto::__private229::Ok(#this_value::#ident)",
                 {{"index", syntax::integer_literal(index, "u64")},
                  {"this_value", this_value},
                  {"ident", entry.ident}});
}

// `fn visit_str<__E>(self, __value: &str) -> ... where __E: _zelto::de::Error, { #body }`;
// an empty parameter type leaves the method without `__value` (`visit_unit`).
TokenStream identifier_visit_method(syntax::StringView name, const TokenStream& param_type, TokenStream body) {
    TokenStream param;
    if (!param_type.empty()) param = quote(", __value: #ty", {{"ty", param_type}});
    return quote(R"(
        fn #name<__E>(self #param) -> _zelto::__private229::Result<Self::Value, __E>
        where
            __E: _zelto::de::Error,
        {
            #body
        }
    )",
                 {{"name", syntax::make_ident(name)}, {"param", param}, {"body", std::move(body)}});
}

struct IdentifierCaptureMethod {
    const char* method;
    const char* type;  // empty: no parameter
    const char* content;
};

// Every scalar key is kept as content, integers included: with a flattened
// field there is no matching by position.
constexpr IdentifierCaptureMethod kIdentifierCaptureMethods[] = {
    {"visit_bool", "bool", "Bool"}, {"visit_i8", "i8", "I8"},       {"visit_i16", "i16", "I16"},
    {"visit_i32", "i32", "I32"},    {"visit_i64", "i64", "I64"},    {"visit_u8", "u8", "U8"},
    {"visit_u16", "u16", "U16"},    {"visit_u32", "u32", "U32"},    {"visit_u64", "u64", "U64"},
    {"visit_f32", "f32", "F32"},    {"visit_f64", "f64", "F64"},    {"visit_char", "char", "Char"},
    {"visit_unit", "", "Unit"},
};

TokenStream identifier_capture_methods() {
    TokenStream out;
    for (const IdentifierCaptureMethod& capture : kIdentifierCaptureMethods) {
        TokenStream type;
        TokenStream content;
        if (*capture.type) {
            type = syntax::tokens_of(syntax::make_ident(capture.type));
            content = quote("_zelto::__private229::de::Content::#variant(__value)",
                            {{"variant", syntax::make_ident(capture.content)}});
        } else {
            content = quote("_zelto::__private229::de::Content::#variant", {{"variant", syntax::make_ident(capture.content)}});
        }
        out.append(identifier_visit_method(capture.method, type,
                                quote("_zelto::__private229::Ok(__Field::__other(#content))", {{"content", content}})));
    }
    return out;
}

// The unmatched identifier as buffered content, under the same name.
struct IdentifierCaptureConversions {
    syntax::Optional<TokenStream> str;
    syntax::Optional<TokenStream> borrowed_str;
    syntax::Optional<TokenStream> bytes;
    syntax::Optional<TokenStream> borrowed_bytes;
};

IdentifierCaptureConversions identifier_capture_conversions(bool collect_other_fields) {
    if (!collect_other_fields) return {};
    return {
        .str = quote(
            "let __value = _zelto::__private229::de::Content::String(_zelto::__private229::ToString::to_string(__value));",
            {}),
        .borrowed_str = quote("let __value = _zelto::__private229::de::Content::Str(__value);", {}),
        .bytes = quote("let __value = _zelto::__private229::de::Content::ByteBuf(__value.to_vec());", {}),
        .borrowed_bytes = quote("let __value = _zelto::__private229::de::Content::Bytes(__value);", {}),
    };
}

TokenStream identifier_unknown_name_error(IdentifierKind kind) {
    if (kind == IdentifierKind::Variant)
        return quote("_zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))", {});
    return quote("_zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS))", {});
}

TokenStream identifier_index_out_of_range(IdentifierKind kind, std::size_t entry_count) {
    syntax::String message =
        syntax::String(identifier_noun(kind)) + " index 0 <= i < " + syntax::to_string(entry_count);
    return quote(
        "_zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), "
        "&#message,))",
        {{"message", syntax::string_literal(message)}});
}

// The entry of one variant of an identifier container; skipping does not
// remove a variant from the names it accepts.
IdentEntry identifier_variant_entry(const VariantModel& variant) {
    return {.accepted_names = &variant.attrs.de_aliases(), .ident = variant.ident};
}

// The last newtype variant takes the unmatched identifier itself.
TokenStream newtype_fallthrough_expr(const TokenStream& this_value, const syntax::Ident& variant, const TokenStream& value) {
    return quote(
        "_zelto::__private229::Result::map(_zelto::Deserialize::deserialize("
        "_zelto::__private229::de::IdentifierDeserializer::from(#value)), #this_value::#variant)",
        {{"value", value}, {"this_value", this_value}, {"variant", variant}});
}

}  // namespace

ExprOrBlock gen_identifier_visitor_methods(const IdentifierVisitorMethods& args) {
    syntax::String expecting = args.expecting ? syntax::String(*args.expecting)
                                           : syntax::String(identifier_noun(args.kind)) + " identifier";

    syntax::Vector<TokenStream> index_arms;
    syntax::Vector<TokenStream> string_arms;
    syntax::Vector<TokenStream> byte_arms;
    for (std::size_t i = 0; i < args.entries.size(); ++i) {
        const IdentEntry& entry = args.entries[i];
        identifier_str_arm(args.this_value, entry, string_arms);
        identifier_bytes_arm(args.this_value, entry, byte_arms);
        index_arms.push_back(identifier_index_arm(args.this_value, i, entry));
    }

    TokenStream fallthrough_arm = args.fallthrough ? *args.fallthrough : identifier_unknown_name_error(args.kind);
    const TokenStream& fallthrough_borrowed_arm =
        args.fallthrough_borrowed ? *args.fallthrough_borrowed : fallthrough_arm;
    syntax::Optional<TokenStream> bytes_to_str;
    if (!args.fallthrough && !args.collect_other_fields)
        bytes_to_str = quote("let __value = &_zelto::__private229::from_utf8_lossy(__value);", {});
    IdentifierCaptureConversions capture = identifier_capture_conversions(args.collect_other_fields);

    TokenStream methods = expecting_method(expecting);
    if (args.collect_other_fields) {
        methods.append(identifier_capture_methods());
    } else {
        TokenStream fallback =
            args.fallthrough ? *args.fallthrough : identifier_index_out_of_range(args.kind, args.entries.size());
        methods.append(identifier_visit_method("visit_u64", quote("u64", {}),
                                    quote("match __value { #(#index_arms,)* _ => #fallback, }",
                                          {{"index_arms", index_arms}, {"fallback", fallback}})));
    }
    methods.append(identifier_visit_method(
        "visit_str", quote("&str", {}),
        quote("match __value { #(#arms)* _ => { #convert #result } }",
              {{"arms", string_arms}, {"convert", capture.str}, {"result", fallthrough_arm}})));
    methods.append(identifier_visit_method("visit_bytes", quote("&[u8]", {}),
                                quote("match __value { #(#arms)* _ => { #lossy #convert #result } }",
                                      {{"arms", byte_arms},
                                       {"lossy", bytes_to_str},
                                       {"convert", capture.bytes},
                                       {"result", fallthrough_arm}})));
    if (args.fallthrough_borrowed || args.collect_other_fields) {
        methods.append(identifier_visit_method(
            "visit_borrowed_str", quote("&#lifetime str", {{"lifetime", args.visitor_lifetime}}),
            quote("match __value { #(#arms)* _ => { #convert #result } }",
                  {{"arms", string_arms}, {"convert", capture.borrowed_str}, {"result", fallthrough_borrowed_arm}})));
        methods.append(identifier_visit_method("visit_borrowed_bytes", quote("&#lifetime [u8]", {{"lifetime", args.visitor_lifetime}}),
                                    quote("match __value { #(#arms)* _ => { #lossy #convert #result } }",
                                          {{"arms", byte_arms},
                                           {"lossy", bytes_to_str},
                                           {"convert", capture.borrowed_bytes},
                                           {"result", fallthrough_borrowed_arm}})));
    }
    return ExprOrBlock::block(std::move(methods));
}

ExprOrBlock gen_identifier_enum(const IdentifierEnum& args) {
    bool collect_other_fields = args.kind == IdentifierKind::Field && args.has_flatten;
    // Captured keys borrow from the input.
    TokenStream lifetime;
    if (collect_other_fields) lifetime = quote("<'de>", {});

    const TokenStream this_value = quote("__Field", {});
    const syntax::Optional<TokenStream> no_borrowed_fallthrough;
    const TokenStream visitor_lifetime = syntax::lifetime("'de");
    ExprOrBlock methods = gen_identifier_visitor_methods({.this_value = this_value,
                                                          .entries = args.entries,
                                                          .kind = args.kind,
                                                          .fallthrough = args.fallthrough,
                                                          .fallthrough_borrowed = no_borrowed_fallthrough,
                                                          .collect_other_fields = collect_other_fields,
                                                          .expecting = syntax::nullopt,
                                                          .visitor_lifetime = visitor_lifetime});
    syntax::Vector<syntax::Ident> idents;
    for (const IdentEntry& entry : args.entries) idents.push_back(entry.ident);

    return ExprOrBlock::block(quote(R"(
        #[allow(non_camel_case_types)]
        #[doc(hidden)]
        enum __Field #lifetime {
            #(#idents,)*
            #catch_all
        }
        #[doc(hidden)]
        struct __FieldVisitor;
        #[automatically_derived]
        impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor {
            type Value = __Field #lifetime;
            #methods
        }
        #[automatically_derived]
        impl<'de> _zelto::Deserialize<'de> for __Field #lifetime {
            #[inline]
            fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
            where
                __D: _zelto::Deserializer<'de>,
            {
                _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
            }
        }
    )",
                                    {{"lifetime", lifetime},
                                     {"idents", idents},
                                     {"catch_all", args.catch_all_variant},
                                     {"methods", std::move(methods).take_statements()}}));
}

syntax::TokenStream name_table(IdentifierKind kind, const syntax::Vector<IdentEntry>& entries) {
    syntax::Vector<SpannedName> names;
    for (const IdentEntry& entry : entries)
        for (const SpannedName& name : *entry.accepted_names) names.push_back(name);
    syntax::Ident constant = syntax::make_ident(kind == IdentifierKind::Variant ? "VARIANTS" : "FIELDS");
    return quote("#[doc(hidden)] const #constant: &'static [&'static str] = &[#(#names),*];",
                 {{"constant", constant}, {"names", names}});
}

ExprOrBlock gen_identifier_container_body(const DeParams& params, syntax::Slice<VariantModel> variants,
                                          const internals::ContainerAttrs& attrs) {
    IdentifierKind kind = IdentifierKind::Field;
    switch (attrs.identifier_role()) {
        case internals::IdentifierRole::NotIdentifier:
            unreachable("an identifier body for a container that is no identifier");
        case internals::IdentifierRole::FieldIdentifier:
            break;
        case internals::IdentifierRole::VariantIdentifier:
            kind = IdentifierKind::Variant;
            break;
    }
    const TokenStream this_value = syntax::tokens_of(params.value_path);

    syntax::Optional<TokenStream> fallthrough;
    syntax::Optional<TokenStream> fallthrough_borrowed;
    syntax::Slice<VariantModel> named = variants;
    if (!variants.empty()) {
        const VariantModel& last = variants.back();
        if (last.attrs.other()) {
            fallthrough = quote("_zelto::__private229::Ok(#this_value::#last)",
                                {{"this_value", this_value}, {"last", last.ident}});
            named = variants.first(variants.size() - 1);
        } else if (last.shape == internals::FieldShape::Newtype) {
            fallthrough = newtype_fallthrough_expr(this_value, last.ident, quote("__value", {}));
            fallthrough_borrowed = newtype_fallthrough_expr(
                this_value, last.ident, quote("_zelto::__private229::de::Borrowed(__value)", {}));
            named = variants.first(variants.size() - 1);
        }
    }
    syntax::Vector<IdentEntry> entries;
    for (const VariantModel& variant : named) entries.push_back(identifier_variant_entry(variant));

    // Without a fallthrough the unknown-name error lists the names.
    syntax::Optional<TokenStream> names;
    if (!fallthrough) names = name_table(kind, entries);

    TokenStream delife = params.borrow_lifetime();
    ExprOrBlock methods = gen_identifier_visitor_methods({.this_value = this_value,
                                                          .entries = entries,
                                                          .kind = kind,
                                                          .fallthrough = fallthrough,
                                                          .fallthrough_borrowed = fallthrough_borrowed,
                                                          .collect_other_fields = false,
                                                          .expecting = attrs.expecting(),
                                                          .visitor_lifetime = delife});

    const syntax::Ident visitor = syntax::make_ident("__FieldVisitor");
    return ExprOrBlock::block(quote(R"(
        #names
        #declaration
        let __visitor = #value;
        _zelto::Deserializer::deserialize_identifier(__deserializer, __visitor)
    )",
                                    {{"names", names},
                                     {"declaration", named_visitor_declaration(visitor, params,
                                                                               std::move(methods).take_statements())},
                                     {"value", named_visitor_value(visitor, params)}}));
}

}  // namespace zelto::de
