// Filling in the placeholders of a message text, so that every message is
// written out whole in one place.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelto::internals {

// Replaces each "{}" of `pattern`, in order, with the next argument.
std::string fill_message(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace zelto::internals
