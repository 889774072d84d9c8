// Tables of derive inputs with the messages (text and location) each gives,
// and small printers for what attribute records hold.
#pragma once

#include "containers/sorted_set.hpp"
#include "containers/vector.hpp"
#include "internals/name.hpp"
#include "support/expand.hpp"
#include "syntax/ast.hpp"

namespace zelto::test {

struct MessageCase {
    const char* source;
    zelto::syntax::Vector<Message> expected;
};

void expect_messages(Derive kind, const zelto::syntax::Vector<MessageCase>& cases);

// A node's tokens as text without spaces; "<none>" for null.
template <class Node>
syntax::String compact_text(const Node* node) {
    if (!node) return "<none>";
    syntax::String text;
    for (char c : syntax::tokens_of(*node).to_string())
        if (c != ' ') text.push_back(c);
    return text;
}

zelto::syntax::Vector<syntax::String> name_texts(const zelto::syntax::SortedSet<zelto::internals::SpannedName>& names);

}  // namespace zelto::test
