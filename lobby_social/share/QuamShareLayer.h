#pragma once
// The share window, in its least form: the singleton, the share kind its callers set, the
// picture to share and the close button. Its two share buttons come with the share dialogs'
// own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class QuamShareLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static QuamShareLayer* sharedQuamShareLayer();

    // Switches the window to sharing the picture at `path` (kept up to 255 bytes) with the
    // thumbnail size `width` x `height`.
    void SetImgShareInfo(char* path, int width, int height);
    // Closes the window.
    void OnBtnClose(engine::Ref* sender);

    int m_iShareKind = 0;  // 1 the lobby's invitation, 3 a table's result picture
    char m_szImgPath[256] = {0};
    int m_iImgWidth = 0;
    int m_iImgHeight = 0;
    bool m_bImgShare = false;

private:
    QuamShareLayer() = default;
};
