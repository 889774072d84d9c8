#include "self_path.hpp"

#include <cstdint>

#include "containers/string.hpp"
#include "internals/ast.hpp"

namespace zelto {

using syntax::AngleBracketedArgs;
using syntax::Path;

syntax::Ident field_ident_for_index(std::size_t index) {
    return syntax::Ident{"__field" + syntax::to_string(index), syntax::Span::call_site()};
}

internals::FieldSelector tuple_index_selector(std::size_t index) {
    return internals::FieldSelector{internals::FieldSelector::Index{static_cast<std::uint32_t>(index)}};
}

// The locations are read off the nodes rather than off their printed
// tokens: printing a field, its attributes first, to take one span cost more
// than the rest of a Deserialize derive's work on the field. Each reader
// follows the order in which the printer writes the node's tokens.

namespace {

syntax::Span first_span_of(const Path& path) {
    if (path.leading_colon) return path.leading_colon->spans[0];
    if (path.segments.empty()) return syntax::Span::call_site();
    return path.segments.front().ident.span;
}

syntax::Span first_span_of(const syntax::Optional<syntax::QSelf>& qself, const Path& path) {
    return qself ? qself->lt.spans[0] : first_span_of(path);
}

struct BoundFirstSpan {
    syntax::Span operator()(const syntax::TraitBound& bound) const {
        if (bound.paren) return bound.paren->open;
        if (bound.question) return bound.question->spans[0];
        if (bound.lifetimes) return bound.lifetimes->for_token.span;
        return first_span_of(bound.path);
    }
    syntax::Span operator()(const syntax::Lifetime& lifetime) const { return lifetime.apostrophe; }
    syntax::Span operator()(const syntax::PreciseCapture& capture) const { return syntax::first_span(capture.tokens); }
};

syntax::Span first_span_of(const syntax::Punctuated<syntax::TypeParamBound, syntax::Sym<1>>& bounds) {
    if (bounds.empty()) return syntax::Span::call_site();
    return bounds.front().visit(BoundFirstSpan{});
}

struct TypeFirstSpan {
    syntax::Span operator()(const syntax::TypePath& t) const { return first_span_of(t.qself, t.path); }
    syntax::Span operator()(const syntax::TypeArray& t) const { return t.bracket.open; }
    syntax::Span operator()(const syntax::TypeBareFn& t) const {
        if (t.lifetimes) return (*t.lifetimes)->for_token.span;
        if (t.unsafe_token) return (*t.unsafe_token)->span;
        if (t.abi) return (*t.abi)->extern_token.span;
        return t.fn_token.span;
    }
    syntax::Span operator()(const syntax::TypeGroup& t) const { return t.group.open; }
    syntax::Span operator()(const syntax::TypeImplTrait& t) const { return t.impl_token.span; }
    syntax::Span operator()(const syntax::TypeTraitObject& t) const {
        return t.dyn_token ? t.dyn_token->span : first_span_of(t.bounds);
    }
    syntax::Span operator()(const syntax::TypeParen& t) const { return t.paren.open; }
    syntax::Span operator()(const syntax::TypePtr& t) const { return t.star.spans[0]; }
    syntax::Span operator()(const syntax::TypeReference& t) const { return t.and_token.spans[0]; }
    syntax::Span operator()(const syntax::TypeSlice& t) const { return t.bracket.open; }
    syntax::Span operator()(const syntax::TypeTuple& t) const { return t.paren.open; }
    syntax::Span operator()(const syntax::TypeMacro& t) const { return first_span_of(t.mac.path); }
    syntax::Span operator()(const syntax::TypeInfer& t) const { return t.underscore.span; }
    syntax::Span operator()(const syntax::TypeNever& t) const { return t.bang.spans[0]; }
    syntax::Span operator()(const syntax::TypeVerbatim& t) const { return syntax::first_span(t.tokens); }
};

}  // namespace

syntax::Span field_location(const internals::FieldModel& field) {
    const syntax::Field& source = field.source;
    if (!source.attrs.empty()) return source.attrs.front().pound.spans[0];
    if (const auto* pub = source.vis.get_if<syntax::VisPublic>()) return pub->pub_token.span;
    if (const auto* restricted = source.vis.get_if<syntax::VisRestricted>()) return restricted->pub_token.span;
    if (source.ident) return source.ident->span;
    return source.ty.visit(TypeFirstSpan{});
}

syntax::Span variant_location(const internals::VariantModel& variant) {
    const syntax::Variant& source = variant.source;
    if (!source.attrs.empty()) return source.attrs.front().pound.spans[0];
    return source.ident.span;
}

syntax::Span path_location(const syntax::ExprPath& path) { return first_span_of(path.qself, path.path); }

Path path_in_type_position(Path path) {
    for (auto& segment : path.segments) {
        if (auto* args = segment.arguments.get_if<AngleBracketedArgs>()) args->colon2.reset();
    }
    return path;
}

Path path_in_value_position(Path path) {
    for (auto& segment : path.segments) {
        auto* args = segment.arguments.get_if<AngleBracketedArgs>();
        // Joint before `<`, as the compiler lexes a written turbofish.
        if (args && !args->colon2) {
            args->colon2 = syntax::Sym<2>::at(args->lt.span(), syntax::Spacing::Joint);
        }
    }
    return path;
}

Path self_type_path(const internals::ContainerModel& model) {
    if (const Path* remote = model.attrs.remote()) return path_in_type_position(*remote);
    return syntax::path_from_ident(model.ident);
}

Path self_value_path(const internals::ContainerModel& model) {
    if (const Path* remote = model.attrs.remote()) return path_in_value_position(*remote);
    return syntax::path_from_ident(model.ident);
}

}  // namespace zelto
