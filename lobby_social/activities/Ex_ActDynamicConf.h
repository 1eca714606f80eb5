#pragma once
// One downloaded activity of "actDynConf.conf": its record (ActDynamicData), its state, and
// the small layer that shows its picture as a button, runs its action when pressed and, for
// the action that opens another app (101), downloads and installs that app's package under a
// progress cover. The listener (IActDynConfCallBack, the lobby screen) decides what the
// other actions do. The manager that reads the file and queues the layers is
// Ex_ActDynamicConfManage (included below for the users of both).
//
// Packages are downloaded into the application's private writable folder (never the shared
// external folder, where another app could swap the file before it is installed) and handed
// to the device's installer only when the transfer is complete: the downloader reports the
// file done and its size is the one the server announced. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "services/ActDynamicData.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
}  // namespace engine
class ZorvButton;

// The record itself (ActDynamicData, kActArgMax, kActTextSize) lives in services/, where the
// tables reach it.

// The state of an activity.
enum Ex_ActDynConfState {
    ACT_CONF_READY = 0,
    ACT_CONF_NO_PICTURE = 1,
    ACT_CONF_OUT_OF_TIME = 2,
    ACT_CONF_NOT_ACTIVE = 3,
};

// Action codes handled in this system.
enum Ex_ActDynConfAction {
    ACT_NEXT_BROWSER = 99,    // argument 1 with the user's query in the system browser (lobby)
    ACT_NEXT_WEB_VIEW = 100,  // the same in the in-app web view (lobby)
    ACT_NEXT_OPEN_APP = 101,  // open another app: arguments package, activity, download URL
};

class Ex_ActDynamicConf;

// The activity layers' listener. Only callBackActEvent must be given.
class IActDynConfCallBack {
public:
    virtual ~IActDynConfCallBack() = default;
    virtual void callBackActEvent(int code, Ex_ActDynConfState state, Ex_ActDynamicConf* conf) = 0;
    virtual void callBackNeedDwonloadApp(Ex_ActDynamicConf* conf) { (void)conf; }
    virtual void callBackBeginDownloadApp(Ex_ActDynamicConf* conf) { (void)conf; }
    virtual void callBackDownloading(Ex_ActDynamicConf* conf, float percent) { (void)conf, (void)percent; }
    // `text` may be null; `code` -1 package or activity missing, -2 no download URL, -3 a
    // finished package whose size is not the announced one (not installed), else the
    // downloader's code.
    virtual void callBackDownloadError(Ex_ActDynamicConf* conf, char* text, int code) {
        (void)conf, (void)text, (void)code;
    }
    virtual void callBackDownloadOK(Ex_ActDynamicConf* conf) { (void)conf; }
    virtual void callBackStopDownload(Ex_ActDynamicConf* conf) { (void)conf; }
    virtual void callBackEndDownloadApp(Ex_ActDynamicConf* conf) { (void)conf; }
};

// "%d-%d-%d %d:%d:%d" (local time, daylight saving off) in seconds since the epoch; 0 for a
// null or empty text or fewer than six numbers.
long ChangeTimeStr(const char* text);

class Ex_ActDynamicConf : public ZorvGameLayer {
public:
    // The sub-folder of the writable folder that packages are downloaded into.
    static constexpr const char* kDownloadFolder = "act_download/";

    // Copies the record; the listener may be null.
    Ex_ActDynamicConf(IActDynConfCallBack* callBack, const ActDynamicData& data);
    explicit Ex_ActDynamicConf(const ActDynamicData& data);
    ~Ex_ActDynamicConf() override;

    // Argument n (1 .. the argument count, only 1 .. 100 exist); "" otherwise.
    std::string getArgByIndex(int n);
    // 3 not active, else 2 outside its time, else 1 picture missing, else 0 ready.
    int getActConfState();

    void onEnter() override;
    void onExit() override;

    // --- own operations, in slot order --------------------------------------------------
    virtual void setCallBackTarget(IActDynConfCallBack* callBack) { m_pCallBack = callBack; }
    // The press of the picture: 1 when the other app must be downloaded first, else 0.
    virtual int callBackOnBtn();
    virtual void StartDownloadApp();
    virtual void StopDownloadApp();
    virtual void setShowDefaultBtn(bool show);
    virtual void setShowDefaultProgress(bool show);
    virtual void clearInfo();
    virtual void clearDownloadMsg();

    // The downloader's callbacks.
    void CallBackDownloadFileDone(char* file, int iDone, int iTotal) override;
    void CallBackDownloadProcessSize(char* file, int received, int total, int filesDone, int fileCount) override;
    void CallBackDownloadError(char* file, int iError) override;

    // The picture button's handler.
    void onBtnDefault(engine::Ref* sender);

    // Percent of a progress report: ((received / total) + filesDone) / fileCount x 100, within
    // 0 .. 100; 0 while the total or the file count is unknown (0 or less).
    static float ProgressPercent(int received, int total, int filesDone, int fileCount);

    // --- fields, in order -------------------------------------------------------------------
    bool m_bShowDefaultBtn = false;
    bool m_bShowDefaultProgress = false;
    std::string m_strDownloadDir;  // ends in "/"
    IActDynConfCallBack* m_pCallBack = nullptr;  // not owned
    bool m_bDownloading = false;
    float m_fProgress = 0;                       // 0 .. 100
    engine::RefPtr<ZorvButton> m_pBtn;           // the picture button, once made
    engine::RefPtr<engine::ProgressTimer> m_pProgress;  // the cover, while a download runs
    engine::RefPtr<engine::LabelTTF> m_pLabel;   // the percentage, while a download runs
    ActDynamicData m_stData;
    int m_iAnnouncedSize = 0;  // the package's size as the last progress report gave it

private:
    void ApplyButton();
    void ApplyProgress();
    void RemoveDownloadNodes();
};

#include "lobby_social/activities/Ex_ActDynamicConfManage.h"
