#include "private_module.hpp"

#include "syntax/quote.hpp"

namespace zelto {

syntax::Ident private_module_ident() { return syntax::Ident{"__private229", syntax::Span::call_site()}; }

syntax::TokenStream located_private_path(syntax::Span at, syntax::StringView item) {
    return syntax::quote_spanned(at, "_zelto::#private::#item",
                                 {{"private", private_module_ident()}, {"item", syntax::quote_spanned(at, item, {})}});
}

}  // namespace zelto
