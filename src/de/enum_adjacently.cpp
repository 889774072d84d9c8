#include "de/enum_adjacently.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_adjacent_enum_deserializer(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&, std::string_view, std::string_view) { unreachable("not built yet"); }

}  // namespace zelto::de
