// The validation pass: the attribute combinations, shapes and names that
// the generators cannot serve, found over the whole model. It also marks
// the one field of a `transparent` struct.
#pragma once

#include "internals/ast.hpp"
#include "internals/ctxt.hpp"

namespace zelto::internals {

// Runs every check, whatever was recorded before; findings go to the
// collector.
void validate_container(const ErrorCollector& collector, ContainerModel& model, DeriveKind kind);

}  // namespace zelto::internals
