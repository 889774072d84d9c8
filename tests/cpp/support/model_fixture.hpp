// A parsed definition and the container model built on it, for tests that
// read a model. The model borrows the definition, so a fixture stays where
// it was made (it lives behind a unique_ptr).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "internals/ast.hpp"
#include "private_module.hpp"
#include "support/expand.hpp"
#include "syntax/parse.hpp"

namespace zelto::test {

struct ModelFixture {
    ModelFixture(std::string_view text, internals::DeriveKind kind)
        : source(lex_source(text)),
          input(parsed(source)),
          model(internals::ContainerModel::build(collector, input, kind, private_module_ident())),
          error(collector.finish()) {}

    Source source;
    syntax::DeriveInput input;
    internals::ErrorCollector collector;
    std::optional<internals::ContainerModel> model;
    std::optional<syntax::Error> error;

private:
    static syntax::DeriveInput parsed(const Source& source) {
        auto input = syntax::parse_derive_input(source.tokens);
        if (input) return std::move(input).value();
        ADD_FAILURE() << "does not parse: " << input.error().messages.front().text;
        return {};
    }
};

// A model of `text` built without any recorded error; fails the current
// test otherwise (the fixture's model is then possibly absent).
inline std::unique_ptr<ModelFixture> model_of(
    std::string_view text, internals::DeriveKind kind = internals::DeriveKind::Serialize) {
    auto fixture = std::make_unique<ModelFixture>(text, kind);
    if (fixture->error) ADD_FAILURE() << fixture->error->messages.front().text << " in " << text;
    if (!fixture->model) ADD_FAILURE() << "no model: " << text;
    return fixture;
}

}  // namespace zelto::test
