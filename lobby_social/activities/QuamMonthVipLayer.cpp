#include "lobby_social/activities/QuamMonthVipLayer.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby_social/activities/ActConfText.h"
#include "services/IQuamLobbyActCallBack.h"
#include "lobby_social/activities/QuamPopLook.h"
#include "widgets/QuamComMethod.h"

namespace {

QuamMonthVipLayer* g_pMonthVipLayer = nullptr;

const char kBackground[] = "mjlb_yueka_bg.png";

std::string DateOf(long seconds) {
    char text[32];
    QuamComMethod::MakeTime3(seconds, text, static_cast<int>(sizeof text));
    return text;
}

std::string KeyOf(const char* format, int userId) {
    char key[64];
    std::snprintf(key, sizeof key, format, userId);
    return key;
}

}  // namespace

std::string QuamMonthVipLayer::CardCountKey(int userId) { return KeyOf("day_get_month_card_%d", userId); }
std::string QuamMonthVipLayer::CardDayKey(int userId) { return KeyOf("day_time_month_card_%d", userId); }
std::string QuamMonthVipLayer::OfferLeftKey(int userId) { return KeyOf("left_show_month_get_vip_%d", userId); }
std::string QuamMonthVipLayer::OfferDayKey(int userId) { return KeyOf("show_month_get_vip_time_%d", userId); }

QuamMonthVipLayer* QuamMonthVipLayer::sharedMonthVipLayer() {
    if (!g_pMonthVipLayer) {
        g_pMonthVipLayer = new QuamMonthVipLayer();
        g_pMonthVipLayer->autorelease();
    }
    return g_pMonthVipLayer;
}

QuamMonthVipLayer::QuamMonthVipLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

QuamMonthVipLayer::~QuamMonthVipLayer() {
    if (g_pMonthVipLayer == this) g_pMonthVipLayer = nullptr;
}

int QuamMonthVipLayer::TodaysMonthCards() {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.iMonthCardState != MONTH_CARD_HOLDER) return 0;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int count = settings->getIntegerForKey(CardCountKey(user.iUserID).c_str(), 0);
    if (count < 1) return 0;
    // The login stored the date of its own server time; a date of another day means the
    // cards were set aside by an earlier login and are not today's.
    if (settings->getStringForKey(CardDayKey(user.iUserID).c_str()) != DateOf(user.iServerTime)) return 0;
    return count;
}

bool QuamMonthVipLayer::IfShowSignIn() { return TodaysMonthCards() >= 1; }

int QuamMonthVipLayer::SignIn() {
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.iMonthCardState != MONTH_CARD_HOLDER) return 0;
    const int count = TodaysMonthCards();
    user.iRoomCardNum += count;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(CardCountKey(user.iUserID).c_str(), 0);
    settings->flush();
    engine::NotificationCenter::instance().postNotification("notice_room_card_change");
    engine::log("QuamMonthVipLayer Sign In [%d]", count);
    return count;
}

bool QuamMonthVipLayer::IfShowMonthVipLayer() {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.iMonthCardState != MONTH_CARD_NONE) return false;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string today = DateOf(ActNowSeconds());
    const std::string dayKey = OfferDayKey(user.iUserID);
    const std::string leftKey = OfferLeftKey(user.iUserID);
    const int left = settings->getIntegerForKey(leftKey.c_str(), OFFER_TIMES);
    if (settings->getStringForKey(dayKey.c_str()) == today || left <= 0) return false;
    settings->setIntegerForKey(leftKey.c_str(), left - 1);
    settings->setStringForKey(dayKey.c_str(), today);
    settings->flush();
    return true;
}

void QuamMonthVipLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("mjlb_yueka_res.plist");
    AddPlist("msg-box.plist");
    QuamPopLook::AddShade(this);
    const std::string inWritable = engine::FileUtils::getInstance()->getWritablePath() + kBackground;
    const bool downloaded = engine::FileUtils::getInstance()->isFileExist(inWritable);
    ZorvImageSprite* background = ZorvImageSprite::spriteWithFile(downloaded ? inWritable.c_str() : kBackground, this);
    if (!background) {
        engine::log("QuamMonthVipLayer: no background picture");
        return;
    }
    const engine::Point centre = QuamPopLook::WindowCentre();
    QuamPopLook::AtPixels(background, centre.x, centre.y);
    addChild(background);
    const float scale = engine::contentScaleFactor();
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    if (user.iMonthCardState == MONTH_CARD_NONE) {
        QuamRoomListLayer::m_iIfIntoChge = 1;
        ZorvButton* get = ZorvButton::buttonWithSpriteFrame("mjlb_yueka_btn_get.png", nullptr, nullptr, this,
                                                            engine::menuSelector(&QuamMonthVipLayer::OnBtnGetMonthVip));
        if (get) {
            get->SetBtnPos(engine::Point(648 * scale, 78 * scale));
            background->addChild(get, 1);
        }
    } else if (user.iMonthCardState == MONTH_CARD_HOLDER) {
        engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("mjlb_yueka_left_bg.png");
        if (left) {
            left->setPosition(648, 78);
            background->addChild(left, 1);
            const engine::Size size = left->getContentSize();
            const engine::Point middle(size.width / 2, size.height / 2);
            if (user.iMonthCardValue < 1) {
                if (engine::Sprite* over = engine::Sprite::createWithSpriteFrameName("mjlb_yueka_overtime.png")) {
                    over->setPosition(middle);
                    left->addChild(over);
                }
            } else {
                if (engine::Sprite* word = engine::Sprite::createWithSpriteFrameName("mjlb_yueka_left_word.png")) {
                    word->setPosition(middle);
                    left->addChild(word);
                }
                ZorvLableAscIIEx* days = ZorvLableAscIIEx::CreateLableAscIIEx("mjlb_yueka_left_num.png", "0123456789", -2, 0);
                days->setPosition(168, size.height / 2);
                days->SetNum(user.iMonthCardValue);
                left->addChild(days, 1);
            }
        }
    }
    QuamPopLook::AddCloseButton(background, this, engine::menuSelector(&QuamMonthVipLayer::OnBtnClose), 20, 35);
    QuamPopLook::PopIn(background);
}

void QuamMonthVipLayer::onExit() {
    ZorvGameLayer::onExit();
    IQuamLobbyActCallBack::Shared()->JudgePopLayer(5);
}

void QuamMonthVipLayer::OnBtnGetMonthVip(engine::Ref*) {
    IQuamLobbyActCallBack* lobby = IQuamLobbyActCallBack::Shared();
    if (lobby->IsLobbyRunning()) lobby->CallBackGetMonthVip();
    OnBtnClose(nullptr);
}

void QuamMonthVipLayer::OnBtnClose(engine::Ref*) {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}
