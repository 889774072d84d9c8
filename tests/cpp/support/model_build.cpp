#include "support/model_build.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "private_module.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

namespace zelto::test {
namespace {

syntax::DeriveInput parse_or_fail(const Source& source) {
    auto parsed = syntax::parse_derive_input(source.tokens);
    if (parsed) return std::move(parsed).value();
    ADD_FAILURE() << "does not parse: " << parsed.error().messages.front().text;
    return {};
}

}  // namespace

BuiltModel::BuiltModel(syntax::StringView text, internals::DeriveKind kind)
    : source(lex_source(text)),
      input(parse_or_fail(source)),
      model(internals::ContainerModel::build(collector, input, kind, private_module_ident())),
      error(collector.finish()) {}

std::unique_ptr<BuiltModel> build_model(syntax::StringView text, internals::DeriveKind kind) {
    return std::make_unique<BuiltModel>(text, kind);
}

std::unique_ptr<BuiltModel> model_of(syntax::StringView text, internals::DeriveKind kind) {
    auto built = build_model(text, kind);
    if (built->error) ADD_FAILURE() << built->error->messages.front().text << " in " << text;
    if (!built->model) ADD_FAILURE() << "no model: " << text;
    return built;
}

const internals::ContainerAttrs& BuiltModel::container() const {
    if (!model) throw std::runtime_error("no model");
    return model->attrs;
}

const internals::VariantModel& BuiltModel::variant(std::size_t index) const {
    const auto* e = model ? model->body.as_enum() : nullptr;
    if (!e || index >= e->variants.size()) throw std::runtime_error("no such variant");
    return e->variants[index];
}

const internals::FieldModel& BuiltModel::field(std::size_t index,
                                               zelto::syntax::Optional<std::size_t> variant_index) const {
    const zelto::syntax::Vector<internals::FieldModel>* fields = nullptr;
    if (variant_index)
        fields = &variant(*variant_index).fields;
    else if (const auto* s = model ? model->body.as_struct() : nullptr)
        fields = &s->fields;
    if (!fields || index >= fields->size()) throw std::runtime_error("no such field");
    return (*fields)[index];
}

zelto::syntax::Vector<syntax::String> BuiltModel::messages() const {
    zelto::syntax::Vector<syntax::String> out;
    if (error)
        for (const auto& m : error->messages) out.push_back(m.text);
    return out;
}

}  // namespace zelto::test
