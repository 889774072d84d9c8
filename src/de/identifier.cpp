#include "de/identifier.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_identifier_enum(const IdentifierEnum&) { unreachable("not built yet"); }
ExprOrBlock gen_identifier_visitor_methods(const IdentifierVisitorMethods&) { unreachable("not built yet"); }
ExprOrBlock gen_identifier_container_body(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&) { unreachable("not built yet"); }
syntax::TokenStream name_table(IdentifierKind, const std::vector<IdentEntry>&) { unreachable("not built yet"); }

}  // namespace zelto::de
