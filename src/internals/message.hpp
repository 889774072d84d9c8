// Filling in the placeholders of a message text, so that every message is
// written out whole in one place.
#pragma once

#include <initializer_list>
#include <string_view>

#include "syntax/string.hpp"

namespace zelto::internals {

// Replaces each "{}" of `pattern`, in order, with the next argument.
syntax::String fill_message(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace zelto::internals
