#pragma once
// Receives the end of an action banner (MJ_AniSpecialNew): the table view and the replay
// player implement it. `kind` is the banner's kind (10 the ting bar), `position` its seat's
// screen position.
namespace fourmj_Zuqhimvelo {

class IMJ_AniSpecialOwner {
public:
    virtual ~IMJ_AniSpecialOwner() = default;
    virtual void CallBackAniSpecialEnd(int kind, int position) { (void)kind, (void)position; }
};

}  // namespace fourmj_Zuqhimvelo
