#include "de/visitor.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

syntax::TokenStream visitor_declaration(const DeParams&, const DeGenerics&, std::string_view, const syntax::TokenStream&) { unreachable("not built yet"); }
syntax::TokenStream visitor_value(const DeParams&, const DeGenerics&) { unreachable("not built yet"); }
syntax::TokenStream expecting_method(std::string_view) { unreachable("not built yet"); }
std::string expecting_text(std::optional<std::string_view>, std::string) { unreachable("not built yet"); }

}  // namespace zelto::de
