#include "framework/ui/AniManage.h"

#include "framework/scene/GameViewBase.h"
#include "framework/ui/AniBase.h"

AniManage::~AniManage() { Clear(); }

void AniManage::ShowAni(AniBase* ani, bool lockMainMsg, bool) {
    if (!ani) return;
    ani->m_bLockMainMsg = lockMainMsg;
    m_vcAniQueue.push_back(ani);
}

void AniManage::Clear() {
    // Taken out first: an effect's clean-up may queue or clear again.
    AniBase* now = m_pNowAni;
    m_pNowAni = nullptr;
    std::vector<AniBase*> queued;
    queued.swap(m_vcAniQueue);
    if (now) {
        now->removeFromParentAndCleanup(true);
        now->release();
    }
    for (AniBase* ani : queued) ani->release();
}

void AniManage::onEnter() {
    ZorvGameLayer::onEnter();
    scheduleUpdate();
}

void AniManage::onExit() {
    ZorvGameLayer::onExit();
    Clear();
}

void AniManage::update(float dt) {
    // Effects' callbacks may take this layer off the stage; it stays alive for the frame.
    retain();
    if (AniBase* ani = m_pNowAni) {
        ani->retain();
        bool finished = ani->UpdateFrame(dt);
        // Cleared (or the layer left the stage) inside UpdateFrame: the effect is no longer ours.
        if (finished && m_pNowAni == ani) EndNowAni();
        ani->release();
    }
    if (!m_pNowAni) StartNextAni();
    release();
}

void AniManage::EndNowAni() {
    AniBase* ani = m_pNowAni;
    m_pNowAni = nullptr;
    if (ani->m_bLockMainMsg) --GameViewBase::m_iLockMainMsgCount;
    ani->CallBackAniEnd();
    ani->removeFromParentAndCleanup(true);
    ani->release();
}

void AniManage::StartNextAni() {
    if (m_vcAniQueue.empty()) return;
    AniBase* ani = m_vcAniQueue.front();
    m_vcAniQueue.erase(m_vcAniQueue.begin());
    const bool lock = ani->m_bLockMainMsg;
    m_pNowAni = ani;
    addChild(ani);
    // The start may clear the queue, which deletes the effect.
    ani->retain();
    ani->CallBackAniStart();
    ani->release();
    if (lock) ++GameViewBase::m_iLockMainMsgCount;
}
