/*
 * Builds the lobby's main buttons, a delayed tip, one activity slot and a hand pointer for new
 * players, choosing the optional parts by server switches and user flags. onEnter makes them and
 * onExit drops the pointers, so methods that can run later test m_pContainer or their own pointer
 * first. m_pContainer holds the activity slot and the hand and is shrunk as one for small screens;
 * the rest sits directly on the layer. Most taps are passed to the owning lobby layer, while user
 * and lobby data come from QuamLogicLayer's shared structures.
 */
#include "lobby/screens/QuamLobbyMainLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"
#include "engine/IntervalActions.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiCommon.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/PlayerGuidanceLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"
#include "services/IUpperWindowFactory.h"

using namespace quamui;

namespace {

const engine::Point kEffectAt(144, 217);
const float kSmallScreenScale = 0.88f;
const float kShowTipsDelay = 2.0f;
const engine::Color3B kTipsColor(0, 28, 46);

engine::Point Add(const engine::Point& a, float x, float y) { return engine::Point(a.x + x, a.y + y); }

}  // namespace

QuamLobbyMainLayer* QuamLobbyMainLayer::CreateView(GameLobbyLayer* owner) {
    QuamLobbyMainLayer* layer = new QuamLobbyMainLayer();
    layer->m_pOwner = owner;
    layer->autorelease();
    return layer;
}

// Dresses the normal and the selected picture alike, since the button shows one of them at a time.
// `pictureAt` is measured inside the picture, `at` on the layer, and `create` picks the effect
// only. Null when the button cannot be made; a missing factory only leaves out the effect.
ZorvButton* QuamLobbyMainLayer::AddBigButton(const char* bk, const char* picture, const char* bk2,
                                             const engine::Point& pictureAt, bool create, engine::MenuSelector sel,
                                             const engine::Point& at) {
    ZorvButton* button = ZorvButton::create(bk, nullptr, nullptr, nullptr, this, sel);
    if (!button) return nullptr;
    engine::Node* looks[2] = {nullptr, nullptr};
    button->GetBtnSpritePointer(&looks[0], &looks[1], nullptr);
    for (int i = 0; i < 2; ++i) {
        engine::Node* look = looks[i];
        // Both looks can be one node, as no selected picture was given; decorating it twice would
        // double the effect and the captions.
        if (!look || (i == 1 && look == looks[0])) continue;
        IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
        // Made anew for each look, because a node can have only one parent.
        if (engine::Node* effect = factory ? factory->CreateLobbyButtonEffect(create ? LOBBY_EFFECT_CREATE_ROOM
                                                                                      : LOBBY_EFFECT_JOIN_ROOM)
                                           : nullptr) {
            effect->setPosition(kEffectAt);
            look->addChild(effect);
        }
        AddFrame(look, picture, pictureAt);
        if (engine::Sprite* caption = AddFrame(look, bk2, engine::Point(look->getContentSize().width / 2, 16))) {
            caption->setAnchorPoint(engine::Point(0.5f, 0));
        }
    }
    button->setPosition(at);
    addChild(button);
    return button;
}

void QuamLobbyMainLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_pContainer = engine::Node::create();
    addChild(m_pContainer, 1);

    AddBigButton("quam_lob_create_room_bk.png", "quam_lob_create_room.png", "quam_lob_create_room_bk2.png",
                 engine::Point(148, 225), true, engine::menuSelector(&QuamLobbyMainLayer::OnBtnCreateRoom),
                 QuamPT::g_ptBtnCreateRoom);
    AddBigButton("quam_lob_join_room_bk.png", "quam_lob_join_room.png", "quam_lob_join_room_bk2.png",
                 engine::Point(153, 213), false, engine::menuSelector(&QuamLobbyMainLayer::OnBtnJoinRoom),
                 QuamPT::g_ptBtnJoinRoom);

    if (QuamLogicLayer::m_LobbyInfo.iSwitchBit3 == 1) {
        if (ZorvButton* add = ZorvButton::create("drebmj_dt_icon01.png", nullptr, nullptr, nullptr, this,
                                                 engine::menuSelector(&QuamLobbyMainLayer::OnBtnJiaWo))) {
            add->setPosition(Add(QuamPT::g_ptUserHead, -7, -95));
            addChild(add);
        }
        JudgeShowAddWXTips();
        scheduleOnce(engine::scheduleSelector(&QuamLobbyMainLayer::OnShowAddWXTips), kShowTipsDelay);
    }
    if (QuamLogicLayer::m_UserInfo.bFlag2 == 1) {
        m_pFreeRoomCardBtn = ZorvButton::create("drebmj_dt_iconfree.png", nullptr, nullptr, nullptr, this,
                                                engine::menuSelector(&QuamLobbyMainLayer::OnBtnGetFreeRoomCard));
        if (m_pFreeRoomCardBtn) {
            m_pFreeRoomCardBtn->setPosition(Add(QuamPT::g_ptBtnAddRoomCard, 100, 0));
            addChild(m_pFreeRoomCardBtn);
        }
    }
    ShowGameActivity();
    // Picture and handler hang on the same flag and must change together: both entries share one
    // place.
    bool novice = QuamLogicLayer::GetUserInfoFlagOnerBit(5) != 1;
    if (ZorvButton* entry = ZorvButton::create(
            novice ? "quam_lob_novice.png" : "quam_lob_club.png", nullptr, nullptr, nullptr, this,
            novice ? engine::menuSelector(&QuamLobbyMainLayer::OnBtnTaoShang)
                   : engine::menuSelector(&QuamLobbyMainLayer::OnBtnClub))) {
        entry->setPosition(QuamPT::g_ptBtnNoviceAct);
        addChild(entry);
    }
    // Scales about the origin, which moves the children as well as shrinking them: a child at
    // (500, 300) appears at (440, 264).
    if (StartUpOption(2) == 1) m_pContainer->setScale(kSmallScreenScale);

    // Zeroed, so that without a device object the label reads just "v".
    char version[32] = {0};
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) device->GetSelfVersion(version, sizeof version);
    std::string text = std::string("v") + version;
    AddLabel(this, text.c_str(), 18 / ContentScale(), engine::Point(WinWidth() - 23, 11));

    AddNextFrameToDo(&QuamLobbyMainLayer::NextFrameShowGuidance, nullptr);
}

void QuamLobbyMainLayer::onExit() {
    unschedule(engine::scheduleSelector(&QuamLobbyMainLayer::OnShowAddWXTips));
    m_pAddWXTips = nullptr;
    m_pGuidanceHand = nullptr;
    m_pFreeRoomCardBtn = nullptr;
    m_pActivityBtn = nullptr;
    m_pContainer = nullptr;
    ZorvGameLayer::onExit();
}

void QuamLobbyMainLayer::ShowGameActivity() {
    // Asked before the old widget is removed, and held by a reference: the owner may return the
    // very widget now in the slot, and removing it drops the parent's hold. It then has no parent
    // and is added again below.
    engine::RefPtr<ZorvGameLayer> activity = m_pOwner ? m_pOwner->CheckShowGameActivity() : nullptr;
    if (m_pActivityBtn) {
        m_pActivityBtn->removeFromParentAndCleanup(true);
        m_pActivityBtn = nullptr;
    }
    if (!m_pContainer) return;
    if (activity) {
        // The shell placed it; it shows in the container like the default button.
        if (!activity->getParent()) m_pContainer->addChild(activity);
        m_pActivityBtn = activity.get();
        return;
    }
    ZorvButton* button = ZorvButton::create("quam_lob_spread.png", nullptr, nullptr, nullptr, this,
                                            engine::menuSelector(&QuamLobbyMainLayer::OnBtnNewPlayerAct));
    if (!button) return;
    button->setPosition(QuamPT::g_ptBtnSpreadAct);
    m_pContainer->addChild(button);
    m_pActivityBtn = button;
}

void QuamLobbyMainLayer::NextFrameShowGuidance(engine::Ref*) {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // The guide is for a user with exactly 3 room cards, no record file and no earlier showing;
    // for user 1001 these are looked up as yulkqp_zhanji_1001.dat and new_guidance_1001. A null
    // container means the layer has left the stage since the call was queued.
    if (user.iRoomCardNum != 3 || !m_pContainer) return;
    char name[64];
    std::snprintf(name, sizeof name, "yulkqp_zhanji_%d.dat", user.iUserID);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (fu->isFileExist(fu->getWritablePath() + name)) return;
    char key[48];
    std::snprintf(key, sizeof key, "new_guidance_%d", user.iUserID);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getBoolForKey(key, false) || PlayerGuidanceLayer::IsShown()) return;

    // The hand does not go with the guide: it stays until the create-room or the novice button is
    // tapped, or the layer goes.
    m_pGuidanceHand = AddFrame(m_pContainer, "wozzdt_lobby_navigation_hand.png", Add(QuamPT::g_ptBtnCreateRoom, 20, -80));
    if (m_pGuidanceHand) {
        m_pGuidanceHand->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 10)),
                                     engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
    }
    // Stored and flushed before the guide opens, so leaving the game while it is up does not bring
    // it back.
    settings->setBoolForKey(key, true);
    settings->flush();
    if (m_pOwner) m_pOwner->CallBackShowPlayerGuidanceLayer();
}

// Picks one of three pairs of tip texts from the configuration file, leaves the pair and its type
// in m_LobbyInfo, and builds the tip hidden. Whoever calls it must also schedule OnShowAddWXTips,
// as onEnter does.
void QuamLobbyMainLayer::JudgeShowAddWXTips() {
    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (lobby.iSwitchBit3 != 1) return;
    std::string file = engine::FileUtils::getInstance()->getWritablePath() + "yulkqp_up_to_date.conf";
    const char* section = "lobby_tips";
    int checkZj = 0, checkSignIn = 0, publicType = 1;
    GetConfValue(&checkZj, "if_check_zj", file.c_str(), section, "0");
    GetConfValue(&checkSignIn, "if_check_wx_sign_in", file.c_str(), section, "0");
    GetConfValue(&publicType, "wx_public_type", file.c_str(), section, "1");
    char tips[6][256];
    for (int i = 0; i < 6; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "tips_%d", i + 1);
        GetConfValue(tips[i], key, file.c_str(), section, "", sizeof tips[i]);
    }
    ClearConfInfo(file.c_str());

    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    int kind = publicType;
    int first = 2;  // tips_3, tips_4
    // 0 cards with bFlag3 0 and if_check_wx_sign_in 1 takes type 3 with tips_5 and tips_6; 3
    // cards, no battle record and if_check_zj 1 takes type 1 with tips_1 and tips_2. Anything else
    // keeps wx_public_type and the middle pair.
    if (user.iRoomCardNum == 0 && user.bFlag3 == 0 && checkSignIn == 1) {
        kind = 3;
        first = 4;
    } else if (!QuamZhanJiLayer::HaveZhanJi(0) && user.iRoomCardNum == 3 && checkZj == 1) {
        kind = 1;
        first = 0;
    }
    CopyBounded(lobby.szAddWXTips1, static_cast<int>(sizeof lobby.szAddWXTips1), tips[first]);
    CopyBounded(lobby.szAddWXTips2, static_cast<int>(sizeof lobby.szAddWXTips2), tips[first + 1]);
    lobby.iAddWXTipsType = kind;

    // The old tip goes before the length test, so texts that have become too short leave no stale
    // tip behind.
    if (m_pAddWXTips) {
        m_pAddWXTips->removeFromParentAndCleanup(true);
        m_pAddWXTips = nullptr;
    }
    // Lengths are in bytes: a first text of up to 2 or a second of up to 4 counts as empty, and
    // the type becomes 0.
    if (std::strlen(lobby.szAddWXTips1) <= 2 || std::strlen(lobby.szAddWXTips2) <= 4) {
        lobby.iAddWXTipsType = 0;
        return;
    }
    m_pAddWXTips = AddScale9(this, "drebmj_dt_tips2.png", engine::Rect(20, 28, 3, 3), engine::Size(220, 52),
                             Add(QuamPT::g_ptUserHead, 25, -95), engine::Point(0, 0.5f), 2);
    if (!m_pAddWXTips) return;
    std::string text = lobby.szAddWXTips2;
    std::string rest;
    // Only the first marker splits: "Add us!@for gifts" gives "Add us" at height 26 and "for
    // gifts" at 6. A rest of one byte is not drawn.
    std::size_t cut = text.find("!@");
    if (cut != std::string::npos) {
        rest = text.substr(cut + 2);
        text = text.substr(0, cut);
    }
    AddLabel(m_pAddWXTips, text.c_str(), 18, engine::Point(18, 26), kTipsColor, engine::Point(0, 0));
    if (rest.size() > 1) AddLabel(m_pAddWXTips, rest.c_str(), 18, engine::Point(18, 6), kTipsColor, engine::Point(0, 0));
    m_pAddWXTips->setVisible(false);
}

void QuamLobbyMainLayer::OnShowAddWXTips(float) {
    if (m_pAddWXTips) m_pAddWXTips->setVisible(true);
}

void QuamLobbyMainLayer::RemoveGuidanceHand() {
    if (!m_pGuidanceHand) return;
    m_pGuidanceHand->removeFromParentAndCleanup(true);
    m_pGuidanceHand = nullptr;
}

void QuamLobbyMainLayer::OnBtnCreateRoom(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnCreateRoom();
    RemoveGuidanceHand();
}

void QuamLobbyMainLayer::OnBtnTaoShang(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnTaoShang();
    RemoveGuidanceHand();
}

void QuamLobbyMainLayer::OnBtnJoinRoom(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnJoinRoom();
}

void QuamLobbyMainLayer::OnBtnJiaWo(engine::Ref*) {
    // A tip still waiting for its timer is left in place and appears even after the tap.
    if (m_pAddWXTips && m_pAddWXTips->isVisible()) {
        m_pAddWXTips->removeFromParentAndCleanup(true);
        m_pAddWXTips = nullptr;
    }
    if (m_pOwner) m_pOwner->CallBtnJiaWo();
}

void QuamLobbyMainLayer::OnBtnClub(engine::Ref* sender) {
    // The cast gives null when the current room list is of another type, and the tap then does
    // nothing.
    auto* rooms = dynamic_cast<QuamRoomListLayer*>(GameSceneBase::m_pRoomList);
    if (rooms && rooms->isRunning()) rooms->OnBtnClub(sender);
}

void QuamLobbyMainLayer::OnBtnNewPlayerAct(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackBtnNewPlayerAct();
}

void QuamLobbyMainLayer::OnBtnGetFreeRoomCard(engine::Ref*) {
    // Any result but 0 leaves the flag and the button, so the player can tap again.
    if (QuamLogicLayer::shareQuamLogicLayer()->GetFreeRoomCard() != 0) return;
    // Cleared in the shared data too, or the next onEnter would make the button again.
    QuamLogicLayer::m_UserInfo.bFlag2 = 0;
    if (m_pFreeRoomCardBtn) m_pFreeRoomCardBtn->setVisible(false);
}
