#include "internals/attr_slots.hpp"

namespace zelto::internals {

std::string duplicate_attribute_message(std::string_view keyword) {
    std::string m = "duplicate zelto attribute `";
    m += keyword;
    m += '`';
    return m;
}

}  // namespace zelto::internals
