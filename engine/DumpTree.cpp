/*
 * Walks the tree depth first and appends each node's line to one string passed down by reference,
 * so a parent's line comes before those of its children. Depth is used for indentation only. The
 * class name comes from run-time type information, and floats go through one formatter.
 */
#include "engine/DumpTree.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "engine/Node.h"

namespace engine {
namespace {

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, after the copy
    // into name. If it fails, the mangled name is printed instead, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// At most three decimals, no trailing zeros, no "-0".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the zero stripping, so zeros of the integer part survive: 10 goes "10.000",
    // "10.", "10", while 1.5 ends at "1.5". A tiny negative such as -0.0001 goes "-0.000", "-0.",
    // "-0" and needs the next step.
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string pair(float a, float b) { return "(" + number(a) + "," + number(b) + ")"; }

void dumpNode(const Node& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += className(node);
    out += " tag=" + std::to_string(node.getTag());
    out += " z=" + std::to_string(node.getZOrder());
    out += " pos=" + pair(node.getPositionX(), node.getPositionY());
    out += " anchor=" + pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    out += " size=" + pair(node.getContentSize().width, node.getContentSize().height);
    out += " scale=";
    out += node.getScaleX() == node.getScaleY() ? number(node.getScaleX()) : pair(node.getScaleX(), node.getScaleY());
    out += node.isVisible() ? " visible=1" : " visible=0";
    out += " opacity=" + std::to_string(node.getOpacity());
    std::string extra = node.describe();
    if (!extra.empty()) out += " " + extra;
    out += '\n';
    for (const Node* child : node.getChildren()) dumpNode(*child, depth + 1, out);
}

}  // namespace

std::string dumpTree(const Node* node) {
    std::string out;
    if (node) dumpNode(*node, 0, out);
    return out;
}

}  // namespace engine
