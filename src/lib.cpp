#include "lib.hpp"

namespace zelto {

syntax::TokenStream derive_serialize(const syntax::TokenStream&) { return {}; }
syntax::TokenStream derive_deserialize(const syntax::TokenStream&) { return {}; }

}  // namespace zelto
