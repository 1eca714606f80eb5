/*
 * Keeps the accounts, room codes, seats and replays of a running server in maps behind one mutex.
 * Every public member locks that mutex for its whole body and copies records in or out, so no
 * reference into a map escapes the lock. The mutex is not recursive: a member that called another
 * public member would deadlock. Room codes and seats are separate maps, and closing a code leaves
 * the seats that name it in place.
 */
#include "support/localserver/LocalLobby.h"

namespace {

const int kFirstRoomCode = 10000;
const int kLastRoomCode = 99999;
const int kCodeTries = 1000;
const int kTokenDigits = 16;
const int kOpenKeyDigits = 32;

// Equal texts, looked at whole whatever their contents (no early exit on the first difference).
bool SameSecret(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

LocalLobby::LocalLobby(unsigned seed, int startRoomCards) : m_Random(seed), m_iStartRoomCards(startRoomCards) {}

// Takes no lock itself: NewAccount calls it while holding the mutex, which also guards m_Secrets.
// Each draw yields up to eight hex digits, lowest four bits first, so a 16-digit token takes two
// draws and a 32-digit key four.
std::string LocalLobby::NewSecret(int digits) {
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    while (static_cast<int>(text.size()) < digits) {
        unsigned value = m_Secrets();
        for (int i = 0; i < 8 && static_cast<int>(text.size()) < digits; ++i, value >>= 4) text += kHex[value & 15];
    }
    return text;
}

LocalAccount LocalLobby::NewAccount(bool guest) {
    std::lock_guard<std::mutex> lock(m_mutex);
    LocalAccount account;
    account.iUserID = m_iNextUserID++;
    account.strToken = NewSecret(kTokenDigits);
    account.bGuest = guest;
    account.strNickName = std::string(guest ? "游客" : "玩家") + std::to_string(account.iUserID);
    // Ids count up from 100001, so this alternates between accounts: 100001 gets 1, 100002 gets 0.
    account.iSex = account.iUserID % 2;
    account.iMoney = 0;
    account.iRoomCards = m_iStartRoomCards;
    if (!guest) {
        account.strOpenID = "local" + std::to_string(account.iUserID);
        account.strOpenKey = NewSecret(kOpenKeyDigits);
    }
    m_mapAccount[account.iUserID] = account;
    return account;
}

bool LocalLobby::FindAccount(int userId, LocalAccount* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapAccount.find(userId);
    if (it == m_mapAccount.end()) return false;
    if (out) *out = it->second;
    return true;
}

bool LocalLobby::FindByOpenID(const std::string& openId, LocalAccount* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Guests are stored with an empty open id, so an empty search text would otherwise match the
    // first guest.
    if (openId.empty()) return false;
    for (const auto& entry : m_mapAccount) {
        if (entry.second.strOpenID == openId) {
            if (out) *out = entry.second;
            return true;
        }
    }
    return false;
}

bool LocalLobby::CheckToken(int userId, const std::string& token, LocalAccount* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapAccount.find(userId);
    // An unknown user and a wrong token give the same answer.
    if (it == m_mapAccount.end() || !SameSecret(it->second.strToken, token)) return false;
    if (out) *out = it->second;
    return true;
}

bool LocalLobby::ChargeRoomCards(int userId, int cards, int* balance) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapAccount.find(userId);
    // A negative amount is refused because subtracting it would add cards. Test and deduction
    // share one lock, so two charges cannot both spend the same cards; `balance` is written only
    // on success.
    if (it == m_mapAccount.end() || cards < 0 || it->second.iRoomCards < cards) return false;
    it->second.iRoomCards -= cards;
    if (balance) *balance = it->second.iRoomCards;
    return true;
}

int LocalLobby::NewRoomCode(int gameId, int serverId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uniform_int_distribution<int> codes(kFirstRoomCode, kLastRoomCode);
    for (int i = 0; i < kCodeTries; ++i) {
        int code = codes(m_Random);
        if (m_mapRoomCode.count(code)) continue;
        // The code is reserved under the same lock that found it free, so two callers cannot
        // receive the same one. The failure value 0 lies outside 10000 to 99999.
        m_mapRoomCode[code] = LocalSeatedRoom{gameId, serverId, code};
        return code;
    }
    return 0;  // ninety thousand rooms at once: none left
}

void LocalLobby::CloseRoomCode(int code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRoomCode.erase(code);
}

bool LocalLobby::FindRoomCode(int code, LocalSeatedRoom* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapRoomCode.find(code);
    if (it == m_mapRoomCode.end()) return false;
    if (out) *out = it->second;
    return true;
}

void LocalLobby::SetSeatedRoom(int userId, const LocalSeatedRoom& room) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (room.iRoomCode == 0) {
        m_mapSeated.erase(userId);
    } else {
        m_mapSeated[userId] = room;
    }
}

bool LocalLobby::FindSeatedRoom(int userId, LocalSeatedRoom* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapSeated.find(userId);
    if (it == m_mapSeated.end()) return false;
    if (out) *out = it->second;
    return true;
}

void LocalLobby::AddReplay(const LocalReplay& replay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A replay with a code already stored replaces the earlier one.
    m_mapReplay[replay.iReplayCode] = replay;
}

bool LocalLobby::FindReplay(int code, LocalReplay* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapReplay.find(code);
    if (it == m_mapReplay.end()) return false;
    if (out) *out = it->second;
    return true;
}
