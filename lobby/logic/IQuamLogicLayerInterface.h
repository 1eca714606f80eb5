#pragma once
// The listener of the lobby logic object (the lobby shell): what happened to the login, the
// resource and app updates and the referral data. Every operation has an empty default.
// Called on the engine thread.

class IQuamLogicLayerInterface {
public:
    virtual ~IQuamLogicLayerInterface() = default;

    virtual void CallBackBeginResourceUpdate() {}
    virtual void CallBackResourceUpdateOK() {}
    // End of a resource update: 0 and null on success.
    virtual void CallBackVerAllDownRt(int error, char* file) { (void)error, (void)file; }
    // End of an app download: 0 done, 3 failed with the downloader's error, 5 stopped.
    virtual void CallBackUpdateInstallResult(int result, int error) { (void)result, (void)error; }
    // App download progress (kind 1).
    virtual void CallBackUpdateInstallStatus(int kind, int done, int total) { (void)kind, (void)done, (void)total; }
    virtual void CallBackRefreshUserInfo(int value) { (void)value; }
    virtual void CallBackUpdateMoney() {}
    // The second login step succeeded.
    virtual void CallBackLoginOK() {}
    // End of a login attempt.
    virtual void CallBackUserLoginProcessRt(bool ok, bool noticeDone) { (void)ok, (void)noticeDone; }
    // After login, with the last web message text; 0 when the listener did not act on a
    // pending room.
    virtual int CallBackGetRoomInfo(char* text) {
        (void)text;
        return 0;
    }
    // Referral or red-packet state changed.
    virtual void CallBackGetUserSpreadInfoOK() {}
    // A page of referred players arrived with `count` players (0: empty or failed).
    virtual void CallBackGetSpreadNextUsers(int count) { (void)count; }
    virtual void CallBackJudgeActNewFlag() {}
};
