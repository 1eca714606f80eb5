#pragma once
// The rolling-notice layer, in its least form: the singleton the lobby shell adds to the
// lobby view and the notices the lobby logic hands it from the rolling-notice answer. The bar
// that scrolls them comes with the notice layer's own work. Engine thread only.
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "services/RoomTopBullInfo.h"

class RollBullLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static RollBullLayer* shareInstance();

    // Takes `count` notices and the repeat setting. Nothing when both are below 1; otherwise
    // the cache is replaced by the notices (none when `notices` is null or count below 1).
    void Init(RoomTopBullInfo* notices, int count, int repeat);

    static std::vector<RoomTopBullInfo> m_vcNoticeCache;
    int m_iRepeat = 0;

private:
    RollBullLayer() = default;
};
