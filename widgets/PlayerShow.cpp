#include "widgets/PlayerShow.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kFigureCount = 4;

}  // namespace

std::vector<PlayerShow*> PlayerShow::m_vcUsePlayerShow;

PlayerShow::PlayerShow(int side) : ZorvGameLayer(nullptr), m_iSide(side) { m_vcUsePlayerShow.push_back(this); }

PlayerShow::~PlayerShow() {
    m_vcUsePlayerShow.erase(std::remove(m_vcUsePlayerShow.begin(), m_vcUsePlayerShow.end(), this),
                            m_vcUsePlayerShow.end());
}

int PlayerShow::GetUniqueImageIndex() {
    std::vector<int> free;
    for (int id = 0; id < kFigureCount; ++id) {
        bool used = false;
        for (const PlayerShow* show : m_vcUsePlayerShow) used = used || show->m_iPlayerID == id;
        if (!used) free.push_back(id);
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(std::rand()) % free.size()];
}

void PlayerShow::IniImage(int figure, const engine::Point& position, float scale) {
    if (figure < 0) figure = GetUniqueImageIndex();
    if (figure >= kFigureCount) figure = 0;
    m_iPlayerID = figure;
    setPosition(position);
    m_fScale = scale;
}

void PlayerShow::ShowPlayerAct(BIG_PLAYER_ACT_TYPE act, int repeats) {
    if (m_iPlayerID < 0) return;
    m_iNowAct = act;
    m_iRepeat = repeats;
}
