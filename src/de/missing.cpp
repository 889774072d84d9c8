#include "de/missing.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock missing_field_expr(const internals::FieldModel&, const internals::ContainerAttrs&) { unreachable("not built yet"); }
syntax::TokenStream missing_seq_element_expr(std::size_t, const internals::FieldModel&, const internals::ContainerAttrs&, std::string_view) { unreachable("not built yet"); }

}  // namespace zelto::de
