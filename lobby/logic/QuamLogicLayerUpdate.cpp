// The lobby logic object's app and resource update: the resource update through the
// downloader (at most every 600 s), the app version check (web type 34) and the package
// download that ends with the device's installer.
#include "lobby/logic/QuamLogicLayer.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/net/ZorvHttpClientParser.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ZorvLocalData.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "widgets/QuamComMethod.h"

namespace {

// The version record m_LobbyInfo.pAppVersionInfo points at; kept for the process.
std::unique_ptr<QuamAppVersionInfo> g_upAppVersionInfo;

// Seconds since 1970 of the last resource update that completed (0: none).
const char kKeyLastUpdateRes[] = "quam_last_update_res";
// A completed resource update is not repeated within this many seconds.
const long long kResUpdateGapSeconds = 599;
const char kVersionFile[] = "files.dat";

// Results of the package download for the listener.
const int kInstallDone = 0;
const int kInstallFailed = 3;
const int kInstallKind = 1;

const int kUpdateLevelForced = 2;
const int kUpdateLevelOptional = 1;

long long NowSeconds() { return engine::clock().timeOfDay().seconds; }

// The package address must name a web server: nothing else is fetched for the installer.
bool IsWebAddress(const char* url) {
    std::string lower(url ? url : "");
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (lower.compare(0, 7, "http://") == 0 && lower.size() > 7) ||
           (lower.compare(0, 8, "https://") == 0 && lower.size() > 8);
}

// The size of a file, -1 when it cannot be read.
long long FileSize(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    long long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::fclose(file);
    return size;
}

}  // namespace

// --- Resource update ---------------------------------------------------------------------------

int QuamLogicLayer::JudgeUpdateGameRes() {
    if (IfIosCheckVer()) return 0;
    const long long last = ZorvLocalData::sharedLocalData()->getIntegerForKey(kKeyLastUpdateRes, 0);
    if (last > 0 && NowSeconds() - last <= kResUpdateGapSeconds) return 0;
    if (DeviceService().GetNetStatusID() == 0) return 0;

    // The version file lies in the update folder ("res_update_url", with or without its "/").
    std::string url = m_LobbyInfo.szResUpdateUrl;
    if (url.empty()) {
        engine::log("QuamLogicLayer::JudgeUpdateGameRes: no update address");
        return 0;
    }
    if (url.back() != '/') url += '/';
    url += kVersionFile;
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    if (!ZorvFileDowndloader::shareFileDownloader()->ResourceUpdate(url.c_str(), folder.c_str(), this, false, nullptr))
        return 0;
    bResUpdateRunning = true;
    return 1;
}

void QuamLogicLayer::CallBackVerAllDownOK(char* file) {
    (void)file;
    if (!bResUpdateRunning) return;
    ZorvLocalData* local = ZorvLocalData::sharedLocalData();
    local->setIntegerForKey(kKeyLastUpdateRes, static_cast<int>(NowSeconds()));
    if (!local->flush()) engine::log("QuamLogicLayer: the time of the resource update was not written");
    bResUpdateRunning = false;
    if (m_pListener) m_pListener->CallBackVerAllDownRt(0, nullptr);
}

void QuamLogicLayer::CallBackDownloadError(char* file, int iError) {
    engine::log("CallBackDownloadError:strFileName[%s],iErrorType[%d]", file ? file : "", iError);
    if (bResUpdateRunning) {
        // The time is not stored: the next first lobby of a process tries again.
        bResUpdateRunning = false;
        if (m_pListener) m_pListener->CallBackVerAllDownRt(iError, file);
        engine::log("-----------CallBackDownloadError[%s][%d]---------", file ? file : "", iError);
        return;
    }
    if (m_LobbyInfo.bAppUpdateRunning) EndPackageDownload(kInstallFailed, iError);
}

// --- Version check -------------------------------------------------------------------------------

void QuamLogicLayer::AsyncCheckAppVersion() {
    g_upAppVersionInfo = std::make_unique<QuamAppVersionInfo>();
    std::memset(g_upAppVersionInfo.get(), 0, sizeof(QuamAppVersionInfo));
    m_LobbyInfo.pAppVersionInfo = g_upAppVersionInfo.get();
    QuamWebRecord record(TXMSG_APP_VERSION);
    SendAsync(record, this);
}

void QuamLogicLayer::HandleAppVersionRes(const char* data, int length, bool failed) {
    QuamAppVersionInfo* version = m_LobbyInfo.pAppVersionInfo;
    if (!version) return;  // declined meanwhile
    AppVersionRes res{};
    if (failed || CheckAnswer("HandleAppVersionRes", data, length) != 0) {
        version->iState = APP_VERSION_CHECK_FAILED;
        return;
    }
    if (!ReadAppVersionRes(data, length, &res)) {
        engine::log("HandleAppVersionRes: the answer holds %d bytes, not the %d of a version answer", length,
                    static_cast<int>(QUAM_APP_VERSION_RES_MIN));
        version->iState = APP_VERSION_CHECK_FAILED;
        return;
    }
    const int latest = QuamComMethod::ConvertVersionNum(res.szLastVersion);
    const int minimum = QuamComMethod::ConvertVersionNum(res.szMinVersion);
    const int client = m_LobbyInfo.iClientVersion;
    version->iLastVersion = latest;
    version->iState = APP_VERSION_NO_UPDATE;
    if (client < minimum) {
        version->iState = APP_VERSION_FORCED;
    } else if (client < latest) {
        if (res.iUpdateLevel == kUpdateLevelForced) version->iState = APP_VERSION_FORCED;
        if (res.iUpdateLevel == kUpdateLevelOptional) version->iState = APP_VERSION_OPTIONAL;
    }
    CopyBounded(version->szMessage, static_cast<int>(sizeof version->szMessage), res.szMessage);
    CopyBounded(version->szUrl, static_cast<int>(sizeof version->szUrl), res.szUrl);
    engine::log("appCheck:ver[%d-%d],upLv[%d],url[%s],msg[%s],state[%d]", latest, minimum, res.iUpdateLevel,
                version->szUrl, version->szMessage, version->iState);
}

QuamAppVersionInfo* QuamLogicLayer::MakeAppVersionInfo() {
    if (!m_LobbyInfo.pAppVersionInfo || m_LobbyInfo.pAppVersionInfo != g_upAppVersionInfo.get()) {
        g_upAppVersionInfo = std::make_unique<QuamAppVersionInfo>();
        std::memset(g_upAppVersionInfo.get(), 0, sizeof(QuamAppVersionInfo));
        m_LobbyInfo.pAppVersionInfo = g_upAppVersionInfo.get();
    }
    return m_LobbyInfo.pAppVersionInfo;
}

void QuamLogicLayer::FreeAppVersionInfo() {
    m_LobbyInfo.pAppVersionInfo = nullptr;
    g_upAppVersionInfo.reset();
}

// --- Package download --------------------------------------------------------------------------

int QuamLogicLayer::UpdateAndInstallGame() {
    if (m_LobbyInfo.bAppUpdateRunning) return 0;
    m_LobbyInfo.bAppUpdateRunning = 1;
    return UpdateAndInstallGameInner();
}

int QuamLogicLayer::UpdateAndInstallGameInner() {
    const QuamAppVersionInfo* version = m_LobbyInfo.pAppVersionInfo;
    const char* url = version ? version->szUrl : "";
    m_iPackageSize = 0;
    if (!IsWebAddress(url)) {
        // Only a package from a web server goes to the installer.
        engine::log("UpdateAndInstallGameInner: [%s] is not an http(s) address", url);
        EndPackageDownload(kInstallFailed, HTTP_RT_NO_HTTP);
        return 1;
    }
    QuamLobbyInfo& lobby = m_LobbyInfo;
    if (lobby.bSDResPathUsed && !CheckLocalDir(lobby.szSDResPath)) {
        engine::log("UpdateAndInstallGameInner:CheckLocalDir error  szSDResPath[%s]", lobby.szSDResPath);
        CopyBounded(lobby.szSDResPath, static_cast<int>(sizeof lobby.szSDResPath),
                    engine::FileUtils::getInstance()->getWritablePath());
        engine::log("UpdateAndInstallGameInner:CheckLocalDir error now szSDResPath[%s]", lobby.szSDResPath);
        lobby.bSDResPathUsed = false;
    }
    engine::log("UpdateAndInstallGameInner:szFinalUrl[%s],szSDResPath[%s]", url, lobby.szSDResPath);
    if (!ZorvFileDowndloader::shareFileDownloader()->SingleFileDownload(url, lobby.szSDResPath, this, true, false,
                                                                         nullptr, nullptr)) {
        EndPackageDownload(kInstallFailed, HTTP_RT_NO_HTTP);
    }
    return 1;
}

void QuamLogicLayer::EndPackageDownload(int result, int code) {
    m_LobbyInfo.bAppUpdateRunning = 0;
    if (m_pListener) m_pListener->CallBackUpdateInstallResult(result, code);
}

void QuamLogicLayer::CallBackDownloadProcessSize(char* file, int done, int total, int filesDone, int fileCount) {
    (void)file, (void)filesDone, (void)fileCount;
    if (bResUpdateRunning || !m_LobbyInfo.bAppUpdateRunning) return;
    if (total > 0) m_iPackageSize = total;
    if (m_pListener) m_pListener->CallBackUpdateInstallStatus(kInstallKind, done, total);
}

void QuamLogicLayer::CallBackDownloadFileDone(char* file, int filesDone, int fileCount) {
    (void)filesDone, (void)fileCount;
    engine::log("CallBackDownloadFileDone:[%s]", file ? file : "");
    if (bResUpdateRunning || !m_LobbyInfo.bAppUpdateRunning) return;
    // The downloader renames only a whole answer into place; the package is still checked
    // against the size its answer announced before the installer sees it.
    const std::string name = file ? file : "";
    const std::string path = std::string(m_LobbyInfo.szSDResPath) + name;
    const long long size = ZorvFileDowndloader::IsSafeRelativePath(name) ? FileSize(path) : -1;
    if (size <= 0 || (m_iPackageSize > 0 && size != m_iPackageSize)) {
        engine::log("CallBackDownloadFileDone: [%s] is not a whole package (%lld of %d bytes)", path.c_str(), size,
                    m_iPackageSize);
        EndPackageDownload(kInstallFailed, HTTP_RT_BODY_ERROR);
        return;
    }
    EndPackageDownload(kInstallDone, 0);
    // The device's installer checks the package's signature before anything of it runs.
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)))
        device->InstattPpp(path.c_str());
}
