#pragma once
// The skeleton effects of the card shapes (one class per shape), in their least form: the
// names get their ".json" and ".atlas" endings and the effect ends as soon as it starts, as
// one whose skeleton has no animation does; loading and playing the skeleton come with the
// effects' own work (the view holds its messages for the shape's time by itself).
// Engine thread only.
#include <string>

#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniSingleSpine : public kletddz_AniActionBase {
public:
    // Appends ".json" / ".atlas" unless the name already holds it; empty names stay empty.
    kletddz_AniSingleSpine(const char* skeleton, const char* atlas);

    void CallBackAniStart() override { CallFuncActionEnd(); }

    std::string m_strSkeleton;
    std::string m_strAtlas;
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
