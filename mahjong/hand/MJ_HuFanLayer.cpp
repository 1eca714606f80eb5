/*
 * Shows the tiles that win after a given discard and lets the player toggle two saved settings.
 * SetHuInfo stores the notice, and ShowHuCardsAfterSendCard finds the tile in it through
 * CandidateOf, fills the slider and fits the background. m_iCurrentCard ties the calls together:
 * ShowLayer, ShowCheckHuBtn and the button handler look it up in the notice again before they show
 * anything. The child nodes live from onEnter to onExit, so methods that may run outside that time
 * test their pointers first.
 */
#include "mahjong/hand/MJ_HuFanLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Values.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/hand/MJ_CardSliderItem.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "widgets/LobbyHSliderLayer.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kSheet = "yulkmj_hufan.plist";
const char* const kSelectNotice = "select_hand_card";
const char* const kBackground = "yulkmj_hufan_bg.png";
const char* const kSwitchBg = "yulkmj_hufan_select_bg.png";
const char* const kCheckMark = "yulkmj_hufan_select_confirm.png";
const char* const kSwitchWord = "yulkmj_hufan_word_%d.png";
const char* const kCheckHu = "yulkmj_check_hu.png";
const char* const kCountDigits = "yulkmj_hufan_leftcard_count_num.png";
const char* const kAutoHuKey = "key_bool_auto_hu_%d";
const char* const kOnlyZiMoKey = "key_bool_only_zimo_%d";
const int kSelfSeat = 1;
// These two values index m_pSwitch, m_pCheckMark and kSwitchAt, and also number the word picture
// of each switch, so they must change together.
const int kSwitchOnlyZiMo = 0;
const int kSwitchAutoHu = 1;
const engine::Point kSwitchAt[2] = {{-100, 36}, {-100, 96}};
const engine::Size kSwitchSize(184, 53);
const engine::Point kCheckMarkAt(156, 26);
const engine::Point kWordAt(72, 26);
const engine::Point kCheckHuAt(49, 35);
// The x of -715 lies 11 to the right of -726, the left edge of the background at its greatest
// width; narrower panels shift the slider from there.
const engine::Rect kSliderDisplay(-715, 12, 515, 122);
const float kSelfExtra = 207;
const float kOtherExtra = 10;
const float kBase = 10;

// Builds the key from the user logged in at the time of the call, so each user id has its own pair
// of settings. The longer format has 19 characters before the number, which leaves ample room for
// an int in the buffer.
std::string SettingKey(const char* format) {
    char key[48];
    std::snprintf(key, sizeof key, format, QuamLogicLayer::m_UserInfo.iUserID);
    return key;
}

}  // namespace

MJ_HuFanLayer::MJ_HuFanLayer() { std::fill(std::begin(m_iSeen), std::end(m_iSeen), 0); }

// Three winners after the own discard give 240 + 10 + 207 = 457, and as a selection 240 + 10 + 10
// = 260. Seven winners reach both limits: 777 becomes 726, and 580 becomes 540.
float MJ_HuFanLayer::PanelWidth(int winners, int seat) {
    float w = kItemWidth * static_cast<float>(winners) + kBase + (seat == kSelfSeat ? kSelfExtra : kOtherExtra);
    w = std::min(w, kMaxWidth);
    if (seat != kSelfSeat) w = std::min(w, kMaxSelectWidth);
    return w;
}

// Without counts, or for an index outside the table, all four copies are taken as unseen. A seen
// count of 3 gives 1, and one above 4 gives 0 rather than a negative number.
int MJ_HuFanLayer::CopiesLeft(const int* seen, int card) {
    if (!seen || card < 0 || card >= kTileKinds) return 4;
    return std::max(0, std::min(4, 4 - seen[card]));
}

void MJ_HuFanLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    AddPlist(kSheet);
    m_strCountDigits = engine::FileUtils::getInstance()->fullPathForFilename(kCountDigits);
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The settings go into the game data before Build, which sets the check marks from there.
    data->m_bAutoHu = settings->getBoolForKey(SettingKey(kAutoHuKey).c_str(), false);
    data->m_bOnlyZiMo = settings->getBoolForKey(SettingKey(kOnlyZiMoKey).c_str(), false);
    Build();
    engine::NotificationCenter::instance().addObserver(this, engine::notificationSelector(&MJ_HuFanLayer::ShowHuCards), kSelectNotice,
                                                       nullptr);
}

void MJ_HuFanLayer::onExit() {
    // Unregistered before the children go, so no selection notice reaches the panel while its
    // pointers are being cleared.
    engine::NotificationCenter::instance().removeObserver(this, kSelectNotice);
    ZorvGameLayer::onExit();  // drops the children
    // The pointers are cleared because the nodes are gone; a null m_pContainer is also what lets
    // Build run again on the next entry.
    m_pContainer = nullptr;
    m_pBackground = nullptr;
    m_pSwitch[0] = m_pSwitch[1] = nullptr;
    m_pCheckMark[0] = m_pCheckMark[1] = nullptr;
    m_pSlider = nullptr;
    m_pCheckHuBtn = nullptr;
}

void MJ_HuFanLayer::Build() {
    if (m_pContainer) return;
    m_pContainer = engine::Node::create();
    m_pContainer->setVisible(false);
    addChild(m_pContainer);
    m_pBackground = engine::Scale9Sprite::createWithSpriteFrameName(kBackground, engine::Rect(30, 25, 40, 23));
    if (m_pBackground) {
        // Anchored at its bottom right corner, so a change of width moves the left edge only.
        m_pBackground->setAnchorPoint(engine::Point(1, 0));
        m_pBackground->setPreferredSize(engine::Size(kMaxWidth, m_pBackground->getContentSize().height));
        m_pContainer->addChild(m_pBackground, -1);
    }
    const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    for (int which = 0; which < 2; ++which) {
        engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName(kSwitchBg, engine::Rect(40, 25, 40, 2));
        // A missing picture leaves this switch null; ShowCheck, ShowSwitches and TouchOn all
        // accept that.
        if (!panel) continue;
        panel->setPreferredSize(kSwitchSize);
        panel->setPosition(kSwitchAt[which]);
        m_pContainer->addChild(panel, 1);
        m_pSwitch[which] = panel;
        m_pCheckMark[which] = engine::Sprite::createWithSpriteFrameName(kCheckMark);
        if (m_pCheckMark[which]) {
            m_pCheckMark[which]->setPosition(kCheckMarkAt);
            panel->addChild(m_pCheckMark[which], 1);
        }
        char word[40];
        std::snprintf(word, sizeof word, kSwitchWord, which);
        if (engine::Sprite* label = engine::Sprite::createWithSpriteFrameName(word)) {
            label->setPosition(kWordAt);
            panel->addChild(label);
        }
    }
    ShowCheck(kSwitchOnlyZiMo, data->m_bOnlyZiMo);
    ShowCheck(kSwitchAutoHu, data->m_bAutoHu);
    m_pSlider = new LobbyHSliderLayer();
    m_pSlider->InitHorSlideLayer(0, 60, 0, kSliderDisplay, false, nullptr);
    m_pContainer->addChild(m_pSlider, 2);
    // The container holds its own reference now, so the one from new is given back.
    m_pSlider->release();
    // Remembered because every fill places the slider relative to this point; moving it from its
    // current place would add up the shifts.
    m_ptSliderBase = m_pSlider->getPosition();
    m_pCheckHuBtn = ZorvButton::create(kCheckHu, nullptr, nullptr, nullptr, this, engine::menuSelector(&MJ_HuFanLayer::OnBtnCheckHu));
    if (m_pCheckHuBtn) {
        m_pCheckHuBtn->SetBtnPos(kCheckHuAt);
        m_pCheckHuBtn->setVisible(false);
        // A child of the layer and not of the container, so the button stays usable while the
        // panel is hidden.
        addChild(m_pCheckHuBtn, 3);
    }
}

void MJ_HuFanLayer::ShowCheck(int which, bool on) {
    if (m_pCheckMark[which]) m_pCheckMark[which]->setVisible(on);
}

void MJ_HuFanLayer::ShowSwitches(bool show) {
    for (engine::Node* panel : m_pSwitch) {
        if (panel) panel->setVisible(show);
    }
}

void MJ_HuFanLayer::SetHuInfo(const MJHuFanNotice& notice, const int* seen) {
    m_HuFanInfo = notice;
    m_bHaveInfo = true;
    // A null pointer keeps the earlier counts. Nothing is redrawn here; the strip changes with the
    // next fill or SetAllSendCardsNum.
    if (seen) std::copy(seen, seen + kTileKinds, m_iSeen);
}

int MJ_HuFanLayer::CandidateOf(int card) const {
    if (!m_bHaveInfo || card < 0) return -1;
    for (int i = 0; i < m_HuFanInfo.stCandidate.iCount && i < MJHuFanNotice::kCandidates; ++i) {
        // With candidates 4, 9, 15 and winner counts 2, 0, 3, only 4 can be found, since the
        // search stops at 9.
        if (m_HuFanInfo.cWinnerCount[i] < 1) break;  // the candidates end at the first count below 1
        if (m_HuFanInfo.stCandidate.iTile[i] == card) return i;
    }
    return -1;
}

void MJ_HuFanLayer::ShowHuCardsAfterSendCard(int card, int seat) {
    const int candidate = CandidateOf(card);
    // The discarded or raised tile leaves no winning wait. After the own discard this also turns
    // both settings off, in the game data and in the store; a mere selection leaves them alone.
    if (candidate < 0) {
        m_iCurrentCard = -1;
        if (seat == kSelfSeat) {
            if (m_pCheckHuBtn) m_pCheckHuBtn->setVisible(false);
            const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
            if (data->m_bAutoHu) SetAutoHu(false);
            if (data->m_bOnlyZiMo) SetOnlyHuZiMo(false);
        }
        if (m_pContainer) m_pContainer->setVisible(false);
        return;
    }
    m_iCurrentCard = card;
    if (seat == kSelfSeat) {
        if (m_pCheckHuBtn) m_pCheckHuBtn->setVisible(true);
    }
    ShowSwitches(seat == kSelfSeat);
    if (m_pSlider) m_pSlider->ClearAllTarget();
    const MJTileList<MJHuFanNotice::kWinners>& winners = m_HuFanInfo.stWinner[candidate];
    // The smaller of the two counts is used, so neither a short tile list nor a short winner count
    // is overrun.
    const int count = std::min<int>(winners.iCount, m_HuFanInfo.cWinnerCount[candidate]);
    for (int i = 0; i < count; ++i) {
        const int tile = winners.iTile[i];
        if (!m_pSlider) break;
        auto* item = new MJ_CardSliderItem(tile, CopiesLeft(m_iSeen, tile), m_strCountDigits);
        item->setAnchorPoint(engine::Point(0.5f, 0));
        m_pSlider->AddTarget(item, nullptr);
        item->release();
    }
    const float width = PanelWidth(count, seat);
    if (m_pBackground) m_pBackground->setPreferredSize(engine::Size(width, m_pBackground->getContentSize().height));
    // The slider follows the left edge of the background: a width of 457 moves it 726 - 457 = 269
    // to the right.
    if (m_pSlider) m_pSlider->setPosition(m_ptSliderBase + engine::Point(kMaxWidth - width, 0));
    // Only a selection opens the panel here. After the own discard it is filled but keeps its
    // visibility, and ShowLayer or the check-hu button opens it.
    if (seat != kSelfSeat && count > 0) ShowLayer(true);
}

void MJ_HuFanLayer::ShowHuCards(engine::Ref* object) {
    auto* tile = dynamic_cast<engine::Integer*>(object);
    // The cast also fails for a null object. m_iCurrentCard is kept, so the button can bring the
    // same panel back later.
    if (!tile) {
        ShowLayer(false);
        return;
    }
    m_iCurrentCard = tile->getValue();
    ShowHuCardsAfterSendCard(m_iCurrentCard, 0);
}

void MJ_HuFanLayer::ShowLayer(bool show) {
    // After ResetHuInfo the current card is -1, which is no candidate, so a request to show has no
    // effect until a new fill.
    if (m_pContainer) m_pContainer->setVisible(show && CandidateOf(m_iCurrentCard) >= 0);
}

void MJ_HuFanLayer::ShowCheckHuBtn(bool show) {
    if (m_pCheckHuBtn) m_pCheckHuBtn->setVisible(show && CandidateOf(m_iCurrentCard) >= 0);
}

void MJ_HuFanLayer::SetAllSendCardsNum(const int* seen) {
    if (seen) std::copy(seen, seen + kTileKinds, m_iSeen);
    if (!m_pSlider) return;
    for (int i = 0; i < m_pSlider->GetItemCount(); ++i) {
        // The items are updated in place, so the strip keeps its tiles and their order.
        if (auto* item = dynamic_cast<MJ_CardSliderItem*>(m_pSlider->GetSlideItemByIndex(i))) {
            item->SetCardLeftCount(CopiesLeft(m_iSeen, item->m_iCard));
        }
    }
}

void MJ_HuFanLayer::SetOnlyHuZiMo(bool on) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    data->m_bOnlyZiMo = on;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(SettingKey(kOnlyZiMoKey).c_str(), on);
    ShowCheck(kSwitchOnlyZiMo, on);
    // SetAutoHu and this method call each other, but only with false, and a call with false never
    // calls back, so the chain ends after one step. Both settings may be off together, never both
    // on through these two methods.
    if (on && data->m_bAutoHu) SetAutoHu(false);
    settings->flush();
}

void MJ_HuFanLayer::SetAutoHu(bool on) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    data->m_bAutoHu = on;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(SettingKey(kAutoHuKey).c_str(), on);
    ShowCheck(kSwitchAutoHu, on);
    if (on && data->m_bOnlyZiMo) SetOnlyHuZiMo(false);
    settings->flush();
}

// Forgets the hand but not the player's two settings, which stay in the game data and the store.
void MJ_HuFanLayer::ResetHuInfo() {
    if (m_pCheckHuBtn) m_pCheckHuBtn->setVisible(false);
    m_HuFanInfo = MJHuFanNotice();
    m_bHaveInfo = false;
    std::fill(std::begin(m_iSeen), std::end(m_iSeen), 0);
    m_iCurrentCard = -1;
    ClearAllHuCards();
    if (m_pContainer) m_pContainer->setVisible(false);
}

void MJ_HuFanLayer::ClearAllHuCards() {
    if (m_pSlider) m_pSlider->ClearAllTarget();
}

bool MJ_HuFanLayer::IsShown() const { return isVisible() && m_pContainer && m_pContainer->isVisible(); }

bool MJ_HuFanLayer::TouchOn(const engine::Node* node, const engine::Point& world) const {
    if (!node || !node->isVisible() || !node->getParent()) return false;
    // boundingBox is given in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the node's own. Only the node's own visible flag is tested here; the
    // callers check IsShown first for the container.
    const engine::Point local = node->getParent()->convertToNodeSpace(world);
    return node->boundingBox().containsPoint(local);
}

bool MJ_HuFanLayer::CheckTouchesInView(const engine::TouchList& touches, engine::Event*) const {
    if (touches.empty() || !IsShown()) return false;
    return TouchOn(m_pBackground, touches.front()->getLocation());
}

void MJ_HuFanLayer::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !IsShown()) return;
    const engine::Point world = touches.front()->getLocation();
    const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // The switches are tested before the background, so a touch on one toggles it and never counts
    // as a touch outside. Only the first touch of the list is used, and after a selection the
    // hidden switches do not react.
    if (TouchOn(m_pSwitch[kSwitchOnlyZiMo], world)) {
        SetOnlyHuZiMo(!data->m_bOnlyZiMo);
    } else if (TouchOn(m_pSwitch[kSwitchAutoHu], world)) {
        SetAutoHu(!data->m_bAutoHu);
    } else if (!TouchOn(m_pBackground, world) && !m_bKeepOpen) {
        m_pContainer->setVisible(false);
    }
}

void MJ_HuFanLayer::OnBtnCheckHu(engine::Ref*) {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    // While the player has to discard, the button closes an open panel or fills it afresh. At
    // other times it only toggles the panel already filled for the current tile.
    if (view && view->CheckIfSelfWaitSend()) {
        if (m_pContainer && m_pContainer->isVisible()) {
            m_pContainer->setVisible(false);
            return;
        }
        const int raised = view->GetSelfSelectCard();
        int card = -1;
        if (raised >= 0) {
            // A raised tile that is no candidate leaves card at -1, and the call below then hides
            // the panel instead of falling back to another candidate.
            if (CandidateOf(raised) >= 0) card = raised;
        } else {
            for (int i = 0; i < m_HuFanInfo.stCandidate.iCount && i < MJHuFanNotice::kCandidates; ++i) {
                if (m_HuFanInfo.cWinnerCount[i] < 1) break;
                card = m_HuFanInfo.stCandidate.iTile[i];  // the last candidate
            }
        }
        m_iCurrentCard = card;
        // Seat 0 makes this a selection: no switches, the narrower width limit, and the panel
        // opens at once.
        ShowHuCardsAfterSendCard(card, 0);
        return;
    }
    if (m_pContainer && CandidateOf(m_iCurrentCard) >= 0) m_pContainer->setVisible(!m_pContainer->isVisible());
}

void MJ_HuFanLayer::SwitchViewMode(int model) {
    if (!m_pSlider) return;
    for (int i = 0; i < m_pSlider->GetItemCount(); ++i) {
        if (auto* item = dynamic_cast<MJ_CardSliderItem*>(m_pSlider->GetSlideItemByIndex(i))) item->SwitchViewModel(model);
    }
}

// Read from the slider's items and not from the notice, so the list tells what the strip holds
// even while the panel is hidden. ShownCopies walks the same items in the same order, so equal
// places belong to the same tile.
std::vector<int> MJ_HuFanLayer::ShownCards() const {
    std::vector<int> cards;
    if (!m_pSlider) return cards;
    for (int i = 0; i < m_pSlider->GetItemCount(); ++i) {
        if (auto* item = dynamic_cast<MJ_CardSliderItem*>(m_pSlider->GetSlideItemByIndex(i))) cards.push_back(item->m_iCard);
    }
    return cards;
}

std::vector<int> MJ_HuFanLayer::ShownCopies() const {
    std::vector<int> copies;
    if (!m_pSlider) return copies;
    for (int i = 0; i < m_pSlider->GetItemCount(); ++i) {
        if (auto* item = dynamic_cast<MJ_CardSliderItem*>(m_pSlider->GetSlideItemByIndex(i))) copies.push_back(item->m_iLeft);
    }
    return copies;
}

float MJ_HuFanLayer::BackgroundWidth() const { return m_pBackground ? m_pBackground->getContentSize().width : 0; }

// Gives for example "card=5 tiles=3,6 shown=1"; an empty strip leaves nothing after "tiles=".
std::string MJ_HuFanLayer::describe() const {
    std::string tiles;
    for (int card : ShownCards()) tiles += (tiles.empty() ? "" : ",") + std::to_string(card);
    return "card=" + std::to_string(m_iCurrentCard) + " tiles=" + tiles + " shown=" + (IsShown() ? "1" : "0");
}

}  // namespace fourmj_Zuqhimvelo
