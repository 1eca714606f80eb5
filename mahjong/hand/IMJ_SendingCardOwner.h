#pragma once
// Receives the landing of a flying discard (MJ_SendingCard): the table view and the replay
// player implement it. `position` is the discarder's screen position, `card` the tile index.
namespace fourmj_Zuqhimvelo {

class IMJ_SendingCardOwner {
public:
    virtual ~IMJ_SendingCardOwner() = default;
    virtual void CallSendingCard(int position, int card) = 0;
};

}  // namespace fourmj_Zuqhimvelo
