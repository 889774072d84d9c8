// What the tagged enum bodies share: the `VARIANTS` name table and the
// variant identifier `__Field`.
#pragma once

#include "fragment.hpp"
#include "syntax/slice.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct VariantModel;
}

namespace zelto::de {

struct VariantNameTable {
    syntax::TokenStream variants_const;  // `const VARIANTS: ... = &[...];`
    ExprOrBlock identifier;              // `enum __Field` and its impls
};

VariantNameTable gen_variant_name_table_and_identifier(syntax::Slice<internals::VariantModel> variants);

}  // namespace zelto::de
