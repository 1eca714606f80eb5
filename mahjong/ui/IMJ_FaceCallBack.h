#pragma once
// Receives the presses of the thrown-item buttons in a player's detail panel (the table view
// implements it): `face` is the item 0..3, `position` the screen position of the player shown.
namespace fourmj_Zuqhimvelo {

class IMJ_FaceCallBack {
public:
    virtual ~IMJ_FaceCallBack() = default;
    virtual void CallOnFaceBtn(int face, int position) { (void)face, (void)position; }
};

}  // namespace fourmj_Zuqhimvelo
