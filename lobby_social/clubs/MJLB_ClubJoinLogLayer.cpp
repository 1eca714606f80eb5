/*
 * Builds a window with two tabs over one shared list and refills that list from the static vectors
 * in QuamLogicLayer whenever a tab is shown. Both tab handlers go through ShowTab, which differs
 * only by item type, record vector and the flag for the tab shown. The invitation items talk back
 * in two ways: through notices that this window observes while it is on stage, and through
 * shareInstance for the removal of a single row. The window sends no request itself; it only
 * redraws what the logic layer holds at that moment.
 */
#include "lobby_social/clubs/MJLB_ClubJoinLogLayer.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubJoinSQItem.h"
#include "lobby_social/clubs/MJLB_ClubJoinYQItem.h"
#include "widgets/LobbyNewSlideLayer.h"

namespace {

// The title's height and the close button's place are measured from the background's lower left
// corner, while the tab and list positions are offsets that onEnter adds to the background's
// centre.
const float kTitleY = 570;
const engine::Point kClosePos(736, 570);
const float kLineRise = 165;
const engine::Point kInviteTabPos(-95, 191);
const engine::Point kApplyTabPos(95, 191);
const engine::Point kListPos(-319, -240);
const engine::Rect kListRect(0, 0, 632, 400);
const int kListPull = 30;

}  // namespace

MJLB_ClubJoinLogLayer* MJLB_ClubJoinLogLayer::create() {
    MJLB_ClubJoinLogLayer* layer = new MJLB_ClubJoinLogLayer();
    layer->autorelease();
    return layer;
}

void MJLB_ClubJoinLogLayer::onEnter() {
    ZorvGameLayer::onEnter();
    Set(this);
    AddPlist(mjlbclub::kSheetOne);
    AddPlist(mjlbclub::kSheetTwo);
    quamui::AddShade(this);
    engine::Sprite* background =
        quamui::AddFrame(this, "mjlb_club_bg.png", engine::Point(quamui::WinWidth() / 2, quamui::WinHeight() / 2));
    // Without the background there is nothing to hang the tabs or list on. m_pList then stays
    // null, which ShowTab checks, and no observer is registered.
    if (!background) {
        engine::log("MJLB_ClubJoinLogLayer::onEnter: no picture [mjlb_club_bg.png]");
        return;
    }
    const engine::Size size = background->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    quamui::AddFrame(background, "mjlb_club_title_apply.png", engine::Point(size.width / 2, kTitleY));
    quamui::AddFrame(background, "mj_styq_yq_line.png", engine::Point(centre.x, centre.y + kLineRise));
    m_pInviteTab = ZorvButton::create("mj_styq_ct.png", nullptr, "mj_styq_xz.png", "mj_styq_ct_word1.png", this,
                                      engine::menuSelector(&MJLB_ClubJoinLogLayer::OnBtnClubYQ), nullptr, nullptr,
                                      "mj_styq_xz_word2.png");
    m_pApplyTab = ZorvButton::create("mj_styq_ct.png", nullptr, "mj_styq_xz.png", "mj_styq_ct_word2.png", this,
                                     engine::menuSelector(&MJLB_ClubJoinLogLayer::OnBtnClubSQ), nullptr, nullptr,
                                     "mj_styq_xz_word1.png");
    if (m_pInviteTab) {
        m_pInviteTab->setPosition(centre + kInviteTabPos);
        background->addChild(m_pInviteTab, 2);
    }
    if (m_pApplyTab) {
        m_pApplyTab->setPosition(centre + kApplyTabPos);
        background->addChild(m_pApplyTab, 2);
    }
    if (ZorvButton* close = ZorvButton::create("mjlb_club_box_close.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&MJLB_ClubJoinLogLayer::OnBtnClose))) {
        close->setPosition(kClosePos);
        background->addChild(close, 2);
    }
    LobbyNewSlideLayer* list = new LobbyNewSlideLayer();
    list->autorelease();
    list->InitVerSlideLayer(0, 0, kListPull, kListPull, kListRect, false, nullptr);
    list->setPosition(centre + kListPos);
    background->addChild(list, 1);
    m_pList = list;
    // The first fill needs the list and both tab buttons in place, because ShowTab returns without
    // a list and sets the enabled state of the tabs.
    OnBtnClubYQ(nullptr);
    engine::NotificationCenter& centreOfNotices = engine::NotificationCenter::instance();
    centreOfNotices.addObserver(this, engine::notificationSelector(&MJLB_ClubJoinLogLayer::CallBackAgreeYaoQing),
                                mjlbclub::kNoticeAgreeYaoQing, nullptr);
    centreOfNotices.addObserver(this, engine::notificationSelector(&MJLB_ClubJoinLogLayer::CallBackDealOverInviteInfo),
                                mjlbclub::kNoticeDealOverInviteInfo, nullptr);
    quamui::PopIn(background);
    setTouchEnabled(true);
}

void MJLB_ClubJoinLogLayer::onExit() {
    // Observers go first, so that no notice can reach the window while its base class leaves the
    // stage and its list and tabs are dropped.
    engine::NotificationCenter::instance().removeAllObservers(this);
    Clear();
    ZorvGameLayer::onExit();
    m_pList = nullptr;
    m_pInviteTab = nullptr;
    m_pApplyTab = nullptr;
}

// Item must offer a static CreateItem taking a Record, as the two item classes here do. With three
// records the items get tags 0, 1 and 2; an empty vector leaves an empty list.
template <class Item, class Record>
void MJLB_ClubJoinLogLayer::ShowTab(bool invitations, const std::vector<Record>& records) {
    if (!m_pList) return;
    // A refill can start inside the handler of an item in this very list (an accepted invitation
    // posts the notice that leads here), so the old items must not be destroyed on the spot.
    mjlbclub::ClearListLater(m_pList);
    // The button of the tab being shown is disabled and the other enabled, so a press always
    // switches tabs.
    if (m_pInviteTab) m_pInviteTab->SetButtonEnabled(!invitations);
    if (m_pApplyTab) m_pApplyTab->SetButtonEnabled(invitations);
    int index = 0;
    for (const Record& record : records) {
        Item* item = Item::CreateItem(record);
        item->InitSlideItem(this, slideItemPressSelector(&MJLB_ClubJoinLogLayer::CallBackClickClubJoinLogItem), nullptr);
        item->SetTag(index++);
        m_pList->AddTarget(item, -1);
    }
    m_pList->ChangeItemPosOver();
}

void MJLB_ClubJoinLogLayer::OnBtnClubYQ(engine::Ref*) {
    ShowTab<MJLB_ClubJoinYQItem>(true, QuamLogicLayer::m_vcUserClubInviteInfo);
}

void MJLB_ClubJoinLogLayer::OnBtnClubSQ(engine::Ref*) {
    ShowTab<MJLB_ClubJoinSQItem>(false, QuamLogicLayer::m_vcUserClubApplyInfo);
}

void MJLB_ClubJoinLogLayer::RefreshClubJoinYQ(LobbyNewSlideItem* item) { mjlbclub::RemoveItemLater(m_pList, item); }

// The whole tab is rebuilt from the stored invitations, which also brings the window back to the
// invitations if the applications were showing.
void MJLB_ClubJoinLogLayer::CallBackAgreeYaoQing(engine::Ref*) { OnBtnClubYQ(nullptr); }

// When the accepted invitation was the last, this arrives straight after the rebuild above: the
// list is refilled with nothing, then the window closes.
void MJLB_ClubJoinLogLayer::CallBackDealOverInviteInfo(engine::Ref*) { OnBtnClose(nullptr); }

void MJLB_ClubJoinLogLayer::CallBackClickClubJoinLogItem(LobbyNewSlideItem*, int) {}

void MJLB_ClubJoinLogLayer::OnBtnClose(engine::Ref*) { mjlbclub::CloseLater(this, true); }
