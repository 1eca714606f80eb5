/*
 * Shared helpers for the club windows: access to the room list, message boxes and notices,
 * building frames, buttons and labels, formatting club texts, and taking nodes down through a
 * shared remover. FramedPicture keeps one picture in a frame. Show takes the local file if it
 * loads, else places a default and asks the shared picture cache for a download, and OnDownload
 * swaps in the result. The cache is then told of the listener, so StopListening belongs to the end
 * of the listener's life.
 */
#include "lobby_social/clubs/MJLB_ClubCommon.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Values.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "widgets/LobbyNewSlideItem.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"
#include "widgets/QuamComMethod.h"

namespace mjlbclub {

// These texts are the keys by which notices find their listeners, so poster and listener should
// both use the constants.
const char kNoticeRefreshClubInfo[] = "refresh_club_info";
const char kNoticeQuitClubSuccess[] = "quit_club_success";
const char kNoticeRemoveErrorRoom[] = "remove_error_room";
const char kNoticeAgreeYaoQing[] = "agree_yao_qing";
const char kNoticeRefreshClubInfoError[] = "refresh_club_info_error";
const char kNoticeDealOverInviteInfo[] = "deal_over_invite_info";
const char kDefaultPicture[] = "kletddz_default_show_96.jpg";
const char kSheetOne[] = "mjlb_club_ui.plist";
const char kSheetTwo[] = "mjlb_club_ui2.plist";

namespace {

const float kDefaultPictureWidth = 96;

// The head-picture cache runs only on the stage.
LobbyThirdUserImg* RunningPictureCache() {
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    if (!cache->isRunning()) {
        // A cache already on the stage is not added again. With no running scene it is returned as
        // it is, off the stage.
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) scene->addChild(cache);
    }
    return cache;
}

}  // namespace

// Null when the shared room list layer is missing or of another class, so test it, or
// RoomListRunning, before use.
QuamRoomListLayer* RoomList() { return dynamic_cast<QuamRoomListLayer*>(RoomListLayer::shareRoomListLayer(nullptr)); }

bool RoomListRunning() {
    QuamRoomListLayer* rooms = RoomList();
    return rooms && rooms->isRunning();
}

void TokenInvalid() {
    if (RoomListRunning()) RoomList()->CallBackTokenInvalidBoxClue(true);
}

void ShowBox(ZorvGameLayer* layer, const char* text, MessageBoxType type, engine::MenuSelector confirm) {
    // The box is given the room list as its parent while that runs, and null otherwise; the
    // confirm selector still belongs to `layer`.
    ZorvGameLayer* parent = RoomListRunning() ? RoomList() : nullptr;
    GameMsgBox::shareMessageBox()->ShowMessage(text ? text : "", type, layer, confirm, nullptr, 0, 1, true, parent);
}

std::string WaitingText() {
    // The default is empty, so a missing entry gives an empty text; longer texts have to fit the
    // 256 bytes.
    char text[256] = {0};
    GetConfValue(text, "http_enter_tip", "base_txt.conf", "game coution info", "", sizeof text);
    return text;
}

void ShowWaiting(ZorvGameLayer* layer) { ShowBox(layer, WaitingText().c_str(), MSG_BOX_TIP); }

void CloseWaiting() {
    // Closes whatever box g_pMessageBox holds, not just a waiting notice, and does nothing when
    // none is on the stage.
    if (g_pMessageBox && g_pMessageBox->isRunning()) g_pMessageBox->CloseDialog(0);
}

void Post(const char* name) { engine::NotificationCenter::instance().postNotification(name); }

void Post(const char* name, int value) {
    // The number travels as an Integer object, so a listener has to read it back from that type.
    engine::NotificationCenter::instance().postNotification(name, engine::Integer::create(value));
}

ZorvButton* AddButton(engine::Node* parent, const char* frame, const char* above, engine::Node* target,
                      engine::MenuSelector sel, const engine::Point& at, int z) {
    ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, above, target, sel);
    // Callers get null when the button cannot be made and must test before using it. `parent` is
    // used untested, so it must not be null.
    if (!button) return nullptr;
    button->setPosition(at);
    parent->addChild(button, z);
    return button;
}

void CloseLater(engine::Node* window, bool hide) {
    if (!window) return;
    // Hiding works at once, even for a window off the stage; only a running window is handed to
    // the shared remover. Going through the remover, instead of removing directly, matters when a
    // window closes itself from its own button.
    if (hide) window->setVisible(false);
    if (window->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(window, nullptr);
}

// Returns the bar picture, so that the caller can put things on it, or null when that picture is
// missing.
engine::Node* AddWindowFrame(ZorvGameLayer* window, engine::MenuSelector close, int barZ) {
    // The sheets have to be loaded first, since the pictures below are found by their frame names.
    window->AddPlist(kSheetOne);
    window->AddPlist(kSheetTwo);
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    struct Picture {
        const char* frame;
        engine::Point at;
        engine::Vec2 anchor;
        int z;
    };
    // The anchor says which point of the picture lands on the position: (1, 0) at (w, 0) puts its
    // lower right corner in the window's lower right corner, and (0.5, 1) at (w / 2, h) hangs the
    // title from the middle of the top edge.
    const Picture pictures[] = {
        {"mjlb_bg_left.png", engine::Point(0, 0), engine::Vec2(0, 0), 0},
        {"mjlb_bg_right2.png", engine::Point(w, 0), engine::Vec2(1, 0), 0},
        {"mjlb_club_bg_bottom.png", engine::Point(w, 0), engine::Vec2(1, 0), 0},
        {"mjlb_club_bg_bar.png", engine::Point(0, 0), engine::Vec2(0, 0), barZ},
        {"mjlb_bg_title_bg.png", engine::Point(w / 2, h), engine::Vec2(0.5f, 1), 3},
    };
    // Uses the indexes of `pictures`: 3 is the bar and 4 the title, so reordering the table means
    // changing both uses below. A missing picture leaves null in its place.
    engine::Node* placed[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(pictures[i].frame);
        if (!sprite) continue;
        sprite->setAnchorPoint(pictures[i].anchor);
        sprite->setPosition(pictures[i].at);
        window->addChild(sprite, pictures[i].z);
        placed[i] = sprite;
    }
    if (engine::Node* title = placed[4]) {
        if (engine::Sprite* text = engine::Sprite::createWithSpriteFrameName("mjlb_bg_title_text.png")) {
            text->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2);
            title->addChild(text);
        }
    }
    // The middle of the button is 31 from the left and top edges: y 609 in a window 640 high.
    AddButton(window, "mjlb_bg_close.png", nullptr, window, close, engine::Point(31, h - 31), 6);
    return placed[3];
}

ZorvLableText* AddLabel(engine::Node* parent, const std::string& text, float size, const engine::Point& at,
                        const engine::Color3B& colour, const engine::Point& anchor) {
    // The size is divided by the content scale: 24 at a factor of 2 asks for a font of 12.
    ZorvLableText* label = ZorvLableText::lableTextWithString(text.c_str(), size / engine::contentScaleFactor(), "Arial",
                                                              engine::Size(), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    // Without a parent the label is only made, and the caller has to add it.
    if (parent) parent->addChild(label);
    return label;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string ClubTextWithText(int entry, const char* value) {
    const char* format = MJLB_Text::GetClubText(entry);
    // The format comes from a text table, and a conversion that does not match the argument would
    // be undefined behaviour in snprintf. Such an entry is returned unformatted, without the
    // value.
    if (!IsFormatOf(format, "s")) {
        engine::log("mjlbclub: club text %d is not a format of one text, shown as it stands", entry);
        return format;
    }
    char out[512];
    // Cut to 511 characters if longer; a null value counts as an empty text.
    std::snprintf(out, sizeof out, format, value ? value : "");
    return out;
}

std::string ClubTextWithNumber(int entry, int value) {
    const char* format = MJLB_Text::GetClubText(entry);
    // The same guard for one integer: an entry "Members: %d" with 12 gives "Members: 12", while
    // one with "%s" is returned as it stands.
    if (!IsFormatOf(format, "d")) {
        engine::log("mjlbclub: club text %d is not a format of one number, shown as it stands", entry);
        return format;
    }
    char out[512];
    std::snprintf(out, sizeof out, format, value);
    return out;
}
#pragma GCC diagnostic pop

std::string CutText(const char* text, int units) {
    // strlen must not see a null pointer, so null gives an empty string.
    if (!text) return std::string();
    char out[512];
    QuamComMethod::GetStrWithPointedNum(text, static_cast<int>(std::strlen(text)), units, out, static_cast<int>(sizeof out));
    return out;
}

void RemoveItemLater(LobbyNewSlideLayer* list, LobbyNewSlideItem* item) {
    if (!list || !item) return;
    // The item's parent is read here, before the list lets go of the item. An item off the stage
    // is only taken out of the list.
    if (item->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(item, item->getParent());
    list->RemoveTarget(item, -1, true);
}

void ClearListLater(LobbyNewSlideLayer* list) {
    if (!list) return;
    for (LobbyNewSlideItem* item : list->m_vcItems) {
        if (item->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(item, item->getParent());
    }
    // Emptied only after the loop, because changing m_vcItems while the loop runs over it would
    // invalidate its iterators.
    list->ClearAllTarget();
}

// Replaces the shown picture by the first that works: the file at `path`, else the default, which
// stays up while a download from `url` is under way.
void FramedPicture::Show(engine::Node* frame, const std::string& path, int id, const char* url, bool club, float width,
                         IThirdImgInterface* listener, ZorvGameLayer* owner) {
    if (!frame) return;
    if (m_pPicture) m_pPicture->removeFromParent();
    m_pPicture = nullptr;
    // When the file exists but does not load, Place has deleted it and returned false, so the code
    // goes on to the default and the download.
    if (engine::FileUtils::getInstance()->isFileExist(path) && Place(frame, path, width, owner)) return;
    PlaceDefault(frame, width);
    // An address of one character counts as none, just like an empty one.
    if (url && std::strlen(url) > 1) {
        LobbyThirdUserImg* cache = RunningPictureCache();
        // Set before the request, so that it already holds should the listener be called during
        // it. From here on, StopListening must run before the listener is destroyed.
        m_bListening = true;
        cache->GetThirdChannelImgInfo(id, url, listener, club);
    }
}

// Takes the download's result: only a code of 1 with an existing, loadable file replaces the
// default. In any other case the default is placed anew.
void FramedPicture::OnDownload(engine::Node* frame, int ok, const char* path, float width, ZorvGameLayer* owner) {
    if (!frame) return;
    if (m_pPicture) m_pPicture->removeFromParent();
    m_pPicture = nullptr;
    if (ok == 1 && path && engine::FileUtils::getInstance()->isFileExist(path) && Place(frame, path, width, owner)) return;
    PlaceDefault(frame, width);
}

void FramedPicture::StopListening(IThirdImgInterface* listener) {
    // The shared cache is touched only if a download was asked for; clearing the flag makes a
    // second call do nothing.
    if (m_bListening) LobbyThirdUserImg::shareLobbyThirdUserImg()->RemoveInterface(listener);
    m_bListening = false;
}

bool FramedPicture::Place(engine::Node* frame, const std::string& path, float width, ZorvGameLayer* owner) {
    ZorvImageSprite* picture = ZorvImageSprite::spriteWithFile(path.c_str(), owner);
    // The width is tested as well, because the scale below divides by it.
    if (!picture || picture->getContentSize().width <= 0) {
        engine::log("mjlbclub: picture [%s] does not load, deleted", path.c_str());
        // The texture goes together with the file, so a new file under the same path is not
        // answered with the old texture.
        engine::TextureCache::getInstance()->removeTextureForKey(path);
        engine::FileUtils::getInstance()->removeFile(path);
        return false;
    }
    // One factor for both directions keeps the proportions: a picture 192 wide shown at 48 is
    // scaled by 0.25.
    picture->setScale(width / picture->getContentSize().width);
    picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(picture, m_iZ);
    m_pPicture = picture;
    return true;
}

void FramedPicture::PlaceDefault(engine::Node* frame, float width) {
    engine::Sprite* picture = engine::Sprite::create(kDefaultPicture);
    if (!picture) picture = engine::Sprite::create();
    picture->setScale(width / kDefaultPictureWidth);
    picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(picture, m_iZ);
    m_pPicture = picture;
}

engine::Node* AddJoinLogItemBase(ZorvGameLayer* item, const char* timeText, int clubId, const char* url,
                                 FramedPicture& picture, IThirdImgInterface* listener) {
    // The item's zero point is its middle, so half the size is subtracted; the time label is then
    // placed from this corner, 104 to the right and 122 up.
    const engine::Point origin(-kJoinLogItemWidth / 2, -kJoinLogItemHeight / 2);  // the background's corner
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("mj_styq_bg.png")) item->addChild(background);
    if (ZorvLableText* time = ZorvLableText::lableTextWithString(timeText ? timeText : "", 18 / engine::contentScaleFactor(),
                                                                 "Arial", engine::Size(200, 0), engine::TextAlignment::Left)) {
        time->setColor(engine::Color3B(41, 102, 135));
        time->setPosition(origin.x + 104, origin.y + 122);
        item->addChild(time, 1);
    }
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("mjlb_club_head_kuang.png");
    // Show returns at once on a null frame, so an empty sprite keeps the picture working without
    // the frame's image.
    if (!frame) frame = engine::Sprite::create();
    frame->setPosition(-265, -10);
    item->addChild(frame, 2);
    // The file name is derived from the club id. The caller needs the returned frame again to hand
    // it to OnDownload when the listener is called.
    picture.Show(frame, LobbyUserImgName::GetInstance()->GetClubHeadImgName(clubId), clubId, url, true, kJoinLogPictureWidth,
                 listener, item);
    return frame;
}

}  // namespace mjlbclub
