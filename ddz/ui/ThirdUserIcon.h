#pragma once
// The round head picture of a player (seat panels, results, safety check): the picture from
// the head-picture cache (LobbyThirdUserImg), fetched when it is not there yet, masked round,
// on a background and in a frame (frame kind below 0: neither; 0 and other values pick one of
// two frames). A player without an address, a failed download or a file that is no picture
// shows the default picture; such a file is deleted, so it is fetched again next time.
// The icon listens to the cache only while it is on the stage. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "widgets/IThirdImgInterface.h"

namespace ns_ddz_Zuqhimvelo {

class ThirdUserIcon : public ZorvGameLayer, public IThirdImgInterface {
public:
    static constexpr const char* kDefaultPicture = "kletddz_default_show_96.jpg";
    static constexpr const char* kMask = "kletddz_player_ico_exp.png";
    enum { TAG_PICTURE = 1 };

    // `frameKind` below 0: no background and no frame; 0 and other values pick the frame.
    // The address is cut to 255 characters.
    ThirdUserIcon(int userId, const char* headUrl, int frameKind);

    // Builds the background and frame and shows the cached picture, or asks for it.
    void onEnter() override;
    void onExit() override;
    // The cache's answer: the picture at `path` (ok 1), else the default one.
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    std::string describe() const override;

    int m_iUserID;
    int m_iFrameKind;
    char m_szHeadUrl[256];
    std::string m_strShown;  // the file the picture shows, empty before one
    bool m_bListening = false;  // asked the cache for the picture since entering the stage

private:
    // Shows `file` (masked round unless `plain`); a file that makes no picture shows the
    // default one and, when `deleteBad`, is deleted. Returns whether `file` itself showed.
    bool ShowPicture(const std::string& file, bool plain, bool deleteBad);
};

}  // namespace ns_ddz_Zuqhimvelo
