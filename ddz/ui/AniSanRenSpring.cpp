/*
 * Builds the whole picture tree under one vine sprite and plays it in three timed stages.
 * UpdateFrame starts a stage whenever m_bStageEndPending is set, and the action that closes the
 * stage sets that flag again through CallBackStageEnd. The stages therefore move on only while
 * both the actions and UpdateFrame run. The sparks loop apart from the stages through
 * RestartParticle, and the flowers, half butterflies and shine follow their own delays from Build.
 */
#include "ddz/ui/AniSanRenSpring.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ddz/ui/SanRenUiTools.h"
#include "engine/ClippingNode.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "jdddz_ani_spring.plist";
const char* const kSheetTexture = "jdddz_ani_spring.png";

float Random01() { return static_cast<float>(std::rand() % 1000) / 1000.0f; }

// Hidden at `start`, then after `wait` shown and grown to `peak` in `grow`, to 0.95 and to
// `end` in 0.083 s each.
engine::Action* PopIn(float wait, float grow, float peak, float end) {
    // The delay and Show also run on a hidden node, so callers hide the node and set its starting
    // scale first.
    return engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(),
                                    engine::ScaleTo::create(grow, peak), engine::ScaleTo::create(0.083f, 0.95f),
                                    engine::ScaleTo::create(0.083f, end));
}

}  // namespace

const std::vector<engine::Point>& AniSanRenSpring::ParticleGrid() {
    static const std::vector<engine::Point> grid = [] {
        std::vector<engine::Point> points;
        for (int a = 0; a <= 5; ++a) {
            for (int b = 0; b <= 9; ++b) {
                // The limits cut a slanted patch of 26 points out of the 6 by 10 grid: row a = 0
                // keeps only b = 6, the point (-26, -20), and row a = 3 keeps b from 3 to 9, x
                // from -56 to 4. The patch must not become empty, because RestartParticle takes a
                // remainder by its size.
                if (a + b > 5 && a + b <= 12 && b - a >= -1 && b - a <= 6) {
                    points.emplace_back(static_cast<float>(10 * b - 86), static_cast<float>(10 * a - 20));
                }
            }
        }
        return points;
    }();
    return grid;
}

void AniSanRenSpring::onEnter() {
    AniBase::onEnter();
    AddPlist(kSheet);
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "sanren_spring");
    Build();
    m_iStage = 0;
    // Set as if a stage had just ended, so the first UpdateFrame starts stage 0.
    m_bStageEndPending = true;
    m_bButterflyCycle = true;
    m_fTickTime = 0;
    m_iTicks = 0;
}

void AniSanRenSpring::onExit() {
    AniBase::onExit();  // the pictures go
    // The children are gone, so the pointers are cleared for the null tests in UpdateFrame and
    // RunStage.
    m_pVine = m_pButterfly = m_pBigStar = m_pSmallStar = nullptr;
    m_bButterflyCycle = false;
}

void AniSanRenSpring::Build() {
    m_pVine = AddFrameSprite(this, "brovddz_ani_spring_tengman.png", engine::Point(604, 410));
    m_pButterfly = AddFrameSprite(m_pVine, "brovddz_ani_spring_butterfly_0.png", engine::Point(100, 300));
    m_pButterfly->setOpacity(0);
    m_pButterfly->runAction(engine::Sequence::create(engine::DelayTime::create(0.625f), engine::FadeIn::create(0.5f)));
    AddFrameSprite(m_pVine, "brovddz_ani_spring_caihong.png", engine::Point(250, 284));
    m_pBigStar = AddFrameSprite(m_pVine, "brovddz_ani_spring_big_star.png", engine::Point(208, 292));
    m_pBigStar->setScale(2);
    m_pSmallStar = AddFrameSprite(m_pVine, "brovddz_ani_spring_small_star.png", engine::Point(388, 32));
    m_pSmallStar->setScale(3);
    AddFrameSprite(m_pVine, "brovddz_ani_spring_big_leaves.png", engine::Point(166, 34));
    AddFrameSprite(m_pVine, "brovddz_ani_spring_small_leaves.png", engine::Point(244, 24));

    struct Flower {
        engine::Point at;
        float start, wait, grow, peak, end;
    };
    // The first flower appears after 0.58 s at scale 0.3, reaches 1.05 at 0.747 s, dips to 0.95 at
    // 0.83 s and is back at 1.05 at 0.913 s.
    const Flower flowers[] = {{{412, 236}, 0.3f, 0.58f, 0.167f, 1.05f, 1.05f},
                              {{446, 190}, 0.5f, 0.67f, 0.125f, 1.1f, 1.0f},
                              {{220, 48}, 0.5f, 0.54f, 0.125f, 1.1f, 1.0f},
                              {{112, 74}, 0.3f, 0.33f, 0.125f, 1.1f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "brovddz_ani_spring_flower_%d.png", i);
        engine::Sprite* flower = AddFrameSprite(m_pVine, name, flowers[i].at);
        flower->setScale(flowers[i].start);
        flower->setVisible(false);
        flower->runAction(PopIn(flowers[i].wait, flowers[i].grow, flowers[i].peak, flowers[i].end));
    }

    // A batch node draws children of one texture, so the spark frame has to lie in kSheetTexture.
    // Without a batch the effect runs on without sparks.
    engine::SpriteBatchNode* sparks = engine::SpriteBatchNode::create(kSheetTexture, 100);
    if (sparks) {
        sparks->setPosition(90, 300);
        m_pVine->addChild(sparks);
        for (int i = 0; i < kParticles; ++i) {
            engine::Sprite* spark = FrameSprite("tuspddz_ani_spring_lizi.png");
            sparks->addChild(spark);
            RestartParticle(spark);
        }
    }

    for (int i = 0; i < 4; ++i) {
        const bool odd = i % 2 == 1;
        const bool first = i < 2;
        engine::Sprite* half = AddFrameSprite(m_pVine, "brovddz_ani_spring_half_butterfly.png",
                                              first ? engine::Point(364, 278) : engine::Point(64, 96), 2);
        // The even half hangs by its right edge and the mirrored odd half by its left edge at the
        // same point, so both turn about the butterfly's body.
        half->setAnchorPoint(odd ? engine::Vec2(0, 0.5f) : engine::Vec2(1, 0.5f));
        half->setFlipX(odd);
        half->setRotation(first ? -30.0f : -20.0f);
        half->setScale(0.3f);
        half->setVisible(false);
        // Opposite signs make the two wings beat against each other; each swing is undone in the
        // next 0.4 s, so the angle does not drift over many beats.
        const float swing = odd ? -20.0f : 20.0f;
        half->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateBy::create(0.4f, swing), engine::RotateBy::create(0.4f, -swing))));
        half->runAction(first ? PopIn(0.33f, 0.125f, 1.1f, 1.0f) : PopIn(0.58f, 0.167f, 1.05f, 1.05f));
    }

    engine::Sprite* title = AddFrameSprite(
        m_pVine, m_iKind == 0 ? "brovddz_ani_spring_spring.png" : "brovddz_ani_spring_unspring.png",
        engine::Point(250, 158), 10);
    (void)title;
    // The title's shape is the stencil, so the moving light shows only where the stencil is more
    // than 0.1 opaque.
    engine::ClippingNode* shine = engine::ClippingNode::create(FrameSprite(
        m_iKind == 0 ? "brovddz_ani_spring_spring_saoguang.png" : "brovddz_ani_spring_spring_unsaoguang.png"));
    shine->setAlphaThreshold(0.1f);
    shine->setPosition(250, 144);
    shine->setVisible(false);
    m_pVine->addChild(shine, 11);
    shine->runAction(engine::Sequence::create(engine::DelayTime::create(1.5417f), engine::Show::create()));
    engine::Sprite* light = FrameSprite("brovddz_effect_saoguang.png");
    light->setBlendAdditive(true);
    light->setRotation(20);
    light->setVisible(false);
    shine->addChild(light);
    // The light crosses from x = -250 to 150 between 1.5417 s and 2.2917 s, before stage 1 ends at
    // about 3.38 s.
    light->runAction(engine::Sequence::create(engine::DelayTime::create(1.5417f),
                                              engine::Place::create(engine::Point(-250, 0)), engine::Show::create(),
                                              engine::MoveBy::create(0.75f, engine::Point(400, 0)), engine::Hide::create()));

    m_pVine->setScale(0.1f);
}

void AniSanRenSpring::RestartParticle(engine::Node* particle) {
    const std::vector<engine::Point>& grid = ParticleGrid();
    particle->stopAllActions();
    particle->setPosition(grid[static_cast<std::size_t>(std::rand()) % grid.size()]);
    particle->setOpacity(0);
    particle->setScale(0.90f + 0.19f * Random01());
    const float wait = static_cast<float>(std::rand() % 2);
    // 120 to 149 degrees points up and to the left: at 120 a spark drifts by about (-5, 8.7).
    const float degrees = 120.0f + static_cast<float>(std::rand() % 30);
    const float radians = degrees * 3.14159265f / 180.0f;
    particle->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeIn::create(0.5f),
                                                 engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)));
    // This lasts as long as the fades, wait + 2 s (0.5 + 1.0 + 0.5), so the spark is invisible
    // when it jumps to a new point.
    particle->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::MoveBy::create(2.0f, engine::Point(10 * std::cos(radians), 10 * std::sin(radians))),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&AniSanRenSpring::RestartParticle))));
}

void AniSanRenSpring::CallBackStageEnd() { m_bStageEndPending = true; }

// Starts one stage and sees to it that m_bStageEndPending is set again, by the `end` action or,
// with nothing to animate, at the bottom; otherwise UpdateFrame would wait for ever.
void AniSanRenSpring::RunStage(int stage) {
    engine::CallFunc* end = engine::CallFunc::create(this, engine::callfuncSelector(&AniSanRenSpring::CallBackStageEnd));
    switch (stage) {
        case 0:
            if (!m_pVine) break;
            m_pVine->setScale(0.24f);
            m_pVine->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.1f),
                                                        engine::ScaleTo::create(0.25f, 1.0f),
                                                        engine::ScaleTo::create(0.05f, 1.05f), end));
            return;
        case 1:
            if (m_pBigStar) {
                m_pBigStar->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::ScaleTo::create(0.5f, 3), engine::ScaleTo::create(0.5f, 2))));
            }
            if (m_pSmallStar) {
                m_pSmallStar->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::ScaleTo::create(0.5f, 4), engine::ScaleTo::create(0.5f, 3))));
            }
            // The pulses do not end by themselves, so a separate delay on this node times the
            // stage.
            runAction(engine::Sequence::create(engine::DelayTime::create(kStarTime), end));
            return;
        case 2:
            m_bButterflyCycle = false;
            if (!m_pVine) break;
            m_pVine->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.125f, 1.3f),
                engine::Spawn::create(engine::ScaleTo::create(0.25f, 0), engine::FadeOut::create(0.25f)), end));
            return;
        default:
            break;
    }
    m_bStageEndPending = true;  // nothing to wait for
}

bool AniSanRenSpring::UpdateFrame(float dt) {
    if (m_bButterflyCycle && m_pButterfly) {
        m_fTickTime += dt;
        if (m_fTickTime >= kButterflyTick) {
            // Starts again from zero without carrying the rest over: a 0.1 s frame counts as one
            // tick, not two.
            m_fTickTime = 0;
            ++m_iTicks;
            // The picture changes on every second tick: tick 2 shows picture 1, tick 18 picture 9
            // and tick 20 picture 0 again. A frame that is not found leaves the present picture.
            if (m_iTicks % 2 == 0) {
                char name[64];
                std::snprintf(name, sizeof name, "brovddz_ani_spring_butterfly_%d.png", (m_iTicks / 2) % 10);
                if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
                    m_pButterfly->setDisplayFrame(frame);
                }
            }
        }
    }
    if (!m_bStageEndPending) return false;
    // Cleared before RunStage, which may set it again at once; clearing it afterwards would lose
    // that and stall the effect.
    m_bStageEndPending = false;
    // Three passes start stages 0, 1 and 2, and the pass after stage 2 has ended reports the end.
    if (m_iStage >= 3) return true;
    RunStage(m_iStage++);
    return false;
}

}  // namespace ns_ddz_Zuqhimvelo
