#pragma once
// The skeleton effects of the card shapes (one class per shape): the skeleton and atlas
// files get their ".json" and ".atlas" endings; the effect plays the skeleton's first
// animation once and ends after its duration. A skeleton without animations, files that do
// not load or empty names end the effect at once, so nothing waits in the queue behind it
// (the view holds its messages for the shape's time by itself). Engine thread only.
#include <string>

#include "ddz/ui/kletddz_AniActionBase.h"

namespace engine {
class SkeletonAnimation;
}

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniSingleSpine : public kletddz_AniActionBase {
public:
    // Appends ".json" / ".atlas" unless the name already holds it; empty names stay empty.
    kletddz_AniSingleSpine(const char* skeleton, const char* atlas);

    void CallBackAniStart() override;

    std::string m_strSkeleton;
    std::string m_strAtlas;
    engine::SkeletonAnimation* m_pSkeleton = nullptr;  // a child once loaded
    float m_fDuration = 0;  // of the animation played
};

class kletddz_AniShunzi : public kletddz_AniSingleSpine {
public:
    using kletddz_AniSingleSpine::kletddz_AniSingleSpine;
};

class kletddz_AniJiemeidui : public kletddz_AniSingleSpine {
public:
    using kletddz_AniSingleSpine::kletddz_AniSingleSpine;
};

class kletddz_AniFeiji : public kletddz_AniSingleSpine {
public:
    using kletddz_AniSingleSpine::kletddz_AniSingleSpine;
};

class kletddz_AniFeijiDapao : public kletddz_AniSingleSpine {
public:
    using kletddz_AniSingleSpine::kletddz_AniSingleSpine;
};

}  // namespace ns_ddz_Zuqhimvelo
