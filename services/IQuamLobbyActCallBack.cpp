/*
 * Holds one process-wide pointer and hands out a shared do-nothing object while it is null, so
 * callers need no null check.
 */
#include "services/IQuamLobbyActCallBack.h"

namespace {

IQuamLobbyActCallBack* g_pLobbyActCallBack = nullptr;

}  // namespace

IQuamLobbyActCallBack* IQuamLobbyActCallBack::Shared() {
    static IQuamLobbyActCallBack none;
    return g_pLobbyActCallBack ? g_pLobbyActCallBack : &none;
}

void IQuamLobbyActCallBack::Register(IQuamLobbyActCallBack* target) { g_pLobbyActCallBack = target; }
