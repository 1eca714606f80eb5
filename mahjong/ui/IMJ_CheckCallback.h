#pragma once
// What the safety check asks of the table view (in slot order): the location group and the
// IP group (each non-zero when it found one), the check's end (the deal goes on) and the
// moment its warnings were shown (the detail panels update their warning marks).
namespace fourmj_Zuqhimvelo {

class IMJ_CheckCallback {
public:
    virtual ~IMJ_CheckCallback() = default;
    virtual int CheckUserDisSmall() { return 0; }
    virtual int CheckUserIPSame() { return 0; }
    virtual void CallBackCheckOver() {}
    virtual void CallBackCheckShowPlayerInfo() {}
};

}  // namespace fourmj_Zuqhimvelo
