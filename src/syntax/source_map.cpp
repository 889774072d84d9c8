/*
 * Stores positions in a growing vector and hands out index plus one, so handle 0 matches no entry.
 */
#include "syntax/source_map.hpp"

namespace zelto::syntax {

Span SourceMap::add(LineColumn at) {
    positions_.push_back(at);
    return Span{static_cast<std::uint32_t>(positions_.size())};
}

LineColumn SourceMap::at(Span span) const {
    if (span.id == 0 || span.id > positions_.size()) return {};
    return positions_[span.id - 1];
}

}  // namespace zelto::syntax
