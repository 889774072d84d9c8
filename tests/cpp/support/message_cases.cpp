#include "support/message_cases.hpp"

namespace zelto::test {

void expect_messages(Derive kind, const zelto::syntax::Vector<MessageCase>& cases) {
    for (const MessageCase& c : cases) EXPECT_EQ(messages_of(kind, c.source), c.expected) << c.source;
}

zelto::syntax::Vector<syntax::String> name_texts(const zelto::syntax::SortedSet<internals::SpannedName>& names) {
    zelto::syntax::Vector<syntax::String> out;
    for (const internals::SpannedName& name : names) out.push_back(name.text);
    return out;
}

}  // namespace zelto::test
