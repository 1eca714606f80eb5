/*
 * Plays skeleton animations in two ways: as a queue effect that counts down the animation's own
 * duration, and as a layer that loops until it leaves the stage. In the queue effect a null
 * m_pSkeleton after CallBackAniStart means that nothing plays, and UpdateFrame then ends it.
 */
#include "mahjong/ui/MJ_AniSingleSpineBase.h"

#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace fourmj_Zuqhimvelo {

namespace {

std::string WithEnding(const char* name, const char* ending) {
    std::string text = name ? name : "";
    const std::string tail(ending);
    // "a" becomes "a.json" and "a.json" stays as it is; an empty name stays empty so that
    // CallBackAniStart can recognise it.
    if (!text.empty() && (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0)) {
        text += tail;
    }
    return text;
}

}  // namespace

MJ_AniSingleSpineBase::MJ_AniSingleSpineBase(const char* json, const char* atlas, int index)
    : m_strJson(WithEnding(json, ".json")), m_strAtlas(WithEnding(atlas, ".atlas")), m_iIndex(index) {}

void MJ_AniSingleSpineBase::CallBackAniStart() {
    if (m_strJson.empty() || m_strAtlas.empty() || m_iIndex < 0) return;
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(m_strJson, m_strAtlas, 1);
    // The index is checked before the skeleton becomes a child, because it later subscripts the
    // animation list.
    if (!skeleton || m_iIndex >= static_cast<int>(skeleton->getAnimations().size())) {
        engine::log("MJ_AniSingleSpineBase: [%s] has no animation %d", m_strJson.c_str(), m_iIndex);
        return;
    }
    m_pSkeleton = skeleton;
    addChild(m_pSkeleton);
    m_pSkeleton->setAnimation(0, m_iIndex, false);
    m_fLeft = m_pSkeleton->getAnimations()[static_cast<std::size_t>(m_iIndex)].duration;
}

bool MJ_AniSingleSpineBase::UpdateFrame(float dt) {
    if (!m_pSkeleton) return true;
    m_fLeft -= dt;
    return m_fLeft <= 0;
}

void MJ_AniTiShi::onExit() {
    ZorvGameLayer::onExit();  // drops the skeleton
    // Cleared so that onEnter loads the skeleton again on the next entry.
    m_pSkeleton = nullptr;
}

void MJ_AniTiShi::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_pSkeleton) return;
    m_pSkeleton = engine::SkeletonAnimation::createWithFile("mj_eff_game.json", "mj_eff_game.atlas", 1);
    if (!m_pSkeleton) return;
    addChild(m_pSkeleton);
    if (!m_pSkeleton->setAnimation(0, "mj_eff_chupai_tishi_yellow", true)) engine::log("MJ_AniTiShi: no hint animation");
}

}  // namespace fourmj_Zuqhimvelo
