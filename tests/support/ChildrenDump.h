#pragma once
// A table view's scene dump reduced to its direct children of the named types, in child
// order, without the namespace `prefix` and the node geometry: "Type visible=1 <description>"
// per line. Table tests compare it as a picture of what the table shows.
#include "engine/DumpTree.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

inline std::string ChildrenDump(const engine::Node* view, const std::vector<std::string>& types, const std::string& prefix) {
    std::istringstream lines(engine::dumpTree(view));
    std::string line, out;
    while (std::getline(lines, line)) {
        if (line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
        std::string node = line.substr(2);
        if (node.compare(0, prefix.size(), prefix) == 0) node = node.substr(prefix.size());
        const std::string type = node.substr(0, node.find(' '));
        if (std::find(types.begin(), types.end(), type) == types.end()) continue;
        const std::size_t visible = node.find("visible=");
        const std::size_t described = node.find(' ', node.find("opacity="));
        out += type + " " + node.substr(visible, 9);
        if (described != std::string::npos) out += node.substr(described);
        out += "\n";
    }
    return out;
}
