#pragma once
// The look of a message-box class: picture names, text colour and font size, shared by every
// box of that class. GameMsgBox and the in-game YULK_GameMsgBox each have their own set
// (MessageBoxLook<GameMsgBox>, MessageBoxLook<YULK_GameMsgBox>), so changing one leaves the
// other alone. Engine thread only.
#include <cstdio>

#include "engine/Types.h"

template <class Box>
class MessageBoxLook {
public:
    // Fills the picture names (the plain names without a prefix; "p_" plus the plain name with
    // a prefix p, except "msg-box-bianjiao.png") and stores the colour and the font size.
    static void InitMessageBox(const char* prefix, const engine::Color3B& color, float wordSize) {
        auto name = [prefix](char* out, const char* plain) {
            if (prefix) {
                std::snprintf(out, kNameSize, "%s_%s", prefix, plain);
            } else {
                std::snprintf(out, kNameSize, "%s", plain);
            }
        };
        name(m_cImgPlistName, "msg-box.plist");
        name(m_cImgBG[0], "msg-box-bg-0.png");
        name(m_cImgBG[1], "msg-box-bg-1.png");
        name(m_cImgBtnBG[0], "btn_msg_bg_normal_0.png");
        name(m_cImgBtnBG[1], "btn_msg_bg_normal_1.png");
        name(m_cImgBtnBG[2], "btn_msg_bg_normal_3.png");
        name(m_cImgBtnConfirm, "msg-confirm.png");
        name(m_cImgBtnCancel, "msg-cancel.png");
        name(m_cImgBtnGet, "msg-get.png");
        name(m_cImgBtnChange, "msg-change.png");
        name(m_cImgBtnBuy, "ddz_msg_buy.png");
        name(m_cImgBtn_X, "msg-cancel-x.png");
        std::snprintf(m_cImgBianjiao, kNameSize, "%s", "msg-box-bianjiao.png");
        m_cColor = color;
        m_fWordSize = wordSize;
    }

    static constexpr int kNameSize = 64;
    inline static char m_cImgPlistName[kNameSize] = {};
    inline static char m_cImgBG[2][kNameSize] = {};  // small and large background
    inline static char m_cImgBtnBG[3][kNameSize] = {};  // button frames 0, 1 and 3
    inline static char m_cImgBtnConfirm[kNameSize] = {};
    inline static char m_cImgBtnCancel[kNameSize] = {};
    inline static char m_cImgBtnGet[kNameSize] = {};
    inline static char m_cImgBtnChange[kNameSize] = {};
    inline static char m_cImgBtnBuy[kNameSize] = {};
    inline static char m_cImgBtn_X[kNameSize] = {};
    inline static char m_cImgBianjiao[kNameSize] = {};
    inline static engine::Color3B m_cColor{105, 54, 33};
    inline static float m_fWordSize = 28.0f;
};
