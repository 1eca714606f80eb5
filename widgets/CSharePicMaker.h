#pragma once
// Makes the picture files that result screens and share dialogs hand to the share call: the
// running scene, or one node, drawn into an engine render texture and written as a file.
// Callers make the maker for one picture and destroy it right after:
//   CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly("drebmj_fd_shareimg", true);
//   CSharePicMaker::destorySharedCreateSharePic();
//   ... read writable folder + "drebmj_fd_shareimg.png"
// A screenshot is always 1280 x 720 and written as PNG without alpha in the writable folder.
// A node picture is drawn on opaque white into a texture of the given size (truncated to whole
// numbers): with a folder it is written at folder + name with its alpha channel, as PNG or, for
// a ".jpg" name, as JPEG; without one as PNG without alpha in the writable folder. Each save
// logs its outcome. Engine thread only.
#include <string>

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/RenderTexture.h"
#include "engine/Types.h"

class CSharePicMaker {
public:
    // The maker, made when none exists (adding the search path of the share pictures first).
    static CSharePicMaker* sharedCreateSharePic();
    // Destroys the maker, if any.
    static void destorySharedCreateSharePic();

    // Writes the screen texture (after drawing the running scene into it when `shoot`) as
    // writable folder + name. True when the file was written.
    bool saveScreenShotOnly(std::string name, bool shoot);
    // Draws `node` (may be null: white only) into a new texture of `size`; see above.
    bool saveNodeWithSize(std::string name, engine::Node* node, engine::Size size, const char* folder);
    // "" becomes "save_default.png"; a name without ".png" anywhere gets ".png" appended.
    static void adjustPicName(std::string& name);
    // Clears the screen texture to transparent black and draws the running scene into it.
    void screenShot();

    static CSharePicMaker* m_pShared;

    engine::RefPtr<engine::RenderTexture> m_pScreenTexture;

private:
    CSharePicMaker();
};
