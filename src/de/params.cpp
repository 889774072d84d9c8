#include "de/params.hpp"

#include "internals/ast.hpp"
#include "syntax/stop.hpp"

namespace zelto::de {

syntax::TokenStream BorrowSet::borrow_lifetime() const { unreachable("not built yet"); }
std::optional<syntax::LifetimeParam> BorrowSet::bounded_de_param() const { unreachable("not built yet"); }
DeParams DeParams::build(const internals::ContainerModel&) { unreachable("not built yet"); }
std::string DeParams::type_name_text() const { unreachable("not built yet"); }
DeGenerics DeParams::split_generics() const { unreachable("not built yet"); }
void to_tokens(const LifetimeExtendedImplGenerics&, syntax::TokenStream&) { unreachable("not built yet"); }
void to_tokens(const LifetimeExtendedTypeGenerics&, syntax::TokenStream&) { unreachable("not built yet"); }
bool field_gets_de_bound(const internals::FieldAttrs&, const internals::VariantAttrs*) { unreachable("not built yet"); }
bool uses_default_trait(const internals::FieldAttrs&, const internals::VariantAttrs*) { unreachable("not built yet"); }
BorrowSet collect_borrow_set(const internals::ContainerModel&) { unreachable("not built yet"); }
syntax::Generics de_generics_with_bounds(const internals::ContainerModel&, const BorrowSet&) { unreachable("not built yet"); }

}  // namespace zelto::de
