// The room list's readers of outside input fed arbitrary bytes. Input: one byte choosing the
// reader, then its input. 0: a text a lobby web page returns; it is read by prefix, a copied
// text is exactly what follows its prefix, and numbers only come from the digits present.
// 1: a room-information answer; its rooms are merged to one entry per room type (a merged
// span is below 24 hours unless the room is open all day) and every room type's rule words
// decode into base-100 digits (0..99) with the game id in front.
#include "lobby/rooms/QuamRoomListLayer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void CheckWebText(const std::string& text) {
    const QuamWebReturnParam read = QuamRoomListLayer::ReadWebReturnParam(text.c_str());
    const char* c = text.c_str();
    if (c[0] == '\0') {
        if (read.eKind != QuamWebReturnParam::NONE) std::abort();
        return;
    }
    if (std::strncmp(c, "copy_text_", 10) == 0) {
        if (read.eKind != QuamWebReturnParam::COPY_TEXT || read.strText != std::string(c + 10)) std::abort();
    }
    if (std::strncmp(c, "wx_share", 8) != 0 && read.eKind >= QuamWebReturnParam::GAME_SHARE &&
        read.eKind <= QuamWebReturnParam::INVITE_SHARE) {
        std::abort();
    }
    // A number read must have its digits in the text.
    if (read.eKind == QuamWebReturnParam::ROOM_CARDS && read.iValue[0] != 0 &&
        text.find(std::to_string(read.iValue[0] < 0 ? -static_cast<long long>(read.iValue[0]) : read.iValue[0])) ==
            std::string::npos) {
        std::abort();
    }
}

void CheckRoomInfo(const char* data, int length) {
    RoomInfoLists lists;
    char error[64];
    if (RoomListLayer::ParseRoomInfo(data, length, &lists, error, sizeof error) != RoomListLayer::HTTP_INFO_OK) return;
    std::vector<RoomItemInfo> items;
    for (HttpRoomInfo& room : lists.vcRoom) {
        RoomItemInfo item{};
        for (HttpRoomTypeInfo& type : lists.vcRoomType) {
            if (type.iRoomTypeID == room.iRoomTypeID) item.pRoomTypeInfo = &type;
        }
        if (!item.pRoomTypeInfo) continue;
        item.pServerInfo = &lists.vcServer.front();
        item.pRoomInfo = &room;
        item.iGameID = room.iRoomTypeID / 10000;
        items.push_back(item);
    }
    std::vector<QuamMergedRoom> merged = QuamRoomListLayer::MergeRoomItems(items);
    std::vector<RoomItemInfo> mergedItems;
    for (QuamMergedRoom& m : merged) {
        int rooms = 0;
        for (const RoomItemInfo& item : items) {
            rooms += item.pRoomTypeInfo->iRoomTypeID == m.stType.iRoomTypeID &&
                     item.pRoomTypeInfo->iRoomKind == m.stType.iRoomKind;
        }
        if (rooms < 1) std::abort();
        if (rooms > 1 && m.stRoom.iOpenSpan >= 24 && (m.stRoom.iOpenHour != 0 || m.stRoom.iOpenSpan != 24)) std::abort();
        mergedItems.push_back({m.stType.iRoomTypeID / 10000, 0, &m.stRoom, &m.stType, &m.stServer});
    }
    for (const auto& [gameId, def] : QuamRoomListLayer::AnalysisCreateRoomData(mergedItems, true)) {
        if (def.iValue[0] != gameId) std::abort();
        for (int i = 1; i < 31; ++i) {
            if (def.iValue[i] < 0 || def.iValue[i] > 99) std::abort();
            if (i >= 16 && i <= 25 && def.iValue[i] != 0) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    if (data[0] % 2 == 0) {
        CheckWebText(std::string(body, static_cast<size_t>(length)).c_str());
    } else {
        CheckRoomInfo(body, length);
    }
    return 0;
}
