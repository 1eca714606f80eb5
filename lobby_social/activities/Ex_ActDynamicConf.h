#pragma once
// The downloadable activities, in their least form: the activity record fields the lobby
// reads, one activity's layer with its state and arguments, the listener interface the lobby
// shell implements, and the manager singleton. Reading "actDynConf.conf", the activity
// pictures, buttons and app downloads come with the activities' own work. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

// One activity record (the fields the lobby uses).
struct ActDynamicData {
    int iIfActive;   // 1: active
    int iStartTime;  // seconds of wall-clock time, inclusive
    int iEndTime;    // seconds of wall-clock time, inclusive
};

// The state of an activity.
enum Ex_ActDynConfState {
    ACT_CONF_READY = 0,
    ACT_CONF_NO_PICTURE = 1,
    ACT_CONF_OUT_OF_TIME = 2,
    ACT_CONF_NOT_ACTIVE = 3,
};

class Ex_ActDynamicConf;

// The manager's listener; the lobby shell acts on the event and the download request.
class IActDynConfCallBack {
public:
    virtual ~IActDynConfCallBack() = default;
    virtual void callBackActEvent(int code, Ex_ActDynConfState state, Ex_ActDynamicConf* conf) = 0;
    virtual void callBackNeedDwonloadApp(Ex_ActDynamicConf* conf) { (void)conf; }
};

// One activity: its record and its layer.
class Ex_ActDynamicConf : public ZorvGameLayer {
public:
    explicit Ex_ActDynamicConf(const ActDynamicData& data);
    // 0 ready, 1 picture missing, 2 outside its time, 3 not active. Least form: the record's
    // active flag and time window only (no picture is checked).
    int getActConfState();
    // The activity's n-th argument. Least form: the record holds none, so "".
    std::string getArgByIndex(int n);
    // The press of the activity's picture: runs its action and tells the receiver; 1 when
    // its app must be downloaded first. Least form: no action, 0.
    virtual int callBackOnBtn();
    // Downloads the activity's app. Least form: nothing.
    virtual void StartDownloadApp();
    // Whether the picture button and the download progress show. Least form: kept only.
    void setShowDefaultBtn(bool show) { m_bShowDefaultBtn = show; }
    void setShowDefaultProgress(bool show) { m_bShowDefaultProgress = show; }

    ActDynamicData m_stData;
    bool m_bShowDefaultBtn = false;
    bool m_bShowDefaultProgress = false;
};

class Ex_ActDynamicConfManage {
public:
    // The singleton, created on first use; it lives for the process.
    static Ex_ActDynamicConfManage* sharedActDynManage();

    void setCallBackTarget(IActDynConfCallBack* target) { m_pCallBack = target; }
    // Reads the activity configuration; true when an activity is queued. Least form: reads
    // nothing, false.
    bool readConf();
    // Removes and returns the first queued activity (the caller owns it); null when none.
    Ex_ActDynamicConf* popFront();

    // The records of the last read, in file order.
    std::vector<ActDynamicData> m_vcActDynamicData;
    IActDynConfCallBack* m_pCallBack = nullptr;

private:
    Ex_ActDynamicConfManage() = default;
    std::vector<Ex_ActDynamicConf*> m_vcConf;
};
