#include "de/enum_.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_enum_deserializer(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&) { unreachable("not built yet"); }
ExprOrBlock gen_enum_by_tag_style(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&) { unreachable("not built yet"); }

}  // namespace zelto::de
