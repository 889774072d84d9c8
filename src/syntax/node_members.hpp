// Defines the special members that ZELTO_SYNTAX_NODE_MEMBERS declares. They
// live in one file per group of nodes (path_members.cpp, type_members.cpp,
// expr_members.cpp, item_members.cpp), which compile in parallel.
#pragma once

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
