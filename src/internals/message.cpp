/*
 * Copies the pattern piece by piece, putting one argument in each hole; inserted text is not
 * scanned again, so a "{}" inside an argument survives.
 */
#include "internals/message.hpp"

namespace zelto::internals {

syntax::String fill_message(syntax::StringView pattern, std::initializer_list<syntax::StringView> args) {
    syntax::String out;
    auto arg = args.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        std::size_t hole = pattern.find("{}", pos);
        // With too few arguments the remaining holes stay as written.
        if (hole == syntax::StringView::npos || arg == args.end()) break;
        out += pattern.substr(pos, hole - pos);
        out += *arg++;
        pos = hole + 2;
    }
    out += pattern.substr(pos);
    return out;
}

}  // namespace zelto::internals
