#pragma once
// DREBMJ_VoiceTalkLayer: the recording overlay of the mahjong table. While on the stage it
// observes the press-to-talk button's three notifications: "show_voice_record_ani" shows the
// recording panel (a level bar rising every 0.5 s, game text line 64), "show_cancle_voice_record"
// the cancel panel (game text line 73), "remove_voice_record_ani" removes both. The panels are
// centred on the table's window. The view adds it at z 401. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_VoiceTalkLayer : public ZorvGameLayer {
public:
    static const char* const kShowRecord;  // "show_voice_record_ani"
    static const char* const kShowCancel;  // "show_cancle_voice_record"
    static const char* const kRemove;      // "remove_voice_record_ani"

    void onEnter() override;
    void onExit() override;
    void ShowRecordAni(engine::Ref* object);
    void ShowCancelRecord(engine::Ref* object);
    void RemoveRecordAni(engine::Ref* object);
    // The application goes to the background: both panels go.
    void OnPause();

    bool IsRecordPanelShown() const { return m_pRecordPanel != nullptr; }
    bool IsCancelPanelShown() const { return m_pCancelPanel != nullptr; }

    engine::Node* m_pRecordPanel = nullptr;  // children while shown
    engine::Node* m_pCancelPanel = nullptr;

private:
    void RemovePanel(engine::Node*& panel);
};

}  // namespace fourmj_Zuqhimvelo
