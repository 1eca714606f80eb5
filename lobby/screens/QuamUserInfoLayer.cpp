/*
 * Lays out the player's corner from the static user and lobby records when the layer enters the
 * stage, then exchanges single parts on request. onEnter places everything at the QuamPT
 * positions, while later news changes just the number or the head. Every head, default or
 * downloaded, goes through SetHead and so gets the same place and drawing order.
 */
#include "lobby/screens/QuamUserInfoLayer.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby/screens/QuamPT.h"
#include "widgets/QuamComMethod.h"
#include "widgets/QuamNumShow.h"

using namespace quamui;

namespace {
const engine::Color3B kIdColor(20, 84, 135);
const int kNickWidth = 10;
// Above the info panel at -2 and below children of order 0, also for a head that is added long
// after them.
const int kHeadZOrder = -1;
}  // namespace

QuamUserInfoLayer* QuamUserInfoLayer::CreateView(GameLobbyLayer* owner) {
    QuamUserInfoLayer* layer = new QuamUserInfoLayer();
    layer->m_pOwner = owner;
    // The pool now holds the only reference, so the caller has to add or retain the layer before
    // the pool is drained.
    layer->autorelease();
    return layer;
}

void QuamUserInfoLayer::onEnter() {
    ZorvGameLayer::onEnter();
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    const engine::Point& head = QuamPT::g_ptUserHead;

    // With the anchor at the left edge the panel grows only to the right: from head.x + 34 to
    // head.x + 214.
    AddScale9(this, "quam_lob_info_bk.png", engine::Rect(), engine::Size(180, 78), engine::Point(head.x + 34, head.y),
              engine::Point(0, 0.5f), -2);
    char nick[64];
    QuamComMethod::GetStrWithPointedNum(user.szNickName, static_cast<int>(sizeof user.szNickName), kNickWidth, nick,
                                        sizeof nick);
    AddLabel(this, nick, 22 / ContentScale(), QuamPT::g_ptUserNick);
    if (engine::Scale9Sprite* idBk =
            AddScale9(this, "quam_id_bk.png", engine::Rect(), engine::Size(148, 28), QuamPT::g_ptUserID)) {
        char id[32];
        std::snprintf(id, sizeof id, "ID:%d", user.iUserID);
        // The label is a child of the plate, so (74, 14) is the middle of its 148 x 28 area.
        AddLabel(idBk, id, 20, engine::Point(74, 14), kIdColor);
    }
    SetHead(engine::Sprite::createWithSpriteFrameName("quam_lob_head.png"));
    AddFrame(this, "quam_lob_head_bk.png", head);
    AddFrame(this, "quam_card_bk.png", QuamPT::g_ptRoomCardInfoBK);
    AddFrame(this, "quam_lob_room_card.png", QuamPT::g_ptRoomCardogo);
    m_pRoomCardNum = QuamNumShow::CreateNum("quam_card_num", user.iRoomCardNum,
                                            static_cast<int>(QuamPT::g_ptRoomCardNum.x),
                                            static_cast<int>(QuamPT::g_ptRoomCardNum.y), QuamNumAnchor_Center, 0, 0,
                                            "quamCommon.png");
    if (m_pRoomCardNum) addChild(m_pRoomCardNum);
    // Purchases stay hidden for players marked by bit 7 unless the lobby record lifts the
    // mark; no request of this build sets that override, so it stays 0.
    const int purchaseOverride = 0;
    bool hideForPlayer = QuamLogicLayer::GetUserInfoFlagOnerBit(7) == 1 && purchaseOverride == 0;
    // Switch 1 with bit 7 clear gives the button; switch 0, or bit 7 set, gives none.
    if (lobby.iSwitchBit4 == 1 && !hideForPlayer) {
        if (ZorvButton* vac = ZorvButton::create("quam_lob_vac.png", nullptr, nullptr, nullptr, this,
                                                 engine::menuSelector(&QuamUserInfoLayer::OnBtnRoomCardVac))) {
            vac->setPosition(QuamPT::g_ptBtnAddRoomCard);
            addChild(vac);
        }
    }
}

void QuamUserInfoLayer::onExit() {
    // From here RefreshRoomCardNum finds null and does nothing until onEnter makes a new number.
    m_pHead = nullptr;
    m_pRoomCardNum = nullptr;
    ZorvGameLayer::onExit();
}

void QuamUserInfoLayer::SetHead(engine::Sprite* head) {
    // Tested before the old head goes, so a missing picture leaves the current head in place.
    if (!head) return;
    // The reference in m_pHead keeps the old sprite alive during its removal; the assignment below
    // gives it up.
    if (m_pHead) m_pHead->removeFromParentAndCleanup(true);
    m_pHead = head;
    head->setPosition(QuamPT::g_ptUserHead);
    addChild(head, kHeadZOrder);
}

void QuamUserInfoLayer::RefreshRoomCardNum(int count) {
    if (m_pRoomCardNum) m_pRoomCardNum->SetNum(count);
}

void QuamUserInfoLayer::RefreshUserHead(int id, int ok, const char* path) {
    if (ok != 1 || !path || !path[0] || !engine::FileUtils::getInstance()->isFileExist(path)) return;
    engine::Sprite* picture = engine::Sprite::create(path);
    // A width or height of 0 must not get past this point, since both are divisors in the scaling
    // below.
    if (!picture || picture->getContentSize().width <= 0 || picture->getContentSize().height <= 0) {
        // A file that makes no picture is deleted, so the next request downloads it again.
        engine::log("QuamUserInfoLayer::RefreshUserHead id[%d] no picture in [%s]", id, path);
        engine::FileUtils::getInstance()->removeFile(path);
        return;
    }
    const float scale = ContentScale();
    // Each axis has its own factor, so a picture that is not square is stretched into one. At
    // content scale 2 a 200 x 100 picture gets 74 / 2 / 200 = 0.185 and 74 / 2 / 100 = 0.37.
    picture->setScaleX(kHeadSize / scale / picture->getContentSize().width);
    picture->setScaleY(kHeadSize / scale / picture->getContentSize().height);
    SetHead(picture);
}

void QuamUserInfoLayer::ResetUserDefaultHead() { SetHead(engine::Sprite::createWithSpriteFrameName("quam_lob_head.png")); }

void QuamUserInfoLayer::OnBtnRoomCardVac(engine::Ref*) {
    if (m_pOwner) m_pOwner->CallBackRoomCardVac();
}
