// A definition parsed from source text and the model built on it, for tests
// that read a model. The model borrows the definition, so a built model
// stays where it was made (it lives behind a unique_ptr).
#pragma once

#include <memory>
#include <string_view>

#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "support/expand.hpp"
#include "syntax/ast.hpp"

namespace zelto::test {

struct BuiltModel {
    // Fails the current test when the text does not parse.
    BuiltModel(syntax::StringView text, internals::DeriveKind kind);

    Source source;
    syntax::DeriveInput input;
    internals::ErrorCollector collector;
    zelto::syntax::Optional<internals::ContainerModel> model;  // borrows `input`
    zelto::syntax::Optional<syntax::Error> error;              // the finished collector's

    // The model's parts; a missing one throws, which fails the test.
    const internals::ContainerAttrs& container() const;
    const internals::VariantModel& variant(std::size_t index) const;
    // A struct's field, or with `variant` given that variant's field.
    const internals::FieldModel& field(std::size_t index,
                                       zelto::syntax::Optional<std::size_t> variant = {}) const;
    // The error's message texts, in order; none without error.
    zelto::syntax::Vector<syntax::String> messages() const;
};

std::unique_ptr<BuiltModel> build_model(
    syntax::StringView text, internals::DeriveKind kind = internals::DeriveKind::Serialize);

// The same, and fails the current test when the build records an error or
// gives no model (the model is then possibly absent).
std::unique_ptr<BuiltModel> model_of(
    syntax::StringView text, internals::DeriveKind kind = internals::DeriveKind::Serialize);

}  // namespace zelto::test
