/*
 * Ends failed container checks in a thrown Stop, defined here because stop.hpp itself includes the
 * string header, which needs precondition.hpp.
 */
#include "containers/precondition.hpp"

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "containers/vector.hpp"

namespace zelto::syntax {

void empty_optional_access() { unreachable("the value of an empty optional"); }

void vector_index_out_of_range() { unreachable("an index past the end of a vector"); }

void vector_too_long() { unreachable("a vector longer than memory can hold"); }

// `what` must be terminated and not null; its bytes are copied into the message.
void broken_precondition(const char* what) { unreachable(what); }

}  // namespace zelto::syntax
