#pragma once
// The cache file names of players' and clubs' head pictures. Pictures live in the cache folder:
// the device service's external resource folder, else the engine's writable folder (at most
// 255 characters; names are appended without a separator):
//   user picture  "<folder><id>_3d_img_<n>.dat", n the user's name counter 0..3;
//   club picture  "<folder><id>_3d_img_club.dat".
// The counter is kept per user in the engine's settings store ("<id>_reference_count") and runs
// 0, 1, 2, 3, 0 ..., so a changed head URL always gets a name that held no recent picture.
// The singleton is made on first use and has no state. Engine thread only.
#include <string>

class LobbyUserImgName {
public:
    static LobbyUserImgName* GetInstance();

    // The user picture path under the user's current counter.
    std::string GetUserImgName(int id);
    std::string GetClubHeadImgName(int id);
    // Advances the user's counter (above 2 becomes 0) and stores it.
    void AddUserImgNameCount(int id);
    // The counter's largest value.
    int GetMaxUserImgCount() const { return 3; }

    // The cache folder (see above).
    static std::string GetHeadImgFolder();

private:
    LobbyUserImgName() = default;
};
