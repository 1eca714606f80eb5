#pragma once
// What the resource downloader reports progress and results to (the base layer implements
// it). The downloader holds its listeners weakly: a listener destroyed while callbacks for it
// wait gets none of them. Engine thread only.
#include "framework/net/EngineThreadQueue.h"

class IDownloadListener : public EngineTarget {
public:
    virtual ~IDownloadListener() = default;

    virtual void CallBackDownloadVerFileDone() {}
    virtual void CallBackDownloadFileDone(char* file, int iDone, int iTotal) { (void)file, (void)iDone, (void)iTotal; }
    virtual void CallBackDownloadProcessSize(char* file, int a, int b, int c, int d) {
        (void)file, (void)a, (void)b, (void)c, (void)d;
    }
    virtual void CallBackDownloadError(char* file, int iError) { (void)file, (void)iError; }
    virtual void CallBackDownloadUnZipBegin(char* file) { (void)file; }
    virtual void CallBackDownloadUnZipOK(char* file) { (void)file; }
    virtual void CallBackVerAllDownOK(char* file) { (void)file; }

    // Set by the downloader when this listener queues its first request.
    bool m_bUseDownloader = false;
};
