#pragma once
// The pop-up activity of the lobby (singleton): one picture (section "pop_activity" of
// "quam_bull.conf", the picture in the writable folder) that opens a lobby function or a web
// page when touched. It decides by itself whether it pops up (QuamPopRule.h, stopping at the
// first no); a pop-up whose picture is missing answers no, so the lobby's pop-up chain goes
// on to the bulletins and the offer. The close button resumes the chain with 2; an action
// closes the window without resuming it.
//
// The singleton is created autoreleased: the caller adds it to the lobby (the pointer is
// cleared when the window is destroyed). The record (m_pPopActInfo) is kept only after a yes
// and freed when the window leaves the stage. Engine thread only.
#include <memory>
#include <string>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class Sprite;
}

// Actions of the picture.
enum QuamPopActNext {
    POP_ACT_NONE = 0,
    POP_ACT_ACTIVITY = 1,
    POP_ACT_CREATE_ROOM = 2,
    POP_ACT_JOIN_ROOM = 3,
    POP_ACT_SPREAD = 4,
    POP_ACT_NEW_PLAYER = 5,
    POP_ACT_BROWSER = 99,  // 100 and above: the in-app web view
};

// What the pop-up keeps of the file.
struct QuamPopActInfo {
    std::string strImgName;  // at most 31 bytes
    int iPopID = 0;
    int iStartTime = 0;
    int iEndTime = 0;
    int iOpenEveryDay = 0;
    int iActivityNext = 0;
    int iLastPopID = 0;
    char szOpenUrl[256] = {};
};

class QuamPopActLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static QuamPopActLayer* sharedQuamPopActLayer();
    ~QuamPopActLayer() override;

    // Reads the section and answers whether the window pops up; the record is kept after a yes.
    static bool IfShowPopActLayer();
    // The picture's full path (writable folder, "/", name).
    static std::string PicturePath(const QuamPopActInfo& info);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    void EnterNext();
    void OnBtnClose(engine::Ref* sender);

    static std::unique_ptr<QuamPopActInfo> m_pPopActInfo;
    engine::RefPtr<engine::Sprite> m_pPicture;

private:
    QuamPopActLayer();
    // Deferred removal of the window.
    void Close();
};
