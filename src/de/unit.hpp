// The body of a unit struct.
#pragma once

#include "fragment.hpp"

namespace zelto::internals {
struct ContainerModel;
}

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_unit_struct_deserializer(const DeParams& params, const internals::ContainerModel& model);

}  // namespace zelto::de
