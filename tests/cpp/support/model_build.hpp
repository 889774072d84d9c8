// A definition parsed from source text and the model built on it, for tests
// that look into the attribute records.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "support/expand.hpp"
#include "syntax/ast.hpp"

namespace zelto::test {

struct BuiltModel {
    // Fails the current test when the text does not parse.
    BuiltModel(std::string_view text, internals::DeriveKind kind);

    Source source;
    syntax::DeriveInput input;
    internals::ErrorCollector collector;
    std::optional<internals::ContainerModel> model;  // borrows `input`
    std::optional<syntax::Error> error;              // the finished collector's

    // The model's parts; a missing one throws, which fails the test.
    const internals::ContainerAttrs& container() const;
    const internals::VariantModel& variant(std::size_t index) const;
    // A struct's field, or with `variant` given that variant's field.
    const internals::FieldModel& field(std::size_t index,
                                       std::optional<std::size_t> variant = {}) const;
    // The error's message texts, in order; none without error.
    std::vector<std::string> messages() const;
};

std::unique_ptr<BuiltModel> build_model(
    std::string_view text, internals::DeriveKind kind = internals::DeriveKind::Serialize);

}  // namespace zelto::test
