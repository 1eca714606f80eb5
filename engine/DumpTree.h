#pragma once
// A text picture of a subtree, for tests and the host's --dump: one line per node, children
// indented by two spaces per level, in child order:
//   Layer tag=3 z=0 pos=(0,0) anchor=(0.5,0.5) size=(1280,720) scale=1 visible=1 opacity=255
// followed by the node's describe() text when it has one (a label's text, a sprite's frame
// name). Class names are demangled, without the "engine::" prefix; numbers are printed with
// at most three decimals and no trailing zeros; a scale that differs per axis prints as
// scale=(x,y). The output holds no pointers, so it is identical from run to run.
#include <string>

namespace engine {

class Node;

// Empty for a null node. Lines end with '\n'.
std::string dumpTree(const Node* node);

}  // namespace engine
