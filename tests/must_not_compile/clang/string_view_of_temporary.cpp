// A view of a temporary String dangles once the statement ends.
#include "containers/string.hpp"

using namespace zelto::syntax;

char first_of_long_text() {
#ifdef ZELTO_CONTROL
    String text(40, 'x');
    StringView view = text;
#else
    StringView view = String(40, 'x');
#endif
    return view[0];
}
