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

syntax::Span field_location(const internals::FieldModel& field) {
    return syntax::first_span(syntax::tokens_of(field.source));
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
