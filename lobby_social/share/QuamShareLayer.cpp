/*
 * Opens a window with two share buttons and sends either a picture file or the invitation link to
 * the chosen target. Both buttons end in Share, where m_bImgShare decides between WeiXinImgShare
 * and WeiXinShare. The share kind and the picture are fields of the singleton, set from outside.
 * The kind has to be set before the window is added, because onEnter lays out the buttons by it;
 * WeiXinShare reads it again to choose the texts.
 */
#include "lobby_social/share/QuamShareLayer.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/activities/ActConfText.h"
#include "lobby_social/activities/Ex_ActDynamicConfManage.h"
#include "lobby_social/activities/QuamActLink.h"
#include "lobby_social/activities/QuamPopLook.h"
#include "lobby_social/share/WxShareConf.h"
#include "widgets/QuamComMethod.h"

namespace {

QuamShareLayer* g_pShareLayer = nullptr;

const char kTag[] = "lobby_btn_share";
const int kLinkPictureID = 24;
const int kNickWidth = 16;
const int kTextShareTitle = 45;
const int kTextShareText = 53;
const int kTextInvite = 98;
const int kTextRoomShare = 107;
const int kTextOneFriendOnly = 115;
const engine::Size kBackgroundSize(620, 360);

// `line` of the lobby text table filled with `args` when it holds exactly their conversions,
// else the line as it is.
std::string LobbyLine(int line, std::initializer_list<TextFormatArg> args) {
    return FormatTextArgsOrText(QuamLobbyText::GetText(line), args);
}

}  // namespace

// Until it is added to a parent, a new window is held only by the autorelease pool. If it is not
// added in time it is destroyed, the destructor clears the pointer, and the next call makes a
// fresh window with default fields.
QuamShareLayer* QuamShareLayer::sharedQuamShareLayer() {
    if (!g_pShareLayer) {
        g_pShareLayer = new QuamShareLayer();
        g_pShareLayer->autorelease();
    }
    return g_pShareLayer;
}

QuamShareLayer::QuamShareLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

QuamShareLayer::~QuamShareLayer() {
    if (g_pShareLayer == this) g_pShareLayer = nullptr;
}

void QuamShareLayer::SetImgShareInfo(char* path, int width, int height) {
    // No method sets the flag back, so the window goes on sharing the picture until it is
    // destroyed.
    m_bImgShare = true;
    CopyBounded(m_szImgPath, static_cast<int>(sizeof m_szImgPath), path);
    m_iImgWidth = width;
    m_iImgHeight = height;
}

void QuamShareLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("msg-box.plist");
    AddPlist("yulkmj_hd_fenxiang_hbfk.plist");
    QuamPopLook::AddShade(this);
    // The frame is the message box's nine-slice background, sized for the two buttons.
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("msg-box-bg-1.png");
    if (!background) {
        engine::log("QuamShareLayer: no background picture");
        return;
    }
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setContentSize(kBackgroundSize);
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(background, centre.x, centre.y);
    addChild(background);
    m_pBackground = background;
    // SetBtnPos gets coordinates multiplied by the content scale, while the label's setPosition
    // gets them unscaled. On the 620 x 360 background the buttons stand at x 170 and 450, y 180,
    // before scaling.
    const float scale = engine::contentScaleFactor();
    const float w = kBackgroundSize.width, h = kBackgroundSize.height;
    QuamPopLook::AddCloseButton(background, this, engine::menuSelector(&QuamShareLayer::OnBtnClose));
    ZorvButton* friendBtn = ZorvButton::buttonWithSpriteFrame("quam_share_btn1.png", nullptr, nullptr, this,
                                                              engine::menuSelector(&QuamShareLayer::OnBtnShareFriend));
    ZorvButton* moments = ZorvButton::buttonWithSpriteFrame("quam_share_btn2.png", nullptr, nullptr, this,
                                                            engine::menuSelector(&QuamShareLayer::OnBtnSharePYQ));
    if (friendBtn) {
        friendBtn->SetBtnPos(engine::Point((w / 2 - 140) * scale, (h / 2) * scale));
        background->addChild(friendBtn, 1);
    }
    if (moments) {
        moments->SetBtnPos(engine::Point((w / 2 + 140) * scale, (h / 2) * scale));
        background->addChild(moments, 1);
    }
    // With the share reward open, the lobby's invitation goes to friends only: the moments button
    // is hidden and the friend button moves to the middle, at (310, 165) before scaling, below the
    // text at y 295.
    if (QuamLogicLayer::m_UserInfo.bShareRewardOpen == 1 && m_iShareKind == 1) {
        m_pTextLabel = engine::LabelTTF::create(QuamLobbyText::GetText(kTextOneFriendOnly), "Arial", 24 / scale);
        m_pTextLabel->setPosition(w / 2, h - 65);
        background->addChild(m_pTextLabel, 1);
        if (moments) moments->setVisible(false);
        if (friendBtn) friendBtn->SetBtnPos(engine::Point((w / 2) * scale, (h / 2 - 15) * scale));
    }
    QuamPopLook::PopIn(background);
}

void QuamShareLayer::onExit() {
    ZorvGameLayer::onExit();
    m_pBackground = nullptr;
    m_pTextLabel = nullptr;
}

void QuamShareLayer::OnBtnShareFriend(engine::Ref*) { Share(TARGET_FRIEND); }

void QuamShareLayer::OnBtnSharePYQ(engine::Ref*) { Share(TARGET_MOMENTS); }

void QuamShareLayer::Share(int target) {
    if (m_bImgShare) {
        WeiXinImgShare(target);
    } else {
        WeiXinShare(target);
    }
}

void QuamShareLayer::OnBtnClose(engine::Ref*) {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

std::string QuamShareLayer::InviteLink() {
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + Ex_ActDynamicConfManage::kConfFileName;
    std::string base = ReadConfText("http_yaoqing_url2", file.c_str(), "GAME_CONFIG");
    // The address from the activity configuration wins; the server's address is used when that one
    // comes back empty.
    if (base.empty()) base = QuamLogicLayer::m_LobbyInfo.szInviteUrl;
    // The text takes at most 21 characters, 10 for the fixed part and 11 for the lowest int, so it
    // fits the 32 bytes. User 1234 gets "?spreadId=1234" after the base address.
    char id[32];
    std::snprintf(id, sizeof id, "?spreadId=%d", QuamLogicLayer::m_UserInfo.iUserID);
    return base + id;
}

void QuamShareLayer::WeiXinShare(int target) {
    const std::string link = InviteLink();
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    // The setting is looked up before a layer is made, so a lobby set to share type 1 still falls
    // through to the plain link share when setting 24 is not configured.
    if (lobby.iShareType == 1 && WxShareConf::getWxShareInfoByID(kLinkPictureID)) {
        WxShareLayerBase* layer = WxShareLayerBase::create();
        layer->initConfByID(kLinkPictureID);
        layer->initShareFromURL(link);
        WxShareLayerBase::StatciWxShare(layer, target, kTag);
        return;
    }
    char nick[64];
    const char* name = QuamLogicLayer::m_UserInfo.szNickName;
    QuamComMethod::GetStrWithPointedNum(name, static_cast<int>(sizeof QuamLogicLayer::m_UserInfo.szNickName), kNickWidth,
                                        nick, static_cast<int>(sizeof nick));
    std::string title, text;
    if (m_iShareKind == 1) {
        // The targets get this invitation differently: a friend gets a title and a text, the
        // moments a title alone with the text left empty.
        if (target == TARGET_FRIEND) {
            title = lobby.szShareTitle;
            text = LobbyLine(kTextInvite, {nick, lobby.szShareContent});
        } else {
            title = lobby.szShareContent2;
        }
    } else if (m_iShareKind == 4) {
        // One line serves both targets: a friend gets it as the text under the general title, the
        // moments as the title itself.
        const std::string formatted = LobbyLine(kTextRoomShare, {nick, lobby.iServerConfValues[0]});
        if (target == TARGET_FRIEND) {
            title = QuamLobbyText::GetText(kTextShareTitle);
            text = formatted;
        } else {
            title = formatted;
        }
    } else {
        // Kinds other than 1 and 4 use the same title and text for both targets.
        title = QuamLobbyText::GetText(kTextShareTitle);
        text = LobbyLine(kTextShareText, {nick});
    }
    engine::log("QuamShareLayer::WeiXinShare kind[%d] target[%d]", m_iShareKind, target);
    ActDevice().GameShare(target, "EMPTY", title.c_str(), text.c_str(), link.c_str(), lobby.szWxAppID, "emptyKeyUrl",
                          nullptr, 0, kTag);
}

void QuamShareLayer::WeiXinImgShare(int target) {
    if (!m_szImgPath[0]) return;
    char appId[64];
    // The app id comes from agent.txt here, not from the lobby information as in the link share.
    GetValueStr(appId, "wx_app_id", "agent.txt", "agent_info", "", static_cast<int>(sizeof appId));
    ActDevice().GameImgShare(target, m_szImgPath, appId, m_iImgWidth, m_iImgHeight, kTag);
}
