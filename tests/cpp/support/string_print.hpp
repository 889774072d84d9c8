// Lets gtest print the core's strings in its messages. Every test file
// includes it, so that all of them print a String the same way.
#pragma once

#include <ostream>
#include <string_view>

#include "containers/string.hpp"
#include "containers/string_view.hpp"

namespace zelto::syntax {

inline std::ostream& operator<<(std::ostream& out, StringView text) {
    return out << std::string_view(text.data(), text.size());
}
inline std::ostream& operator<<(std::ostream& out, const String& text) { return out << StringView(text); }

}  // namespace zelto::syntax
