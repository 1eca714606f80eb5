/*
 * Shows the room-card offers as buttons and runs a purchase from the press to the booked result.
 * On entering, the offers are parsed from a text of the lobby record and each gets a button at a
 * place that depends on their number. A press goes through Buy to Chge, which fills a request and
 * hands it to the shared purchase object. That object answers through two callbacks: one shows its
 * progress tips, the other writes the new balances into the player record and reports the outcome.
 */
#include "lobby/screens/ChgeLayer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/LobbyWindowSingleton.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/AsciiImageLabel.h"
#include "widgets/VeskControlButton.h"

using namespace quamui;

namespace {

const int kTextNoOffers = 109;
const int kTextPurchaseStep = 132;
const int kFirstProduct = 14;
const int kVacTypeSdk = 1;
const int kPackageTypeVac = 1;
const int kZOrderPurchase = 8000;
const uint8_t kDimOpacity = 130;
const int kDimZOrder = -5;

// The offers' places in the container, by the number of offers.
const float kOfferY = -24;
// Row is the number of offers less one, column the offer's index. Two offers use row 1 and stand
// at -180 and 180; the zeros behind them are filler.
const float kOfferX[ChgeLayer::kMaxOffers][ChgeLayer::kMaxOffers] = {{0, 0, 0}, {-180, 180, 0}, {-324, 0, 324}};

// The offer button's content, in its own coordinates.
const char* const kOfferIcons[ChgeLayer::kMaxOffers] = {"drebmj_czzx_5icon.png", "drebmj_czzx_10icon.png",
                                                         "drebmj_czzx_50icon.png"};
const float kCentreX = 142;
const char kCardDigits[] = "0123456789";
const char kPriceDigits[] = "0123456789$";

GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }

}  // namespace

ChgeLayer* ChgeLayer::create() {
    ChgeLayer* layer = new ChgeLayer();
    layer->autorelease();
    return layer;
}

// Raises the shop flag first: while it is set, the room list neither takes over room-card answers
// nor runs its foreground checks. The offers are parsed before any button is made, because their
// number decides the places.
void ChgeLayer::onEnter() {
    ZorvGameLayer::onEnter();
    QuamRoomListLayer::m_iIfIntoChge = 1;
    AddPlist("yulkmj_chge_layer.plist");
    SetItemInfo();

    // The dimming covers the window wherever the shop stands.
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
    // The dimming is a child, so it moves with the shop; shifting it back by the shop's own world
    // position puts it at the window's corner. An unscaled shop at (100, 50) gives (-100, -50).
    const engine::Vec2 global = convertToWorldSpace(engine::Vec2(0, 0));
    dim->setPosition(engine::Point(-global.x, -global.y));
    addChild(dim, kDimZOrder);

    // With nothing to sell only the box appears, and both of its answers close the shop; the
    // container and its close button are not built.
    if (m_vcItemInfo.empty()) {
        Box()->ShowMessage(QuamLobbyText::GetText(kTextNoOffers), MSG_BOX_CONFIRM, this,
                           engine::menuSelector(&ChgeLayer::OnBtnClose), engine::menuSelector(&ChgeLayer::OnBtnClose));
        return;
    }
    m_pContainer = engine::Node::create();
    m_pContainer->setPosition(engine::Point(WinWidth() / 2, WinHeight() / 2));
    addChild(m_pContainer);
    AddScale9(m_pContainer, "drebmj_dt_bg01.png", engine::Rect(440, 100, 198, 16), engine::Size(1066, 558),
              engine::Point(0, 0), engine::Point(0.5f, 0.5f), -2);
    AddFrame(m_pContainer, "drebmj_czzx_title.png", engine::Point(4, 240));

    const engine::ControlSelector handlers[kMaxOffers] = {engine::controlSelector(&ChgeLayer::OnBtnChge),
                                                         engine::controlSelector(&ChgeLayer::OnBtnChgeTwo),
                                                         engine::controlSelector(&ChgeLayer::OnBtnChgeThree)};
    // SetItemInfo keeps at most kMaxOffers entries, which keeps the indexes into handlers and
    // kOfferX in range.
    const int count = static_cast<int>(m_vcItemInfo.size());
    for (int i = 0; i < count; ++i) {
        VeskControlButton* button = CreateChgeBtn(m_vcItemInfo[static_cast<std::size_t>(i)]);
        // A button that cannot be made leaves its place empty; the others keep their own place and
        // handler.
        if (!button) continue;
        button->addTargetWithActionForControlEvent(this, handlers[i], engine::ControlEvent::TouchUpInside);
        button->setPosition(engine::Point(kOfferX[count - 1][i], kOfferY));
        m_pContainer->addChild(button, 0, i);
    }
    if (ZorvButton* close = ZorvButton::create("msg-cancel-x.png", nullptr, nullptr, nullptr, this,
                                               engine::menuSelector(&ChgeLayer::OnBtnClose))) {
        close->setPosition(engine::Point(518, 240));
        m_pContainer->addChild(close);
    }
    PopIn(m_pContainer);
}

// Lowers the flag raised in onEnter, so the room list resumes its card updates. The container
// pointer is dropped as well, since the next onEnter builds a new one.
void ChgeLayer::onExit() {
    QuamRoomListLayer::m_iIfIntoChge = 0;
    m_pContainer = nullptr;
    ZorvGameLayer::onExit();
}

// Reads comma-separated pieces of the form price-cards. "6-5,12-10" gives two offers: price 6 for
// 5 cards with index 0 and product 14, and price 12 for 10 cards with index 1 and product 15.
void ChgeLayer::SetItemInfo() {
    m_vcItemInfo.clear();
    // The length is bounded by the field's size, so a text that fills the field without a
    // terminating zero is not read past its end.
    const std::string offers(QuamLogicLayer::m_LobbyInfo.szVacText3,
                             strnlen(QuamLogicLayer::m_LobbyInfo.szVacText3, sizeof QuamLogicLayer::m_LobbyInfo.szVacText3));
    std::size_t start = 0;
    // Skipped pieces count towards the limit too. After the last piece, start is set one past the
    // text's size, which ends the loop; an empty text yields one empty piece, which is skipped.
    for (int piece = 0; piece < kMaxOffers && start <= offers.size(); ++piece) {
        std::size_t comma = offers.find(',', start);
        const std::string text = offers.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? offers.size() + 1 : comma + 1;
        const std::size_t dash = text.find('-');
        // A piece needs a dash with something behind it: "6" and "6-" are both passed over.
        if (dash == std::string::npos || dash + 1 >= text.size()) continue;
        KLETDDZ_ChgeItemInfo offer{};
        offer.iPrice = std::atoi(text.substr(0, dash).c_str());
        offer.iRoomCard = std::atoi(text.substr(dash + 1).c_str());
        m_vcItemInfo.push_back(offer);
    }
    // Numbering comes after the parsing, so indexes and product ids run without gaps over the
    // offers that were kept.
    for (std::size_t i = 0; i < m_vcItemInfo.size(); ++i) {
        m_vcItemInfo[i].iIndex = static_cast<int>(i);
        m_vcItemInfo[i].iVacID = kFirstProduct + static_cast<int>(i);
    }
}

// Returns null only when the button itself cannot be made. A missing number label or card picture
// is left out and the rest is still built.
VeskControlButton* ChgeLayer::CreateChgeBtn(const KLETDDZ_ChgeItemInfo& offer) {
    VeskControlButton* button = VeskControlButton::createBtn("drebmj_czzx_bg.png", 0.95f, 1.0f);
    if (!button) return nullptr;
    if (offer.iIndex >= 0 && offer.iIndex < kMaxOffers) AddFrame(button, kOfferIcons[offer.iIndex], engine::Point(146, 206));
    AddFrame(button, "drebmj_czzx_btn.png", engine::Point(142, 48));

    // The room cards: the number and the card picture beside it, centred together.
    int cardWidths[sizeof kCardDigits - 1];
    // One entry per character, in the order of kCardDigits, so entry 1 belongs to '1'. The array
    // size leaves out the string's terminating zero.
    for (int& w : cardWidths) w = -2;
    cardWidths[1] = -4;
    AsciiImageLabel* cards = AsciiImageLabel::CreateLableAscIIEx("drebmj_czzx_10.png", kCardDigits, cardWidths, 0);
    engine::Sprite* cardPicture = engine::Sprite::createWithSpriteFrameName("drebmj_czzx_5.png");
    if (cards) {
        cards->SetNum(offer.iRoomCard);
        const int w = static_cast<int>(cards->GetWidth());
        const int p = cardPicture ? static_cast<int>(cardPicture->getContentSize().width) : 0;
        // Number and picture are centred as one block. With a number 40 wide and a picture 30
        // wide, x is 142 - 35 = 107; the picture starts at 147 and ends at 177, as far right of
        // 142 as the number starts left of it.
        const int x = static_cast<int>(kCentreX) - (w + p) / 2;
        cards->setPosition(engine::Point(static_cast<float>(x), 338));
        button->addChild(cards);
        if (cardPicture) {
            cardPicture->setAnchorPoint(engine::Point(0, 0.5f));
            cardPicture->setPosition(engine::Point(static_cast<float>(x + w), 338));
            button->addChild(cardPicture);
        }
    }

    int priceWidths[sizeof kPriceDigits - 1];
    for (int& w : priceWidths) w = -6;
    priceWidths[2] = -8;
    // Entry 10 is the '$', which the price format below puts before the number: 6 is shown as
    // "$6".
    priceWidths[10] = -4;
    if (AsciiImageLabel* price = AsciiImageLabel::CreateLableAscIIEx("drebmj_czzx_sz.png", kPriceDigits, priceWidths, 1)) {
        price->SetNum(offer.iPrice, "$%d");
        price->setPosition(engine::Point(kCentreX, 47));
        button->addChild(price);
    }
    return button;
}

// The busy flag turns away a second press that arrives while Chge is still on the stack, for
// example from inside a call it makes. It is lowered as soon as Chge returns, so it does not span
// the purchase that follows.
void ChgeLayer::Buy(int position, engine::ControlEvent event) {
    if (m_bBusy || static_cast<unsigned>(event) == 0) return;
    m_bBusy = true;
    Chge(position);
    m_bBusy = false;
}

// Positions count from 1 here, while the offers are stored from 0; Chge converts.
void ChgeLayer::OnBtnChge(engine::Ref*, engine::ControlEvent event) { Buy(1, event); }
void ChgeLayer::OnBtnChgeTwo(engine::Ref*, engine::ControlEvent event) { Buy(2, event); }
void ChgeLayer::OnBtnChgeThree(engine::Ref*, engine::ControlEvent event) { Buy(3, event); }

// Starts the purchase of the offer at a 1-based position. A position without an offer, or a
// package type other than kPackageTypeVac, shows the lobby record's own text instead, and no
// request is made.
void ChgeLayer::Chge(int position) {
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    if (position < 1 || position > static_cast<int>(m_vcItemInfo.size()) || lobby.iPackageType != kPackageTypeVac) {
        Box()->ShowMessage(lobby.szVacText2, MSG_BOX_CONFIRM, this);
        return;
    }
    const KLETDDZ_ChgeItemInfo& offer = m_vcItemInfo[static_cast<std::size_t>(position - 1)];
    LobbyComVacInfo request{};
    request.iUserID = QuamLogicLayer::m_UserInfo.iUserID;
    request.iGameID = lobby.iGameID;
    request.iAgentID = lobby.iAgentID;
    request.iVacID = offer.iVacID;
    request.iVacType = kVacTypeSdk;
    // The request was zeroed above, so without a device object the version and the address simply
    // stay empty.
    if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) {
        device->GetSelfVersion(request.szVersion, static_cast<int>(sizeof request.szVersion));
        CopyBounded(request.szMacAddr, static_cast<int>(sizeof request.szMacAddr), device->GetMacAddr());
    }
    YULKMJ_CommonVac* vac = YULKMJ_CommonVac::GetInstance();
    // The purchase object is shared, so it may already hang somewhere in the scene. If it is
    // running it is left where it is; otherwise it is put under the shop before the purchase
    // starts.
    if (!vac->isRunning()) {
        if (!vac->getParent()) {
            // autorelease gives up one reference and addChild takes one, so the object then
            // belongs to the node tree.
            vac->autorelease();
            addChild(vac, kZOrderPurchase);
        } else {
            // Held across the move: the old parent may hold the only reference.
            engine::RefPtr<YULKMJ_CommonVac> keep(vac);
            // Without cleanup, its actions and scheduled calls survive the change of parent.
            vac->removeFromParentAndCleanup(false);
            addChild(vac, kZOrderPurchase);
        }
    }
    GameLobbyLayer* shell = GameLobbyLayer::shareGameLobbyLayer();
    // Tips and result come back to this layer. The lobby shell is passed as a further receiver, or
    // null when there is no shell.
    vac->StartCommonPay(&request, this, engine::menuSelector(&ChgeLayer::CallBackHandleVacTips),
                        engine::menuSelector(&ChgeLayer::CallBackHandleVacRt),
                        shell ? static_cast<ICallBackCommonVac*>(shell) : nullptr);
}

void ChgeLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }

// Shows a progress tip of the running purchase in the shared message box. A tip without text, or
// an object of another type, takes down the box that is showing.
void ChgeLayer::CallBackHandleVacTips(engine::Ref* object) {
    auto* tips = dynamic_cast<LobbyComVacTips*>(object);
    if (!tips || !tips->szTips[0]) {
        if (Box()->isRunning()) Box()->CloseDialog(0);
        return;
    }
    switch (tips->iTipsType) {
        case VAC_TIPS_WAIT:
            Box()->ShowMessage(tips->szTips, MSG_BOX_TIP, this);
            break;
        case VAC_TIPS_COUNTDOWN:
            Box()->ShowMessage(tips->szTips, MSG_BOX_TIP_COUNTDOWN, this, nullptr, nullptr, static_cast<float>(tips->iTime));
            break;
        case VAC_TIPS_CONFIRM:
            // The handlers belong to the layer the tip names, so that layer must be the target;
            // the shop stands in only when none is named.
            Box()->ShowMessage(tips->szTips, MSG_BOX_CONFIRM, tips->pLayer ? tips->pLayer : this, tips->pfnConfirm,
                               nullptr, 0, 1, true, this);
            break;
        case VAC_TIPS_QUESTION:
            Box()->ShowMessage(tips->szTips, MSG_BOX_CONFIRM_CANCEL, tips->pLayer ? tips->pLayer : this,
                               tips->pfnConfirm, tips->pfnCancel, 0, 1, true, this);
            break;
        default:
            if (Box()->isRunning()) Box()->CloseDialog(0);
            break;
    }
}

// Handles the outcome in three ways: a booked purchase updates the player record, any other step
// with a text shows that text, and a step without one is reported by its number.
void ChgeLayer::CallBackHandleVacRt(engine::Ref* object) {
    auto* rt = dynamic_cast<LobbyComVacRt*>(object);
    if (!rt) return;
    engine::log("CallBackHandleVacRt:iVacStep[%d],rtInfo[%s]", rt->iVacStep, rt->szRtInfo);
    if (rt->iVacStep == VAC_STEP_BOOKED) {
        QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        // Taken before the record is overwritten, as the gain is the difference to the old count:
        // 12 cards before and 17 booked make 5.
        const int gained = rt->iRoomCardNum - user.iRoomCardNum;
        user.iMoney = rt->iMoney;
        user.iRoomCardNum = rt->iRoomCardNum;
        user.iTotalInfullNum = rt->iTotalInfullNum;
        // The balances above are taken over even when no card was gained; only the message is
        // skipped.
        if (gained < 1) return;
        char format[256] = {0};
        GetConfValue(format, "chge_txt_5", "YULKMJComVac.conf", "vac_txt_info", "", sizeof format);
        // The text file can be replaced: it is a format only when it holds one number.
        std::string text = FormatTextInt(format, gained);
        // An empty result means the text could not serve as a format for one number, so it is
        // shown as it stands, without the gain.
        if (text.empty()) {
            engine::log("ChgeLayer: chge_txt_5 [%s] is not a format of one number", format);
            text = format;
        }
        Box()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM, this);
        return;
    }
    if (rt->szRtInfo[0]) {
        Box()->ShowMessage(rt->szRtInfo, MSG_BOX_CONFIRM, this);
        return;
    }
    // The last resort puts the step number into a lobby text, with the same fallback to the plain
    // text as above.
    std::string text = FormatTextInt(QuamLobbyText::GetText(kTextPurchaseStep), rt->iVacStep);
    if (text.empty()) {
        engine::log("ChgeLayer: lobby text %d is not a format of one number", kTextPurchaseStep);
        text = QuamLobbyText::GetText(kTextPurchaseStep);
    }
    Box()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM, this);
}
