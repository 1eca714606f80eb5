/*
 * Turns a pair of names into skeleton file names and plays the first animation once, using that
 * animation's own length as the length of the effect. The names are read when the effect starts,
 * so setFileName has to be called before then.
 */
#include "partner/ui/kletddz_AniSingleSpine.h"

#include "engine/SkeletonAnimation.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// "a" with ".json" becomes "a.json", and "a.json" stays as it is. Null or empty gives "", which
// CallBackAniStart takes as no file. The length test comes first because text.size() - length
// would wrap round for a shorter name.
std::string WithEnding(const char* name, const char* ending) {
    std::string text = name ? name : "";
    const std::size_t length = std::char_traits<char>::length(ending);
    if (!text.empty() && (text.size() < length || text.compare(text.size() - length, length, ending) != 0)) text += ending;
    return text;
}

}  // namespace

kletddz_AniSingleSpine::kletddz_AniSingleSpine(const char* json, const char* atlas) { setFileName(json, atlas); }

void kletddz_AniSingleSpine::setFileName(const char* json, const char* atlas) {
    m_strJson = WithEnding(json, ".json");
    m_strAtlas = WithEnding(atlas, ".atlas");
}

void kletddz_AniSingleSpine::CallBackAniStart() {
    float duration = 0;
    if (!m_strJson.empty() && !m_strAtlas.empty()) {
        if (engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(m_strJson, m_strAtlas, 1)) {
            addChild(skeleton);
            if (!skeleton->getAnimations().empty()) {
                skeleton->setAnimation(0, 0, false);
                duration = skeleton->getAnimationDuration(skeleton->getAnimations()[0].name);
            }
        }
    }
    // Reached on every path: a missing name, skeleton or animation leaves the duration at 0, so
    // the effect still ends.
    EndAfter(duration);
}

}  // namespace ns_yulkts_Zuqhimvelo
