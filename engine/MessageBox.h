#pragma once
// The platform message box. Headless: the box is logged ("messageBox: title[..] text[..]")
// and kept in a short record of the latest boxes for tests. Engine thread only.
#include <string>
#include <vector>

namespace engine {

struct MessageBoxRecord {
    std::string title;
    std::string text;
};

// Shows (logs and records) a box. Null texts count as empty.
void messageBox(const char* text, const char* title);

// The latest boxes, oldest first (at most the last 32).
std::vector<MessageBoxRecord> recentMessageBoxes();
void clearMessageBoxes();

}  // namespace engine
