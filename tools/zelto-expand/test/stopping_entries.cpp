// Stands in for the core's expand entries (src/lib.cpp) in a build of
// zelto-expand that its test uses: no real input makes the core stop, so
// here every request does.
#include "containers/stop.hpp"
#include "lib.hpp"

namespace zelto {

syntax::Result<syntax::TokenStream> expand_serialize(const syntax::TokenStream&) {
    unreachable("stopped in Serialize");
}

syntax::Result<syntax::TokenStream> expand_deserialize(const syntax::TokenStream&) {
    stop("forgot to check for errors");
}

}  // namespace zelto
