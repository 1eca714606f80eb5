#pragma once
// The listener of a download made with ZorvHttpClient::GetDownloadFile. Both calls come on
// the thread that runs the download, from inside GetDownloadFile.
class IFileDownloader {
public:
    // The answer's "Content-Length" (the size of the rest for a resumed download), 0 when
    // the answer gives none. Called once, when the answer's head has arrived.
    virtual void CallBackFileSize(int size) = 0;
    // The next `length` body bytes, in order; `data` is valid only during the call.
    virtual void CallBackFileData(char* data, int length) = 0;

protected:
    ~IFileDownloader() = default;
};
