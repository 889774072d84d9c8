// A view makes a String only explicitly, so it makes no optional String
// implicitly either.
#include "containers/optional.hpp"
#include "containers/string.hpp"

using namespace zelto::syntax;

Optional<String> owned(StringView text) {
#ifdef ZELTO_CONTROL
    return String(text);
#else
    return text;
#endif
}
