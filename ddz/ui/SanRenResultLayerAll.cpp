#include "ddz/ui/SanRenResultLayerAll.h"

#include "ddz/ui/ISanRenTableView.h"

namespace ns_ddz_Zuqhimvelo {

void SanRenResultLayerAll::IniResultInfo(const SanRenClientAllGameEnd* end, int ownerPos, int roomCode) {
    if (end) m_AllGameEnd = *end;
    m_iOwnerPos = ownerPos;
    m_iRoomCode = roomCode;
}

void SanRenResultLayerAll::OnBtnExit(engine::Ref* sender) {
    if (m_pGameView) m_pGameView->QuitGameToLobby(sender);
}

std::string SanRenResultLayerAll::describe() const {
    return "room=" + std::to_string(m_iRoomCode) + " owner=" + std::to_string(m_iOwnerPos);
}

}  // namespace ns_ddz_Zuqhimvelo
