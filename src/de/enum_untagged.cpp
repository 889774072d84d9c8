#include "de/enum_untagged.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_untagged_enum_deserializer(const DeParams&, std::span<const internals::VariantModel>, const internals::ContainerAttrs&, const std::optional<syntax::TokenStream>&) { unreachable("not built yet"); }
ExprOrBlock gen_variant_without_tag(const DeParams&, const internals::VariantModel&, const internals::ContainerAttrs&) { unreachable("not built yet"); }
ExprOrBlock gen_newtype_variant_without_tag(const syntax::Ident&, const DeParams&, const internals::FieldModel&) { unreachable("not built yet"); }

}  // namespace zelto::de
