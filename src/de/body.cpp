#include "de/body.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_de_body(const internals::ContainerModel&, const DeParams&) { unreachable("not built yet"); }
ExprOrBlock gen_transparent_body(const internals::ContainerModel&, const DeParams&) { unreachable("not built yet"); }
ExprOrBlock gen_from_body(const syntax::Type&) { unreachable("not built yet"); }
ExprOrBlock gen_try_from_body(const syntax::Type&) { unreachable("not built yet"); }

}  // namespace zelto::de
