#pragma once
// kletddz_AniSingleSpine: a one-shot skeleton effect (the straight and pair-run effects of the
// partner table): it loads the skeleton from its ".json" and ".atlas" files when both names
// are set, plays the first animation once and ends after its duration (at once when there is
// no skeleton or no animation). kletddz_AniShunzi and kletddz_AniJiemeidui are the same
// effect under their own names. Engine thread only.
#include <string>

#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class kletddz_AniSingleSpine : public kletddz_AniActionBase {
public:
    // ".json" and ".atlas" are appended to names that lack them; an empty name leaves the
    // effect without files.
    kletddz_AniSingleSpine(const char* json, const char* atlas);
    explicit kletddz_AniSingleSpine(const char* name) : kletddz_AniSingleSpine(name, name) {}

    void setFileName(const char* json, const char* atlas);
    void CallBackAniStart() override;

    std::string m_strJson;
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

}  // namespace ns_yulkts_Zuqhimvelo
