#include "ddz/ui/kletddz_AniSingleSpine.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

std::string WithEnding(const char* name, const char* ending) {
    std::string text = name ? name : "";
    if (!text.empty() && text.find(ending) == std::string::npos) text += ending;
    return text;
}

}  // namespace

kletddz_AniSingleSpine::kletddz_AniSingleSpine(const char* skeleton, const char* atlas)
    : m_strSkeleton(WithEnding(skeleton, ".json")), m_strAtlas(WithEnding(atlas, ".atlas")) {}

}  // namespace ns_ddz_Zuqhimvelo
