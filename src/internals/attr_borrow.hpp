// Borrowing from the input: the lifetimes a field's type mentions, and the
// type tests that recognise borrowed strings and byte slices.
#pragma once

#include "containers/optional.hpp"

#include "internals/attr.hpp"
#include "internals/ctxt.hpp"
#include "internals/name.hpp"
#include "syntax/ast.hpp"

namespace zelto::internals {

// Every lifetime of the field's type; when there is none, reports
// "field `name` has no lifetimes to borrow" at the field and gives nothing.
syntax::Optional<LifetimeSet> lifetimes_in_field_type(const ErrorCollector& collector,
                                                   const SpannedName& source_name,
                                                   const syntax::Field& field);

// Adds the lifetimes written in a type (macro invocations included, through
// their tokens). A lifetime already in the set keeps its first copy.
void gather_type_lifetimes(const syntax::Type& ty, LifetimeSet& set);
void gather_token_lifetimes(const syntax::TokenStream& tokens, LifetimeSet& set);

// Type tests; each looks through invisible groups at every level.
using TypeTest = bool (*)(const syntax::Type&);
bool type_is_plain_ident(const syntax::Type& ty, syntax::StringView text);
bool type_is_str(const syntax::Type& ty);
bool type_is_u8_slice(const syntax::Type& ty);
bool type_is_shared_ref_to(const syntax::Type& ty, TypeTest inner);
bool type_is_option_of(const syntax::Type& ty, TypeTest inner);
bool type_is_cow_of(const syntax::Type& ty, TypeTest inner);
// `&str` or `&[u8]`.
bool type_is_borrowed_str_or_bytes(const syntax::Type& ty);
// A borrowed string or byte slice, or an `Option` of one: borrowed without
// being asked to.
bool type_borrows_implicitly(const syntax::Type& ty);

}  // namespace zelto::internals
