/*
 * Animates a seat's figure with one frame timer over state that ShowPlayerAct sets up. IniImage
 * has to come first: it loads the record and the sheet and builds the sprites, but starts no
 * timer; onEnter or ShowPlayerAct does that. Each tick then moves the frame, effect and repeat
 * counters, or the rest clock, and ends in ShowFrame, which turns them into frame names. The list
 * of existing figures is shared so that a new one can pick an unused id.
 */
#include "widgets/PlayerShow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvFileTools.h"

namespace {

const int kFigureCount = 4;
const int kBlinkFrames = 2;
const int kNoBlinkFigure = 2;
const int kLineFileNumbers = 4;  // acts 0..3; a fifth line is read and ignored

const char* const kPartFile = "yulkts_playerpart.conf";
const char* const kEffectFlagFile = "effectflag2.conf";
const char* const kEffectOffsetFile = "effectoffset.conf";

float ConfFloat(const char* file, const char* section, const char* key) {
    float value = 0;
    GetConfValue(&value, key, file, section, "0");
    return value;
}

int ConfInt(const char* file, const char* section, const char* key) {
    int value = 0;
    GetConfValue(&value, key, file, section, "0");
    return value;
}

// The first four non-empty lines of a line file as numbers (missing ones stay 0).
void ReadLineFile(const char* name, int out[kLineFileNumbers]) {
    ZorvFileTools reader(name, false);
    if (!reader.IsFileOpen()) {
        engine::log("PlayerShow::ReadLineFile file[%s] missing", name);
        return;
    }
    std::string line;
    for (int i = 0; i <= kLineFileNumbers && reader.GetLine(line); ++i) {
        if (i < kLineFileNumbers) out[i] = std::atoi(line.c_str());
    }
}

// Serves names with one, two or three numbers, since printf ignores arguments beyond those the
// format uses. A name over 63 characters is cut.
std::string FrameName(const char* format, int a, int b = 0, int c = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b, c);
    return name;
}

engine::SpriteFrame* FindFrame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// Shows the named frame; a frame missing from the sheet leaves the sprite as it is.
void ShowFrameName(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = FindFrame(name)) sprite->setDisplayFrame(frame);
}

std::string SheetName(int figure) { return FrameName("yulkts_playerShow%d.plist", figure); }

}  // namespace

std::vector<PlayerShow*> PlayerShow::m_vcUsePlayerShow;
std::vector<std::unique_ptr<PlayerShowConf>> PlayerShow::m_vcLoadConfIndex;

PlayerShow::PlayerShow(int side) : ZorvGameLayer(nullptr), m_iSide(side) {
    m_vcUsePlayerShow.push_back(this);
    std::srand(static_cast<unsigned>(engine::clock().timeOfDay().seconds));
}

PlayerShow::~PlayerShow() {
    // Without this the list would keep a dangling pointer, which GetUniqueImageIndex would read at
    // the next draw.
    m_vcUsePlayerShow.erase(std::remove(m_vcUsePlayerShow.begin(), m_vcUsePlayerShow.end(), this),
                            m_vcUsePlayerShow.end());
    // No timer runs any more: the scheduler let go of the figure when it left the stage.
    for (engine::RefPtr<engine::Sprite>* sprite : {&m_pEye, &m_pEffect, &m_pShadow, &m_pBody}) *sprite = nullptr;
    if (m_iPlayerID >= 0) RemovePlist(SheetName(m_iPlayerID).c_str());
}

// Collects the ids that no listed figure holds and draws one of them: with 0 and 2 on show, the
// draw is between 1 and 3. Figures whose id is -1 block nothing. With all four taken the result is
// 0, so ids can then repeat.
int PlayerShow::GetUniqueImageIndex() {
    std::vector<int> free;
    for (int id = 0; id < kFigureCount; ++id) {
        bool used = false;
        for (const PlayerShow* show : m_vcUsePlayerShow) used = used || show->m_iPlayerID == id;
        if (!used) free.push_back(id);
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(std::rand()) % free.size()];
}

// Searches the kept records before reading files. A record is kept even when its files were
// missing, so its zeros last and the files are not tried again.
PlayerShowConf* PlayerShow::LoadPlayerConf(int figure) {
    for (const std::unique_ptr<PlayerShowConf>& conf : m_vcLoadConfIndex) {
        if (conf->iPlayerID == figure) return conf.get();
    }
    auto conf = std::make_unique<PlayerShowConf>();
    conf->iPlayerID = figure;
    const std::string part = FrameName("Player_%d", figure);
    conf->ptBody = {ConfFloat(kPartFile, part.c_str(), "x"), ConfFloat(kPartFile, part.c_str(), "y")};
    conf->ptEye = {ConfFloat(kPartFile, part.c_str(), "eye_x"), ConfFloat(kPartFile, part.c_str(), "eye_y")};
    conf->ptShadow = {ConfFloat(kPartFile, part.c_str(), "shadow_x"), ConfFloat(kPartFile, part.c_str(), "shadow_y")};
    const std::string section = FrameName("%d", figure);
    for (int act = 1; act <= 3; ++act) {
        conf->iEffectFrames[act] = ConfInt(kEffectFlagFile, section.c_str(), FrameName("%d_flag", act).c_str());
        conf->ptEffect[act] = {ConfFloat(kEffectOffsetFile, section.c_str(), FrameName("%d_x", act).c_str()),
                               ConfFloat(kEffectOffsetFile, section.c_str(), FrameName("%d_y", act).c_str())};
    }
    ReadLineFile(FrameName("contrl_%d.dat", figure).c_str(), conf->iFrameCount);
    ReadLineFile(FrameName("speed_%d.dat", figure).c_str(), conf->iFrameInterval);
    // The line files fill only indices 0 to 3, so both blink entries are set here. The interval
    // copy has to follow the reading of the speed file, or it would take 0.
    conf->iFrameCount[BIG_PLAYER_ACT_BLINK] = figure == kNoBlinkFigure ? 0 : kBlinkFrames;
    conf->iFrameInterval[BIG_PLAYER_ACT_BLINK] = conf->iFrameInterval[BIG_PLAYER_ACT_STAND];
    m_vcLoadConfIndex.push_back(std::move(conf));
    // The vector holds unique_ptrs, so a record's address stays valid when the vector grows;
    // m_pConf relies on that.
    return m_vcLoadConfIndex.back().get();
}

// Needs the body to be placed already. Offsets run right and down for sides above 1, left and down
// otherwise: with the body at (100, 200) and an offset of (10, 5), side 2 gives (110, 195) and
// side 1 gives (90, 195).
void PlayerShow::PlaceFromBody(engine::Sprite* sprite, const engine::Point& offset) {
    const engine::Point body = m_pBody->getPositionInPixels();
    if (m_iSide > 1) {
        sprite->setAnchorPoint({0, 1});
        sprite->setPositionInPixels({body.x + offset.x, body.y - offset.y});
    } else {
        sprite->setAnchorPoint({1, 1});
        sprite->setFlipX(true);
        sprite->setPositionInPixels({body.x - offset.x, body.y - offset.y});
    }
    sprite->setScale(m_fScale);
}

void PlayerShow::IniImage(int figure, const engine::Point& position, float scale) {
    // Clearing first sets this figure's own id to -1, so its old id counts as free in the draw
    // below.
    RemoveImage();
    if (figure < 0) figure = GetUniqueImageIndex();
    if (figure >= kFigureCount) figure = 0;
    m_iPlayerID = figure;
    m_pConf = LoadPlayerConf(figure);
    m_fScale = scale;
    AddPlist(SheetName(figure).c_str());

    m_pBody = engine::Sprite::createWithSpriteFrameName(FrameName("yulkts_player%d_0_0.png", figure));
    // The id is already set at this point, so a later RemoveImage still gives the sheet back,
    // while the null body makes ShowPlayerAct and the timer return at once.
    if (!m_pBody) {
        engine::log("PlayerShow::IniImage figure[%d] has no body frame", figure);
        return;
    }
    const PlayerShowConf& conf = *m_pConf;
    if (m_iSide > 1) {
        m_pBody->setAnchorPoint({0, 1});
        m_pBody->setPositionInPixels({position.x + conf.ptBody.x, position.y - conf.ptBody.y});
    } else {
        m_pBody->setAnchorPoint({1, 1});
        m_pBody->setFlipX(true);
        m_pBody->setPositionInPixels({position.x - conf.ptBody.x, position.y - conf.ptBody.y});
    }
    m_pBody->setScale(scale);

    if (engine::SpriteFrame* shadow = FindFrame(FrameName("playerShadow%d.png", figure))) {
        m_pShadow = engine::Sprite::createWithSpriteFrame(shadow);
        PlaceFromBody(m_pShadow, conf.ptShadow);
        addChild(m_pShadow, 0);
    }
    addChild(m_pBody, 1);
    if (conf.iFrameCount[BIG_PLAYER_ACT_BLINK] > 0) {
        m_pEye = engine::Sprite::createWithSpriteFrameName(FrameName("yulkts_player%d_4_0.png", figure));
        if (m_pEye) {
            m_pEye->setVisible(false);
            PlaceFromBody(m_pEye, conf.ptEye);
            addChild(m_pEye, 2);
        }
    }
    m_iNowAct = BIG_PLAYER_ACT_STAND;
    m_iRepeat = 1;
    m_iFrame = 0;
    m_bRest = false;
}

void PlayerShow::RemoveEffect() {
    if (!m_pEffect) return;
    m_pEffect->removeFromParentAndCleanup(true);
    m_pEffect = nullptr;
}

void PlayerShow::StopActTimer() { unschedule(engine::scheduleSelector(&PlayerShow::OnPlayerActTimer)); }

// The id is reset last because the sheet's name is built from it. With no figure loaded, the null
// sprites and the id -1 skip everything but stopping the timer.
void PlayerShow::RemoveImage() {
    for (engine::RefPtr<engine::Sprite>* sprite : {&m_pEye, &m_pEffect, &m_pShadow, &m_pBody}) {
        if (*sprite) (*sprite)->removeFromParentAndCleanup(true);
        *sprite = nullptr;
    }
    if (m_iPlayerID >= 0) RemovePlist(SheetName(m_iPlayerID).c_str());
    StopActTimer();
    m_iPlayerID = -1;
}

void PlayerShow::onEnter() {
    ZorvGameLayer::onEnter();
    // Has no effect without images, so a figure that left the stage stays blank on its return
    // unless IniImage was called in between.
    ShowPlayerAct(BIG_PLAYER_ACT_STAND, 1);
}

void PlayerShow::onExit() {
    ZorvGameLayer::onExit();
    // The base layer removed the sprites and gave the sheet back: the figure has no images
    // until IniImage builds them again.
    m_pEye = m_pEffect = m_pShadow = m_pBody = nullptr;
}

// Resets the counters before the timer is restarted, so a request cuts off the running act or rest
// at once. The refusals come before any change, so a refused act leaves the current one playing.
void PlayerShow::ShowPlayerAct(BIG_PLAYER_ACT_TYPE act, int repeats) {
    if (!m_pBody || !m_pConf) return;
    if (act < BIG_PLAYER_ACT_STAND || act > BIG_PLAYER_ACT_BLINK) return;
    const PlayerShowConf& conf = *m_pConf;
    if (conf.iFrameCount[act] <= 0) {
        engine::log("PlayerShow::ShowPlayerAct figure[%d] act[%d] has no frames", m_iPlayerID, act);
        return;
    }
    m_iLoopCount = 1;
    m_bRest = false;
    m_iNowAct = act;
    m_iRepeat = repeats;
    m_iFrame = 0;
    m_fRestTime = m_fRestElapsed = 0;
    m_iEffectIndex = 0;

    if (act == BIG_PLAYER_ACT_BLINK) {
        ShowFrameName(m_pBody, FrameName("yulkts_player%d_0_0.png", m_iPlayerID));
        if (m_pEye) m_pEye->setVisible(true);
    } else {
        ShowFrameName(m_pBody, FrameName("yulkts_player%d_%d_0.png", m_iPlayerID, act));
        if (m_pEye) m_pEye->setVisible(false);
    }
    RemoveEffect();
    if (act >= BIG_PLAYER_ACT_1 && act <= BIG_PLAYER_ACT_3) {
        m_iLoopCount = 0;
        const int effectFrames = conf.iEffectFrames[act];
        if (effectFrames > 0) {
            const int frames = conf.iFrameCount[act];
            // Rounds up to the body passes needed to cover the effect: 10 effect frames over 4
            // body frames give (10 + 3) / 4 = 3. The divisor is above 0 because acts without
            // frames were refused earlier.
            m_iLoopCount = (effectFrames + frames - 1) / frames;
            m_pEffect = engine::Sprite::createWithSpriteFrameName(FrameName("playerEff%d_%d_0.png", m_iPlayerID, act));
            if (m_pEffect) {
                PlaceFromBody(m_pEffect, conf.ptEffect[act]);
                m_pEffect->setVisible(false);
                addChild(m_pEffect, 1);
            }
            // -1 stands for a hidden effect; the first tick moves it to effect frame 0.
            m_iEffectIndex = -1;
        }
    }
    StopActTimer();
    // The scheduler takes seconds: a file value of 12 becomes 12 * 10 / 1000 = 0.12 s.
    schedule(engine::scheduleSelector(&PlayerShow::OnPlayerActTimer), conf.iFrameInterval[act] * 10 / 1000.0f);
}

// While m_bRest is set, ticks only add to the rest clock and the stand's first frame is shown;
// otherwise each tick moves one frame on. The stand or blink chosen after a rest plays one cycle
// and leads into the next rest, so the figure idles on without further calls.
void PlayerShow::OnPlayerActTimer(float dt) {
    if (!m_pBody || !m_pConf) return;
    const PlayerShowConf& conf = *m_pConf;
    if (m_bRest) {
        m_fRestElapsed += dt;
        if (m_fRestElapsed >= m_fRestTime) {
            m_bRest = false;
            m_iNowAct = BIG_PLAYER_ACT_STAND;
            if (conf.iFrameCount[BIG_PLAYER_ACT_BLINK] > 0 && std::rand() % 2 == 1) m_iNowAct = BIG_PLAYER_ACT_BLINK;
            if (m_iNowAct == BIG_PLAYER_ACT_BLINK && m_pEye) m_pEye->setVisible(true);
            m_iRepeat = 1;
        } else {
            m_iNowAct = BIG_PLAYER_ACT_STAND;
        }
        m_iFrame = 0;
    } else {
        ++m_iFrame;
        const bool effectAct = m_iNowAct >= BIG_PLAYER_ACT_1 && m_iNowAct <= BIG_PLAYER_ACT_3;
        const int effectFrames = effectAct ? conf.iEffectFrames[m_iNowAct] : 0;
        if (effectFrames == 1) {
            // A single effect frame flickers: the index swaps between 0 (shown) and -1 (hidden) on
            // each tick.
            m_iEffectIndex = m_iEffectIndex < 0 ? 0 : -1;
        } else if (effectFrames > 1) {
            ++m_iEffectIndex;
            if (m_iEffectIndex >= effectFrames) m_iEffectIndex = 0;
        }
        // An act without frames never starts, but the stand that follows a rest may have none:
        // its cycle then ends on every tick.
        if (m_iFrame >= conf.iFrameCount[m_iNowAct]) {
            m_iFrame = 0;
            --m_iLoopCount;
            // The passes owed to the effect are used up first: with 3 passes and one repeat, the
            // act ends after the third.
            if (m_iLoopCount <= 0) --m_iRepeat;
            if (m_iRepeat <= 0) {
                m_bRest = true;
                m_fRestTime = static_cast<float>(std::rand() % 4 + 3);
                m_fRestElapsed = 0;
                if (m_iNowAct == BIG_PLAYER_ACT_BLINK) {
                    // The rest branch does not hide the eyes, so it has to happen here, as the
                    // blink ends.
                    if (m_pEye) m_pEye->setVisible(false);
                } else {
                    RemoveEffect();
                }
            }
        }
    }
    ShowFrame();
}

void PlayerShow::ShowFrame() {
    // During a blink the body holds the stand's first frame and only the eyes change.
    if (m_iNowAct == BIG_PLAYER_ACT_BLINK) {
        ShowFrameName(m_pBody, FrameName("yulkts_player%d_0_0.png", m_iPlayerID));
        if (m_pEye) ShowFrameName(m_pEye, FrameName("yulkts_player%d_4_%d.png", m_iPlayerID, m_iFrame));
        return;
    }
    ShowFrameName(m_pBody, FrameName("yulkts_player%d_%d_%d.png", m_iPlayerID, m_iNowAct, m_iFrame));
    if (!m_pEffect) return;
    if (m_iEffectIndex < 0) {
        m_pEffect->setVisible(false);
        return;
    }
    m_pEffect->setVisible(true);
    ShowFrameName(m_pEffect, FrameName("playerEff%d_%d_%d.png", m_iPlayerID, m_iNowAct, m_iEffectIndex));
}
