/*
 * Plays a word banner at a seat's point, built from sprites, engine actions and a tick counter. On
 * entering, the sheet is loaded, the sound plays and Build places the sprites and starts the
 * actions that run from the beginning; UpdateFrame then counts ticks and lets Step start the later
 * ones. Build and Step share the m_pSprite slots, with the word in slot 0, so a slot number
 * changed in one must change in the other. The kind selects the branch in EndCount, WordOf,
 * PlaySound, Build and Step alike.
 */
#include "mahjong/ui/MJ_AniSpecialNew.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Actions.h"
#include "engine/EaseActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kSheet = "mj_ani_special_new.plist";

using engine::DelayTime;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::FiniteTimeAction;
using engine::MoveBy;
using engine::MoveTo;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

// The pop-in of most words: from scale 0.4 to 1.1, 0.95, 1.02 and 1.0.
FiniteTimeAction* PopIn(engine::Node* node, float third = 0.05f) {
    // The start scale is set here, not by an action, so the node is already small before the
    // sequence runs. The steps take 0.3 s in all, or 0.35 s with a `third` of 0.1.
    node->setScale(0.4f);
    return Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.05f, 0.95f), ScaleTo::create(third, 1.02f),
                            ScaleTo::create(0.05f, 1.0f));
}

// Rotations to each angle in turn, each in its time.
FiniteTimeAction* Rotations(std::initializer_list<std::pair<float, float>> steps) {
    std::vector<FiniteTimeAction*> actions;
    // The pairs hold angle then seconds, the reverse of RotateTo's arguments. The angles are
    // absolute, so a list must close with the angle the sprite is to keep.
    for (const auto& step : steps) actions.push_back(RotateTo::create(step.second, step.first));
    return Sequence::createWithVector(actions);
}

// Scales to each value in turn, 0.1 s each.
FiniteTimeAction* Scales(std::initializer_list<float> values) {
    std::vector<FiniteTimeAction*> actions;
    for (float v : values) actions.push_back(ScaleTo::create(0.1f, v));
    return Sequence::createWithVector(actions);
}

void ShowFrame(engine::Sprite* sprite, const char* frame) {
    // A missing sprite or frame leaves the picture as it is.
    if (!sprite) return;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) sprite->setDisplayFrame(f);
}

// A sparkle of kinds 7 and 8: picture, offset (x added to d for the left ones), scale, delay
// and stay.
struct Sparkle {
    const char* frame;
    float x, y;
    bool shifted;
    float scale, delay, stay;
};
// Each row lives for delay + 0.2 s fade in + stay + 0.3 s fade out: the first for 1.65 s, the
// third, which is the last to vanish, for 1.9 s. Entry i goes to slot 1 + i in Build.
const Sparkle kSparkles[5] = {
    {"mj_ani_special_point_0.png", 75, 52, false, 1.0f, 0.15f, 1.0f},
    {"mj_ani_special_point_0.png", -125, -40, true, 0.75f, 0.45f, 0.8f},
    {"mj_ani_special_point_0.png", 115, -75, false, 0.3f, 0.7f, 0.7f},
    {"mj_ani_special_point_1.png", -130, 54, true, 0.7f, 0.3f, 0.8f},
    {"mj_ani_special_point_1.png", 80, -50, false, 1.0f, 0.5f, 0.8f},
};

}  // namespace

MJ_AniSpecialNew::MJ_AniSpecialNew(int kind, int position, int sex, IMJ_AniSpecialOwner* owner, bool flag)
    : m_iKind(kind), m_iPosition(position), m_iSex(sex), m_pGameView(owner), m_bFlag(flag) {}

// Gives the number of ticks that run a Step before the banner ends. The -1 of an unknown kind is
// below any tick count from 0 up, so such a banner ends at its first full tick. The count must
// leave room for the last tick that Step handles and for the actions started there.
int MJ_AniSpecialNew::EndCount(int kind) {
    switch (kind) {
        case MJ_BANNER_CHI: return 11;
        case MJ_BANNER_PENG: return 12;
        case MJ_BANNER_GANG: return 11;
        case MJ_BANNER_TING: return 14;
        case MJ_BANNER_HU: return 24;
        case MJ_BANNER_ZIMO: return 36;
        case MJ_BANNER_FANGPAO: return 17;
        case MJ_BANNER_MOBAO:
        case MJ_BANNER_BZB: return 34;
        case MJ_BANNER_KADANG: return 18;
        case MJ_BANNER_DABAO: return 11;
        default: return -1;
    }
}

// Build asks for a word inside its known cases, so the null of an unknown kind does not reach Add.
const char* MJ_AniSpecialNew::WordOf(int kind) {
    switch (kind) {
        case MJ_BANNER_CHI: return "mj_ani_chi.png";
        case MJ_BANNER_PENG: return "mj_ani_peng_word.png";
        case MJ_BANNER_GANG: return "mj_ani_gang.png";
        case MJ_BANNER_TING: return "mj_ani_ting_word.png";
        case MJ_BANNER_HU: return "mj_ani_hu_word.png";
        case MJ_BANNER_ZIMO: return "mj_ani_zimo_word.png";
        case MJ_BANNER_FANGPAO: return "mj_ani_fangpao.png";
        case MJ_BANNER_MOBAO: return "mj_ani_mobao_word.png";
        case MJ_BANNER_BZB: return "mj_ani_bzb_word.png";
        case MJ_BANNER_KADANG: return "mj_ani_dang_word.png";
        case MJ_BANNER_DABAO: return "mj_ani_yulkmj_dabao_word.png";
        default: return nullptr;
    }
}

void MJ_AniSpecialNew::PlaySound() {
    MJ_GameSound* sound = MJ_GameSound::shareGameSound();
    switch (m_iKind) {
        case MJ_BANNER_CHI:
        case MJ_BANNER_PENG:
        case MJ_BANNER_GANG:
        case MJ_BANNER_TING:
        // From chi to hu the kind's own number serves as the act sound number, so renumbering
        // these kinds would change what is heard.
        case MJ_BANNER_HU: sound->PlayActSound(m_iKind, m_iSex); break;
        case MJ_BANNER_ZIMO: sound->PlayActSound(7, m_iSex); break;
        case MJ_BANNER_FANGPAO: sound->PlayGameSound(13); break;
        case MJ_BANNER_MOBAO:
        case MJ_BANNER_BZB:
            // A stored 0 selects act sound 7; another value, or the default 1 when nothing is
            // stored, selects 11.
            sound->PlayActSound(engine::UserDefault::getInstance()->getIntegerForKey("key_sound_type", 1) == 0 ? 7 : 11, m_iSex);
            break;
        // The constructor's flag has its one effect here, choosing act sound 7 over 4.
        case MJ_BANNER_KADANG: sound->PlayActSound(m_bFlag ? 7 : 4, m_iSex); break;
        default: break;
    }
}

engine::Point MJ_AniSpecialNew::Centre() const {
    // A position outside 0 to 3 gives the origin instead of reading past the table.
    return m_iPosition >= 0 && m_iPosition < 4 ? PT::g_ptAniSpecial[m_iPosition] : engine::Point();
}

// Offsets are relative to Centre, so one layout serves all four seats. A slot outside the array
// still adds the sprite as a child but leaves it unrecorded, out of Step's reach.
engine::Sprite* MJ_AniSpecialNew::Add(int slot, const char* frame, const engine::Point& offset, int zOrder) {
    engine::Sprite* sprite = MJ_FrameSprite(frame, "MJ_AniSpecialNew");
    sprite->setPosition(Centre() + offset);
    addChild(sprite, zOrder);
    if (slot >= 0 && slot < kSprites) m_pSprite[slot] = sprite;
    return sprite;
}

void MJ_AniSpecialNew::onEnter() {
    AniBase::onEnter();
    // The sheet is loaded before Build and Step ask for its frames by name.
    AddPlist(kSheet);
    PlaySound();  // when the banner starts, not when it is queued
    // Slot 0 tells whether the banner is built, which is why Build must fill it for each known
    // kind.
    if (!m_pSprite[0]) Build();
}

void MJ_AniSpecialNew::onExit() {
    AniBase::onExit();  // drops the sprites
    // The children are gone by now; cleared slots keep Step from touching them and let onEnter
    // build again.
    for (engine::Sprite*& sprite : m_pSprite) sprite = nullptr;
}

void MJ_AniSpecialNew::Build() {
    const engine::Point P = Centre();
    switch (m_iKind) {
        case MJ_BANNER_CHI:
        case MJ_BANNER_GANG:
        case MJ_BANNER_DABAO: {
            // These three kinds have no case in Step, so their whole motion starts here. The word
            // drops 70 units to the seat's point in 0.135 s while growing to 1.1, settles at 1.0
            // after 0.225 s, and rocks until 0.36 s.
            engine::Sprite* word = Add(0, WordOf(m_iKind), {0, 70}, 5);
            word->setScale(0.1f);
            word->runAction(Spawn::create(
                MoveTo::create(0.135f, P), Sequence::create(ScaleTo::create(0.135f, 1.1f), ScaleTo::create(0.09f, 1.0f)),
                Rotations({{-3, 0.09f}, {8, 0.09f}, {-6, 0.09f}, {2, 0.045f}, {0, 0.045f}})));
            break;
        }
        case MJ_BANNER_PENG: {
            struct Wine {
                float x, y, rotation;
                bool flipY;
                int z;
            };
            // The splashes take slots 1 to 4 at negative draw orders, behind the cups and the
            // word. They stay hidden until Step's tick 1 and are then shifted by position, without
            // an action.
            const Wine wines[4] = {{-78, 70, 90, false, -2}, {-76, 70, 110, false, -3}, {25, 76, 45, true, -4}, {35, 71, 55, true, -5}};
            for (int i = 0; i < 4; ++i) {
                engine::Sprite* wine = Add(1 + i, "mj_ani_peng_wine.png", {wines[i].x, wines[i].y}, wines[i].z);
                wine->setFlipY(wines[i].flipY);
                wine->setRotation(wines[i].rotation);
                wine->setVisible(false);
            }
            // Scale 0 hides the word until tick 1, when Step sets 0.1 and starts its growth.
            Add(0, WordOf(m_iKind), {-20, 70}, 5)->setScale(0);
            engine::Sprite* cup = Add(5, "mj_ani_peng_cup.png", {-70, 35}, 1);
            cup->setRotation(-13);
            // The cups close in on each other in 0.1 s: the left one goes from x -70 to -45, the
            // right one from 40 to 4.
            cup->runAction(Spawn::create(MoveBy::create(0.1f, engine::Vec2(25, 9)), Rotations({{0, 0.1f}, {-3.5f, 0.1f}, {0, 0.05f}})));
            engine::Sprite* cup2 = Add(6, "mj_ani_peng_cup.png", {40, 42}, 1);
            cup2->setFlipX(true);
            cup2->setRotation(11);
            cup2->runAction(Spawn::create(MoveBy::create(0.1f, engine::Vec2(-36, 8)), Rotations({{0, 0.1f}, {2.5f, 0.1f}, {0, 0.05f}})));
            break;
        }
        case MJ_BANNER_TING: {
            // Circle and lamps start transparent because their actions are left to Step, the
            // circle's at tick 0 and the lamps' at tick 2; the word pops in at once.
            engine::Sprite* circle = Add(1, "mj_ani_ting_circle.png", {0, -20}, 0);
            circle->setOpacity(0);
            circle->setScale(0.4f);
            Add(2, "mj_ani_ting_lamp.png", {0, 35}, 1)->setOpacity(0);
            Add(3, "mj_ani_ting_lamp2.png", {0, 35}, 2)->setOpacity(0);
            engine::Sprite* word = Add(0, WordOf(m_iKind), {0, 0}, 4);
            word->runAction(PopIn(word));
            break;
        }
        case MJ_BANNER_HU: {
            engine::Sprite* gourd = Add(1, "mj_ani_hu_hulu.png", {-23, 1}, 0);
            // The gourd pops in first. The word waits at scale 0 for tick 1 and the vine at
            // opacity 0 for tick 3.
            gourd->runAction(PopIn(gourd, 0.1f));
            Add(0, WordOf(m_iKind), {-1, 1}, 1)->setScale(0);
            Add(2, "mj_ani_hu_vine.png", {5, 0}, 2)->setOpacity(0);
            break;
        }
        case MJ_BANNER_ZIMO: {
            engine::Sprite* word = Add(0, WordOf(m_iKind), {0, 0}, -1);
            word->runAction(PopIn(word));
            // Leaves and lights (slots 4 to 7) are created hidden with their starting scale, so
            // Step has merely to show them and run the scaling: the right leaf and the lights at
            // tick 2, the other two leaves at tick 3.
            engine::Sprite* leaf = Add(1, "mj_ani_zimo_leaf.png", {-60, 17}, 1);
            leaf->setScale(0.6f);
            leaf->setVisible(false);
            engine::Sprite* leaf2 = Add(2, "mj_ani_zimo_leaf2.png", {81, -13}, 2);
            leaf2->setScale(0.6f);
            leaf2->setVisible(false);
            engine::Sprite* leaf3 = Add(3, "mj_ani_zimo_leaf2.png", {75, -28}, 1);
            leaf3->setScale(0.42f);
            leaf3->setRotation(30);
            leaf3->setVisible(false);
            const engine::Point lights[4] = {{-25, 55}, {92, 52}, {-88, 28}, {110, 25}};
            for (int i = 0; i < 4; ++i) Add(4 + i, "mj_zimo_lightpoint.png", lights[i], 10)->setVisible(false);
            break;
        }
        case MJ_BANNER_FANGPAO: {
            engine::Sprite* word = Add(0, WordOf(m_iKind), {0, 0}, 0);
            word->setOpacity(0);
            word->setScale(0.4f);
            // The fade lasts 0.25 s and the scaling 0.4 s, side by side, so the word is opaque
            // before it settles. Step has nothing to add for this kind.
            word->runAction(Spawn::create(FadeIn::create(0.25f),
                                          Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.1f, 0.95f),
                                                           ScaleTo::create(0.1f, 1.02f), ScaleTo::create(0.05f, 1.0f))));
            break;
        }
        case MJ_BANNER_MOBAO:
        case MJ_BANNER_BZB: {
            // Moves the two shifted sparkles to the right for one kind: x -125 becomes -95 and
            // -130 becomes -100. The other three stay where the table puts them.
            const float d = m_iKind == MJ_BANNER_MOBAO ? 30 : 0;
            for (int i = 0; i < 5; ++i) {
                const Sparkle& s = kSparkles[i];
                engine::Sprite* sparkle = Add(1 + i, s.frame, {s.x + (s.shifted ? d : 0), s.y}, 0);
                sparkle->setScale(s.scale);
                sparkle->setOpacity(0);
                sparkle->runAction(Sequence::create(DelayTime::create(s.delay), FadeIn::create(0.2f), DelayTime::create(s.stay),
                                                    FadeOut::create(0.3f)));
            }
            engine::Sprite* star = Add(6, "mj_ani_bzb_star.png", {0, 0}, 3);
            star->setOpacity(0);
            star->runAction(Sequence::create(DelayTime::create(0.25f), FadeIn::create(0.45f)));
            engine::Sprite* light = Add(7, "mj_ani_special_light.png", {0, 0}, 4);
            light->setOpacity(0);
            // The light keeps turning after its fade: 80 degrees over 2 s against 0.45 s. Spawn
            // lasts as long as its longer part.
            light->runAction(Spawn::create(FadeIn::create(0.45f), engine::RotateBy::create(2, 80)));
            engine::Sprite* word = Add(0, WordOf(m_iKind), {0, -10}, 5);
            word->runAction(PopIn(word));
            break;
        }
        case MJ_BANNER_KADANG: {
            // Overshoots by an eased move of 0.3 s, then comes back in 0.1 s, while the sprite
            // turns opaque in the first 0.15 s. The left word goes from x -160 to -70 and rests at
            // -90; the right one goes from 156 to 70 and rests at 86.
            auto slide = [](float first, float back) {
                return Spawn::create(Sequence::create(engine::Ease<engine::EaseKind::In>::create(MoveBy::create(0.3f, engine::Vec2(first, 0)), 5),
                                                      MoveBy::create(0.1f, engine::Vec2(back, 0))),
                                     FadeTo::create(0.15f, 255));
            };
            engine::Sprite* ka = Add(1, "mj_ani_ka_word.png", {-160, 0}, 0);
            ka->setOpacity(63);
            ka->runAction(slide(90, -20));
            engine::Sprite* dang = Add(0, WordOf(m_iKind), {0, 0}, 0);
            dang->setOpacity(0);
            // The middle word waits 0.25 s, so it appears as the outer two reach their nearest
            // point. Five scalings of 0.05 s then squash and stretch it, the paired values being x
            // and y, and the last one restores 1.0.
            dang->runAction(Sequence::create(
                DelayTime::create(0.25f),
                Spawn::create(Sequence::create(ScaleTo::create(0.05f, 0.85f, 1.1f), ScaleTo::create(0.05f, 1.05f, 0.9f),
                                               ScaleTo::create(0.05f, 0.97f, 1.03f), ScaleTo::create(0.05f, 1.02f, 0.99f),
                                               ScaleTo::create(0.05f, 1.0f)),
                              FadeIn::create(0.2f))));
            engine::Sprite* hu = Add(2, "mj_ani_hu_word.png", {156, 0}, 0);
            hu->setOpacity(63);
            hu->runAction(slide(-86, 16));
            // Both effect sprites use the same picture, the left one mirrored. They stay hidden
            // until tick 5, and Step then changes their frames together.
            engine::Sprite* left = Add(3, "mj_ani_kadang_effect_0.png", {-70, 0}, 3);
            left->setFlipX(true);
            left->setVisible(false);
            Add(4, "mj_ani_kadang_effect_0.png", {70, 0}, 4)->setVisible(false);
            break;
        }
        default:
            engine::log("MJ_AniSpecialNew::Build kind[%d] unknown", m_iKind);
            break;
    }
}

// Runs the changes due at `tick`, the count before UpdateFrame advances it. Ticks without an entry
// do nothing, and neither do the kinds whose motion Build starts complete. Slots are tested before
// use because onExit empties them.
void MJ_AniSpecialNew::Step(int tick) {
    const engine::Point P = Centre();
    engine::Sprite** s = m_pSprite;
    switch (m_iKind) {
        case MJ_BANNER_PENG:
            if (tick == 1) {
                for (int i = 1; i <= 4; ++i) if (s[i]) s[i]->setVisible(true);
                if (engine::Sprite* word = s[0]) {
                    word->setScale(0.1f);
                    word->runAction(Spawn::create(MoveTo::create(0.15f, P), ScaleTo::create(0.15f, 1.0f),
                                                  Rotations({{-3, 0.1f}, {2.5f, 0.1f}, {-1, 0.1f}, {0.5f, 0.05f}, {0, 0.05f}})));
                }
            } else if (tick == 2) {
                // Positions are set from P, not added to the last one, so the steps do not
                // accumulate: the first splash stands at x -78, then -88, then -108.
                if (s[1]) s[1]->setPosition(P + engine::Vec2(-88, 70));
                if (s[3]) s[3]->setPosition(P + engine::Vec2(40, 70));
                if (s[4]) s[4]->setPosition(P + engine::Vec2(50, 68));
            } else if (tick == 3) {
                if (s[1]) s[1]->setPosition(P + engine::Vec2(-108, 65));
                if (s[2]) s[2]->setPosition(P + engine::Vec2(-93, 60));
            }
            break;
        case MJ_BANNER_TING:
            if (tick == 0 && s[1]) {
                // The circle grows for 0.5 s while its opacity rises to 178 in 0.15 s and falls to
                // 0 in the other 0.35 s, so it vanishes just as it reaches full size.
                s[1]->runAction(Spawn::create(ScaleTo::create(0.5f, 1.0f),
                                              Sequence::create(FadeTo::create(0.15f, 178), FadeTo::create(0.35f, 0))));
            } else if (tick == 2) {
                if (s[2]) s[2]->runAction(FadeIn::create(0.25f));
                // The second lamp picture flashes up and is gone after 0.7 s, while the first
                // stays lit.
                if (s[3]) s[3]->runAction(Sequence::create(FadeIn::create(0.35f), FadeOut::create(0.35f)));
            }
            break;
        case MJ_BANNER_HU:
            // PopIn sets the scale to 0.4 itself, which is what brings the word out of the scale 0
            // given by Build.
            if (tick == 1 && s[0]) s[0]->runAction(PopIn(s[0]));
            if (tick == 3 && s[2]) s[2]->runAction(FadeIn::create(0.2f));
            break;
        case MJ_BANNER_ZIMO:
            if (tick == 2) {
                if (s[2]) {
                    s[2]->setVisible(true);
                    s[2]->runAction(Scales({1.05f, 0.95f, 1.02f, 0.99f, 1.0f}));
                }
                for (int i = 4; i < 8; ++i) if (s[i]) s[i]->setVisible(true);
            } else if (tick == 3) {
                if (s[1]) {
                    s[1]->setVisible(true);
                    s[1]->runAction(Scales({1.05f, 0.95f, 1.02f, 0.99f, 1.0f}));
                }
                if (s[3]) {
                    s[3]->setVisible(true);
                    // The same bounce as the larger leaves, times 0.7: 1.05 becomes 0.735 and the
                    // resting 1.0 becomes 0.7.
                    s[3]->runAction(Scales({0.735f, 0.665f, 0.714f, 0.693f, 0.7f}));
                }
            } else if (tick == 14) {
                if (s[2]) s[2]->runAction(Rotations({{-1, 0.45f}, {0.5f, 0.45f}, {-1, 0.45f}}));
            } else if (tick == 15) {
                if (s[1]) s[1]->runAction(Rotations({{1, 0.45f}, {-0.5f, 0.45f}, {1, 0.45f}}));
                // The angles centre on the 30 degrees that Build gave this leaf, as RotateTo is
                // absolute; values near 0 would swing it upright.
                if (s[3]) s[3]->runAction(Rotations({{31, 0.45f}, {30, 0.45f}, {31, 0.45f}}));
            }
            break;
        case MJ_BANNER_KADANG: {
            // Stays null on ticks that change no picture. The effect shows its first frame from
            // tick 5, changes at 7, 9, 10 and 12 and is hidden at 13; with an end count of 18,
            // ticks 14 to 17 leave the words alone on show.
            const char* frame = nullptr;
            switch (tick) {
                case 5:
                    for (int i = 3; i <= 4; ++i) if (s[i]) s[i]->setVisible(true);
                    break;
                case 7: frame = "mj_ani_kadang_effect_1.png"; break;
                case 9: frame = "mj_ani_kadang_effect_2.png"; break;
                case 10: frame = "mj_ani_kadang_effect_3.png"; break;
                case 12: frame = "mj_ani_kadang_effect_4.png"; break;
                case 13:
                    for (int i = 3; i <= 4; ++i) if (s[i]) s[i]->setVisible(false);
                    break;
                default: break;
            }
            if (frame) {
                ShowFrame(s[3], frame);
                ShowFrame(s[4], frame);
            }
            break;
        }
        default:
            break;
    }
}

bool MJ_AniSpecialNew::UpdateFrame(float dt) {
    m_fTime += dt;
    if (m_fTime < kTick) return false;
    m_fTime = 0;  // the surplus is dropped: a slow frame gives one tick
    // Tested before Step, so the end comes one tick after the last one handled: with a count of
    // 11, ticks 0 to 10 run and the next full tick returns true.
    if (m_iTick >= EndCount(m_iKind)) return true;
    Step(m_iTick);
    ++m_iTick;
    return false;
}

void MJ_AniSpecialNew::CallBackAniEnd() {
    // The owner gets the kind back along with the position, so one callback can serve different
    // banners; without an owner the end passes silently.
    if (m_pGameView) m_pGameView->CallBackAniSpecialEnd(m_iKind, m_iPosition);
}

std::string MJ_AniSpecialNew::describe() const {
    return "kind=" + std::to_string(m_iKind) + " pos=" + std::to_string(m_iPosition) + " tick=" + std::to_string(m_iTick);
}

}  // namespace fourmj_Zuqhimvelo
