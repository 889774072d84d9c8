// A slice of a temporary Vector dangles once the statement ends.
#include "containers/slice.hpp"

using namespace zelto::syntax;

int first_of_numbers() {
#ifdef ZELTO_CONTROL
    Vector<int> numbers = {1, 2, 3};
    Slice<int> view = numbers;
#else
    Slice<int> view = Vector<int>{1, 2, 3};
#endif
    return view[0];
}
