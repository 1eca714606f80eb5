#pragma once
// The head-picture cache's download queue. A head icon asks for a user's or club's picture by
// URL; a picture already in the cache folder (LobbyUserImgName) is delivered at once, otherwise
// the request is queued and the pictures are downloaded one at a time, in request order,
// through the resource downloader. Every listener of a request is told in the order it asked
// (IThirdImgInterface); requests for the same id and URL share one download.
//
// Each picture is downloaded under a name of its own request ("<id>_3d_img_<user|club>_<MD5 of
// the URL>.dl" in the cache folder) and renamed to its cache name when it is whole, so a
// partial file left by one URL is only ever resumed for that same URL (head URLs often end
// alike, e.g. ".../132").
//
// The user's last URL is kept in the engine's settings store ("<id>_img_url"); a new URL moves
// the user to the next cache name, deleting an old picture found there and its texture.
//
// Listeners are held as plain pointers: a listener calls RemoveInterface before it goes.
// The singleton is made on first use and holds its own reference; releasing that reference
// (after the layer left the scene) destroys it and clears the singleton, and the next call
// makes a new one. Head icons add the layer to the application scene while it is not running.
// Engine thread only: the download results arrive through the downloader's engine tick.
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "widgets/IThirdImgInterface.h"

// One queued download.
struct ThirdImageDownLoad {
    int iID = 0;
    std::string strUrl;
    bool bClub = false;
    std::string strLocalName;                     // the download's own name in the folder
    std::vector<IThirdImgInterface*> vcListener;  // in the order of asking; not owned
};

class LobbyThirdUserImg : public ZorvGameLayer {
public:
    static LobbyThirdUserImg* shareLobbyThirdUserImg();
    ~LobbyThirdUserImg() override;

    // 1 when the user's URL changed (stored, the user moved to the next cache name); 0 for the
    // same URL or a null or empty one.
    int CheckIfHeadImgUrlChanged(int id, const char* url);
    // Stores `url` as the user's last URL; a null or empty one stores nothing.
    void SaveLocalHeadImgUrl(int id, const char* url);
    // 1 the picture is cached (listener told at once); 0 no usable URL (4 characters or fewer:
    // listener told ok 0 at once) or a download started at once; 2 the request waits. A null
    // listener is never listed.
    int GetThirdChannelImgInfo(int id, const char* url, IThirdImgInterface* listener, bool club);
    // Removes every occurrence of `listener` from every queued request; it is never called.
    void RemoveInterface(IThirdImgInterface* listener);
    // Starts the current request's download.
    void DownloadImageInner();

    void CallBackDownloadFileDone(char* name, int iDone, int iTotal) override;
    void CallBackDownloadError(char* name, int iError) override;

    ThirdImageDownLoad* m_pCurRequest = nullptr;  // the queue's first element while busy
    std::vector<std::unique_ptr<ThirdImageDownLoad>> m_vcQueue;  // oldest first
    char m_szDownloadDir[256];

private:
    LobbyThirdUserImg();
    // Tells every listener of the current request, drops it and starts the next one.
    void FinishCurrent(int ok, const char* path);

    // The request whose listeners are being told (out of the queue already); RemoveInterface
    // clears listeners from it too, so one removed inside another's callback is not called.
    ThirdImageDownLoad* m_pDelivering = nullptr;

    static LobbyThirdUserImg* s_pInstance;
};
