// Special members of the nodes of paths, bounds, types and generic arguments.
#include "syntax/node_members.hpp"

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(PathArguments)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(TypeParamBound)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Type)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(GenericArgument)

}  // namespace zelto::syntax
