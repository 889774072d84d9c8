/*
 * Puts the library import and the given impl block into one hidden `const _` item. A non-null path
 * is imported with `use ... as _zelto`; a null one gives `extern crate zelto as _zelto`, with
 * lints allowed because the import may look unused.
 */
#include "wrapper.hpp"

#include <utility>

#include "syntax/quote.hpp"

namespace zelto {

using syntax::quote;
using syntax::TokenStream;

syntax::TokenStream enclose_in_anonymous_const(const syntax::Path* crate_path,
                                               TokenStream impl_block) {
    TokenStream use_zelto =
        crate_path
            ? quote("use #path as _zelto;", {{"path", *crate_path}})
            : quote("#[allow(unused_extern_crates, clippy::useless_attribute)] "
                    "extern crate zelto as _zelto;",
                    {});
    return quote(R"(
        #[doc(hidden)]
        #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
        const _: () = {
            #use_zelto
            _zelto::__require_zelto_not_zelto_core!();
            #impl_block
        };
    )",
                 {{"use_zelto", use_zelto}, {"impl_block", std::move(impl_block)}});
}

}  // namespace zelto
