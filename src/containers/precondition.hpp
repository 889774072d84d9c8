// The containers' preconditions (an index within the size, an element to
// take from a non-empty container, the value of an engaged optional, ...),
// checked in the builds CMake makes (the test suites, the fuzz targets and
// zelto-expand define ZELTO_CHECKED) and compiled away in the crate that
// build.rs builds for users, where a check on every index would cost every
// expansion.
#pragma once

namespace zelto::syntax {

// Stops the expansion with an internal error naming the precondition.
[[noreturn]] void broken_precondition(const char* what);

}  // namespace zelto::syntax

#ifdef ZELTO_CHECKED
#define ZELTO_PRECONDITION(condition, what) \
    ((condition) ? (void)0 : ::zelto::syntax::broken_precondition(what))
#else
#define ZELTO_PRECONDITION(condition, what) ((void)0)
#endif
