// The room-information answer reader fed arbitrary answers. It reads nothing beyond the
// bytes given (the sanitizers watch), accepts only answers whose counts fit them, leaves the
// lists alone otherwise, and always terminates the error text within its buffer.
#include "framework/scene/RoomListLayer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    // Exactly `size` bytes on the heap, so that any overread is caught.
    std::unique_ptr<char[]> bytes(new char[size ? size : 1]);
    if (size) std::memcpy(bytes.get(), data, size);
    RoomInfoLists lists;
    lists.vcRoom.resize(1);
    char text[16];
    std::memset(text, 'x', sizeof text - 1);
    text[sizeof text - 1] = '\0';  // the caller's default text; an answer without one keeps it
    const int code = RoomListLayer::ParseRoomInfo(bytes.get(), static_cast<int>(size), &lists, text, sizeof text);
    if (code == RoomListLayer::HTTP_INFO_OK) {
        if (lists.vcServer.empty() || lists.vcRoomType.empty() || lists.vcRoom.empty()) std::abort();
        const size_t needed = 16 + lists.vcServer.size() * 20 + lists.vcRoomType.size() * 40 + lists.vcRoom.size() * 24;
        if (needed > size) std::abort();
    } else {
        if (lists.vcRoom.size() != 1 || !lists.vcServer.empty()) std::abort();
        if (code != RoomListLayer::HTTP_INFO_MALFORMED && code != RoomListLayer::HTTP_INFO_SERVER_ERROR) std::abort();
        if (code == RoomListLayer::HTTP_INFO_SERVER_ERROR && !std::memchr(text, '\0', sizeof text)) std::abort();
    }
    return 0;
}
