#pragma once
// SafetyCheckLayer: the animated safety check the card and mahjong tables show before the
// first hand of a room. A radar panel grows in; four status lines (checking, checking the IP
// addresses, checking the locations, all clear) slide in and out one after the other; after
// the third the owner's two checks run (IP first, then distance) and add their findings as
// warning groups; the check then either shows the all-clear line or one warning row per
// group (the players' head pictures and a text) and closes. The table supplies the look
// (pictures, font, colour), the four texts and the callbacks (the checks, the moment the
// warnings are shown, the end); each game's check layer derives from this one.
//
// Stages (m_iNextStage, chosen when a status line arrives, run 1 s later):
//   open()            panel 0 -> 1.2 (0.3 s) -> 1 (0.2 s), fading to 254; line 1 slides in
//   line 1 arrived -> STAGE_IP           line 1 out, line 2 in
//   line 2 arrived -> STAGE_LOCATION     line 2 out, line 3 in
//   line 3 arrived -> the groups are emptied, CheckUserIPSame and CheckUserDisSmall run;
//                     STAGE_WARNINGS when either found something, else STAGE_ALL_CLEAR
//   STAGE_ALL_CLEAR                      line 3 out, line 4 in, warning node hidden
//   line 4 arrived -> STAGE_CLOSE_AFTER_ALL_CLEAR, then close()
//   STAGE_WARNINGS (no group: as STAGE_ALL_CLEAR) line 3 out, line 4 hidden, the rows come
//                     in; 0.1 s after the last row ends CallBackCheckShowPlayerInfo runs
//                     and STAGE_CLOSE_AFTER_WARNINGS closes 1.5 s later
//   close()           panel -> 1.2 (0.2 s) -> 0 (0.3 s); the rows go, CallBackCheckOver
// A status line slides in from (0, -130) to (0, -80) fading in, and out from (0, -80) to
// (0, -50) fading out, 0.3 s each; one already moving that way is left alone, and starting
// one way stops the other.
//
// Warning rows: s = 52 apart for one or two groups, 44 for three or more; row r (0-based) at
// y = (groups - 1) s / 2 - r s starting at t = 0.3 + 0.2 r s. With n pictures and a text w
// wide, picture k stands at x = -(55 n + w) / 2 + 20.5 + 55 k and pops in (to 1.2 times its
// scale in 0.15 s and back in 0.1 s) at 0.1 k + t; the text sits in a clip at
// x = (55 n + w) / 2 - w + 6 and slides in from the left in 0.3 s at (n - 1) 0.1 + 0.25 + t;
// the row ends when its text is in place.
//
// Ownership: the callback is not retained and must outlive the layer while it is on the
// stage. Warning pictures are retained while listed; the rows keep them as children once
// shown. Leaving the stage forgets the groups and ends nothing else (the derived layer
// decides what an unfinished check leaves behind). Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvLableText;

namespace engine {
class Node;
}

// One warning group: the players' head pictures (retained while listed) and its text.
struct kletddz_jcl_resultGroupInfo {
    std::vector<engine::RefPtr<engine::Node>> vcNodes;
    std::string strText;
};

// What the check asks of its table, in slot order.
class ISafetyCheckCallback {
public:
    virtual ~ISafetyCheckCallback() = default;
    // Each adds its warning group to the check (addWarningInfo) and returns non-zero when it
    // found one. The IP check runs first.
    virtual int CheckUserDisSmall() = 0;
    virtual int CheckUserIPSame() = 0;
    // The check has closed: the table goes on.
    virtual void CallBackCheckOver() = 0;
    // The warning rows are shown: the table opens or marks the flagged players' panels.
    virtual void CallBackCheckShowPlayerInfo() = 0;
};

// The pictures and the text look of one game's check. Frames come from `szSheet`, loaded
// when the layer enters the stage; the row mask is a picture file.
struct SafetyCheckLook {
    const char* szSheet;
    const char* szBackground;
    const char* szRadar;
    const char* szPulse;
    const char* szSweep;
    const char* szRowMaskFile;
    const char* szFont;
    engine::Color3B colour;
};

class SafetyCheckLayer : public ZorvGameLayer {
public:
    enum Stage {
        STAGE_NONE = 0,
        STAGE_IP = 1,
        STAGE_LOCATION = 2,
        STAGE_ALL_CLEAR = 3,
        STAGE_WARNINGS = 4,
        STAGE_CLOSE_AFTER_ALL_CLEAR = 5,
        STAGE_CLOSE_AFTER_WARNINGS = 6,
    };
    static constexpr int kStatusCount = 4;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kLabelMoveTime = 0.3f;
    static constexpr float kStageWait = 1.0f;
    static constexpr float kCloseTime = 0.5f;
    static constexpr float kWarningsShownWait = 1.5f;

    // `look` is copied (its texts must live for the process); `callback` is not retained.
    SafetyCheckLayer(const SafetyCheckLook& look, ISafetyCheckCallback* callback);
    ~SafetyCheckLayer() override;

    // Builds the panel (hidden at scale 0 and opacity 0) and the four hidden status lines.
    void onEnter() override;
    // Forgets the groups and the children.
    void onExit() override;

    // Appends a group of `count` nodes (null ones skipped); nothing for no nodes or a count
    // below 1. Every node is retained while listed.
    void addWarningInfo(engine::Node** nodes, int count, const char* text);
    // Releases the nodes and empties the list.
    void clearWarningInfo();
    // Starts the check (once while it is opening or running); close() ends it (once).
    void open();
    void close();

    // The steps (actions of the layer and its lines).
    void OnOpenOk();
    void OnLabelArrived(engine::Node* label);
    void NextShow();
    void OnWarningsArrived();
    void OnCloseOk();

    // stage=N groups=G rows=R
    std::string describe() const override;

    SafetyCheckLook m_look;
    ISafetyCheckCallback* m_pCallback;
    std::string m_strStatus[kStatusCount];  // checking, IP, location, all clear
    std::vector<kletddz_jcl_resultGroupInfo> m_vcWarning;
    int m_iNextStage = STAGE_NONE;
    bool m_bOpening = false;
    bool m_bClosing = false;
    bool m_bClosed = false;
    // Children while on the stage.
    engine::Node* m_pGroup = nullptr;
    ZorvLableText* m_pStatus[kStatusCount] = {};
    engine::Node* m_pWarningNode = nullptr;
    int m_iRowCount = 0;

private:
    void LabelIn(int index);
    void LabelOut(int index);
    void HideLabel(int index);
    void After(float seconds, void (SafetyCheckLayer::*step)());
    void ShowAllClear();
    void ShowWarnings();
    // Adds one row; the time it ends, from now.
    float AddWarningRow(const kletddz_jcl_resultGroupInfo& group, float y, float delay);
};
