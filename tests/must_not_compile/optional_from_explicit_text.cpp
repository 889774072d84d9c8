// A view makes a String only explicitly, so it makes no optional String
// implicitly either.
#include "syntax/optional.hpp"
#include "syntax/string.hpp"

using namespace zelto::syntax;

Optional<String> owned(StringView text) {
#ifdef ZELTO_CONTROL
    return String(text);
#else
    return text;
#endif
}
