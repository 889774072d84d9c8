// Special members of the nodes of expressions.
#include "syntax/node_members.hpp"

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Expr)

}  // namespace zelto::syntax
