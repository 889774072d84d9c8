// Special members of the nodes of attributes, generics and the definition.
#include "syntax/node_members.hpp"

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Meta)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(GenericParam)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(WherePredicate)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Visibility)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Fields)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Data)

}  // namespace zelto::syntax
