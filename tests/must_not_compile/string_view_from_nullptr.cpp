// No view of a null pointer: it would take the length of nothing.
#include "containers/string_view.hpp"

using namespace zelto::syntax;

StringView none() {
#ifdef ZELTO_CONTROL
    return "";
#else
    return nullptr;
#endif
}
