#pragma once
// MJ_CheckLayer: the safety check the mahjong table runs before a room's first hand, in its
// least form. It keeps the check's stages and their timing exactly, so the deal that waits
// for it goes on at the right moment: the panel opens (0.5 s), the checking, IP and location
// texts each slide in (0.3 s) and stay 1 s, then the table is asked for the IP group and the
// location group (IMJ_CheckCallback::CheckUserIPSame, CheckUserDisSmall); with no group the
// all-well text slides in and stays 1 s, with groups their rows play (row k from 0.3 + 0.2k s,
// its text in after (members - 1) x 0.1 + 0.25 s, moving 0.3 s), the table's detail panels
// are told (CallBackCheckShowPlayerInfo) 0.1 s after the last row and the check waits 1.5 s;
// then the panel closes (0.5 s) and CallBackCheckOver lets the deal go on. The texts are kept
// as strings and the warning groups as records; the radar, the labels and the warning rows'
// pictures come with the safety check's own work.
//
// Ownership: the view adds it at depth 200 and removes it at the deal. Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Node.h"
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class IMJ_CheckCallback;

// One warning group: the players' pictures (retained) and its text.
struct kletddz_jcl_resultGroupInfo {
    std::vector<engine::RefPtr<engine::Node>> vcNode;
    std::string strText;
};

// The stages of the check.
enum MJCheckStep {
    MJ_CHECK_IDLE = 0,
    MJ_CHECK_OPENING,
    MJ_CHECK_CHECKING,   // the checking text is in
    MJ_CHECK_IP,         // the IP text is in
    MJ_CHECK_LOCATION,   // the location text is in
    MJ_CHECK_OK,         // the all-well text is in
    MJ_CHECK_WARNING,    // the warning rows play
    MJ_CHECK_CLOSING,
    MJ_CHECK_CLOSED,
};

class MJ_CheckLayer : public ZorvGameLayer {
public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kStaySeconds = 1.0f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kWarningWait = 1.5f;

    explicit MJ_CheckLayer(IMJ_CheckCallback* owner) : m_pOwner(owner) {}

    // The four texts: checking, IP, location, all well.
    void SetTexts(const char* checking, const char* ip, const char* location, const char* ok);
    void open();
    void close();
    // Appends a group; nothing for a count of 0 or less or no nodes; each node is retained.
    void addWarningInfo(engine::Node** nodes, int count, const char* text);
    void clearWarningInfo();

    void funcCallOpenOk();
    void funcCallShowTipOK();
    void NextShow(float dt);
    void funcCallShowWarningOver();
    void funcCallCloseOk();
    void onExit() override;

    // The seconds the warning rows take before the table is told: the last row's end plus 0.1.
    float WarningSeconds() const;
    int Step() const { return m_iStep; }
    const std::string& ShownText() const { return m_strShown; }
    std::string describe() const override;

    IMJ_CheckCallback* m_pOwner;  // not owned
    std::string m_strText[4];
    std::vector<kletddz_jcl_resultGroupInfo> m_vcGroup;

private:
    // The text `text` slides in (0.3 s), then funcCallShowTipOK.
    void SlideIn(int text, int step);
    void checkIP();
    void checkLocation();
    void showOK();
    void showWarning();
    // Runs `selector` after `seconds` on this layer.
    void After(float seconds, engine::CallFuncSelector selector);

    int m_iStep = MJ_CHECK_IDLE;
    std::string m_strShown;
};

}  // namespace fourmj_Zuqhimvelo
