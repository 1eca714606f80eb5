/*
 * Logs each box and appends it to one function-local static deque, which the other two functions
 * copy out or clear.
 */
#include "engine/MessageBox.h"

#include "engine/Log.h"

#include <deque>

namespace engine {
namespace {
const std::size_t kKept = 32;

std::deque<MessageBoxRecord>& records() {
    static std::deque<MessageBoxRecord> r;
    return r;
}
}  // namespace

void messageBox(const char* text, const char* title) {
    MessageBoxRecord box{title ? title : "", text ? text : ""};
    log("messageBox: title[%s] text[%s]", box.title.c_str(), box.text.c_str());
    // Moved from only after the log call has read it; a 33rd record then pushes out the oldest.
    records().push_back(std::move(box));
    if (records().size() > kKept) records().pop_front();
}

std::vector<MessageBoxRecord> recentMessageBoxes() { return {records().begin(), records().end()}; }

void clearMessageBoxes() { records().clear(); }

}  // namespace engine
