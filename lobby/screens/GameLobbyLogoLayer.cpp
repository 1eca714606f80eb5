#include "lobby/screens/GameLobbyLogoLayer.h"

#include <cctype>
#include <cstdio>

#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/store/ZorvFileTools.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/screens/QuamLobbyText.h"

namespace {

const char kLoadingPlist[] = "quamLoading.plist";
const char kTipsFile[] = "quamTips.txt";
const int kTextNotice = 119;
const float kTipsInterval = 2.0f;
// The percentage strip: cells for '%' up to '9' (the cells between them are empty).
const char kNumFile[] = "quam_loading_num.png";
const float kNumCellWidth = 24, kNumCellHeight = 32;

std::string WithoutWhiteSpace(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

engine::Sprite* FrameSprite(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }

}  // namespace

GameLobbyLogoLayer::GameLobbyLogoLayer() {
    ZorvFileTools reader(kTipsFile, false);
    std::string line;
    while (reader.GetLine(line)) {
        std::string tip = WithoutWhiteSpace(line);
        if (!tip.empty()) m_vcTips.push_back(tip);
    }
}

void GameLobbyLogoLayer::onEnter() {
    ZorvLoadingBase::onEnter();
    AddPlist(kLoadingPlist);
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    const float scale = engine::Director::instance().getContentScaleFactor();

    if (ZorvImageSprite* bg = ZorvImageSprite::spriteWithFile("yulkmj_loading_di.jpg", this)) {
        bg->setPosition(engine::Point(w / 2, h / 2));
        addChild(bg, -1);
    }
    if (engine::Sprite* caption = FrameSprite("quam_loading_title.png")) {
        caption->setPosition(engine::Point(w / 2, h / 2 + 90));
        addChild(caption);
    }
    if (engine::Sprite* frame = FrameSprite("quam_loading_jdt.png")) {
        frame->setPosition(engine::Point(w / 2, 120));
        addChild(frame);
    }
    m_pProgress = engine::ProgressTimer::create(FrameSprite("quam_loading_jdtliang.png"));
    if (m_pProgress) {
        m_pProgress->setType(engine::ProgressTimerType::Bar);
        m_pProgress->setMidpoint(engine::Vec2(0, 0.5f));
        m_pProgress->setBarChangeRate(engine::Vec2(1, 0));
        m_pProgress->setPosition(engine::Point(w / 2, 120));
        addChild(m_pProgress);
    }
    m_pProNum = engine::LabelAtlas::create("0%", kNumFile, kNumCellWidth, kNumCellHeight, '%');
    if (m_pProNum) {
        m_pProNum->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pProNum->setPosition(engine::Point(w / 2, 160));
        addChild(m_pProNum);
    }
    if (ZorvLableText* notice = ZorvLableText::lableTextWithString(QuamLobbyText::GetText(kTextNotice), 20, "Arial",
                                                                    engine::Size(), engine::TextAlignment::Center)) {
        notice->setPosition(engine::Point(w / 2, 24));
        addChild(notice);
    }
    if (!m_vcTips.empty()) {
        if (engine::Sprite* tipsBg = FrameSprite("quam_loading_tipsdi.png")) {
            tipsBg->setPosition(engine::Point(w / 2, 66));
            addChild(tipsBg);
        }
        m_pTips = ZorvLableText::lableTextWithString("", 24 / scale, "Arial", engine::Size(),
                                                     engine::TextAlignment::Center);
        if (m_pTips) {
            m_pTips->setPosition(engine::Point(w / 2, 66));
            addChild(m_pTips);
        }
        ShowRandomTip();
        if (m_vcTips.size() >= 2)
            schedule(engine::scheduleSelector(&GameLobbyLogoLayer::OnChangeTipsTimer), kTipsInterval);
    }
    SetProNum(m_iProNum);
}

void GameLobbyLogoLayer::onExit() {
    unschedule(engine::scheduleSelector(&GameLobbyLogoLayer::OnChangeTipsTimer));
    m_pProgress = nullptr;
    m_pProNum = nullptr;
    m_pTips = nullptr;
    ZorvLoadingBase::onExit();
}

void GameLobbyLogoLayer::SetProNum(int iNum) {
    ZorvLoadingBase::SetProNum(iNum);
    if (m_pProgress) m_pProgress->setPercentage(static_cast<float>(iNum));
    if (m_pProNum) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", iNum);
        m_pProNum->setString(text);
    }
}

void GameLobbyLogoLayer::OnChangeTipsTimer(float) { ShowRandomTip(); }

void GameLobbyLogoLayer::ShowRandomTip() {
    if (!m_pTips || m_vcTips.empty()) return;
    m_pTips->SetLableString(m_vcTips[ZorvRand(static_cast<unsigned>(m_vcTips.size()))].c_str());
}
