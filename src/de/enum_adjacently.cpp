/*
 * Generates the body for an enum written as two entries, one for the tag and one for the content.
 * The visitor accepts a map with the two keys in either order, or a sequence with the tag first.
 * Both routes end in `__Seed`, a hidden type that holds the `__Field` read from the tag and
 * deserializes the content for that variant. Content that arrives before its tag is buffered until
 * the tag is known, and a map without content succeeds only for variants that can do without it.
 * The fragments refer to one another by fixed names such as `__map`, `__field` and `__ret`, so
 * each must be placed where those are in scope.
 */
#include "de/enum_adjacently.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "de/enum_untagged.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "de/variant_names.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "private_module.hpp"
#include "self_path.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::FieldModel;
using internals::FieldShape;
using internals::VariantModel;
using syntax::Literal;
using syntax::TokenStream;
using syntax::quote;

namespace {

// `__Seed { variant: #variant, ... }`
TokenStream adjacent_seed_value(const TokenStream& variant) {
    // The names `variant` and `marker` must match those in `adjacent_seed_declaration`. `variant`
    // may be any expression of type `__Field`: a local, or the read of the tag itself.
    return hidden_de_value(syntax::make_ident("__Seed"), quote("variant: #variant,", {{"variant", variant}}), "marker");
}

// Names `__A::Error`, so it fits only inside a method generic over `__A`, here `visit_map`.
TokenStream adjacent_missing_content_error(const Literal& content) {
    return quote("_zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field(#content))",
                 {{"content", content}});
}

// The value of a newtype variant whose content key never came.
TokenStream adjacent_newtype_missing_content(const DeParams& params, const VariantModel& variant,
                                             const ContainerAttrs& attrs, const Literal& content) {
    const FieldModel& field = variant.fields.front();
    // Written as the tag alone.
    if (field.attrs.skip_deserializing()) {
        ExprOrBlock missing = missing_field_expr(field, attrs);
        return quote("_zelto::__private229::Ok(#this_value::#variant(#missing))",
                     {{"this_value", params.value_path}, {"variant", variant.ident}, {"missing", ExprView(missing)}});
    }
    // The user's function is never run on absent data, and the field's type
    // need not be `Deserialize`.
    if (field.attrs.deserialize_with()) return adjacent_missing_content_error(content);
    // `.map` applies the variant's constructor to a success only, so an error from `missing_field`
    // passes through. The type asked of `missing_field` is inferred from that constructor. The
    // path is located at the variant, so a field type that does not meet its bounds is reported
    // there.
    return quote("#missing(#content).map(#this_value::#variant)",
                 {{"missing", located_private_path(variant_location(variant), "de::missing_field")},
                  {"content", content},
                  {"this_value", params.value_path},
                  {"variant", variant.ident}});
}

// The value of a kept variant whose content key never came: unit variants
// and plain newtype variants need none; nothing where its absence is the
// error.
syntax::Optional<TokenStream> adjacent_missing_content_value(const DeParams& params, const VariantModel& variant,
                                                          const ContainerAttrs& attrs, const Literal& content) {
    if (variant.shape == FieldShape::Unit)
        return quote("_zelto::__private229::Ok(#this_value::#variant)",
                     {{"this_value", params.value_path}, {"variant", variant.ident}});
    // A newtype variant with its own `deserialize_with` is left out: its function reads the whole
    // content, and there is none to give it.
    if (variant.shape == FieldShape::Newtype && !variant.attrs.deserialize_with())
        return adjacent_newtype_missing_content(params, variant, attrs, content);
    // Tuple and struct variants end here as well, and the caller turns the empty result into the
    // missing content error.
    return syntax::nullopt;
}

// What `visit_map` gives once the tag was read and no content follows.
TokenStream adjacent_missing_content(const DeParams& params, syntax::Slice<VariantModel> variants,
                                     const ContainerAttrs& attrs, const Literal& content) {
    // The result may match on `__field`, so it has to be placed after the tag has been read into
    // that name.
    TokenStream missing_content_error = adjacent_missing_content_error(content);
    syntax::Vector<TokenStream> arms;
    syntax::Optional<TokenStream> fallthrough;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // `i` counts skipped variants too, so a variant gets the same `__Field` identifier here as
        // in the seed's arms. With index 1 of three skipped, arms are made for 0 and 2.
        if (!variant_is_kept(variants[i])) continue;
        if (syntax::Optional<TokenStream> value = adjacent_missing_content_value(params, variants[i], attrs, content))
            arms.push_back(quote("__Field::#ident => #value,", {{"ident", field_ident_for_index(i)}, {"value", *value}}));
        else
            fallthrough = quote("_ => #default", {{"default", missing_content_error}});
    }
    // Without arms the bare error is enough, and no match is needed.
    if (arms.empty()) return missing_content_error;
    return quote("match __field { #(#arms)* #fallthrough }", {{"arms", arms}, {"fallthrough", fallthrough}});
}

// The map's next key that is the tag or the content: unknown keys are
// refused by the key seed under `deny_unknown_fields`, else skipped.
TokenStream adjacent_next_relevant_key(const ContainerAttrs& attrs, const Literal& tag, const Literal& content) {
    // The two seeds yield different types. The strict one already gives the `TagOrContentField`
    // that the callers match on; the lenient one has a third case, `Other`, which the loop below
    // must remove.
    const char* key_seed = attrs.deny_unknown_fields() ? "TagOrContentFieldVisitor" : "TagContentOtherFieldVisitor";
    TokenStream next_key = quote(
        "_zelto::de::MapAccess::next_key_seed(&mut __map, _zelto::__private229::de::#key_seed { tag: #tag, content: #content, })?",
        {{"key_seed", syntax::make_ident(key_seed)}, {"tag", tag}, {"content", content}});
    if (attrs.deny_unknown_fields()) return next_key;
    // An unknown key's value has to be read as `IgnoredAny` before the next key is asked for, as a
    // map access hands out keys and values in turn. The loop stops at the first tag or content key
    // and leaves that key's value unread for the caller. If the map ends first, `__rk` is still
    // `None`. With keys `x`, tag, content, the first use skips `x` and gives `Tag`, and the second
    // gives `Content`.
    return quote(R"({
        let mut __rk: _zelto::__private229::Option<_zelto::__private229::de::TagOrContentField> = _zelto::__private229::None;
        while let _zelto::__private229::Some(__k) = #next_key {
            match __k {
                _zelto::__private229::de::TagContentOtherField::Other => {
                    let _ = _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?;
                    continue;
                },
                _zelto::__private229::de::TagContentOtherField::Tag => {
                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag);
                    break;
                }
                _zelto::__private229::de::TagContentOtherField::Content => {
                    __rk = _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content);
                    break;
                }
            }
        }
        __rk
    })",
                 {{"next_key", next_key}});
}

// The fragments shared by the builders of `visit_map`. The members are references, so the tokens
// and literals they name must outlive the struct; the caller keeps them as locals until the body
// is built.
struct AdjacentMapPieces {
    const TokenStream& next_relevant_key;
    // Reads the value of a tag key that was just matched, so it may run only once and directly
    // after that key.
    const TokenStream& variant_from_map;
    // Used only on the path where the tag was read and the map then ended.
    const TokenStream& missing_content;
    const Literal& tag;
    const Literal& content;
    // False when every variant is skipped, in which case there is no content to read for any tag.
    bool any_kept;
};

// After the tag and the content: one more relevant key is a duplicate.
TokenStream adjacent_visit_remaining_keys(const AdjacentMapPieces& pieces) {
    // Expects `__ret` to hold the finished value, and gives it back only if the map has no further
    // tag or content key. A map with tag, content, tag is therefore refused as a duplicate tag,
    // even though its value was already built. Without `deny_unknown_fields` this also drains the
    // unknown keys left at the end.
    return quote(R"(
        match #next_relevant_key {
            _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field(#tag))
            }
            _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field(#content))
            }
            _zelto::__private229::None => _zelto::__private229::Ok(__ret),
        }
    )",
                 {{"next_relevant_key", pieces.next_relevant_key}, {"tag", pieces.tag}, {"content", pieces.content}});
}

// The content came first and is buffered; the tag now tells how to read it.
TokenStream adjacent_finish_content_then_tag(const AdjacentMapPieces& pieces) {
    // A match without arms is accepted by Rust only for a type without values. With every variant
    // skipped, reading the tag can only fail, and its `?` returns that error.
    if (!pieces.any_kept) return quote("match #variant_from_map {}", {{"variant_from_map", pieces.variant_from_map}});
    // `__seed` comes first because building it reads the tag's value, which must happen before
    // another key is requested. The buffered content is then replayed through
    // `ContentDeserializer` with the map's own error type, so `?` needs no conversion. The
    // remaining keys come last, once `__ret` exists.
    return quote(R"(
        let __seed = #seed;
        let __deserializer = _zelto::__private229::de::ContentDeserializer::<__A::Error>::new(__content);
        let __ret = _zelto::de::DeserializeSeed::deserialize(__seed, __deserializer)?;
        #visit_remaining_keys
    )",
                 {{"seed", adjacent_seed_value(pieces.variant_from_map)},
                  {"visit_remaining_keys", adjacent_visit_remaining_keys(pieces)}});
}

// The outer match takes the first relevant key and the inner one the second. Tag first: the
// content is read straight from the map through the seed, without a buffer. Content first: the
// value goes into `__content` and waits for the tag. The same key twice is a duplicate; content
// alone, or neither key, is a missing tag; a tag alone is left to `missing_content`, as some
// variants accept it.
TokenStream adjacent_map_body(const AdjacentMapPieces& pieces) {
    return quote(R"(
        match #next_relevant_key {
            _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                let __field = #variant_from_map;
                match #next_relevant_key {
                    _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                        _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field(#tag))
                    }
                    _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                        let __ret = _zelto::de::MapAccess::next_value_seed(&mut __map, #seed)?;
                        #visit_remaining_keys
                    }
                    _zelto::__private229::None => #missing_content
                }
            }
            _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                let __content = _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::ContentVisitor::new())?;
                match #next_relevant_key {
                    _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                        #finish_content_then_tag
                    }
                    _zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Content) => {
                        _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field(#content))
                    }
                    _zelto::__private229::None => {
                        _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field(#tag))
                    }
                }
            }
            _zelto::__private229::None => {
                _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field(#tag))
            }
        }
    )",
                 {{"next_relevant_key", pieces.next_relevant_key},
                  {"variant_from_map", pieces.variant_from_map},
                  {"tag", pieces.tag},
                  {"seed", adjacent_seed_value(quote("__field", {}))},
                  {"visit_remaining_keys", adjacent_visit_remaining_keys(pieces)},
                  {"missing_content", pieces.missing_content},
                  {"content", pieces.content},
                  {"finish_content_then_tag", adjacent_finish_content_then_tag(pieces)}});
}

// A sequence of the tag, then the content.
TokenStream adjacent_seq_body() {
    // The type of `__variant` is stated nowhere: it is inferred as `__Field` from its use in the
    // seed. The lengths in the errors count the elements found, so an empty sequence reports 0 and
    // one with just the tag reports 1. Unlike in a map, absent content is an error here for unit
    // variants too.
    return quote(R"(
        match _zelto::de::SeqAccess::next_element(&mut __seq) {
            _zelto::__private229::Ok(_zelto::__private229::Some(__variant)) => {
                match _zelto::de::SeqAccess::next_element_seed(&mut __seq, #seed,) {
                    _zelto::__private229::Ok(_zelto::__private229::Some(__ret)) => _zelto::__private229::Ok(__ret),
                    _zelto::__private229::Ok(_zelto::__private229::None) => {
                        _zelto::__private229::Err(_zelto::de::Error::invalid_length(1, &self))
                    }
                    _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                }
            }
            _zelto::__private229::Ok(_zelto::__private229::None) => {
                _zelto::__private229::Err(_zelto::de::Error::invalid_length(0, &self))
            }
            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
        }
    )",
                 {{"seed", adjacent_seed_value(quote("__variant", {}))}});
}

// `__Seed` reads the content of the variant that the tag named.
TokenStream adjacent_seed_declaration(const DeParams& params, const syntax::Vector<TokenStream>& variant_arms) {
    // The match becomes the body of the seed's `deserialize`, so each arm reads its variant from
    // the deserializer given to the seed. That is the live input for tag-first maps and sequences,
    // and the buffer for content-first maps. With no arms the match is still valid, as `__Field`
    // then has no values.
    syntax::Ident seed = syntax::make_ident("__Seed");
    TokenStream declaration = hidden_de_struct(params, seed, quote("variant: __Field,", {}), "marker");
    declaration.append(deserialize_seed_impl(params, seed,
                                             quote("match self.variant { #(#variant_arms)* }",
                                                   {{"variant_arms", variant_arms}})));
    return declaration;
}

}  // namespace

// Builds the fragments from the inside out: the arms of the seed, the pieces of `visit_map`, the
// visitor's methods, and last the block that declares everything and starts the read.
ExprOrBlock gen_adjacent_enum_deserializer(const DeParams& params, syntax::Slice<VariantModel> variants,
                                           const ContainerAttrs& attrs, syntax::StringView tag_name,
                                           syntax::StringView content_name) {
    syntax::Vector<TokenStream> variant_arms;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // A skipped variant gets no arm but still uses up its index, which keeps these identifiers
        // in step with those of the missing content match.
        if (!variant_is_kept(variants[i])) continue;
        ExprOrBlock body = gen_variant_without_tag(params, variants[i], attrs);
        variant_arms.push_back(
            quote("__Field::#ident => #body", {{"ident", field_ident_for_index(i)}, {"body", MatchArmView(body)}}));
    }
    // The default text is a fallback for when the container sets no `expecting` of its own.
    syntax::String expecting = expecting_text(attrs.expecting(), "adjacently tagged enum " + params.type_name_text());
    Literal tag = syntax::string_literal(tag_name);
    Literal content = syntax::string_literal(content_name);

    TokenStream missing_content = adjacent_missing_content(params, variants, attrs, content);
    // This expression is pasted in at every point where a key is awaited, and each copy advances
    // the same `__map`.
    TokenStream next_relevant_key = adjacent_next_relevant_key(attrs, tag, content);
    // The tag is written as a unit variant of the enum, which it names by its
    // Rust name.
    TokenStream variant_from_map = quote(R"(
        _zelto::de::MapAccess::next_value_seed(
            &mut __map,
            _zelto::__private229::de::AdjacentlyTaggedEnumVariantSeed::<__Field> {
                enum_name: #rust_name,
                variants: VARIANTS,
                fields_enum: _zelto::__private229::PhantomData
            }
        )?
    )",
                                         {{"rust_name", syntax::string_literal(params.type_name_text())}});
    // One arm is made per kept variant, so an empty list means that all of them are skipped.
    AdjacentMapPieces pieces{.next_relevant_key = next_relevant_key,
                             .variant_from_map = variant_from_map,
                             .missing_content = missing_content,
                             .tag = tag,
                             .content = content,
                             .any_kept = !variant_arms.empty()};
    // Both methods borrow for the same lifetime as the deserializer, so a variant can hold data
    // taken from the input by either route.
    TokenStream methods = quote(R"(
        fn visit_map<__A>(self, mut __map: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
        where
            __A: _zelto::de::MapAccess<#delife>,
        {
            #map_body
        }
        fn visit_seq<__A>(self, mut __seq: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
        where
            __A: _zelto::de::SeqAccess<#delife>,
        {
            #seq_body
        }
    )",
                                {{"delife", params.borrow_lifetime()},
                                 {"map_body", adjacent_map_body(pieces)},
                                 {"seq_body", adjacent_seq_body()}});

    // Takes the full list, skipped variants included, so that positions agree with the indexes
    // used above.
    VariantNameTable names = gen_variant_name_table_and_identifier(variants);
    // All declarations share one block because they refer to each other by name: the seed holds a
    // `__Field`, and the visitor's methods use `__Seed` and `VARIANTS`. `FIELDS` lists the tag and
    // the content, not the variants' own fields, since those two are the only keys at this level.
    // The read is requested as a struct under the container's name in the data, whereas the tag
    // seed above is given the Rust name.
    return ExprOrBlock::block(quote(R"(
        #identifier
        #variants_const
        #seed
        #visitor
        #[doc(hidden)]
        const FIELDS: &'static [&'static str] = &[#tag, #content];
        _zelto::Deserializer::deserialize_struct(__deserializer, #type_name, FIELDS, #visitor_value,)
    )",
                                    {{"identifier", StatementsView(names.identifier)},
                                     {"variants_const", names.variants_const},
                                     {"seed", adjacent_seed_declaration(params, variant_arms)},
                                     {"visitor", visitor_declaration(params, expecting, std::move(methods))},
                                     {"tag", tag},
                                     {"content", content},
                                     {"type_name", attrs.wire_names().de_name()},
                                     {"visitor_value", visitor_value(params)}}));
}

}  // namespace zelto::de
