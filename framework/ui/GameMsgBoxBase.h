#pragma once
// GameMsgBoxBase: the one implementation of the system's message boxes, the shared modal box
// GameMsgBox and the in-game YULK_GameMsgBox. Each class brings its own look (MsgBoxStyle:
// the picture names, text colour and font size of its MessageBoxLook statics); layouts,
// buttons, timers and handlers are the same.
//
// Layout types (0 to 6):
//   0 large, confirm (left) and cancel (right)   delay > 0: automatic close after the delay
//   1 large, confirm (centre)                    delay > 0: automatic close after the delay
//   2 large, confirm (centre)                    delay > 0: a countdown in the corner; at zero
//                                                the cancel handling runs
//   3 small, no buttons                          delay > 0: automatic close after the delay;
//                                                without one it waits for CloseDialog
//   4 small, no buttons                          delay > 0: enlarged to 1.3, the text shows
//                                                "%s (%d)" counting the seconds down; at zero
//                                                automatic close; without one it stays as 3 does
//   5 small, no buttons                          after the delay's whole seconds (3 s without a
//                                                delay) the confirm callback runs and the box closes
//   6 small, no pop-in, no buttons               as 4, without the enlargement
// A countdown (2, 4, 6) of a delay below one second counts from 1, so it still ends.
//
// Callbacks are menu selectors on the operate layer (not retained), called with the layer
// as argument on its next 0.05 s task tick; an automatic close means cancel when the
// auto-close argument is 1 and a cancel callback is set, else confirm. A modal box switches
// every other touch element off while it is on the stage. Showing again replaces the content
// and drops the earlier callbacks. The box keeps its own copy of the text (at most 1023
// bytes). Positions come from the base layout values (BasePT, pixels). Engine thread only.
#include <string>
#include <vector>

#include "engine/Selectors.h"
#include "engine/Types.h"
#include "framework/ui/MessageBoxLook.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine
class ZorvLableText;

// The layout types above.
enum MessageBoxType {
    MSG_BOX_CONFIRM_CANCEL = 0,
    MSG_BOX_CONFIRM = 1,
    MSG_BOX_CONFIRM_COUNTDOWN = 2,
    MSG_BOX_TIP = 3,
    MSG_BOX_TIP_COUNTDOWN_LARGE = 4,
    MSG_BOX_TIMED_CONFIRM = 5,
    MSG_BOX_TIP_COUNTDOWN = 6,
};

// The look of one message-box class: where its picture names, colour and font size live, and
// how it fills them.
struct MsgBoxStyle {
    const char* plist;
    const char* bg[2];     // small and large background
    const char* btnBG[3];  // button frames 0, 1 and 3
    const char* confirm;
    const char* cancel;
    const char* bianjiao;
    const engine::Color3B* color;
    const float* wordSize;
    void (*init)(const char* prefix, const engine::Color3B& color, float wordSize);

    template <class Box>
    static MsgBoxStyle Of() {
        using Look = MessageBoxLook<Box>;
        return MsgBoxStyle{Look::m_cImgPlistName,
                           {Look::m_cImgBG[0], Look::m_cImgBG[1]},
                           {Look::m_cImgBtnBG[0], Look::m_cImgBtnBG[1], Look::m_cImgBtnBG[2]},
                           Look::m_cImgBtnConfirm,
                           Look::m_cImgBtnCancel,
                           Look::m_cImgBianjiao,
                           &Look::m_cColor,
                           &Look::m_fWordSize,
                           &Look::InitMessageBox};
    }
};

class GameMsgBoxBase : public ZorvGameLayer {
public:
    static constexpr int kZOrder = 1000001;
    static constexpr std::size_t kMaxText = 1023;

    explicit GameMsgBoxBase(const MsgBoxStyle& style);

    // Takes the box off the stage (the parent removes it with clean-up, which also gives the
    // touches back) and stops its own repetition.
    void CloseDialog(float dt);
    void OnBtnConfirm(engine::Ref* sender);
    void OnBtnCancel(engine::Ref* sender);
    void OnAutoCloseTimer(float dt);
    void Timer(float dt);
    void TimerCancel(float dt);
    void OnAskTimer(float dt);
    void OnSecondTimer(float dt);

    // The lines of `text`, split at every "!@"; the text after the last one is the last line.
    static void cutString(std::vector<std::string>& lines, const std::string& text);

    // The base layer's; fills the look with its defaults when it was never set, then loads
    // the sheet for the time on the stage.
    void onEnter() override;
    void onExit() override;

    // --- fields, in order -----------------------------------------------------------------
    ZorvGameLayer* m_pOperateLayer = nullptr;
    ZorvGameLayer* m_pParentLayer = nullptr;
    engine::MenuSelector m_pfnConfirm = nullptr;
    engine::MenuSelector m_pfnCancel = nullptr;
    int m_iMsgBoxType = 0;
    engine::LabelTTF* m_pLabel = nullptr;  // on the background while on the stage
    int m_iAutoCloseType = 0;
    std::string m_strMsg;
    int m_iCountDown = 0;
    ZorvLableText* m_pCountDownLabel = nullptr;  // on the background while on the stage

protected:
    void ShowBox(const char* text, int type, ZorvGameLayer* layer, engine::MenuSelector confirm,
                 engine::MenuSelector cancel, float delay, int autoCloseType, bool modal, ZorvGameLayer* parent);

private:
    // Builds the look of the type; returns the background.
    engine::Node* BuildSmall();
    engine::Node* BuildLarge();
    void AddLines(engine::Node* background);
    void AddButtons(engine::Node* background, int type);
    void StartTimers(engine::Node* background, int type, float delay);
    // Queues `callback` on the operate layer and closes on the next frame.
    void Answer(engine::MenuSelector callback);
    std::string CountDownText() const;

    MsgBoxStyle m_style;
};

// A message-box class with a look of its own: the statics of MessageBoxLook<Box>.
template <class Box>
class GameMsgBoxOf : public GameMsgBoxBase, public MessageBoxLook<Box> {
public:
    GameMsgBoxOf() : GameMsgBoxBase(MsgBoxStyle::Of<Box>()) {}

    // Shows `text` with layout `type` on `parent` (the operate layer when null); callbacks on
    // `layer`. Nothing is shown when that layer is not on the stage.
    void ShowMessage(const char* text, MessageBoxType type, ZorvGameLayer* layer,
                     engine::MenuSelector confirm = nullptr, engine::MenuSelector cancel = nullptr, float delay = 0,
                     int autoCloseType = 1, bool modal = true, ZorvGameLayer* parent = nullptr) {
        ShowBox(text, type, layer, confirm, cancel, delay, autoCloseType, modal, parent);
    }
};
