// The choice of the `deserialize` body, and the bodies that need no
// visitor of their own: `transparent`, `from` and `try_from`.
#pragma once

#include "fragment.hpp"

namespace zelto::syntax {
struct Type;
}

namespace zelto::internals {
struct ContainerModel;
struct FieldModel;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_de_body(const internals::ContainerModel& model, const DeParams& params);

ExprOrBlock gen_transparent_body(const internals::ContainerModel& model, const DeParams& params);
ExprOrBlock gen_from_body(const syntax::Type& from_type);
ExprOrBlock gen_try_from_body(const syntax::Type& try_from_type);

}  // namespace zelto::de
