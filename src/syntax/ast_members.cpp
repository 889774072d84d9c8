// The one definition of the nodes' special members (see
// ZELTO_SYNTAX_NODE_MEMBERS).
#include "syntax/ast.hpp"

// Copy assignment copies, then moves in: the variant's own copy assignment
// would instantiate that of every alternative, for no use.
#define ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Node)                                 \
    Node::Node() = default;                                                    \
    Node::Node(const Node&) = default;                                         \
    Node::Node(Node&&) noexcept = default;                                     \
    Node& Node::operator=(const Node& other) { return *this = Node(other); }   \
    Node& Node::operator=(Node&&) noexcept = default;                          \
    Node::~Node() = default;

namespace zelto::syntax {

ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(PathArguments)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(TypeParamBound)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Type)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Expr)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(GenericArgument)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Meta)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(GenericParam)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(WherePredicate)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Visibility)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Fields)
ZELTO_DEFINE_SYNTAX_NODE_MEMBERS(Data)

}  // namespace zelto::syntax

#undef ZELTO_DEFINE_SYNTAX_NODE_MEMBERS
