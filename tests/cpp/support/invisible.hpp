// Source text with invisible groups marked «...», the way macro expansion
// hands a fragment (`$t:ty`, `$l:lifetime`, ...) to a derive.
#pragma once

#include <string_view>

#include "syntax/source_map.hpp"
#include "syntax/token.hpp"

namespace zelto::test {

// Each marked run of tokens becomes one group without delimiters, whose
// open and close are the spans of its first and last token. The markers
// count as one column each, so locations match the marked text. Fails the
// current test when the text does not lex or the marks cross delimiters.
syntax::TokenStream lex_marked(syntax::StringView text, syntax::SourceMap& map);

}  // namespace zelto::test
