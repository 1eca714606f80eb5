#pragma once
// The lobby's loading screen: the loading layer under which the lobby shell loads its
// resources step by step (the application scene sets its minimum display time). It shows the
// loading background, a caption, the progress bar with its percentage, the health notice
// (lobby text 119) and, from "quamTips.txt", one random tip replaced every 2 s. It is built
// when it enters the stage (the base layer drops its children when it leaves). Engine thread
// only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvLoadingBase.h"

namespace engine {
class LabelAtlas;
class ProgressTimer;
}  // namespace engine
class ZorvLableText;

class GameLobbyLogoLayer : public ZorvLoadingBase {
public:
    GameLobbyLogoLayer();

    void onEnter() override;
    void onExit() override;
    // The bar at `iNum` % and the label "%d%%".
    void SetProNum(int iNum) override;
    // Shows another random tip (every 2 s while the list holds two or more).
    void OnChangeTipsTimer(float dt);

    // The tips of "quamTips.txt": its non-empty lines with white space and line ends removed.
    std::vector<std::string> m_vcTips;
    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    engine::RefPtr<engine::LabelAtlas> m_pProNum;
    engine::RefPtr<ZorvLableText> m_pTips;

private:
    void ShowRandomTip();
};
