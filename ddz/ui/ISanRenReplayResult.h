#pragma once
// ISanRenReplayResult: what the replay's hand result needs of the three-seat replay player,
// its two buttons' calls. The player implements it and owns the result panel, so it outlives
// it. Engine thread only.

namespace engine {
class Ref;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenReplayResult {
public:
    virtual ~ISanRenReplayResult() = default;
    // Leaves the replay.
    virtual void OnBtnExit(engine::Ref* sender) = 0;
    // Plays the hand again from its start.
    virtual void OnBtnRePlay(engine::Ref* sender) = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
