// Special members of the nodes of paths, generic arguments and bounds.
#include "syntax/node_members.hpp"

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(PathArguments)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(GenericArgument)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(TypeParamBound)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Path)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(AngleBracketedArgs)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(ParenthesizedArgs)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(QSelf)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Macro)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(BoundLifetimes)

}  // namespace zelto::syntax
