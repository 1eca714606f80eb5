/*
 * Completes the file names in the constructor and does the rest at the effect's start: either the
 * skeleton is shown and EndAfter times the end, or one shared failure branch ends the effect
 * within the same call.
 */
#include "ddz/ui/kletddz_AniSingleSpine.h"

#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "framework/ui/BasePT.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

std::string WithEnding(const char* name, const char* ending) {
    std::string text = name ? name : "";
    // A null name has become empty by now and stays so, which the start takes as nothing to load.
    if (!text.empty() && text.find(ending) == std::string::npos) text += ending;
    return text;
}

}  // namespace

kletddz_AniSingleSpine::kletddz_AniSingleSpine(const char* skeleton, const char* atlas)
    : m_strSkeleton(WithEnding(skeleton, ".json")), m_strAtlas(WithEnding(atlas, ".atlas")) {}

void kletddz_AniSingleSpine::CallBackAniStart() {
    if (!m_strSkeleton.empty() && !m_strAtlas.empty()) {
        m_pSkeleton = engine::SkeletonAnimation::createWithFile(m_strSkeleton, m_strAtlas, 1);
    }
    if (!m_pSkeleton || m_pSkeleton->getAnimations().empty()) {
        engine::log("kletddz_AniSingleSpine: [%s] has no animation, the effect ends", m_strSkeleton.c_str());
        m_pSkeleton = nullptr;  // never added: the pool releases it
        CallFuncActionEnd();
        return;
    }
    m_pSkeleton->setPosition(static_cast<float>(BasePT::g_iWindowWidth) / 2,
                             static_cast<float>(BasePT::g_iWindowHeight) / 2);
    addChild(m_pSkeleton);
    m_pSkeleton->setAnimation(0, 0, false);
    // The front entry is the animation with index 0 started above; the two must stay the same, or
    // the effect would end too early or too late.
    m_fDuration = m_pSkeleton->getAnimations().front().duration;
    EndAfter(m_fDuration);
}

}  // namespace ns_ddz_Zuqhimvelo
