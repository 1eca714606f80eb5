#pragma once
// The animated player figure beside a card-table seat, in its least form: it keeps its side,
// the figure it shows (0..3; a figure below 0 picks one no other figure shows), its place and
// scale, and the act it was last asked for. The sprites and the frame animation come with the
// figure's own work. Every existing figure is listed in m_vcUsePlayerShow. Engine thread only.
#include <vector>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

// The figure's acts: 0 the standing loop, 1..3 acts that may carry an effect, 4 the blink.
enum BIG_PLAYER_ACT_TYPE {
    BIG_PLAYER_ACT_STAND = 0,
    BIG_PLAYER_ACT_1 = 1,
    BIG_PLAYER_ACT_2 = 2,
    BIG_PLAYER_ACT_3 = 3,
    BIG_PLAYER_ACT_BLINK = 4,
};

class PlayerShow : public ZorvGameLayer {
public:
    // `side` above 1 faces one way, 1 or less is mirrored.
    explicit PlayerShow(int side);
    ~PlayerShow() override;

    // A figure above 3 becomes 0.
    void IniImage(int figure, const engine::Point& position, float scale);
    // Ignored while the figure shows no image.
    void ShowPlayerAct(BIG_PLAYER_ACT_TYPE act, int repeats);
    // Forgets the figure.
    void RemoveImage() { m_iPlayerID = -1; }

    // The figure id (-1 without images); its lowest bit picks the voice.
    int GetPlayerID() const { return m_iPlayerID; }

    static std::vector<PlayerShow*> m_vcUsePlayerShow;

    int m_iSide;
    int m_iPlayerID = -1;
    int m_iNowAct = 5;  // before the first act
    int m_iRepeat = 0;
    float m_fScale = 1.0f;

private:
    // A figure id no existing figure shows (random among the free ones), else 0.
    static int GetUniqueImageIndex();
};
