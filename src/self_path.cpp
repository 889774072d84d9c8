#include "self_path.hpp"

#include <cstdint>

#include "internals/ast.hpp"
#include "syntax/string.hpp"

namespace zelto {

using syntax::AngleBracketedArgs;
using syntax::Path;

syntax::Ident field_ident_for_index(std::size_t index) {
    return syntax::Ident{"__field" + syntax::to_string(index), syntax::Span::call_site()};
}

internals::FieldSelector tuple_index_selector(std::size_t index) {
    return internals::FieldSelector{internals::FieldSelector::Index{static_cast<std::uint32_t>(index)}};
}

// Read off the node rather than off the field's printed tokens: printing a
// field, its attributes first, to take one span cost more than the rest of
// a Deserialize derive's work on the field.
syntax::Span field_location(const internals::FieldModel& field) {
    const syntax::Field& source = field.source;
    if (!source.attrs.empty()) return source.attrs.front().pound.spans[0];
    if (const auto* pub = source.vis.get_if<syntax::VisPublic>()) return pub->pub_token.span;
    if (const auto* restricted = source.vis.get_if<syntax::VisRestricted>()) return restricted->pub_token.span;
    if (source.ident) return source.ident->span;
    return syntax::first_span(syntax::tokens_of(source.ty));
}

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
