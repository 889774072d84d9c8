// A count makes a Vector only explicitly, so it makes no optional Vector
// implicitly either.
#include "syntax/optional.hpp"
#include "syntax/vector.hpp"

using namespace zelto::syntax;

Optional<Vector<int>> five() {
#ifdef ZELTO_CONTROL
    return Vector<int>(5);
#else
    return 5;
#endif
}
