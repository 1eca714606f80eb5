#pragma once
// The award of a won prize, room cards (kind 1, a card count) or a red packet (kind 2, an
// amount in cents), with a share button: MJG_HongBaoActAni plays the award (turning light, the
// prize icon shrinking in, the amount on its plate, four sparkles) and its button credits the
// prize (room cards only), renders the 1280 x 720 share picture CutScreenShareLayer as
// "drebmj_circle_shareimg.png" in the writable folder and shares it to the moments feed
// (GameImgShare target 4), then removes itself. No screen of the system shows it yet.
//
// MJG_HongBaoActAni is one at a time (ShareHongBaoActAni creates it on the first call only;
// GetInstance returns it or null; destroying it clears it); it is autoreleased for the caller
// to add. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_mjg_Zuqhimvelo {

// The amount text of a prize: kind 1 the whole count; kind 2 the amount in cents as money:
// whole units from 100 on ("%d"), one decimal from 10 to below 100, two below 10.
std::string PrizeText(int kind, float value);

class MJG_HongBaoActAni : public ZorvGameLayer {
public:
    static MJG_HongBaoActAni* ShareHongBaoActAni(int kind, float value);
    static MJG_HongBaoActAni* GetInstance();
    ~MJG_HongBaoActAni() override;

    void InitBtn(const char* picture, const char* word);
    void onEnter() override;
    void onBtnShare(engine::Ref* sender);
    void CreditAndShare(engine::Ref* sender);

    int m_iKind = 0;
    float m_fValue = 0;  // a card count, or cents for kind 2
    std::string m_strBtn = "drebmj_btn_yellow.png";
    std::string m_strBtnWord = "drebmj_btn_yellow_share.png";

private:
    MJG_HongBaoActAni(int kind, float value) : m_iKind(kind), m_fValue(value) {}
};

// The share picture of a prize (1280 x 720): background, QR picture, the player's head,
// nickname and, for a red packet, the amount. `value` is in whole money units for kind 2.
class CutScreenShareLayer : public ZorvGameLayer {
public:
    CutScreenShareLayer(int kind, float value) : m_iKind(kind), m_fValue(value) {}
    void onEnter() override;

    int m_iKind;
    float m_fValue;
};

}  // namespace ns_mjg_Zuqhimvelo
