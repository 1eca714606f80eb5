#pragma once
// ThirdUserIcon: the round head picture of a player on the partner table (seat panels,
// results, the replay): the player's cached head picture masked round, fetched through the
// head-picture cache (LobbyThirdUserImg) when it is not cached yet and the cache runs, else
// the default picture. Kind 0 or more adds the frame and a border (kind 0 the seat's, other
// kinds the result's); a negative kind shows a fetched picture unmasked. A picture file that
// does not decode is deleted, so the next visit fetches it again. The icon is a listener of
// the cache while on the stage. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "widgets/IThirdImgInterface.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class ThirdUserIcon : public ZorvGameLayer, public IThirdImgInterface {
public:
    static constexpr int kUrlSize = 256;
    static const char* const kDefaultPicture;  // "kletddz_default_show_96.jpg"
    static const char* const kMask;            // "kletddz_player_ico_exp.png"

    // The address is cut to 255 characters.
    ThirdUserIcon(int userId, const char* headUrl, int kind);

    void onEnter() override;
    void onExit() override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    // The file the picture shows ("" before entering the stage).
    const std::string& ShownFile() const { return m_strShown; }

    int m_iUserID;
    int m_iKind;
    char m_szHeadUrl[kUrlSize] = {};
    engine::Sprite* m_pHead = nullptr;  // child while shown

private:
    // Shows `file` (masked unless unmasked), the default picture when it does not decode;
    // a failing file other than the default is deleted.
    void ShowPicture(const std::string& file, bool masked);
    std::string m_strShown;
};

}  // namespace ns_yulkts_Zuqhimvelo
