// The hidden wrapper types of the Serialize bodies (`__SerializeWith`,
// `__AdjacentlyTagged`, `__EnumFlatten`): a struct that borrows values for
// one `serialize` call, tied to the derived type's generics, and its
// `Serialize` impl.
#pragma once

#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "ser/params.hpp"
#include "syntax/token.hpp"

namespace zelto::ser {

// What sets one wrapper type apart from the others.
struct HiddenTypeNames {
    syntax::StringView type;        // the struct's name
    syntax::StringView member;      // the tuple member that holds the references
    syntax::StringView serializer;  // the serializer parameter of `serialize`
};

struct HiddenType {
    // `#[doc(hidden)] struct ...` and `#[automatically_derived] impl ...`,
    // as items among the statements of a block.
    syntax::TokenStream items;
    // The struct expression `Name { member: (#(#values,)*), phantom: ... }`.
    syntax::TokenStream value;
};

// A wrapper holding one `&'__a` reference per type of `types`, built from
// `values` (as many), whose `serialize` runs `body`. The wrapper's generics
// are those of the impl, with a new first lifetime `'__a` bounding every
// parameter when the wrapper holds a reference.
HiddenType emit_hidden_type(const SerParams& params, const HiddenTypeNames& names,
                            const syntax::Vector<syntax::TokenStream>& types,
                            const syntax::Vector<syntax::TokenStream>& values, const syntax::TokenStream& body);

}  // namespace zelto::ser
