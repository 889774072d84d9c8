// A count makes a Vector only explicitly, so it makes no optional Vector
// implicitly either.
#include "containers/optional.hpp"
#include "containers/vector.hpp"

using namespace zelto::syntax;

Optional<Vector<int>> five() {
#ifdef ZELTO_CONTROL
    return Vector<int>(5);
#else
    return 5;
#endif
}
