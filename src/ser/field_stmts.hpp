// What every Serialize body shares: how one field is read, the runtime
// methods that receive positional elements and named fields, the statements
// that write them, and the announced lengths.
#pragma once

#include <cstdint>

#include "containers/function_ref.hpp"
#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "internals/ast.hpp"
#include "length.hpp"
#include "ser/params.hpp"
#include "syntax/token.hpp"

namespace zelto::ser {

// The compound state that receives positional elements.
enum class TupleSink : std::uint8_t { Tuple, TupleStruct, TupleVariant };
// The compound state that receives named fields.
enum class FieldSink : std::uint8_t { Map, Struct, StructVariant };

// The per-element method of the sink, every token at `at`.
syntax::TokenStream element_call_path(TupleSink sink, syntax::Span at);
// The per-field method of the sink, every token at `at`.
syntax::TokenStream field_call_path(FieldSink sink, syntax::Span at);
// `skip_field` of the sink at `at`; a map has none.
syntax::Optional<syntax::TokenStream> skip_call_path(FieldSink sink, syntax::Span at);

// `&#receiver.#member`, or `&{#receiver.#member}` in a packed type.
syntax::TokenStream receiver_field_read(const SerParams& params,
                                        const internals::FieldSelector& selector);

// An expression of reference type that reads the field from the receiver.
syntax::TokenStream field_access_expr(const SerParams& params, const internals::FieldModel& field,
                                      const internals::FieldSelector& selector);

// `mut` when the state is borrowed by some statement, else nothing.
syntax::TokenStream optional_mut_kw(bool needed);

// `#pred(#field_expr)`
syntax::TokenStream tuple_field_skip_if_call(const syntax::ExprPath& pred,
                                             const syntax::TokenStream& field_expr);

// Counts a serialized field into an announced length: as always written,
// or, for a field with `skip_serializing_if`, as the term
// `if #pred(#value) { 0 } else { 1 }`, asking for the value only then.
void add_length_term(LengthTerms& terms, const internals::FieldModel& field,
                     syntax::FunctionRef<syntax::TokenStream()> value);

bool any_field_serialized(const syntax::Vector<internals::FieldModel>& fields);

// One statement per field that is not skipped. With `in_variant` the fields
// are the arm's bindings `__field{i}`, else they are read from the receiver.
syntax::Vector<syntax::TokenStream> emit_tuple_field_stmts(const syntax::Vector<internals::FieldModel>& fields,
                                                        const SerParams& params, bool in_variant,
                                                        TupleSink sink);

// One statement per field that is not skipped. With `in_variant` the fields
// are reference bindings under their own names, else they are read from the
// receiver.
syntax::Vector<syntax::TokenStream> emit_named_field_stmts(const syntax::Vector<internals::FieldModel>& fields,
                                                        const SerParams& params, bool in_variant,
                                                        FieldSink sink);

// The tag field of an internally tagged container, holding its serialize
// name; nothing for the other styles.
syntax::TokenStream emit_struct_tag_entry(const internals::ContainerAttrs& container, FieldSink sink);

}  // namespace zelto::ser
