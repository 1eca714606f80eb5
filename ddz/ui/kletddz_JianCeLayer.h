#pragma once
// The safety check shown before the first hand of a room-card room, in its least form: the
// check's stages run with their own timing (four status lines passing in turn, the view's IP
// and distance checks after the third, the warning rows when they found something) and the
// layer releases the message hold the view took for it when it closes. The radar, the labels
// and the warning rows' pictures come with the check's own work.
//
// Timing from open(): 0.5 s to grow, then each status line slides in for 0.3 s and its stage
// waits 1 s; after the all-clear line the check closes in 0.5 s. With findings the rows
// replace the fourth line: row r (0-based) of n head pictures ends 0.3 + 0.2 r + 0.1 (n - 1)
// + 0.55 s after the rows start; 0.1 s after the last, the flagged panels open their popups,
// and 1.5 s later the check closes. Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

// One warning row: the head pictures (retained while listed) and the text.
struct kletddz_jcl_resultGroupInfo {
    std::vector<engine::RefPtr<engine::Node>> vcNodes;
    std::string strText;
};

class kletddz_JianCeLayer : public ZorvGameLayer {
public:
    static constexpr int kStatusCount = 4;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kLabelInTime = 0.3f;
    static constexpr float kStageWait = 1.0f;
    static constexpr float kCloseTime = 0.5f;
    static constexpr float kWarningsShownWait = 1.5f;

    // The view is not retained.
    explicit kletddz_JianCeLayer(ISanRenTableView* view);
    ~kletddz_JianCeLayer() override;

    // Appends a warning row of `count` (at least 1) nodes, each retained while listed.
    void addWarningInfo(engine::Node** nodes, int count, const char* text);
    // Starts the check; close() ends it and releases the view's message hold (once).
    void open();
    void close();
    // Leaving the stage before the check closed still releases the hold.
    void onExit() override;

    // Stage steps (actions of the layer).
    void OnLabelArrived();
    void OnStageWaitOver();
    void OnWarningsArrived();
    void OnCloseOver();

    ISanRenTableView* m_pGameView;
    std::string m_strStatus[kStatusCount];  // checking, IP, location, all clear
    std::vector<kletddz_jcl_resultGroupInfo> m_vcWarning;
    int m_iLabel = 0;      // status line that came in last, 1..4
    int m_iNextStage = 0;  // 1..6
    bool m_bFoundWarning = false;
    bool m_bClosing = false;
    bool m_bHoldReleased = false;

private:
    void LabelIn(int label);
    void After(float seconds, void (kletddz_JianCeLayer::*step)());
    void ShowWarnings();
    void ClearWarnings();
};

}  // namespace ns_ddz_Zuqhimvelo
