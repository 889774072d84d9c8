// Filling in the placeholders of a message text, so that every message is
// written out whole in one place.
#pragma once

#include <initializer_list>

#include "containers/string.hpp"
#include "containers/string_view.hpp"

namespace zelto::internals {

// Replaces each "{}" of `pattern`, in order, with the next argument.
syntax::String fill_message(syntax::StringView pattern, std::initializer_list<syntax::StringView> args);

}  // namespace zelto::internals
