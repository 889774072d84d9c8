#include "private_module.hpp"

namespace zelto {

syntax::Ident private_module_ident() { return syntax::Ident{"__private229", syntax::Span::call_site()}; }

}  // namespace zelto
