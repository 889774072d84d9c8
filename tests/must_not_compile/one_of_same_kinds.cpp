// Each kind of a OneOf once: a second int could never be held.
#include "containers/one_of.hpp"

using namespace zelto::syntax;

#ifdef ZELTO_CONTROL
OneOf<int, long> number;
#else
OneOf<int, int> number;
#endif
