#include "de/unit.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_unit_struct_deserializer(const DeParams&, const internals::ContainerModel&) { unreachable("not built yet"); }

}  // namespace zelto::de
