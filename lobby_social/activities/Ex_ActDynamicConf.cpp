#include "lobby_social/activities/Ex_ActDynamicConf.h"

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/ZorvButton.h"
#include "lobby_social/activities/ActConfText.h"
#include "lobby_social/activities/QuamActLink.h"
#include "widgets/QuamComMethod.h"

namespace {

const int kCoverZOrder = 1;
const int kLabelZOrder = 2;
const float kLabelFontSize = 24;
const engine::Color3B kCoverColour(128, 128, 128);
// The listener's code for a finished package whose size is not the announced one.
const int kPackageNotComplete = -3;

}  // namespace

long ChangeTimeStr(const char* text) { return QuamComMethod::ChangeTimeStr(text); }

Ex_ActDynamicConf::Ex_ActDynamicConf(IActDynConfCallBack* callBack, const ActDynamicData& data)
    : ZorvGameLayer(nullptr), m_pCallBack(callBack), m_stData(data) {
    // Packages go into the private writable folder only: the external folder can be written
    // by other apps, which could swap a package before the installer reads it.
    m_strDownloadDir = engine::FileUtils::getInstance()->getWritablePath() + kDownloadFolder;
    if (!CheckLocalDir(m_strDownloadDir)) m_strDownloadDir = engine::FileUtils::getInstance()->getWritablePath();
}

Ex_ActDynamicConf::Ex_ActDynamicConf(const ActDynamicData& data) : Ex_ActDynamicConf(nullptr, data) {}

Ex_ActDynamicConf::~Ex_ActDynamicConf() = default;

std::string Ex_ActDynamicConf::getArgByIndex(int n) {
    int count = m_stData.iArgNum < kActArgMax ? m_stData.iArgNum : kActArgMax;
    if (n < 1 || n > count) return std::string();
    return m_stData.szArg[n - 1];
}

int Ex_ActDynamicConf::getActConfState() {
    if (m_stData.iIfActive != 1) return ACT_CONF_NOT_ACTIVE;
    long now = ActNowSeconds();
    if (now < m_stData.iStartTime || now > m_stData.iEndTime) return ACT_CONF_OUT_OF_TIME;
    if (m_stData.szImgPath[0] == '\0' || !engine::FileUtils::getInstance()->isFileExist(m_stData.szImgPath))
        return ACT_CONF_NO_PICTURE;
    return ACT_CONF_READY;
}

void Ex_ActDynamicConf::onEnter() {
    ZorvGameLayer::onEnter();
    setShowDefaultBtn(m_bShowDefaultBtn);
}

void Ex_ActDynamicConf::onExit() {
    ZorvGameLayer::onExit();
    m_pBtn = nullptr;
    m_pProgress = nullptr;
    m_pLabel = nullptr;
    StopDownloadApp();
}

void Ex_ActDynamicConf::setShowDefaultBtn(bool show) {
    m_bShowDefaultBtn = show;
    if (getActConfState() == ACT_CONF_READY && !m_pBtn) {
        m_pBtn = ZorvButton::createWithFile(m_stData.szImgPath, nullptr, nullptr, nullptr, this,
                                            engine::menuSelector(&Ex_ActDynamicConf::onBtnDefault));
        if (m_pBtn) {
            m_pBtn->SetBtnPos(engine::Point(0, 0));
            addChild(m_pBtn);
        }
    }
    ApplyButton();
}

void Ex_ActDynamicConf::setShowDefaultProgress(bool show) {
    m_bShowDefaultProgress = show;
    ApplyProgress();
}

void Ex_ActDynamicConf::ApplyButton() {
    if (!m_pBtn) return;
    m_pBtn->setVisible(m_bShowDefaultBtn && getActConfState() == ACT_CONF_READY);
    m_pBtn->SetButtonEnabled(!m_bDownloading);
}

void Ex_ActDynamicConf::ApplyProgress() {
    bool visible = m_bShowDefaultProgress && getActConfState() == ACT_CONF_READY;
    if (m_pProgress) m_pProgress->setVisible(visible);
    if (m_pLabel) m_pLabel->setVisible(visible);
}

void Ex_ActDynamicConf::onBtnDefault(engine::Ref*) { callBackOnBtn(); }

int Ex_ActDynamicConf::callBackOnBtn() {
    const int state = getActConfState();
    int result = 0;
    if (m_stData.iActivityNext == ACT_NEXT_OPEN_APP && state == ACT_CONF_READY) {
        std::string package = getArgByIndex(1);
        std::string activity = getArgByIndex(2);
        if (!package.empty() && !activity.empty()) {
            OsApiBase& device = ActDevice();
            if (device.CanOooPpp(package.c_str(), activity.c_str())) {
                device.OooPpp(package.c_str(), activity.c_str(), "", "", "");
            } else {
                result = 1;
            }
        } else if (m_pCallBack) {
            m_pCallBack->callBackDownloadError(this, nullptr, -1);
        }
    }
    engine::log("Ex_ActDynamicConf::callBackOnBtn code[%d] state[%d] result[%d]", m_stData.iActivityNext, state,
                result);
    if (m_pCallBack) {
        m_pCallBack->callBackActEvent(m_stData.iActivityNext, static_cast<Ex_ActDynConfState>(state), this);
        if (result == 1) m_pCallBack->callBackNeedDwonloadApp(this);
    }
    return result;
}

void Ex_ActDynamicConf::StartDownloadApp() {
    if (m_bDownloading) return;
    m_bDownloading = true;
    if (m_pBtn) m_pBtn->SetButtonEnabled(false);
    std::string url = getArgByIndex(3);
    if (url.empty()) {
        clearDownloadMsg();
        if (m_pCallBack) m_pCallBack->callBackDownloadError(this, nullptr, -2);
        return;
    }
    m_iAnnouncedSize = 0;
    engine::log("Ex_ActDynamicConf::StartDownloadApp into [%s]", m_strDownloadDir.c_str());
    ZorvFileDowndloader::shareFileDownloader()->SingleFileDownload(url.c_str(), m_strDownloadDir.c_str(), this, true,
                                                                   false, nullptr, nullptr);
    if (!m_pProgress) {
        engine::Sprite* picture = engine::Sprite::create(m_stData.szImgPath);
        if (picture) {
            m_pProgress = engine::ProgressTimer::create(picture);
            m_pProgress->setPercentage(100);
            m_pProgress->setReverseDirection(true);
            m_pProgress->setColor(kCoverColour);
            addChild(m_pProgress, kCoverZOrder);
        }
    }
    if (!m_pLabel) {
        m_pLabel = engine::LabelTTF::create("0%", "Arial", kLabelFontSize);
        addChild(m_pLabel, kLabelZOrder);
    }
    ApplyProgress();
    m_fProgress = 0;
    if (m_pProgress) m_pProgress->setPercentage(100);
    if (m_pLabel) m_pLabel->setString("0%");
    if (m_pCallBack) m_pCallBack->callBackBeginDownloadApp(this);
}

void Ex_ActDynamicConf::StopDownloadApp() {
    ZorvFileDowndloader::AsyncZorvGameLayerDestory(this);
    bool wasRunning = m_bDownloading;
    clearDownloadMsg();
    if (wasRunning && m_pCallBack) {
        m_pCallBack->callBackStopDownload(this);
        m_pCallBack->callBackEndDownloadApp(this);
    }
}

void Ex_ActDynamicConf::clearInfo() { std::memset(&m_stData, 0, sizeof m_stData); }

void Ex_ActDynamicConf::RemoveDownloadNodes() {
    if (m_pProgress) m_pProgress->removeFromParentAndCleanup(true);
    if (m_pLabel) m_pLabel->removeFromParentAndCleanup(true);
    m_pProgress = nullptr;
    m_pLabel = nullptr;
}

void Ex_ActDynamicConf::clearDownloadMsg() {
    m_bDownloading = false;
    RemoveDownloadNodes();
    m_fProgress = 0;
    if (m_pBtn) m_pBtn->SetButtonEnabled(true);
}

float Ex_ActDynamicConf::ProgressPercent(int received, int total, int filesDone, int fileCount) {
    if (total <= 0 || fileCount <= 0) return 0;
    float percent = (static_cast<float>(received) / static_cast<float>(total) + static_cast<float>(filesDone)) /
                    static_cast<float>(fileCount) * 100.0f;
    if (!(percent > 0)) return 0;
    return percent > 100 ? 100 : percent;
}

void Ex_ActDynamicConf::CallBackDownloadProcessSize(char*, int received, int total, int filesDone, int fileCount) {
    if (!m_bDownloading) return;
    m_iAnnouncedSize = total;
    m_fProgress = ProgressPercent(received, total, filesDone, fileCount);
    if (m_pProgress) m_pProgress->setPercentage(100 - m_fProgress);
    if (m_pLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(m_fProgress));
        m_pLabel->setString(text);
    }
    if (m_pCallBack) m_pCallBack->callBackDownloading(this, m_fProgress);
}

void Ex_ActDynamicConf::CallBackDownloadFileDone(char* file, int, int) {
    if (!m_bDownloading) return;
    const int announced = m_iAnnouncedSize;
    clearDownloadMsg();
    std::string path = m_strDownloadDir + (file ? file : "");
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const long long size = fu->getFileSize(path);
    // Only a package of the size the server announced is whole: without a length the end of
    // the connection is all the downloader knows, and a cut connection looks the same.
    if (announced <= 0 || size != announced) {
        engine::log("Ex_ActDynamicConf: package [%s] of %lld bytes, %d announced: not installed", path.c_str(), size,
                    announced);
        fu->removeFile(path);
        if (m_pCallBack) {
            m_pCallBack->callBackDownloadError(this, file, kPackageNotComplete);
            m_pCallBack->callBackEndDownloadApp(this);
        }
        return;
    }
    if (m_pCallBack) {
        m_pCallBack->callBackDownloadOK(this);
        m_pCallBack->callBackEndDownloadApp(this);
    }
    engine::log("Ex_ActDynamicConf: installing [%s]", path.c_str());
    ActDevice().InstattPpp(path.c_str());
}

void Ex_ActDynamicConf::CallBackDownloadError(char* file, int iError) {
    if (!m_bDownloading) return;
    clearDownloadMsg();
    if (m_pCallBack) {
        m_pCallBack->callBackDownloadError(this, file, iError);
        m_pCallBack->callBackEndDownloadApp(this);
    }
}
