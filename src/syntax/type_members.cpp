// Special members of the nodes of types.
#include "syntax/node_members.hpp"

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Type)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(TypeBareFn)

}  // namespace zelto::syntax
