#pragma once
// ZorvGameLayer: the base of nearly every screen, dialog, table view and composite widget.
// On top of the engine's layer it gives
//   - numbered timers reporting through one virtual OnTimer(id);
//   - a first-in-first-out queue of next-frame tasks, run one per 0.05 s tick;
//   - staged resource loading under a loading layer (ZorvLoadingBase): CallBackLoadResource
//     is called once per loading tick until it returns 100, then CallBackLoadingEnd;
//   - bookkeeping of the sprite sheets and textures the layer uses, released through the
//     resource counter (ZorvResourceManage) when the layer leaves the stage;
//   - the touch-control lists of ZorvTouchElement and the modal switch m_bDisableOtherTouch;
//   - focus records for remote-control navigation;
//   - the virtual callbacks through which the web client and the resource downloader (the
//     two listener interfaces), the text-input field, the timers and the loading deliver
//     their results.
//
// Leaving the stage drops the layer's children, timers, queued next-frame tasks, loading
// layer and sheet and texture uses. A layer may leave the stage (or be re-parented) from
// inside its own OnTimer or next-frame task: the timer walk and the task queue stop touching
// their entries then. Engine thread only.
#include <vector>

#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/Selectors.h"
#include "framework/net/IDownloadListener.h"
#include "framework/net/IWebAnswerListener.h"

class ZorvLoadingBase;
class ZorvTextInput;
class ZorvTouchElement;

// One focus record (remote-control navigation). Records made automatically have id 0, the
// zero point and six zero orientation values.
struct TVTouchInfo {
    int iID = 0;
    int iReserved = 0;
    engine::Node* pNode = nullptr;
    engine::Point ptEx;
    int iOri[6] = {0, 0, 0, 0, 0, 0};
};

// One next-frame task: `pfnCallFunc` called on `pTarget` with `pTarget` as its argument, or
// on the layer itself with the layer as argument when `pTarget` is null. The target is not
// retained.
struct NextFrameToDoInfo {
    engine::MenuSelector pfnCallFunc = nullptr;
    engine::Ref* pTarget = nullptr;
};

class ZorvGameLayer : public engine::Layer, public IDownloadListener, public IWebAnswerListener {
public:
    struct TimerElement {
        int iTimerID = 0;
        float fLastTime = 0;  // timer clock when set or last advanced
        float fInterval = 0;
        int iCount = 0;       // firings left; 0 or negative: without limit
        bool bKilled = false;
    };

    // `pLoading` (may be null) is shown while the layer loads; the layer takes a reference
    // of its own on it and adds it when it enters the stage.
    explicit ZorvGameLayer(ZorvLoadingBase* pLoading = nullptr);
    ~ZorvGameLayer() override;

    // The engine's forms; the three-argument form also records a ZorvButton as a focus node.
    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // Timers: an id set again is reset in place (also a killed one not yet removed); count 0
    // or below fires until killed. A timer fires at most once per frame, on the grid of its
    // set time plus whole intervals; one killed before or inside OnTimer never fires again.
    void SetTimer(int iTimerID, float fInterval, int iCount);
    void KillTimer(int iTimerID);

    // Queues a task for a later 0.05 s tick (one task per tick, in order).
    void AddNextFrameToDo(engine::MenuSelector pfnCallFunc, engine::Ref* pTarget);
    template <class T>
    void AddNextFrameToDo(void (T::*method)(engine::Ref*), engine::Ref* pTarget) {
        AddNextFrameToDo(engine::menuSelector(method), pTarget);
    }

    // Sheet and texture uses of this layer (names kept in order, duplicates kept).
    void AddPlist(const char* name);
    void RemovePlist(const char* name);
    void AddTextureNoLoad(const char* name);
    void RemoveTextureNoLoad(const char* name);

    // A record with id > 0 overwrites the record of that id; others are appended.
    void addTVTouchNode(const TVTouchInfo& info);
    void addTVTouchNode(engine::Node* node, int iID);

    void onEnter() override;
    void onExit() override;

    // Scheduled ticks: every frame while timers exist, every 0.05 s while tasks are queued,
    // every m_fLoadTick seconds while a loading layer is shown.
    void OnTimerElement(float dt);
    void OnDoNextFrameTimer(float dt);
    void OnLoadingTimer(float dt);

    // --- callbacks, in slot order (the download and web-answer ones come from the listener
    // interfaces) ------------------------------------------------------------------------
    // True refuses the insertion / deletion.
    virtual bool CallBackTextInputChar(engine::Ref* input, const char* text, int iLen) {
        (void)input, (void)text, (void)iLen;
        return false;
    }
    virtual bool CallBackTextDeleteChar(engine::Ref* input, const char* text, int iLen) {
        (void)input, (void)text, (void)iLen;
        return false;
    }
    virtual void CallBackKeyboardWillShow(ZorvTextInput* input) { (void)input; }
    virtual void CallBackKeyboardWillHide(ZorvTextInput* input) { (void)input; }
    virtual void CallBackMulLineTextInput(engine::Ref* input, int lineCount, float lineHeight) {
        (void)input, (void)lineCount, (void)lineHeight;
    }
    virtual void CallBackTextInputNewStr(engine::Ref* input, const char* text) { (void)input, (void)text; }
    virtual void OnTimer(int iTimerID) { (void)iTimerID; }
    // Loading is complete and the loading layer is gone.
    virtual void CallBackLoadingEnd() {}
    // Performs loading step `iStep` and returns the next step; exactly 100 ends loading.
    virtual int CallBackLoadResource(int iStep) {
        (void)iStep;
        return 0;
    }

    // --- fields, in order -----------------------------------------------------------------
    std::vector<ZorvTouchElement*> m_vcSelfDisable;
    std::vector<ZorvTouchElement*> m_vcOperateDisable;
    std::vector<TVTouchInfo> m_vcTVTouchInfo;
    ZorvLoadingBase* m_pLoadingLayer = nullptr;  // one reference held while set
    unsigned m_iLoadStartTime = 0;               // ms of the engine's time of day, wrapping
    engine::Array* m_pPlistArray = nullptr;      // engine strings
    engine::Array* m_pTextureArray = nullptr;    // engine strings
    // m_bUseWebClient and m_bUseDownloader come from the listener interfaces.
    std::vector<NextFrameToDoInfo> m_vcNextFrameToDo;
    // Set by a derived modal layer that is also a ZorvTouchElement, before it is added.
    bool m_bDisableOtherTouch = false;
    float m_fTimerClock = 0;
    std::vector<TimerElement> m_vcTimer;

private:
    // Raised whenever the timer list is emptied by leaving the stage, so that a timer walk
    // in progress knows its entries are gone.
    unsigned m_uTimerGeneration = 0;

    static void RemoveName(engine::Array* names, const char* name, void (*release)(const char*));
};

// The time the loading measures: seconds x 1000 + microseconds / 1000 of the engine's time
// of day, wrapping modulo 2^32.
unsigned ZorvLoadingClockMs();
