// The held message queue of the table-view base, fed through its socket listener, and the
// settings file it writes.
#include "ViewBaseTestEnv.h"

#include "framework/ui/AniManage.h"

namespace {

using namespace viewbasetest;

class GameViewBaseQueueTest : public ViewBaseTest {
protected:
    // A view on the stage whose clock has started.
    void SetUp() override {
        ViewBaseTest::SetUp();
        MakeView();
        Show();
        Pump();
    }
    // A table message arriving on the main socket.
    void Arrive(int id) {
        std::string msg = FrameworkServerScript::Msg(static_cast<unsigned short>(id), 16);
        view->CallbackTCPReadData(GameViewBase::MAIN_SOCKET, &msg[0], static_cast<int>(msg.size()));
    }
};

TEST_F(GameViewBaseQueueTest, HoldTimeOf250msReleasesOnTheThirdTick) {
    GameViewBase::LockMainMsgTimer(250);
    Arrive(0xA001);
    Pump(17);  // ticks at 100 and 200 ms leave 50 ms
    EXPECT_TRUE(view->mainMsgs.empty());
    EXPECT_EQ(GameViewBase::m_iLockMainMsgTime, 50);
    Pump();  // the tick at 300 ms
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001}));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgTime, 0);
}

TEST_F(GameViewBaseQueueTest, TwoQueuedMessagesComeInTwoFrames) {
    Arrive(0xA001);
    Arrive(0xA002);
    EXPECT_EQ(view->firstMsgs, std::vector<int>({0xA001, 0xA002}));
    Pump();
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001}));
    Pump();
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001, 0xA002}));
}

TEST_F(GameViewBaseQueueTest, UnbalancedUnlocksCountAsReleasedAndTheReleaseResetsTheCounter) {
    GameViewBase::LockMainMsg();
    GameViewBase::UnLockMainMsg();
    GameViewBase::UnLockMainMsg();
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, -1);
    Arrive(0xA001);
    Pump();
    EXPECT_EQ(view->mainMsgs.size(), 1u);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
    GameViewBase::LockMainMsg();  // one lock holds again
    Arrive(0xA002);
    Pump(3);
    EXPECT_EQ(view->mainMsgs.size(), 1u);
}

TEST_F(GameViewBaseQueueTest, HandlerThatEmptiesTheQueueLeavesItConsistent) {
    // The handler of the first message clears the table, and with it the queue.
    view->onMain = [this](int id) {
        if (id == 0xA001) view->ClearDataBeforeEnter();
    };
    Arrive(0xA001);
    Arrive(0xA002);
    Pump(3);
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001}));
    Arrive(0xA003);
    Pump();
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001, 0xA003}));
}

TEST_F(GameViewBaseQueueTest, UrgentHandlingAndTheFirstHandlerKeepMessagesOutOfTheQueue) {
    view->onFirst = [](int id) { return id == 0xA0EE ? 1 : 0; };
    Arrive(0xA0EE);
    Arrive(0xA001);
    EXPECT_EQ(view->QueueSize(), 1);
    Pump(2);
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001}));
}

TEST_F(GameViewBaseQueueTest, EnteringTheStageAddsTheAnimationQueue) {
    ASSERT_NE(view->Animations(), nullptr);
    EXPECT_EQ(view->Animations()->getParent(), view);
    EXPECT_EQ(view->Animations()->getZOrder(), 1000);
}

TEST_F(GameViewBaseQueueTest, SettingsFileWritesBackWhatItRead) {
    const std::string path = writable() + "setting.conf";
    spinetest::writeFile(path, "29\n57\n1\n0\n0\n3\n4\n7");
    GameViewBase::ReadLocalSetting();
    ASSERT_TRUE(GameViewBase::WriteSettingInfo());
    EXPECT_EQ(spinetest::readFile(path), "29\n57\n1\n0\n1\n3\n4\n7") << "the setting flag is always written as 1";
    GameViewBase::m_GlobalInfo.fMusicVolume = 0.8f;
    GameViewBase::m_GlobalInfo.bSoundOpen = 1;
    ASSERT_TRUE(GameViewBase::WriteSettingInfo());
    EXPECT_EQ(spinetest::readFile(path), "80\n57\n1\n1\n1\n3\n4\n7");
}

}  // namespace
