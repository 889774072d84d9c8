#include "de/enum_externally.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_external_enum_deserializer(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&) { unreachable("not built yet"); }

}  // namespace zelto::de
