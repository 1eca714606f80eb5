/*
 * Reads the share settings file into two lists, the settings themselves and the table that assigns
 * a setting to a game and position, and answers lookups from them. The first lookup loads the
 * file; after that the lists serve until LoadConf or ClearConf is called. Lookups return pointers
 * into the lists, so none may be kept across either call. WXShareTG joins the parts: it finds the
 * setting, prepares a share layer and starts the share. AnalysisText does not use the lists; it
 * fills user values into share texts.
 */
#include "lobby_social/share/WxShareConf.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/ConfFile.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby_social/activities/ActConfText.h"

namespace {

const char kShareSection[] = "SHARE_CONF_";
const char kGameSection[] = "GAME_CONF_";
const int kPieceSize = 1024;

bool StartsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

// The first entry of `key` in the section itself (two sections of one name stay apart).
std::string Value(const ConfSecInfo& section, const char* key, const char* def) {
    for (const ConfNameInfo& entry : section.vcNameInfo) {
        // An entry with an empty value counts as missing, yet the search ends at it, so a later
        // entry of the same key is not used.
        if (entry.strName == key) return entry.strValue.empty() ? def : entry.strValue;
    }
    return def;
}

int IntValue(const ConfSecInfo& section, const char* key, const char* def) {
    return ConfTextToInt(Value(section, key, def));
}

std::string FullPathOf(const std::string& file) { return engine::FileUtils::getInstance()->getWritablePath() + file; }

// One flag element "%d(%f:%f)", read as far as it goes (what is missing stays 0); a number
// out of range is clamped and a position that is no finite number is 0. False when it is not
// the whole form.
bool ParseFlagElement(const std::string& element, int* value, engine::Point* at) {
    // For "2(10.5:20)" strtol stops at the bracket with 2, the loop reads 10.5 and 20, and the
    // closing bracket makes the result true. "7(3" sets the value to 7 but leaves the position
    // untouched, because that is written only after both numbers were read.
    const char* p = element.c_str();
    char* end = nullptr;
    const long number = std::strtol(p, &end, 10);
    if (end == p) return false;
    *value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
    float xy[2] = {0, 0};
    const char marks[2] = {'(', ':'};
    for (int i = 0; i < 2; ++i) {
        if (*end != marks[i]) return false;
        p = end + 1;
        const float f = std::strtof(p, &end);
        if (end == p) return false;
        xy[i] = std::isfinite(f) ? f : 0;
    }
    *at = engine::Point(xy[0], xy[1]);
    return *end == ')';
}

WxShareInfo ReadShareInfo(const ConfSecInfo& section) {
    WxShareInfo info;
    info.iID = IntValue(section, "id", "0");
    info.iType = IntValue(section, "type", "0");
    info.iWxType = IntValue(section, "wx_type", "0");
    const float scale = std::strtof(Value(section, "qr_code_scale", "1.0").c_str(), nullptr);
    info.fQrCodeScale = std::isfinite(scale) ? scale : 1.0f;
    info.strUrl = Value(section, "url", "");
    info.strTitle = Value(section, "title", "");
    info.strContent = Value(section, "content", "");
    info.strBgImgName = Value(section, "bg_img_name", "");
    const std::string flag = Value(section, "flag", "0");
    std::vector<std::string> elements;
    std::size_t start = 0;
    // Cuts at the commas and keeps empty parts, so there is at least one element and elements[0]
    // below exists. "1,,3(5:6)" gives "1", "" and "3(5:6)".
    for (;;) {
        std::size_t comma = flag.find(',', start);
        elements.push_back(flag.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    info.setFlagInfo(WXSHARE_FLAG_KIND, ConfTextToInt(elements[0]), engine::Point(0, 0));
    for (std::size_t n = 1; n < elements.size(); ++n) {
        // The shortest whole form, "0(0:0)", has 6 characters, so anything shorter becomes a zero
        // flag without a log line. In "1,,3(5:6)" the empty part thus fills flag 1, and the value
        // 3 lands on flag 2.
        const std::string element = elements[n].size() <= 5 ? std::string("0(0:0)") : elements[n];
        int value = 0;
        engine::Point at;
        if (!ParseFlagElement(element, &value, &at)) {
            engine::log("WxShareConf: flag element %d of id %d is not \"%%d(%%f:%%f)\"", static_cast<int>(n), info.iID);
        }
        info.setFlagInfo(static_cast<WxShareInfoFlag>(n), value, at);
    }
    // Has to follow the flags, as the default picture depends on the kind flag.
    if (info.strBgImgName.empty())
        info.strBgImgName = info.getFlag(WXSHARE_FLAG_KIND) == WXSHARE_KIND_ROOM ? "yulkmj_hd_ptfxx.jpg" : "yulkmj_hd_hdfxx.jpg";
    return info;
}

// One piece of a share text (see AnalysisText).
std::string ExpandPiece(const std::string& piece, const char* extra) {
    if (piece.size() <= 1 || piece[0] != '%') return piece;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    std::string format = piece;
    TextFormatArg arg(0);
    switch (piece[1]) {
        case 'n':
            format[1] = 's';
            arg = TextFormatArg(user.szNickName);
            break;
        case 'i':
            format[1] = 'd';
            arg = TextFormatArg(user.iUserID);
            break;
        case 'g': {
            RoomListLayer* rooms = RoomListLayer::shareRoomListLayer(nullptr);
            format[1] = 'd';
            // While the room list is on the stage the game id is given as 0.
            arg = TextFormatArg(rooms && rooms->isRunning() ? 0 : user.iGameID);
            break;
        }
        default:
            // Any other letter stands for the caller's extra text. With "Ann" as extra, "%x wins"
            // becomes "Ann wins"; without an extra the first two characters are cut and " wins" is
            // left.
            if (!extra) return piece.substr(2);
            format[1] = 's';
            arg = TextFormatArg(extra);
            break;
    }
    // A piece holding a conversion besides its own is no format: it stays as it was written.
    if (!IsFormatOf(format.c_str(), arg.cKind == 's' ? "s" : "d")) return piece;
    char bounded[kPieceSize];
    CopyUtf8Text(bounded, kPieceSize, FormatTextArgs(format.c_str(), {arg}));
    return bounded;
}

}  // namespace

std::vector<WxShareInfo> WxShareConf::m_vcInfos;
std::vector<WxGameShareInfo> WxShareConf::m_vcGameInfos;
bool WxShareConf::m_bIsLoaded = false;

int WxShareInfo::getFlag(int n) const {
    if (n < 0 || n >= static_cast<int>(vcFlag.size())) return 0;
    return vcFlag[static_cast<std::size_t>(n)];
}

engine::Point WxShareInfo::getFlagPos(int n) const {
    if (n < 0 || n >= static_cast<int>(vcFlagPos.size())) return engine::Point(0, 0);
    return vcFlagPos[static_cast<std::size_t>(n)];
}

void WxShareInfo::setFlagInfo(WxShareInfoFlag n, int value, const engine::Point& pos) {
    if (n < 0) return;
    const std::size_t index = static_cast<std::size_t>(n);
    // Both lists grow together, so a flag and its position share an index. Setting flag 3 on empty
    // lists makes four entries, the first three zero.
    if (vcFlag.size() < index + 1) vcFlag.resize(index + 1, 0);
    if (vcFlagPos.size() < index + 1) vcFlagPos.resize(index + 1, engine::Point(0, 0));
    vcFlag[index] = value;
    vcFlagPos[index] = pos;
}

// Tells whether a setting is complete enough to share. Type 1 needs an address of more than 9
// characters and a title, and also a content text unless the wx type is 2. Type 2 needs its
// background picture, in the writable folder or found by the file lookup. Other types above 0
// pass.
bool WxShareInfo::checkInfo() const {
    if (iID < 0 || iType <= 0 || iWxType < 0) return false;
    if (iType == 1) return strUrl.size() > 9 && !strTitle.empty() && (iWxType == 2 || !strContent.empty());
    if (iType != 2) return true;
    if (strBgImgName.empty()) return false;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (fu->isFileExist(FullPathOf(strBgImgName))) return true;
    return fu->fullPathForFilename(strBgImgName) != strBgImgName;
}

void WxShareConf::ClearConf() {
    m_vcInfos.clear();
    m_vcGameInfos.clear();
    m_bIsLoaded = false;
    ClearConfInfo(FullPathOf(kConfFileName).c_str());
}

void WxShareConf::LoadConf() {
    ClearConf();
    // Set before the file is read, so a missing or unreadable file is not tried again at each
    // lookup; it takes a call of LoadConf or ClearConf to have it read anew.
    m_bIsLoaded = true;
    const std::string path = FullPathOf(kConfFileName);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::log("WxShareConf::LoadConf file[%s] Not Exist!", path.c_str());
        return;
    }
    int code = 0;
    ConfFileInfo* file = GetConfFileInfo(path.c_str(), &code);
    if (!file) {
        engine::log("WxShareConf::LoadConf file[%s] unreadable [%d]", path.c_str(), code);
        return;
    }
    for (const ConfSecInfo& section : file->vcSecInfo) {
        if (StartsWith(section.strSecName, kShareSection)) {
            m_vcInfos.push_back(ReadShareInfo(section));
        } else if (StartsWith(section.strSecName, kGameSection)) {
            WxGameShareInfo game;
            game.iGameID = IntValue(section, "game_id", "-1");
            game.iConfType = IntValue(section, "conf_type", "-1");
            game.iConfID = IntValue(section, "conf_id", "-1");
            m_vcGameInfos.push_back(game);
        }
    }
    engine::log("WxShareConf::LoadConf settings[%d] games[%d]", static_cast<int>(m_vcInfos.size()),
                static_cast<int>(m_vcGameInfos.size()));
}

void WxShareConf::LoadIfNotLoaded() {
    if (!m_bIsLoaded) LoadConf();
}

WxShareInfo* WxShareConf::getWxShareInfoByID(int id) {
    LoadIfNotLoaded();
    // Searches from the end, so of two settings with the same id the later one in the file wins.
    // The game table below is searched from the front, where the earlier row wins.
    for (auto it = m_vcInfos.rbegin(); it != m_vcInfos.rend(); ++it) {
        if (it->iID == id) return &*it;
    }
    return nullptr;
}

int WxShareConf::getGameShareTypeByConfId(int id) {
    WxShareInfo* info = getWxShareInfoByID(id);
    return info ? info->getFlag(WXSHARE_FLAG_KIND) : 0;
}

WxGameShareInfo* WxShareConf::getWxGameShareInfo(int game, int position) {
    LoadIfNotLoaded();
    for (WxGameShareInfo& info : m_vcGameInfos) {
        if (info.iGameID == game && info.iConfType == position) return &info;
    }
    return nullptr;
}

WxShareInfo* WxShareConf::getWxShareInfoByGameIDConfPos(int game, int position) {
    WxGameShareInfo* choice = getWxGameShareInfo(game, position);
    // Game 0 holds the defaults, used only when the game has no row of its own. A row whose
    // conf_id is 10 or less gives no setting, and it also keeps the default from being used.
    if (!choice && game != 0) choice = getWxGameShareInfo(0, position);
    if (!choice || choice->iConfID <= 10) return nullptr;
    return getWxShareInfoByID(choice->iConfID);
}

int WxShareConf::getGameShareType(int game, int position) {
    WxShareInfo* info = getWxShareInfoByGameIDConfPos(game, position);
    return info ? info->getFlag(WXSHARE_FLAG_KIND) : 0;
}

WxShareInfo* WxShareConf::getWxShareInfoRandomBetween(int low, int high) {
    LoadIfNotLoaded();
    std::vector<WxShareInfo*> usable;
    for (WxShareInfo& info : m_vcInfos) {
        // Both ends of the range count, and settings that fail checkInfo are left out before the
        // draw, so it cannot pick one of them.
        if (info.iID >= low && info.iID <= high && info.checkInfo()) usable.push_back(&info);
    }
    if (usable.empty()) return nullptr;
    return usable[static_cast<std::size_t>(lrand48() % static_cast<long>(usable.size()))];
}

bool WxShareConf::WXShareTG(int game, int position, int value) {
    // Checked first, so no layer is made for a game and position without a setting. True at the
    // end means that the share was handed over, not that it succeeded.
    if (!getWxShareInfoByGameIDConfPos(game, position)) return false;
    WxShareLayerBase* layer = WxShareLayerBase::create();
    if (!layer) return false;
    layer->initConfInfo(game, position);
    layer->initGameComInfo(position, value);
    WxShareLayerBase::StatciWxShare(layer, 0, "wx_game_share_node");
    return true;
}

// Cuts the text at each "!@" and expands the pieces one by one; only a piece that starts with "%"
// is filled. With nickname Ann and id 7, "Hi !@%n!@ (!@%i!@)" becomes "Hi Ann (7)". Filled values
// are not searched again, so a "!@" inside a nickname stays as it is. The extra pointer has to be
// null or point to a zero-terminated text.
std::string WxShareConf::AnalysisText(const char* text, void* extra) {
    if (!text) return std::string();
    const char* extraText = static_cast<const char*>(extra);
    std::string rest(text), out;
    std::size_t at;
    while ((at = rest.find("!@")) != std::string::npos) {
        out += ExpandPiece(rest.substr(0, at), extraText);
        rest.erase(0, at + 2);
    }
    return out + ExpandPiece(rest, extraText);
}
