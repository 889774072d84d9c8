/*
 * Builds the message with which `AttrSlot` and `ListSlot` report a repeated keyword.
 */
#include "internals/attr_slots.hpp"

#include "internals/message.hpp"

namespace zelto::internals {

syntax::String duplicate_attribute_message(syntax::StringView keyword) {
    return fill_message("duplicate zelto attribute `{}`", {keyword});
}

}  // namespace zelto::internals
