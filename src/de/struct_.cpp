#include "de/struct_.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_struct_deserializer(const DeParams&, const std::vector<internals::FieldModel>&, const internals::ContainerAttrs&, StructDeTarget) { unreachable("not built yet"); }

}  // namespace zelto::de
