// An optional of another type makes no value, even where that type
// converts: an empty one would make an engaged optional.
#include "containers/optional.hpp"

using namespace zelto::syntax;

bool engaged() {
#ifdef ZELTO_CONTROL
    Optional<bool> b(Optional<bool>{});
#else
    Optional<bool> b(Optional<int>{});
#endif
    return b.has_value();
}
