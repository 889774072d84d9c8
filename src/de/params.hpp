// The parameter record that every Deserialize generator reads: how the
// derived type is named, which input lifetime its borrowed fields tie to,
// and the generics of the generated impls.
#pragma once

#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "internals/attr.hpp"
#include "syntax/ast.hpp"

namespace zelto::internals {
struct ContainerModel;
}

namespace zelto::de {

// The lifetimes that deserialized fields borrow from the input.
struct BorrowSet {
    struct Lifetimes {
        internals::LifetimeSet set;  // ordered by name; may be empty
    };
    // Some borrowed lifetime is `'static`.
    struct Static {};
    syntax::OneOf<Lifetimes, Static> kind;

    bool is_static() const { return kind.is<Static>(); }
    // The set, null for Static.
    const internals::LifetimeSet* lifetimes() const {
        const auto* lifetimes = kind.get_if<Lifetimes>();
        return lifetimes ? &lifetimes->set : nullptr;
    }

    // `'static` for Static, else `'de`; at the call site.
    syntax::TokenStream borrow_lifetime() const;
    // `'de` bounded by every lifetime of the set, in set order; nothing for
    // Static.
    syntax::Optional<syntax::LifetimeParam> bounded_de_param() const;
};

// The four renderings of the impl generics that the generators splice.
struct DeGenerics {
    // The impl parameters with `'de` first (bounded by the borrowed
    // lifetimes), unless the borrow set is Static.
    syntax::TokenStream de_impl_generics;
    // The type arguments with a bare `'de` first, unless Static.
    syntax::TokenStream de_ty_generics;
    // The plain type arguments of the derived type.
    syntax::TokenStream ty_generics;
    // `where ...`, or nothing.
    syntax::TokenStream where_clause;
};

struct DeParams {
    // The derived type's own name and location; the constructor name when
    // some field has a getter.
    syntax::Ident local_ident;
    syntax::Path type_path;
    syntax::Path value_path;
    BorrowSet borrow_set;
    syntax::Generics bounded_generics;
    // Made of the two above once, for every generator.
    DeGenerics generics;
    bool any_getter = false;
    bool packed = false;

    static DeParams build(const internals::ContainerModel& model);

    // The identifier text of the last segment of `type_path`, as written
    // (a raw identifier keeps its `r#`).
    syntax::String type_name_text() const;
    // `#delife`: `'de`, or `'static` for a Static borrow set.
    syntax::TokenStream borrow_lifetime() const { return borrow_set.borrow_lifetime(); }
};

// The views behind `DeGenerics::de_impl_generics` and `de_ty_generics`.
struct LifetimeExtendedImplGenerics {
    const DeParams* params;
};
struct LifetimeExtendedTypeGenerics {
    const DeParams* params;
};
void to_tokens(const LifetimeExtendedImplGenerics& view, syntax::TokenStream& out);
void to_tokens(const LifetimeExtendedTypeGenerics& view, syntax::TokenStream& out);

// True for a field whose type must implement `Deserialize<'de>`: it is
// read through its own impl.
bool field_gets_de_bound(const internals::FieldAttrs& field, const internals::VariantAttrs* variant);
// True for a field whose missing value comes from `Default::default()`.
bool uses_default_trait(const internals::FieldAttrs& field, const internals::VariantAttrs* variant);

// The union of the lifetimes borrowed by the fields read when deserializing.
BorrowSet collect_borrow_set(const internals::ContainerModel& model);

syntax::Generics de_generics_with_bounds(const internals::ContainerModel& model, const BorrowSet& borrow_set);

}  // namespace zelto::de
