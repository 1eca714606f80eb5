/*
 * Decodes the lobby's binary web answers into structs and lists by fixed byte offsets, and joins
 * user ids into the texts of the head-picture requests. Each reader puts a ByteReader of its own
 * over the received bytes, copies the fields and returns false once a read has failed, so one
 * check of Ok() covers the reads before it. Apart from ReadWebAnswerHead and ReadUserHeadUrlsRes,
 * the readers ignore the result at offset 0, so the caller has to have checked it first. Answers
 * with counted records go through ReadRecordList, which validates the count before taking a
 * record.
 */
#include "lobby/logic/QuamWebMsg.h"

#include <cstdint>
#include <cstring>

#include "engine/Log.h"
#include "framework/net/ByteReader.h"

namespace {

// Reads a text field into a char array member, bounded by both sizes.
template <int N>
void ReadTextField(ByteReader& r, int offset, int fieldSize, char (&out)[N]) {
    // `fieldSize` is the width in the answer and N the size of the member; N is deduced from the
    // array, so resizing a member needs no change at the calls.
    r.ReadText(offset, fieldSize, out, N);
}

// The list at `countOffset`: an i32 count followed by that many records of `recordSize`
// bytes, each read by `read`. The count must be non-negative and its records must lie
// inside the received bytes. `*end` receives the offset after the last record.
template <class T, class ReadOne>
bool ReadRecordList(ByteReader& r, int countOffset, int recordSize, ReadOne read, std::vector<T>* out, int* end) {
    out->clear();
    int count = r.ReadI32(countOffset);
    int first = countOffset + 4;
    // The product is formed in 64 bits, since a hostile or damaged count such as 50000000 with
    // 90-byte records exceeds an int. With the count at 8 and 3 records of 90 bytes, first is 12
    // and the answer must reach 282 bytes. Checking before reserve() also keeps a false count from
    // asking for a huge allocation.
    if (!r.Ok() || count < 0 ||
        static_cast<int64_t>(count) * recordSize > static_cast<int64_t>(r.Length()) - first) {
        r.Fail();
        return false;
    }
    out->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        T item{};
        // The offset cannot overflow an int here, because the check above bounded all records by
        // the received length.
        read(r, first + i * recordSize, &item);
        out->push_back(item);
    }
    // Where the next list's count stands when an answer holds two lists: a count of 2 at offset 4
    // with 16-byte records gives 8 + 32 = 40.
    if (end) *end = first + count * recordSize;
    return r.Ok();
}

// Raw records kept as they arrived.
template <class T>
void ReadRawRecord(ByteReader& r, int offset, T* out) {
    // Copies as many bytes as cData holds, whatever record size the list steps by, so cData and
    // the recordSize given to ReadRecordList have to be kept in step.
    r.ReadBytes(offset, out->cData, static_cast<int>(sizeof out->cData));
}

// The fields fill 4 + 32 + 200 = 236 bytes, the record size ReadLeagueListRes passes; a new field
// means changing both.
void ReadLeagueInfo(ByteReader& r, int o, LeagueInfo* out) {
    out->iClubID = r.ReadI32(o);
    ReadTextField(r, o + 4, 32, out->szClubName);
    ReadTextField(r, o + 36, 200, out->szClubImgUrl);
}

void ReadClubRoomInfo(ByteReader& r, int o, ClubRoomInfo* out) {
    out->iRoomCode = r.ReadI32(o);
    out->iGameNum = r.ReadI32(o + 4);
    ReadTextField(r, o + 8, 64, out->szUserIDs);
    ReadTextField(r, o + 72, 128, out->szNickNames);
    out->iRuleValue = r.ReadI32(o + 200);
    ReadTextField(r, o + 204, 20, out->szText);
    // The last field ends at 228, the stride used by ReadLeagueRoomListRes.
    out->iGameID = r.ReadI32(o + 224);
}

void ReadClubApplyRecord(ByteReader& r, int o, TXUserClubApplyInfo* out) {
    out->iClubID = r.ReadI32(o);
    ReadTextField(r, o + 4, 32, out->szClubName);
    ReadTextField(r, o + 36, 200, out->szDescription);
    ReadTextField(r, o + 236, 200, out->szClubImgUrl);
    // The picture address ends at 436, and the four bytes up to 440 are skipped. The time text
    // then ends at 460, the record size.
    ReadTextField(r, o + 440, 20, out->szTimeText);
}

void ReadClubInviteRecord(ByteReader& r, int o, TXUserClubInviteInfo* out) {
    out->iClubID = r.ReadI32(o);
    ReadTextField(r, o + 4, 32, out->szClubName);
    ReadTextField(r, o + 36, 32, out->szInviterName);
    ReadTextField(r, o + 68, 200, out->szClubImgUrl);
    // As in the application record, four bytes are skipped after the picture address, here 268 to
    // 271; the record ends at 292.
    ReadTextField(r, o + 272, 20, out->szTimeText);
}

void ReadNotice(ByteReader& r, int o, RoomTopBullInfo* out) { ReadTextField(r, o, 90, out->szText); }

void ReadProxy(ByteReader& r, int o, ProxyInfo* out) {
    ReadTextField(r, o, 24, out->szAddress);
    out->iPort = r.ReadI32(o + 24);
}

}  // namespace

bool ReadWebAnswerHead(const char* data, int length, WebAnswerHead* out) {
    ByteReader r(data, length);
    // Zeroed so that iCode and szText are 0 and empty on success, where they are not read.
    std::memset(out, 0, sizeof *out);
    out->iRt = r.ReadI32(0);
    // A success needs only its first 4 bytes, a failure 8. Ok() is tested as well, so a result
    // that could not be read is not taken for a failure with a code.
    if (r.Ok() && out->iRt != 0) {
        out->iCode = r.ReadI32(4);
        // The text may be missing altogether; it is read as far as it arrived.
        if (r.Has(8, 1)) ReadTextField(r, 8, length - 8, out->szText);
    }
    return r.Ok();
}

// The open key ends at 220, so a shorter answer is refused.
bool ReadUserLoginRes(const char* data, int length, UserLoginRes* out) {
    ByteReader r(data, length);
    out->iUserID = r.ReadI32(4);
    ReadTextField(r, 8, 32, out->szUserToken);
    ReadTextField(r, 40, 52, out->szOpenID);
    ReadTextField(r, 92, 128, out->szOpenKey);
    return r.Ok();
}

// Offsets of the second login answer:
//   4 nick name (31 bytes used) | 36 sex (-1 stored as 0) | 40 money | 44 room cards
//   56 server time | 60 game id | 64 server id | 68 centre id | 72 purchases
//   80 login value 20 | 84 login value 21 | 88 invite data (31 bytes used)
//   120 share and invite type bits | 124 user flags (u32) | 132 login value 33
//   140 head-picture address (200) | 340 referral room cards | 344 red-packet value
//   348 month-card state | 352 month-card value | 356 month-card room cards of today
bool ReadUserInfoRes(const char* data, int length, QuamUserInfo* user, int* monthCardToday) {
    ByteReader r(data, length);
    r.ReadText(4, 31, user->szNickName, sizeof user->szNickName);
    // Only -1 is mapped to 0; other values are stored as they came.
    int sex = r.ReadI32(36);
    user->iSex = sex == -1 ? 0 : sex;
    user->iMoney = r.ReadI32(40);
    user->iRoomCardNum = r.ReadI32(44);
    user->iServerTime = r.ReadI32(56);
    user->iGameID = r.ReadI32(60);
    user->iServerID = r.ReadI32(64);
    user->iCenterID = r.ReadI32(68);
    user->iTotalInfullNum = r.ReadI32(72);
    user->iLoginValue20 = r.ReadI32(80);
    user->iLoginValue21 = r.ReadI32(84);
    r.ReadText(88, 31, user->szInviteInfo, sizeof user->szInviteInfo);
    user->iShareTypeBits = r.ReadI32(120);
    user->iUserFlags = r.ReadI32(124);
    user->iLoginValue33 = r.ReadI32(132);
    ReadTextField(r, 140, 200, user->szHeadImgUrl);
    user->iSpreadRoomCards = r.ReadI32(340);
    // Held in a local, as it is split into digits only once the whole answer is known to be
    // complete.
    int redBag = r.ReadI32(344);
    user->iMonthCardState = r.ReadI32(348);
    user->iMonthCardValue = r.ReadI32(352);
    *monthCardToday = r.ReadI32(356);
    // The fields above are already written to `user` at this point, so a false return leaves a
    // mixture of new and old values; the caller's scratch copy is what protects the stored record.
    if (!r.Ok()) return false;

    user->bShareRewardOpen = (user->iUserFlags >> 1) & 1;
    user->bFlag2 = (user->iUserFlags >> 2) & 1;
    user->bFlag3 = (user->iUserFlags >> 3) & 1;
    for (int i = 0; i < 4; ++i) {
        // Takes the decimal digits from the lowest up: 1203 gives the flags 3, 0, 2, 1. Digits
        // beyond the fourth are ignored.
        user->iRedBagFlag[i] = redBag % 10;
        redBag /= 10;
    }
    // The low four bits are the invite type: share bits of 0x23 give type 3. iShareTypeBits itself
    // keeps the full value.
    user->iInviteType = user->iShareTypeBits & 0x0f;
    return true;
}

// The centre id comes before the server id here, while ReadCheckRoomCodeRes reads the server id
// first; the two layouts cannot be swapped.
bool ReadJoinRoomRes(const char* data, int length, JoinRoomRes* out) {
    ByteReader r(data, length);
    out->iRoomCode = r.ReadI32(4);
    out->iGameID = r.ReadI32(8);
    out->iCenterID = r.ReadI32(12);
    out->iServerID = r.ReadI32(16);
    return r.Ok();
}

bool ReadCheckRoomCodeRes(const char* data, int length, CheckRoomCodeRes* out) {
    ByteReader r(data, length);
    out->iInviteType = r.ReadI32(4);
    ReadTextField(r, 8, 32, out->szInviteInfo);
    out->iGameID = r.ReadI32(40);
    out->iServerID = r.ReadI32(44);
    out->iCenterID = r.ReadI32(48);
    return r.Ok();
}

bool ReadServerConfRes(const char* data, int length, QuamLobbyInfo* lobby) {
    ByteReader r(data, length);
    int bits = r.ReadI32(4);
    // The 24 values fill offsets 8 to 103, right up to the share title at 104.
    for (int i = 0; i < 24; ++i) lobby->iServerConfValues[i] = r.ReadI32(8 + 4 * i);
    ReadTextField(r, 104, 40, lobby->szShareTitle);
    ReadTextField(r, 144, 90, lobby->szShareContent);
    ReadTextField(r, 234, 90, lobby->szShareContent2);
    lobby->iServerConfValue324 = r.ReadI32(324);
    lobby->iServerConfValue328 = r.ReadI32(328);
    ReadTextField(r, 332, 60, lobby->szVacText1);
    ReadTextField(r, 392, 200, lobby->szVacText2);
    // Offsets 592 to 711 and byte 801 are passed over unread. The last text ends at 862, which is
    // the shortest answer accepted.
    ReadTextField(r, 712, 89, lobby->szActivityText);
    ReadTextField(r, 802, 60, lobby->szVacText3);
    if (!r.Ok()) return false;
    // The switches are unpacked after the Ok() check: bits = 5 sets iIosCheckVer and iSwitchBit2
    // and clears the other three.
    lobby->iIosCheckVer = bits & 1;
    lobby->iSwitchNovice = (bits >> 1) & 1;
    lobby->iSwitchBit2 = (bits >> 2) & 1;
    lobby->iSwitchBit3 = (bits >> 3) & 1;
    lobby->iSwitchBit4 = (bits >> 4) & 1;
    return true;
}

namespace {

// Holds a free-card entry until both lists have been read, so that the map is not touched by a bad
// answer.
struct FreeCardEntry {
    int iGameID, iBegin, iEnd;
};
struct ShareTextEntry {
    int iGameID, iBegin, iEnd;
    char szText[90];
};

}  // namespace

// Reads both lists completely, then merges them by game id into one map entry per game. A game may
// appear in either list or in both, and a later entry for the same game overwrites the fields it
// sets.
bool ReadGameConfigRes(const char* data, int length, std::map<int, QuamGameConInfo>* out) {
    ByteReader r(data, length);
    std::vector<FreeCardEntry> free;
    std::vector<ShareTextEntry> texts;
    int end = 0;
    auto readFree = [](ByteReader& rr, int o, FreeCardEntry* e) {
        e->iGameID = rr.ReadI32(o);
        // The i32 at o + 4 is skipped.
        e->iBegin = rr.ReadI32(o + 8);
        e->iEnd = rr.ReadI32(o + 12);
    };
    auto readText = [](ByteReader& rr, int o, ShareTextEntry* e) {
        e->iGameID = rr.ReadI32(o);
        e->iBegin = rr.ReadI32(o + 4);
        e->iEnd = rr.ReadI32(o + 8);
        ReadTextField(rr, o + 12, 90, e->szText);
    };
    if (!ReadRecordList(r, 4, 16, readFree, &free, &end)) return false;
    // The second list has no fixed place: its count follows the last free-card entry, at the
    // offset the first call left in `end`. The stride of 104 covers 12 + 90 bytes of fields and 2
    // of padding.
    if (!ReadRecordList(r, end, 104, readText, &texts, nullptr)) return false;

    // From here nothing can fail on the input, so old entries are dropped only for a complete
    // answer.
    out->clear();
    auto entry = [out](int gameId) -> QuamGameConInfo& {
        // operator[] creates a value-initialised entry for a new game, so a game known only by its
        // text has zero free-card times.
        QuamGameConInfo& info = (*out)[gameId];
        info.iGameID = gameId;
        return info;
    };
    for (const FreeCardEntry& e : free) {
        QuamGameConInfo& info = entry(e.iGameID);
        info.iFreeBeginTime = e.iBegin;
        info.iFreeEndTime = e.iEnd;
    }
    for (const ShareTextEntry& e : texts) {
        QuamGameConInfo& info = entry(e.iGameID);
        // Both ends must be positive. A text with begin 100 and end 0 goes to szShareExtraText,
        // and its times are not stored. A game can therefore receive both texts from two entries.
        if (e.iBegin > 0 && e.iEnd > 0) {
            info.iShareTitleBeginTime = e.iBegin;
            info.iShareTitleEndTime = e.iEnd;
            // Copies the full 90 bytes, terminator included, so szShareTitle and szShareExtraText
            // must not become smaller than ShareTextEntry::szText.
            std::memcpy(info.szShareTitle, e.szText, sizeof e.szText);
        } else {
            std::memcpy(info.szShareExtraText, e.szText, sizeof e.szText);
        }
    }
    return true;
}

bool ReadTopRollBullRes(const char* data, int length, int* repeat, std::vector<RoomTopBullInfo>* out) {
    ByteReader r(data, length);
    *repeat = r.ReadI32(4);
    // `*repeat` is already overwritten if the list turns out to be bad.
    return ReadRecordList(r, 8, 90, ReadNotice, out, nullptr);
}

bool ReadProxyListRes(const char* data, int length, std::vector<ProxyInfo>* out) {
    ByteReader r(data, length);
    return ReadRecordList(r, 4, 28, ReadProxy, out, nullptr);
}

bool ReadRandRegRes(const char* data, int length, RandRegRes* out) {
    ByteReader r(data, length);
    out->iUserID = r.ReadI32(4);
    ReadTextField(r, 8, 32, out->szUserToken);
    return r.Ok();
}

bool ReadTwoValueRes(const char* data, int length, TwoValueRes* out) {
    ByteReader r(data, length);
    out->iFirst = r.ReadI32(4);
    out->iSecond = r.ReadI32(8);
    return r.Ok();
}

bool ReadAppVersionRes(const char* data, int length, AppVersionRes* out) {
    ByteReader r(data, length);
    std::memset(out, 0, sizeof *out);
    // Tested before any field is read, so a short answer leaves the zeroed struct rather than a
    // partly filled one.
    if (!r.Has(0, QUAM_APP_VERSION_RES_MIN)) return false;
    ReadTextField(r, 4, 12, out->szLastVersion);
    ReadTextField(r, 16, 12, out->szMinVersion);
    out->iUpdateLevel = r.ReadI32(28);
    ReadTextField(r, 32, 300, out->szMessage);
    // The address takes whatever follows the fixed part: an answer of 372 bytes gives a field of
    // 40. With exactly 332 bytes nothing is read and szUrl stays empty from the memset.
    if (r.Has(QUAM_APP_VERSION_RES_MIN, 1)) ReadTextField(r, QUAM_APP_VERSION_RES_MIN, length - QUAM_APP_VERSION_RES_MIN, out->szUrl);
    return r.Ok();
}

bool ReadCheckInfullRes(const char* data, int length, CheckInfullRes* out) {
    ByteReader r(data, length);
    out->iMoney = r.ReadI32(4);
    out->iRoomCards = r.ReadI32(8);
    out->iPurchases = r.ReadI32(12);
    return r.Ok();
}

bool ReadSpreadLogRes(const char* data, int length, std::vector<QuamSpreadLogInfo>* out) {
    ByteReader r(data, length);
    // The template argument is spelled out because a function template's name alone gives
    // ReadRecordList no type to deduce for `read`.
    return ReadRecordList(r, 4, 40, ReadRawRecord<QuamSpreadLogInfo>, out, nullptr);
}

bool ReadSpreadNextUsersRes(const char* data, int length, std::vector<QuamSpreadNextUser>* out) {
    ByteReader r(data, length);
    return ReadRecordList(r, 4, 240, ReadRawRecord<QuamSpreadNextUser>, out, nullptr);
}

bool ReadClubInfoRes(const char* data, int length, ClubApplyInfo* out) {
    ByteReader r(data, length);
    out->iClubID = r.ReadI32(4);
    ReadTextField(r, 8, 32, out->szClubName);
    ReadTextField(r, 40, 200, out->szDescription);
    out->iApplyFlag = r.ReadI32(240);
    ReadTextField(r, 244, 200, out->szClubImgUrl);
    out->iValue = r.ReadI32(444);
    ReadTextField(r, 448, 32, out->szText);
    return r.Ok();
}

bool ReadClubInvitesRes(const char* data, int length, std::vector<TXUserClubApplyInfo>* applies,
                        std::vector<TXUserClubInviteInfo>* invites) {
    ByteReader r(data, length);
    int end = 0;
    // The && matters: `end` is valid only if the applications were read, and on failure `invites`
    // is left as it was.
    return ReadRecordList(r, 4, 460, ReadClubApplyRecord, applies, &end) &&
           ReadRecordList(r, end, 292, ReadClubInviteRecord, invites, nullptr);
}

bool ReadLeagueListRes(const char* data, int length, std::vector<LeagueInfo>* out) {
    ByteReader r(data, length);
    return ReadRecordList(r, 4, 236, ReadLeagueInfo, out, nullptr);
}

bool ReadLeagueRoomListRes(const char* data, int length, LobbyClubInfo* club, std::vector<ClubRoomInfo>* rooms) {
    ByteReader r(data, length);
    club->iClubID = r.ReadI32(4);
    ReadTextField(r, 8, 32, club->szClubName);
    club->iRoomCardNum = r.ReadI32(40);
    ReadTextField(r, 44, 32, club->szOwnerName);
    club->iMemberNum = r.ReadI32(76);
    ReadTextField(r, 80, 400, club->szNotice);
    club->iOwnerFlag = r.ReadI32(480);
    ReadTextField(r, 484, 20, club->szCodeText);
    // The club part ends at 484 + 20 = 504, where the room count stands; the rooms start at 508.
    return ReadRecordList(r, 504, 228, ReadClubRoomInfo, rooms, nullptr);
}

// Fills each list greedily in input order, and keeps repeated ids. One int has at most 10 digits,
// so a single id always fits an empty list.
std::vector<std::string> JoinHeadUrlIdLists(const std::vector<int>& ids) {
    std::vector<std::string> lists;
    std::string current;
    for (int id : ids) {
        if (id <= 0) continue;
        const std::string text = std::to_string(id);
        // The 1 is the comma. Six ids of 9 digits make 6 * 9 + 5 = 59 characters and still fit; a
        // seventh starts a new list.
        if (!current.empty() && current.size() + 1 + text.size() > static_cast<std::size_t>(QUAM_HEAD_URLS_ID_TEXT_MAX)) {
            lists.push_back(current);
            current.clear();
        }
        if (!current.empty()) current += ',';
        current += text;
    }
    // The loop stores a list only when the next id does not fit, so the last one is added here.
    // Without an id above 0 the result is empty.
    if (!current.empty()) lists.push_back(current);
    return lists;
}

bool ReadUserHeadUrlsRes(const char* data, int length, std::vector<UserHeadUrl>* out) {
    out->clear();
    ByteReader r(data, length);
    // This reader tests the result at 0 itself. At least 8 bytes are required so that the
    // subtraction below cannot go negative.
    if (r.ReadI32(0) != 0 || !r.Ok() || length < 8) return false;
    // There is no count in the answer, so it follows from the length: 516 bytes give 508 / 204 = 2
    // entries, and the remaining 100 bytes are dropped.
    const int count = (length - 8) / QUAM_HEAD_URL_ENTRY_SIZE;
    out->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int at = 8 + i * QUAM_HEAD_URL_ENTRY_SIZE;
        UserHeadUrl entry{};
        entry.iUserID = r.ReadI32(at);
        ReadTextField(r, at + 4, QUAM_HEAD_URL_ENTRY_SIZE - 4, entry.szHeadUrl);
        out->push_back(entry);
    }
    return r.Ok();
}
