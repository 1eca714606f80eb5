#include "lobby/screens/QuamUpdateLayer.h"

void QuamUpdateLayer::SetUpdateProcess(int done, int total) {
    m_iDone = done;
    m_iTotal = total;
}

void QuamUpdateLayer::CallBackLobbyLoadRt(int result, int) { m_iLoadResult = result; }
