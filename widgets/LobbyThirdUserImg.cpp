/*
 * Answers picture requests from the cache folder or through a serial download queue.
 * GetThirdChannelImgInfo either calls the listener straight away or joins or appends a request.
 * The downloader's result comes back through CallBackDownloadFileDone or CallBackDownloadError,
 * and both end in FinishCurrent, which removes the front request, tells its listeners and starts
 * the next. A non-null m_pCurRequest marks a running download and points at the queue's front
 * element, so that element must stay in place until its result has arrived.
 */
#include "widgets/LobbyThirdUserImg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvLocalData.h"
#include "widgets/LobbyUserImgName.h"

namespace {

// Shorter URLs are refused.
constexpr std::size_t kMinUrlLength = 5;

// The key under which SaveLocalHeadImgUrl writes and CheckIfHeadImgUrlChanged reads; with a
// changed format the URLs already stored would no longer be found.
std::string UrlKey(int id) {
    char key[48];
    std::snprintf(key, sizeof key, "%d_img_url", id);
    return key;
}

std::string PathOf(int id, bool club) {
    LobbyUserImgName* names = LobbyUserImgName::GetInstance();
    return club ? names->GetClubHeadImgName(id) : names->GetUserImgName(id);
}

// The download's own file name: the request's id, kind and URL.
std::string DownloadName(int id, bool club, const std::string& url) {
    // Room for the 32 hex digits of an MD5 and the terminating zero.
    char digest[33];
    MakeMD5(url.data(), static_cast<int>(url.size()), digest);
    char name[96];
    std::snprintf(name, sizeof name, "%d_3d_img_%s_%s.dl", id, club ? "club" : "user", digest);
    return name;
}

}  // namespace

LobbyThirdUserImg* LobbyThirdUserImg::s_pInstance = nullptr;

LobbyThirdUserImg* LobbyThirdUserImg::shareLobbyThirdUserImg() {
    if (!s_pInstance) s_pInstance = new LobbyThirdUserImg();
    return s_pInstance;
}

LobbyThirdUserImg::LobbyThirdUserImg() : ZorvGameLayer(nullptr) {
    std::snprintf(m_szDownloadDir, sizeof m_szDownloadDir, "%s", LobbyUserImgName::GetHeadImgFolder().c_str());
    CheckLocalDir(m_szDownloadDir);
}

LobbyThirdUserImg::~LobbyThirdUserImg() {
    if (s_pInstance == this) s_pInstance = nullptr;
}

void LobbyThirdUserImg::SaveLocalHeadImgUrl(int id, const char* url) {
    if (!url || !url[0]) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(UrlKey(id).c_str(), url);
    store->flush();
}

int LobbyThirdUserImg::CheckIfHeadImgUrlChanged(int id, const char* url) {
    if (!url || !url[0]) return 0;
    if (engine::UserDefault::getInstance()->getStringForKey(UrlKey(id).c_str()) == url) return 0;
    // Stored before the name moves on, so a second call with the same URL returns 0 and does not
    // advance the counter again.
    SaveLocalHeadImgUrl(id, url);
    LobbyUserImgName* names = LobbyUserImgName::GetInstance();
    names->AddUserImgNameCount(id);
    // Read after the counter has advanced, so this is the new name and not that of the picture
    // shown so far.
    const std::string path = names->GetUserImgName(id);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (fu->isFileExist(path)) {
        // The counter has come round to a name that holds an older picture: neither that file
        // nor its texture may be shown for the new URL.
        if (names->GetMaxUserImgCount() > 1) engine::TextureCache::getInstance()->removeTextureForKey(path);
        // A file left here would count as a cache hit in GetThirdChannelImgInfo. A failed removal
        // is only logged, and the result is still 1.
        if (!fu->removeFile(path)) engine::log("CheckIfHeadImgUrlChanged remove exist file[%s] failed!", path.c_str());
    }
    return 1;
}

int LobbyThirdUserImg::GetThirdChannelImgInfo(int id, const char* url, IThirdImgInterface* listener, bool club) {
    const std::string path = PathOf(id, club);
    // Checked before the URL, so a cached picture is delivered even when the URL is null or too
    // short.
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        if (listener) listener->CallBackGetThirdImg(id, 1, path.c_str());
        return 1;
    }
    if (!url || std::strlen(url) < kMinUrlLength) {
        if (listener) listener->CallBackGetThirdImg(id, 0, path.c_str());
        return 0;
    }
    for (const std::unique_ptr<ThirdImageDownLoad>& request : m_vcQueue) {
        if (request->iID == id && request->strUrl == url) {
            if (listener) request->vcListener.push_back(listener);
            return 2;
        }
    }
    auto request = std::make_unique<ThirdImageDownLoad>();
    request->iID = id;
    request->strUrl = url;
    request->bClub = club;
    request->strLocalName = DownloadName(id, club, request->strUrl);
    if (listener) request->vcListener.push_back(listener);
    // The queue holds pointers, so a request keeps its address when the vector grows and
    // m_pCurRequest stays valid.
    m_vcQueue.push_back(std::move(request));
    if (m_pCurRequest) return 2;
    // The front is not always the request just added: while FinishCurrent tells its listeners
    // nothing is current, yet older requests may be waiting, and they go first.
    m_pCurRequest = m_vcQueue.front().get();
    DownloadImageInner();
    return 0;
}

void LobbyThirdUserImg::RemoveInterface(IThirdImgInterface* listener) {
    for (const std::unique_ptr<ThirdImageDownLoad>& request : m_vcQueue) {
        std::vector<IThirdImgInterface*>& list = request->vcListener;
        // A request left without listeners stays queued; its picture is still downloaded into the
        // cache.
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    }
    if (m_pDelivering) {
        for (IThirdImgInterface*& entry : m_pDelivering->vcListener) {
            // Cleared, not erased, because FinishCurrent is walking this list by index. With
            // listeners A, B, C, erasing A during its own call at index 0 would move B to 0, and
            // the next step, index 1, would reach C and skip B.
            if (entry == listener) entry = nullptr;
        }
    }
}

void LobbyThirdUserImg::DownloadImageInner() {
    if (!m_pCurRequest) return;
    // The local name passed here is the one CallBackDownloadFileDone joins to the folder to find
    // the finished file.
    ZorvFileDowndloader::shareFileDownloader()->SingleFileDownload(m_pCurRequest->strUrl.c_str(), m_szDownloadDir, this,
                                                                  false, false, nullptr,
                                                                  m_pCurRequest->strLocalName.c_str());
}

void LobbyThirdUserImg::CallBackDownloadFileDone(char*, int, int) {
    if (!m_pCurRequest) {
        engine::log("LobbyThirdUserImg::CallBackDownloadFileDone no request is running");
        return;
    }
    // The target by the id's name now: a counter advanced meanwhile is honoured.
    const std::string target = PathOf(m_pCurRequest->iID, m_pCurRequest->bClub);
    char source[512];
    std::snprintf(source, sizeof source, "%s/%s", m_szDownloadDir, m_pCurRequest->strLocalName.c_str());
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // Frees the name for the rename when a picture already stands there.
    if (fu->isFileExist(target)) fu->removeFile(target);
    int ok = 1;
    if (!fu->renameFile(source, target)) {
        engine::log("rename[%s]->[%s] failed", source, target.c_str());
        ok = 0;
    }
    FinishCurrent(ok, target.c_str());
}

void LobbyThirdUserImg::CallBackDownloadError(char* name, int iError) {
    if (!m_pCurRequest) {
        engine::log("LobbyThirdUserImg::CallBackDownloadError no request is running");
        return;
    }
    engine::log("LobbyThirdUserImg::CallBackDownloadError id[%d] name[%s] error[%d]", m_pCurRequest->iID,
                name ? name : "", iError);
    // Listeners get a null path here, whereas a failed rename reports ok 0 with the target path.
    FinishCurrent(0, nullptr);
}

void LobbyThirdUserImg::FinishCurrent(int ok, const char* path) {
    // Ownership leaves the queue before the erase, so the request and its listener list live until
    // this method returns.
    std::unique_ptr<ThirdImageDownLoad> done = std::move(m_vcQueue.front());
    m_vcQueue.erase(m_vcQueue.begin());
    m_pCurRequest = nullptr;
    // A listener may ask for another picture or remove itself or others while it is told.
    m_pDelivering = done.get();
    for (std::size_t i = 0; i < done->vcListener.size(); ++i) {
        if (IThirdImgInterface* listener = done->vcListener[i]) listener->CallBackGetThirdImg(done->iID, ok, path);
    }
    m_pDelivering = nullptr;
    // A listener's new request may already have started a download through GetThirdChannelImgInfo;
    // starting another here would run two at once.
    if (!m_pCurRequest && !m_vcQueue.empty()) {
        m_pCurRequest = m_vcQueue.front().get();
        DownloadImageInner();
    }
}
