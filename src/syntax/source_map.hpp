// Span handles for text that we lex ourselves (tests, tools): each handle
// maps to the line and column where its token starts.
#pragma once

#include <cstdint>

#include "containers/vector.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

struct LineColumn {
    std::uint32_t line = 0, column = 0;  // 1-based; the column counts characters
    friend bool operator==(LineColumn, LineColumn) = default;
};

class SourceMap {
public:
    // Handles count from 1; handle 0 stays the call site.
    Span add(LineColumn at);
    // {0, 0} for the call site or a handle this map did not make.
    LineColumn at(Span span) const;

private:
    Vector<LineColumn> positions_;
};

}  // namespace zelto::syntax
