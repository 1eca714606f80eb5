/*
 * Reads the answers of the replay requests: the replay itself, a refusal with its code and text,
 * and whether a replay exists. The replay reader and the refusal reader complement each other, one
 * taking only a result of 0 and the other only a non-zero one. Outputs are written only once the
 * fixed fields have been read.
 */
#include "lobby/replay/LobbyReplayAnswer.h"

#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "framework/net/ByteReader.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/replay/OneReplay.h"

namespace {

const int kSeats = 4;
const int kNickNameSize = 32;
const int kOffTableID = 4;
const int kOffGameID = 8;
const int kOffStartTime = 12;
const int kOffUserID = 16;
const int kOffScore = 32;
const int kOffNickName = 48;
const int kOffFailCode = 4;
const int kOffFailText = 8;
const int kOffExists = 4;

// The text from `offset` up to its first 0 byte or the end of the received bytes.
std::string TextAt(const char* data, int length, int offset) {
    // Covers an answer that ends at or before the offset, so the subtraction below stays positive.
    if (!data || offset >= length) return std::string();
    const char* start = data + offset;
    const std::size_t room = static_cast<std::size_t>(length - offset);
    return std::string(start, strnlen(start, room));
}

}  // namespace

bool ReadReplayDataRes(const char* data, int length, OneReplay* out) {
    if (!out) return false;
    ByteReader reader(data, length);
    if (reader.ReadI32(0) != 0 || !reader.Ok()) return false;
    if (length < QUAM_REPLAY_HEAD_SIZE) {
        engine::log("ReadReplayDataRes: answer of %d bytes is shorter than its header", length);
        return false;
    }
    OneReplay replay;
    // The answer does not supply the code, so the caller sets it in `out` beforehand and it is
    // carried over. Working on a local object leaves `out` unchanged on each false return.
    replay.iReplayCode = out->iReplayCode;
    replay.iTableID = reader.ReadI32(kOffTableID);
    replay.iGameID = reader.ReadI32(kOffGameID);
    replay.iStartTime = reader.ReadI32(kOffStartTime);
    for (int i = 0; i < kSeats; ++i) {
        replay.iUserID[i] = reader.ReadI32(kOffUserID + 4 * i);
        replay.iScore[i] = reader.ReadI32(kOffScore + 4 * i);
        reader.ReadText(kOffNickName + kNickNameSize * i, kNickNameSize, replay.szNickName[i], kNickNameSize);
    }
    if (!reader.Ok()) return false;

    std::vector<std::string> pieces;
    CutString(pieces, TextAt(data, length, QUAM_REPLAY_HEAD_SIZE), ",");
    for (const std::string& piece : pieces) {
        // Skips the empty pieces that doubled or trailing commas can give; bytes[0] below relies
        // on this.
        if (piece.empty()) continue;
        const int textLength = static_cast<int>(piece.size());
        std::string bytes(static_cast<std::size_t>(textLength / 2), '\0');
        int decoded = 0;
        // Odd lengths are refused before decoding, as two digits make one byte: "0a1b" becomes 2
        // bytes, "abc" is dropped. A bad piece costs only itself, and the replay is still
        // accepted.
        if (textLength % 2 != 0 ||
            !HexStringToCharArray(piece.c_str(), &bytes[0], &decoded, textLength, static_cast<int>(bytes.size()))) {
            engine::log("ReadReplayDataRes: record text of %d characters is not hexadecimal, dropped", textLength);
            continue;
        }
        engine::log("msg=%x len=%d", static_cast<unsigned char>(bytes[0]), textLength);
        replay.m_vcReplayMsg.push_back(std::move(bytes));
        // This is the number of hexadecimal digits, twice the size of the bytes stored at the same
        // index. Both vectors grow together, so their indexes match.
        replay.m_vcMsgLen.push_back(textLength);
    }
    *out = std::move(replay);
    return true;
}

bool ReadReplayFailRes(const char* data, int length, int* code, char* text, int textSize) {
    ByteReader reader(data, length);
    const int rt = reader.ReadI32(0);
    const int failCode = reader.ReadI32(kOffFailCode);
    if (!reader.Ok() || rt == 0) return false;
    if (code) *code = failCode;
    // textSize must be positive before the cast below, since 0 - 1 would wrap to a huge size. The
    // 1 leaves room for the terminator.
    if (text && textSize > 0) {
        const std::string message = TextAt(data, length, kOffFailText);
        CopyBounded(text, textSize, message.data(),
                    ZorvUtf8FitLength(message.c_str(), static_cast<std::size_t>(textSize) - 1));
    }
    return true;
}

bool ReadReplayExistsRes(const char* data, int length, bool* exists) {
    ByteReader reader(data, length);
    const int rt = reader.ReadI32(0);
    const int value = reader.ReadI32(kOffExists);
    if (!reader.Ok() || rt != 0) return false;
    // Only 1 counts as existing. The return value says whether the answer could be read, not
    // whether the replay exists.
    if (exists) *exists = value == 1;
    return true;
}
