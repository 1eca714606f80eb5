// The reader of the clubs' read-invite file fed arbitrary bytes. Every id it gives is above 0,
// there are never more ids than lines, and the ids it gives, written back as the file is
// written ("%d\n" each), read back as the same ids.
#include "lobby_social/clubs/MJLB_ClubLogic.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> ids;
    MJLB_ClubLogic::ReadInviteClubText(text, ids);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (ids.size() > lines) std::abort();
    std::string written;
    for (int id : ids) {
        if (id <= 0) std::abort();
        written += std::to_string(id) + "\n";
    }
    std::vector<int> again = {-1};
    MJLB_ClubLogic::ReadInviteClubText(written, again);
    if (again != ids) std::abort();
    return 0;
}
