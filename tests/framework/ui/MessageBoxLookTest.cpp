/*
 * Checks that creating a GameScene gives both message box classes their starting look, and that
 * restyling one leaves the other as it was. The look lives in static members, separate for each
 * class.
 */
#include "framework/ui/GameMsgBox.h"

#include "app/GameScene.h"
#include "framework/scene/SpineTestEnv.h"
#include "widgets/YULK_GameMsgBox.h"

#include <gtest/gtest.h>

namespace {

using namespace spinetest;

class MessageBoxLookTest : public SpineTest {};

TEST_F(MessageBoxLookTest, SceneStartsBothBoxesWithItsColourAndEachKeepsItsOwnLook) {
    // The node itself is not used; creating it is what fills the static members.
    engine::createNode<GameScene>();
    EXPECT_EQ(GameMsgBox::m_cColor, engine::Color3B(222, 241, 255));
    EXPECT_FLOAT_EQ(GameMsgBox::m_fWordSize, 32.0f);
    EXPECT_STREQ(GameMsgBox::m_cImgBG[0], "msg-box-bg-0.png");
    EXPECT_EQ(YULK_GameMsgBox::m_cColor, engine::Color3B(222, 241, 255));
    EXPECT_STREQ(YULK_GameMsgBox::m_cImgBtnBG[2], "btn_msg_bg_normal_3.png");

    // The prefix is joined with an underscore, so "p" turns "msg-box-bg-1.png" into
    // "p_msg-box-bg-1.png".
    YULK_GameMsgBox::InitMessageBox("p", engine::Color3B(1, 2, 3), 20);
    EXPECT_STREQ(YULK_GameMsgBox::m_cImgBG[1], "p_msg-box-bg-1.png");
    EXPECT_STREQ(YULK_GameMsgBox::m_cImgPlistName, "p_msg-box.plist");
    EXPECT_STREQ(YULK_GameMsgBox::m_cImgBianjiao, "msg-box-bianjiao.png") << "never prefixed";
    EXPECT_EQ(GameMsgBox::m_cColor, engine::Color3B(222, 241, 255)) << "the shared box keeps its look";
    EXPECT_STREQ(GameMsgBox::m_cImgBG[1], "msg-box-bg-1.png");
}

}  // namespace
