// What the enum bodies share: which variants they read, the `VARIANTS` name
// table and the variant identifier `__Field`.
#pragma once

#include "containers/slice.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct VariantModel;
}

namespace zelto::de {

struct VariantNameTable {
    syntax::TokenStream variants_const;  // `const VARIANTS: ... = &[...];`
    ExprOrBlock identifier;              // `enum __Field` and its impls
};

// A variant without `skip_deserializing`: it has an identifier and an arm.
bool variant_is_kept(const internals::VariantModel& variant);

VariantNameTable gen_variant_name_table_and_identifier(syntax::Slice<internals::VariantModel> variants);

}  // namespace zelto::de
