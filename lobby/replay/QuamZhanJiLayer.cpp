#include "lobby/replay/QuamZhanJiLayer.h"

#include "lobby/replay/MJLB_LocalReplayManager.h"

bool QuamZhanJiLayer::HaveZhanJi(int ownerId) {
    MJLB_LocalReplayData* list = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(ownerId);
    return list && list->GetGameNum() > 0;
}

void QuamZhanJiLayer::onExit() {
    m_iOwnerID = 0;
    ZorvGameLayer::onExit();
}
