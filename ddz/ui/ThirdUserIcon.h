#pragma once
// The circular head picture of a player (seat panels, results, safety check), in its least
// form: it keeps the user id, the picture address and the frame kind. Showing and fetching
// the picture come with the head picture's own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ThirdUserIcon : public ZorvGameLayer {
public:
    // `frameKind` below 0: no background and no frame; 0 and other values pick the frame.
    // The address is cut to 255 characters.
    ThirdUserIcon(int userId, const char* headUrl, int frameKind);

    std::string describe() const override;

    int m_iUserID;
    int m_iFrameKind;
    char m_szHeadUrl[256];
};

}  // namespace ns_ddz_Zuqhimvelo
