// value_or converts its fallback implicitly, so not a view to a String.
#include "containers/optional.hpp"
#include "containers/string.hpp"

using namespace zelto::syntax;

String or_fallback(const Optional<String>& name, StringView fallback) {
#ifdef ZELTO_CONTROL
    return name.value_or(String(fallback));
#else
    return name.value_or(fallback);
#endif
}
