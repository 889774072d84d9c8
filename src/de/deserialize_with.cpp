#include "de/deserialize_with.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

DeserializeWithWrapper gen_deserialize_with_wrapper(const DeParams&, const syntax::TokenStream&, const syntax::ExprPath&) { unreachable("not built yet"); }
DeserializeWithWrapper gen_field_deserialize_with_wrapper(const DeParams&, const syntax::Type&, const syntax::ExprPath&) { unreachable("not built yet"); }
syntax::TokenStream gen_variant_constructor_closure(const DeParams&, const internals::VariantModel&, VariantValue) { unreachable("not built yet"); }
syntax::TokenStream variant_field_types_tuple(const internals::VariantModel&) { unreachable("not built yet"); }
internals::FieldShape variant_shape_for_de(const internals::VariantModel&) { unreachable("not built yet"); }

}  // namespace zelto::de
