// No string from a null pointer: it would take the length of nothing.
#include "containers/string.hpp"

using namespace zelto::syntax;

String none() {
#ifdef ZELTO_CONTROL
    return "";
#else
    return nullptr;
#endif
}
