/*
 * Shared helpers for list items that show players with head pictures and nicknames. Id lists are
 * parsed into seats, RequestMissingHeads asks the server for the addresses of pictures not yet on
 * disk and passes them to the shared picture cache with a listener, and MakeHeadSprite turns a
 * stored file into a sprite. The file on disk links the two: its absence leads to a request, and a
 * file that does not load is deleted so that it counts as absent again.
 */
#include "lobby_social/agent/AgentRecordHeads.h"

#include <cstdlib>
#include <cstring>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"
#include "widgets/QuamComMethod.h"

namespace AgentRecordHeads {

namespace {

const char kItemBackground[] = "yulkmj_create_item_bg.png";
const char kDefaultHead[] = "yulkmj_create_default_head.png";
const char kNicknamePlate[] = "yulkmj_create_nickname_bg.png";
const float kHeadWidth = 64;
const int kNicknameWidth = 6;
const float kNicknameFontSize = 14;

bool HeadFileExists(int userId) {
    return engine::FileUtils::getInstance()->isFileExist(LobbyUserImgName::GetInstance()->GetUserImgName(userId));
}

// The head-picture cache runs only on the stage.
LobbyThirdUserImg* RunningHeadCache() {
    // Puts the shared cache into the running scene if it is not on the stage. With no running
    // scene it is returned as it is.
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    if (!cache->isRunning()) {
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->addChild(cache);
    }
    return cache;
}

}  // namespace

engine::Node* AddItemBox(engine::Node* item, const engine::Size& size) {
    engine::Node* box = engine::Node::create();
    // Moves the origin to the lower left corner of an item centred on its own origin: for 600 by
    // 100 the box sits at (-300, -50).
    box->setPosition(-size.width / 2, -size.height / 2);
    item->addChild(box);
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kItemBackground)) {
        background->setAnchorPoint(engine::Vec2(0, 0));
        box->addChild(background);
    }
    return box;
}

// The first call creates the node inside the box. Later calls only empty it, and then the box
// argument is not used.
void ResetHeadNode(engine::RefPtr<engine::Node>& heads, engine::Node* box) {
    if (heads) {
        heads->removeAllChildren();
        return;
    }
    heads = engine::Node::create();
    box->addChild(heads);
}

// The caller's flag decides whether there is anything to remove; clearing it makes a second call
// do nothing.
void StopListening(IThirdImgInterface* listener, bool& listening) {
    if (listening) LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(listener);
    listening = false;
}

std::vector<int> ParseUserIds(const char* list, int max) {
    std::vector<int> ids;
    if (!list || !*list) return ids;
    std::vector<std::string> pieces;
    CutString(pieces, list, ",");
    for (const std::string& piece : pieces) {
        if (static_cast<int>(ids.size()) >= max) break;
        // Text that is not a number becomes 0 and keeps its place, so later ids stay at their
        // seats: "5,x,7" gives 5, 0, 7.
        ids.push_back(std::atoi(piece.c_str()));
    }
    return ids;
}

std::vector<std::string> SplitList(const char* list, const char* separator) {
    std::vector<std::string> pieces;
    if (list && *list) CutString(pieces, list, separator);
    return pieces;
}

// True means that at least one address went to the cache together with the listener. It is false
// when no picture is missing, the request fails or the answer is empty.
bool RequestMissingHeads(const std::vector<int>& ids, int seats, IThirdImgInterface* listener) {
    std::vector<int> missing;
    for (int i = 0; i < seats && i < static_cast<int>(ids.size()) && i < MAX_SEATS; ++i) {
        const int id = ids[static_cast<std::size_t>(i)];
        // Ids of 0 or less, such as those from unreadable text, are not asked for.
        if (id > 0 && !HeadFileExists(id)) missing.push_back(id);
    }
    if (missing.empty()) return false;
    std::vector<UserHeadUrl> urls;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetUserHeadUrls(missing, AGENT_HEAD_URLS_ANSWER_SIZE, &urls);
    if (rt != 0) {
        engine::log("AgentRecordHeads: head addresses of %d players not had, rt[%d]", static_cast<int>(missing.size()), rt);
        return false;
    }
    LobbyThirdUserImg* cache = RunningHeadCache();
    for (UserHeadUrl& url : urls) {
        cache->CheckIfHeadImgUrlChanged(url.iUserID, url.szHeadUrl);
        cache->GetThirdChannelImgInfo(url.iUserID, url.szHeadUrl, listener, false);
    }
    return !urls.empty();
}

// Falls back to an empty sprite when the frame is not found, so callers get a sprite to place
// either way.
engine::Sprite* MakeDefaultHead() {
    engine::Sprite* head = engine::Sprite::createWithSpriteFrameName(kDefaultHead);
    return head ? head : engine::Sprite::create();
}

// Has three results: the default head when there is no file, a scaled picture when it loads, and
// null when the file is unusable. Callers must check for null.
engine::Sprite* MakeHeadSprite(int userId, ZorvGameLayer* owner) {
    const std::string path = LobbyUserImgName::GetInstance()->GetUserImgName(userId);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return MakeDefaultHead();
    ZorvImageSprite* head = ZorvImageSprite::spriteWithFile(path.c_str(), owner);
    // The width test also protects the division below from zero.
    if (!head || head->getContentSize().width <= 0) {
        engine::log("AgentRecordHeads: head picture [%s] does not load, deleted", path.c_str());
        // The cached texture goes along with the file; otherwise a new picture saved under the
        // same path could still be served from the old entry.
        engine::TextureCache::getInstance()->removeTextureForKey(path);
        files->removeFile(path);
        return nullptr;
    }
    // Scales both directions by the same factor, so proportions are kept: a picture 128 wide gets
    // 0.5.
    head->setScale(kHeadWidth / head->getContentSize().width);
    return head;
}

void AddNickname(engine::Node* heads, const engine::Point& at, const std::string& name) {
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(kNicknamePlate);
    if (!plate) plate = engine::Sprite::create();
    plate->setPosition(at);
    heads->addChild(plate);
    // Receives the shortened name; its size is passed along as the limit for the copy.
    char cut[64];
    QuamComMethod::GetStrWithPointedNum(name.c_str(), static_cast<int>(name.size()), kNicknameWidth, cut,
                                        static_cast<int>(sizeof cut));
    engine::Node* label = MakeLabel(cut, kNicknameFontSize, engine::Color3B(255, 255, 255), 1);
    // Centred on the plate's bottom edge, in the plate's own space.
    label->setPosition(plate->getContentSize().width / 2, 0);
    plate->addChild(label);
}

// Alignment is 1 for centre and 2 for right; other values mean left. The anchor follows it, so the
// position given to the label marks its centre, right edge or left edge.
engine::Node* MakeLabel(const char* text, float size, const engine::Color3B& colour, int alignment) {
    const engine::TextAlignment align = alignment == 2 ? engine::TextAlignment::Right
                                        : alignment == 1 ? engine::TextAlignment::Center
                                                         : engine::TextAlignment::Left;
    ZorvLableText* label =
        ZorvLableText::lableTextWithString(text ? text : "", size / engine::contentScaleFactor(), "Arial", engine::Size(), align);
    // An empty node stands in for a label that could not be made, so callers can position and add
    // the result without a check.
    if (!label) return engine::Node::create();
    label->setAnchorPoint(engine::Vec2(alignment == 2 ? 1.0f : (alignment == 1 ? 0.5f : 0.0f), 0.5f));
    label->setColor(colour);
    return label;
}

}  // namespace AgentRecordHeads
