#include "internals/message.hpp"

namespace zelto::internals {

syntax::String fill_message(std::string_view pattern, std::initializer_list<std::string_view> args) {
    syntax::String out;
    auto arg = args.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        std::size_t hole = pattern.find("{}", pos);
        if (hole == std::string_view::npos || arg == args.end()) break;
        out += pattern.substr(pos, hole - pos);
        out += *arg++;
        pos = hole + 2;
    }
    out += pattern.substr(pos);
    return out;
}

}  // namespace zelto::internals
