/*
 * Fetches replays by code as blocking web requests, keeps them in one static map and hands them to
 * the player of their game. OpenReplay drives the whole path: GeReplayDataReq fills the cache
 * unless the code already has records, then the entry is looked up again and passed on.
 * IfReplayExit uses the same request helper but may leave an entry without records, so code that
 * needs records must test for them and not just for an entry. Answers go from the web client into
 * a string, and the readers of LobbyReplayAnswer.h take them apart.
 */
#include "lobby/replay/LobbyReplayData.h"

#include <vector>

#include "engine/Log.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "lobby/replay/LobbyReplayAnswer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "services/IReplayPlayer.h"
#include "services/IUpperWindowFactory.h"

std::map<int, std::unique_ptr<OneReplay>> LobbyReplayData::m_mapAllReplayData;

namespace {

const int kMinCodeDigits = 3;
const int kErrorTextSize = 1024;

}  // namespace

LobbyReplayData* LobbyReplayData::shareReplayData() {
    static LobbyReplayData data;
    return &data;
}

void LobbyReplayData::ClearAll() { m_mapAllReplayData.clear(); }

OneReplay* LobbyReplayData::GetReplayData(int replayCode) {
    auto it = m_mapAllReplayData.find(replayCode);
    return it == m_mapAllReplayData.end() ? nullptr : it->second.get();
}

void LobbyReplayData::NetErrorText(char* errorText, int errorTextSize) {
    char text[kErrorTextSize];
    GetConfValue(text, "http_error_txt_2", "base_txt.conf", "game coution info", "", sizeof text);
    CopyBounded(errorText, errorTextSize, text);
}

// The i32 code takes the last four bytes of the 148-byte request, right after the head, and must
// be in place before the record is signed and sent. `answer` is assigned only on success; an
// unsigned request returns -1 without reaching the web client.
int LobbyReplayData::SendCodeRequest(const char* name, int type, int replayCode, std::string* answer) {
    QuamWebRecord record(type, QUAM_REPLAY_REQ_SIZE);
    record.Body().WriteI32(QUAM_WEB_HEAD_SIZE, replayCode);
    if (!record.Sign()) {
        engine::log("%s: request not signed, not sent", name);
        return -1;
    }
    std::vector<char> buffer(QUAM_REPLAY_ANSWER_SIZE, 0);
    int length = 0;
    const int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(
        QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, buffer.data(), length, record.Data(), record.Length(),
        QUAM_REPLAY_ANSWER_SIZE);
    if (rt != 0) {
        engine::log("%s: web request failed [%d] code[%d]", name, rt, replayCode);
        return rt;
    }
    // The reported length is held to 0..10,240: a negative one would turn into a huge size_t, and
    // one above the buffer's size would read past it. The assign takes a length because the binary
    // answer may hold 0 bytes.
    if (length < 0) length = 0;
    if (length > QUAM_REPLAY_ANSWER_SIZE) length = QUAM_REPLAY_ANSWER_SIZE;
    answer->assign(buffer.data(), static_cast<std::size_t>(length));
    return 0;
}

// Each answer is tried first as a failure, then as data; one that neither reader accepts counts as
// malformed and gets the same text as a transport failure. The error text is emptied first, so a
// cache hit leaves it empty.
int LobbyReplayData::GeReplayDataReq(char* errorText, int errorTextSize, int replayCode) {
    CopyBounded(errorText, errorTextSize, "");
    const OneReplay* held = GetReplayData(replayCode);
    // An entry alone is not enough: IfReplayExit caches one without records, and that one must
    // still be fetched.
    if (held && !held->m_vcReplayMsg.empty()) return 0;

    std::string answer;
    if (SendCodeRequest("GeReplayDataReq", TXMSG_REPLAY_DATA, replayCode, &answer) != 0) {
        NetErrorText(errorText, errorTextSize);
        return 1;
    }
    const char* data = answer.data();
    const int length = static_cast<int>(answer.size());
    int code = 0;
    if (ReadReplayFailRes(data, length, &code, errorText, errorTextSize)) {
        engine::log("GeReplayDataReq:rt[%d] code[%d] text[%s]", code, replayCode, errorText ? errorText : "");
        // Zero means success to the callers, so a refusal must never return it: code 12 returns
        // 12, while 0 or -5 returns 1.
        return code > 0 ? code : 1;
    }
    // The answer is read into a local replay, so a malformed one leaves the cached entry
    // untouched. The code is set here because the answer does not carry it.
    OneReplay replay;
    replay.iReplayCode = replayCode;
    if (!ReadReplayDataRes(data, length, &replay)) {
        engine::log("GeReplayDataReq: malformed answer of %d bytes for code[%d]", length, replayCode);
        NetErrorText(errorText, errorTextSize);
        return 1;
    }
    // The map gives a null pointer for a new code. An entry that exists is overwritten in place,
    // so pointers GetReplayData gave out earlier stay valid.
    std::unique_ptr<OneReplay>& entry = m_mapAllReplayData[replayCode];
    if (!entry) entry.reset(new OneReplay());
    *entry = std::move(replay);
    engine::log("GeReplayDataReq code[%d] game[%d] records[%d]", replayCode, entry->iGameID,
                static_cast<int>(entry->m_vcReplayMsg.size()));
    return 0;
}

// A cached entry answers without a request, even one that has no records. Otherwise the existence
// reader goes first, and the failure reader only tells a server refusal (-1) from a malformed
// answer (1).
int LobbyReplayData::IfReplayExit(int replayCode) {
    if (GetReplayData(replayCode)) return 0;
    std::string answer;
    if (SendCodeRequest("IfReplayExit", TXMSG_REPLAY_EXISTS, replayCode, &answer) != 0) return 1;
    bool exists = false;
    if (!ReadReplayExistsRes(answer.data(), static_cast<int>(answer.size()), &exists)) {
        int code = 0;
        if (ReadReplayFailRes(answer.data(), static_cast<int>(answer.size()), &code, nullptr, 0)) {
            engine::log("IfReplayExit:rt[%d] code[%d]", code, replayCode);
            return -1;
        }
        engine::log("IfReplayExit: malformed answer of %d bytes for code[%d]", static_cast<int>(answer.size()),
                    replayCode);
        return 1;
    }
    if (!exists) return -1;
    std::unique_ptr<OneReplay>& entry = m_mapAllReplayData[replayCode];
    if (!entry) {
        entry.reset(new OneReplay());
        entry->iReplayCode = replayCode;
    }
    return 0;
}

// For example, `bits` 5 (binary 0101) gives a = 1, b = 0, c = 1, d = 0; higher bits are ignored.
void LobbyReplayData::GetSpecialState(unsigned bits, char& a, char& b, char& c, char& d) {
    a = static_cast<char>(bits & 1u);
    b = static_cast<char>((bits >> 1) & 1u);
    c = static_cast<char>((bits >> 2) & 1u);
    d = static_cast<char>((bits >> 3) & 1u);
}

bool LobbyReplayData::ParseReplayCode(const std::string& text, int* code) {
    if (static_cast<int>(text.size()) < kMinCodeDigits) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps `value` small enough that the next step cannot overflow a
        // long long, however long the text is. "2147483647" passes, "2147483648" fails at its last
        // digit, and "007" gives 7.
        if (value > 2147483647LL) return false;
    }
    if (code) *code = static_cast<int>(value);
    return true;
}

LobbyReplayData::OpenResult LobbyReplayData::OpenReplay(int replayCode, ZorvGameLayer* boxLayer) {
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    char text[kErrorTextSize];
    if (GeReplayDataReq(text, sizeof text, replayCode) != 0) {
        box->ShowMessage(text, MSG_BOX_CONFIRM, boxLayer);
        return REPLAY_OPEN_FAILED;
    }
    OneReplay* replay = GetReplayData(replayCode);
    // A fetch can succeed with an empty record list, so a zero result above does not prove there
    // is something to play.
    if (!replay || replay->m_vcReplayMsg.empty()) {
        engine::log("LobbyReplayData::OpenReplay code[%d]: no records", replayCode);
        box->ShowMessage(QuamLobbyText::GetText(TEXT_REPLAY_MISSING), MSG_BOX_CONFIRM, boxLayer);
        return REPLAY_OPEN_FAILED;
    }
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    // A missing factory, player or layer all end as a null `layer`, so one check covers the three
    // cases.
    IReplayPlayer* player = factory ? factory->ShareReplayView(replay->iGameID) : nullptr;
    ZorvGameLayer* layer = player ? player->GetReplayLayer() : nullptr;
    if (!layer) {
        engine::log("LobbyReplayData::OpenReplay code[%d]: no player for game[%d]", replayCode, replay->iGameID);
        box->ShowMessage(QuamLobbyText::GetText(TEXT_NO_PLAYER), MSG_BOX_CONFIRM, boxLayer);
        return REPLAY_OPEN_FAILED;
    }
    // The waiting box goes before the player enters: a player may show a box of its own then.
    box->CloseDialog(0);
    // This return comes before InitReplayData, so a replay on the stage keeps its data.
    if (layer->isRunning()) return REPLAY_OPEN_RUNNING;
    layer->autorelease();  // the room list owns the player while it is shown
    // The player gets the cached object itself, not a copy, and gets it before addChild puts its
    // layer on the room list.
    player->InitReplayData(replay);
    RoomListLayer::shareRoomListLayer(nullptr)->addChild(layer, kPlayerZOrder);
    engine::log("LobbyReplayData::OpenReplay code[%d] game[%d] opened", replayCode, replay->iGameID);
    return REPLAY_OPENED;
}
