/*
 * Runs a layer's timers, queued tasks and staged loading from three scheduled ticks, each of which
 * unschedules itself when it has nothing left to do. Entering the stage starts the loading and
 * resumes waiting tasks; leaving it empties the state that the ticks walk. Callbacks may change
 * that state while a tick is running, so the ticks work by index, by copies and by a generation
 * number instead of holding references across a call. Sheet and texture names are recorded beside
 * each use counted with the resource manager, so that leaving the stage can give back exactly what
 * is still recorded.
 */
#include "framework/ui/ZorvGameLayer.h"

#include <cstdint>

#include "engine/Clock.h"
#include "engine/Values.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLoadingBase.h"
#include "framework/ui/ZorvResourceManage.h"
#include "framework/ui/ZorvTouchElement.h"

namespace {

// Rounding of the accumulated frame times must not hold a timer back by a whole frame.
const float kTimerSlack = 1e-5f;
const float kNextFrameTick = 0.05f;
// Keeps the loading layer above the children that the loading steps add at lower z orders.
const int kLoadingZOrder = 1000000;
const int kLoadingDone = 100;

// These two have the same signature so that RemoveName and ReleaseAllNames can serve both name
// arrays.
void ReleasePlist(const char* name) { ZorvResourceManage::sharedResourceManage()->RemovePlist(name); }
void ReleaseTexture(const char* name) { ZorvResourceManage::sharedResourceManage()->RemoveTextureNoLoad(name); }

// Hands every name of `names` to `release`, in order, and empties the array.
void ReleaseAllNames(engine::Array* names, void (*release)(const char*)) {
    // The cast relies on AddPlist and AddTextureNoLoad being the ones that fill these arrays, with
    // engine strings only.
    for (engine::Ref* r : *names) release(static_cast<engine::String*>(r)->getCString());
    names->removeAllObjects();
}

}  // namespace

unsigned ZorvLoadingClockMs() {
    engine::TimeOfDay now = engine::clock().timeOfDay();
    // Widened before multiplying, then cut to 32 bits: 4294968 seconds give 4294968000, which
    // wraps to 704. Differences taken in unsigned arithmetic stay right across one wrap.
    return static_cast<unsigned>(static_cast<uint64_t>(now.seconds) * 1000u +
                                 static_cast<uint64_t>(now.microseconds / 1000));
}

ZorvGameLayer::ZorvGameLayer(ZorvLoadingBase* pLoading)
    : m_pLoadingLayer(pLoading), m_pPlistArray(new engine::Array()), m_pTextureArray(new engine::Array()) {
    engine::Layer::init();  // covers the window, as every layer the system builds with new
    // This reference is given back in one of three places: the end of loading, onExit or the
    // destructor. The first two clear the pointer, so it is not released twice.
    if (m_pLoadingLayer) m_pLoadingLayer->retain();
}

ZorvGameLayer::~ZorvGameLayer() {
    if (m_pLoadingLayer) m_pLoadingLayer->release();
    m_pPlistArray->release();
    m_pTextureArray->release();
    // By now the derived part of the object is destroyed, so a virtual call through this pointer
    // can't reach a derived override.
    if (m_bUseDownloader) ZorvFileDowndloader::AsyncZorvGameLayerDestory(this);
}

void ZorvGameLayer::addChild(engine::Node* child, int zOrder, int tag) {
    engine::Layer::addChild(child, zOrder, tag);
    if (dynamic_cast<ZorvButton*>(child)) addTVTouchNode(child, 0);
}

// --- timers -------------------------------------------------------------------------------

void ZorvGameLayer::SetTimer(int iTimerID, float fInterval, int iCount) {
    for (TimerElement& t : m_vcTimer) {
        if (t.iTimerID != iTimerID) continue;
        t.fLastTime = m_fTimerClock;
        t.fInterval = fInterval;
        t.bKilled = false;
        t.iCount = iCount;
        return;
    }
    TimerElement t;
    t.iTimerID = iTimerID;
    t.fLastTime = m_fTimerClock;
    t.fInterval = fInterval;
    t.iCount = iCount;
    m_vcTimer.push_back(t);
    // Scheduled only for the first entry; with more entries the tick is already running.
    if (m_vcTimer.size() == 1) schedule(engine::scheduleSelector(&ZorvGameLayer::OnTimerElement));
}

void ZorvGameLayer::KillTimer(int iTimerID) {
    for (TimerElement& t : m_vcTimer) {
        if (t.iTimerID == iTimerID) {
            // Only marked, not erased: KillTimer may be called from OnTimer, and erasing here
            // would shift the entries under the walk in OnTimerElement.
            t.bKilled = true;
            return;
        }
    }
}

void ZorvGameLayer::OnTimerElement(float dt) {
    m_fTimerClock += dt;
    // Compared after each OnTimer call. The list size alone would not show that the layer left the
    // stage, came back and set new timers within the call.
    const unsigned generation = m_uTimerGeneration;
    std::size_t i = 0;
    while (i < m_vcTimer.size()) {
        if (m_vcTimer[i].bKilled) {
            // The next entry moves into position i, so i is not advanced.
            m_vcTimer.erase(m_vcTimer.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (m_fTimerClock - m_vcTimer[i].fLastTime + kTimerSlack >= m_vcTimer[i].fInterval) {
            OnTimer(m_vcTimer[i].iTimerID);
            // Leaving the stage inside OnTimer emptied the list (and unscheduled this tick):
            // the entries the walk was on are gone.
            if (generation != m_uTimerGeneration || i >= m_vcTimer.size()) return;
            // Looked up again after OnTimer, because a SetTimer inside it may have made the vector
            // reallocate.
            TimerElement& t = m_vcTimer[i];
            // Advances by the interval, not to the current clock, so late frames cause no drift.
            // With interval 0.5 set at 2.0, a long frame ending at 3.2 fires once and moves this
            // to 2.5; the next frame fires again and moves it to 3.0.
            t.fLastTime += t.fInterval;
            // A count of 1 reaches 0 on its first firing; the entry is then erased by the next
            // walk. Counts of 0 or below skip the decrement and never run out.
            if (t.iCount > 0 && --t.iCount == 0) t.bKilled = true;
        }
        ++i;
    }
    if (m_vcTimer.empty()) {
        unschedule(engine::scheduleSelector(&ZorvGameLayer::OnTimerElement));
        // Restarting from 0 is possible only because no entry is left whose fLastTime refers to
        // the old clock; it also keeps the float small and so precise.
        m_fTimerClock = 0;
    }
}

// --- next-frame tasks ---------------------------------------------------------------------

void ZorvGameLayer::AddNextFrameToDo(engine::MenuSelector pfnCallFunc, engine::Ref* pTarget) {
    NextFrameToDoInfo task;
    task.pfnCallFunc = pfnCallFunc;
    task.pTarget = pTarget;
    m_vcNextFrameToDo.push_back(task);
    // A size of 1 means the queue was empty, so the tick may not be running. A task that queues
    // another from inside the last one also comes through here, and the tick then stays scheduled.
    if (m_vcNextFrameToDo.size() == 1) {
        schedule(engine::scheduleSelector(&ZorvGameLayer::OnDoNextFrameTimer), kNextFrameTick);
    }
}

void ZorvGameLayer::OnDoNextFrameTimer(float) {
    if (!m_vcNextFrameToDo.empty()) {
        // Taken off the queue before it runs: the task may leave the stage, which drops the
        // queue, or queue further tasks.
        NextFrameToDoInfo task = m_vcNextFrameToDo.front();
        m_vcNextFrameToDo.erase(m_vcNextFrameToDo.begin());
        engine::Ref* target = task.pTarget ? task.pTarget : this;
        // An entry with a null function does nothing but still uses up its tick.
        if (task.pfnCallFunc) (target->*task.pfnCallFunc)(target);
    }
    if (m_vcNextFrameToDo.empty()) unschedule(engine::scheduleSelector(&ZorvGameLayer::OnDoNextFrameTimer));
}

// --- staged loading -----------------------------------------------------------------------

void ZorvGameLayer::OnLoadingTimer(float) {
    if (!m_pLoadingLayer) {
        unschedule(engine::scheduleSelector(&ZorvGameLayer::OnLoadingTimer));
        return;
    }
    int step = m_pLoadingLayer->m_iProNum;
    if (step != kLoadingDone) {
        // The returned step goes to SetProNum, and a later tick that finds 100 in m_iProNum ends
        // the loading. The end is therefore never handled in the same tick as the last step.
        step = CallBackLoadResource(step);
        // The step may have taken the layer off the stage, which deletes the loading layer.
        if (m_pLoadingLayer) m_pLoadingLayer->SetProNum(step);
        return;
    }
    unsigned shown = ZorvLoadingClockMs() - m_iLoadStartTime;
    // With a minimum of 500 ms and loading finished after 300, the ticks keep returning here until
    // 500 have passed.
    if (m_pLoadingLayer->m_iMinShowTime > 0 && shown < static_cast<unsigned>(m_pLoadingLayer->m_iMinShowTime)) return;
    ZorvLoadingBase* loading = m_pLoadingLayer;
    // Cleared before the layer is removed and released, so that nothing reached from here on sees
    // or releases it again.
    m_pLoadingLayer = nullptr;
    if (loading->getParent() == this) removeChild(loading, true);
    loading->release();
    unschedule(engine::scheduleSelector(&ZorvGameLayer::OnLoadingTimer));
    // Called last, when the tick is unscheduled and the members are settled, so the override may
    // change the layer freely.
    CallBackLoadingEnd();
}

// --- sheets and textures ------------------------------------------------------------------

void ZorvGameLayer::AddPlist(const char* name) {
    m_pPlistArray->addObject(engine::String::create(name));
    ZorvResourceManage::sharedResourceManage()->AddPlist(name);
}

void ZorvGameLayer::RemovePlist(const char* name) { RemoveName(m_pPlistArray, name, &ReleasePlist); }

void ZorvGameLayer::AddTextureNoLoad(const char* name) {
    m_pTextureArray->addObject(engine::String::create(name));
    ZorvResourceManage::sharedResourceManage()->AddTextureNoLoad(name);
}

void ZorvGameLayer::RemoveTextureNoLoad(const char* name) { RemoveName(m_pTextureArray, name, &ReleaseTexture); }

// Takes out the first match only: a name added twice and removed once stays recorded once and is
// released in onExit. A name that isn't recorded releases nothing, which leaves the counts of
// other users alone.
void ZorvGameLayer::RemoveName(engine::Array* names, const char* name, void (*release)(const char*)) {
    for (std::size_t i = 0; i < names->count(); ++i) {
        engine::String* s = static_cast<engine::String*>(names->objectAtIndex(i));
        if (s->compare(name) != 0) continue;
        names->removeObjectAtIndex(i);
        release(name);
        return;
    }
}

// --- focus records ------------------------------------------------------------------------

void ZorvGameLayer::addTVTouchNode(const TVTouchInfo& info) {
    // Ids of 0 or below don't identify a record, so such records are never overwritten.
    if (info.iID > 0) {
        for (TVTouchInfo& r : m_vcTVTouchInfo) {
            if (r.iID == info.iID) {
                r = info;
                return;
            }
        }
    }
    m_vcTVTouchInfo.push_back(info);
}

// Always appends, even when a record with the same positive id exists.
void ZorvGameLayer::addTVTouchNode(engine::Node* node, int iID) {
    TVTouchInfo info;
    info.iID = iID;
    info.pNode = node;
    m_vcTVTouchInfo.push_back(info);
}

// --- stage --------------------------------------------------------------------------------

void ZorvGameLayer::onEnter() {
    engine::Layer::onEnter();
    // The cast gives null when the derived class is not also a touch element, since this class
    // does not derive from it.
    if (m_bDisableOtherTouch) ZorvTouchElement::DisableAllTouch(dynamic_cast<ZorvTouchElement*>(this), this);
    // Null once loading has ended or the layer has left the stage, so entering again does not load
    // a second time.
    if (m_pLoadingLayer) {
        addChild(m_pLoadingLayer, kLoadingZOrder);
        schedule(engine::scheduleSelector(&ZorvGameLayer::OnLoadingTimer), m_pLoadingLayer->m_fLoadTick);
        m_iLoadStartTime = ZorvLoadingClockMs();
    }
    // Tasks queued while the layer was off the stage run once it is back.
    if (!m_vcNextFrameToDo.empty()) {
        schedule(engine::scheduleSelector(&ZorvGameLayer::OnDoNextFrameTimer), kNextFrameTick);
    }
}

void ZorvGameLayer::onExit() {
    engine::Layer::onExit();
    if (m_bDisableOtherTouch) ZorvTouchElement::RecoverAllTouch(dynamic_cast<ZorvTouchElement*>(this), this);
    // Takes the loading layer off too; the reference held in m_pLoadingLayer keeps it alive until
    // the release below.
    removeAllChildrenWithCleanup(true);
    unscheduleAllSelectors();
    m_vcTimer.clear();
    m_fTimerClock = 0;
    // Tells an OnTimerElement walk that may be further up the call stack to stop.
    ++m_uTimerGeneration;
    m_vcNextFrameToDo.clear();
    setTouchEnabled(false);
    if (m_pLoadingLayer) {
        ZorvLoadingBase* loading = m_pLoadingLayer;
        m_pLoadingLayer = nullptr;
        loading->release();
    }
    // The uses are given back after the children are gone, and the arrays end up empty, so a later
    // exit can't release the same names again.
    ReleaseAllNames(m_pPlistArray, &ReleasePlist);
    ReleaseAllNames(m_pTextureArray, &ReleaseTexture);
    m_vcTVTouchInfo.clear();
}
