#pragma once
// The spring (kind 0) and anti-spring (kind 1) celebration before a hand result: a vine with
// a butterfly, a rainbow, stars, leaves, popping flowers and half butterflies, drifting
// sparks and the title with a passing shine. Its stages run one after another, each when the
// previous one has ended: the vine pops (0.55 s), the stars pulse (2.8333 s), the vine swells
// and vanishes (0.375 s), then the effect ends. Engine thread only.
#include <vector>

#include "engine/Types.h"
#include "framework/ui/AniBase.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ns_ddz_Zuqhimvelo {

class AniSanRenSpring : public AniBase {
public:
    // Stage lengths in seconds.
    static constexpr float kPopTime = 0.25f + 0.25f + 0.05f;
    static constexpr float kStarTime = 2.8333f;
    static constexpr float kExitTime = 0.125f + 0.25f;
    static constexpr float kButterflyTick = 0.042f;
    static constexpr int kParticles = 80;

    explicit AniSanRenSpring(int kind) : m_iKind(kind) {}

    // Builds the pictures and starts the stage machine.
    void onEnter() override;
    void onExit() override;
    // Runs the next stage once the previous one ended; true after the last.
    bool UpdateFrame(float dt) override;
    // The end of the running stage.
    void CallBackStageEnd();
    // A spark starts (again) from a random point of the grid.
    void RestartParticle(engine::Node* particle);

    // The sparks' grid (points beside the vine's left end).
    static const std::vector<engine::Point>& ParticleGrid();

    int m_iKind;
    int m_iStage = 0;              // the next stage to run
    bool m_bStageEndPending = true;
    bool m_bButterflyCycle = false;
    float m_fTickTime = 0;
    int m_iTicks = 0;
    // Children while on the stage.
    engine::Sprite* m_pVine = nullptr;
    engine::Sprite* m_pButterfly = nullptr;
    engine::Sprite* m_pBigStar = nullptr;
    engine::Sprite* m_pSmallStar = nullptr;

private:
    void Build();
    void RunStage(int stage);
};

}  // namespace ns_ddz_Zuqhimvelo
