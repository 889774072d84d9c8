#include "de/de.hpp"

#include <optional>
#include <utility>

#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "internals/receiver.hpp"
#include "private_module.hpp"

namespace zelto::de {

using internals::ContainerModel;
using internals::ErrorCollector;

syntax::Result<syntax::TokenStream> build_deserialize_impl(syntax::DeriveInput& input) {
    internals::rewrite_self_in_input(input);
    ErrorCollector collector;
    std::optional<ContainerModel> model = ContainerModel::build(
        collector, input, internals::DeriveKind::Deserialize, private_module_ident());
    if (!model) return internals::finish_without_model(collector);
    if (auto error = collector.finish()) return std::move(*error);
    return syntax::TokenStream{};
}

}  // namespace zelto::de
