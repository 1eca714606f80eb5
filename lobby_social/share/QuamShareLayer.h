#pragma once
// The share window (singleton): a friend button (target 2) and a moments button (target 4).
// It shares the invitation link (the lobby's share button, share kind 1), or, once a result
// screen handed it a picture (SetImgShareInfo), that picture file and never the link.
//
// Link: "%s?spreadId=%d" of "http_yaoqing_url2" (section "GAME_CONFIG" of "actDynConf.conf")
// or the server configuration's "invite_url", with the user id; with the lobby's share type
// 1 and share setting 24 configured it goes out as a link picture with its QR code, else as a
// link share with the texts of the share kind. Texts from the lobby text table are used as
// formats only when they hold exactly the conversions passed, else as they are.
//
// The singleton is created autoreleased: the caller sets the share kind and adds it (the
// pointer is cleared when the window is destroyed). Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine
class ZorvButton;

class QuamShareLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { TARGET_FRIEND = 2, TARGET_MOMENTS = 4 };

    static QuamShareLayer* sharedQuamShareLayer();
    ~QuamShareLayer() override;

    // Switches the window to sharing the picture at `path` (kept up to 255 bytes) with the
    // thumbnail size `width` x `height`.
    void SetImgShareInfo(char* path, int width, int height);

    void onEnter() override;
    void onExit() override;

    void OnBtnShareFriend(engine::Ref* sender);
    void OnBtnSharePYQ(engine::Ref* sender);
    // Closes the window (deferred removal).
    void OnBtnClose(engine::Ref* sender);

    void WeiXinShare(int target);
    void WeiXinImgShare(int target);
    // The invitation link with the user id.
    static std::string InviteLink();

    // --- fields, in order -------------------------------------------------------------------
    engine::RefPtr<engine::Node> m_pBackground;
    bool m_bImgShare = false;
    int m_iShareKind = 0;  // 1 the lobby's invitation, 2 and 3 result screens
    char m_szImgPath[256] = {0};
    int m_iImgWidth = 0;
    int m_iImgHeight = 0;
    engine::RefPtr<engine::LabelTTF> m_pTextLabel;

private:
    QuamShareLayer();
    void Share(int target);
};
