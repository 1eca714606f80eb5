// The animation queue: one effect at a time, in order, holding the table's messages while a
// locking effect plays, and its clearing.
#include "ViewBaseTestEnv.h"

#include "framework/ui/AniBase.h"
#include "framework/ui/AniManage.h"

namespace {

using namespace viewbasetest;

// An effect that runs `frames` frames and writes what happens to it into `journal`.
class TestAni : public AniBase {
public:
    // The journal is borrowed and must outlive the effect, because the destructor writes to it
    // too.
    TestAni(std::string name, int frames, std::vector<std::string>* journal)
        : name_(std::move(name)), frames_(frames), journal_(journal) {}
    ~TestAni() override { journal_->push_back("delete " + name_); }
    void CallBackAniStart() override {
        journal_->push_back("start " + name_);
        if (onStart) onStart();
    }
    void CallBackAniEnd() override {
        journal_->push_back("end " + name_);
        if (onEnd) onEnd();
    }
    bool UpdateFrame(float) override {
        // The line is written before the hook runs, so whatever the hook causes appears after it
        // in the journal.
        journal_->push_back("update " + name_);
        if (onUpdate) onUpdate();
        // True ends the effect: with frames_ at 2 the first update compares 1 and goes on, the
        // second compares 2 and ends. updates_ is touched after the hook, so the effect must still
        // be alive when the hook returns.
        return ++updates_ >= frames_;
    }
    std::function<void()> onStart, onEnd, onUpdate;

private:
    std::string name_;
    int frames_;
    int updates_ = 0;
    std::vector<std::string>* journal_;
};

class AniManageTest : public ViewBaseTest {
protected:
    void SetUp() override {
        ViewBaseTest::SetUp();
        manage = new AniManage();
        scene->addChild(manage);
        // The scene now holds the remaining reference, so the pointer is good only while the queue
        // stays on the stage.
        manage->release();
    }
    // One frame; returns the journal lines it wrote and the hold counter after it.
    std::pair<std::vector<std::string>, int> Frame() {
        // An index is kept, not an iterator, because the journal may reallocate while the frame
        // writes to it.
        size_t before = journal.size();
        engine::stepFrames(1);
        return {std::vector<std::string>(journal.begin() + static_cast<long>(before), journal.end()),
                GameViewBase::m_iLockMainMsgCount};
    }
    TestAni* Ani(const std::string& name, int frames) { return new TestAni(name, frames, &journal); }

    AniManage* manage = nullptr;
    std::vector<std::string> journal;
};

using Step = std::pair<std::vector<std::string>, int>;

TEST_F(AniManageTest, EffectsPlayOneAtATimeAndOnlyALockingOneHoldsTheQueue) {
    // The second argument makes the effect hold the table's messages: the counter goes to 1 when A
    // starts and back to 0 when A ends.
    manage->ShowAni(Ani("A", 2), true, false);
    manage->ShowAni(Ani("B", 1), false, false);  // same frame, no lock
    EXPECT_EQ(Frame(), Step({"start A"}, 1)) << "first update only in the next frame";
    manage->ShowAni(Ani("C", 1), true, false);  // while A plays: only queued
    EXPECT_EQ(Frame(), Step({"update A"}, 1));
    EXPECT_EQ(Frame(), Step({"update A", "end A", "delete A", "start B"}, 0)) << "B follows in the frame A ends";
    // B ends and C starts within this one frame, so the counter is already 1 again when the frame
    // is over.
    EXPECT_EQ(Frame(), Step({"update B", "end B", "delete B", "start C"}, 1));
    EXPECT_EQ(Frame(), Step({"update C", "end C", "delete C"}, 0));
    EXPECT_EQ(Frame(), Step({}, 0));
    EXPECT_EQ(manage->m_pNowAni, nullptr);
}

TEST_F(AniManageTest, ClearDuringALockingEffectLeavesTheCounterRaisedAndEndsNothing) {
    manage->ShowAni(Ani("A", 100), true, false);
    manage->ShowAni(Ani("B", 1), true, false);
    // One frame starts A, which raises the counter, and leaves B waiting.
    Frame();
    manage->Clear();
    // Both the playing and the waiting effect are deleted, and neither gets its end callback.
    EXPECT_EQ(journal, std::vector<std::string>({"start A", "delete A", "delete B"}));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1) << "the table resets its holds itself";
    EXPECT_EQ(Frame(), Step({}, 1));

    journal.clear();
    manage->ShowAni(Ani("C", 100), false, false);
    manage->ShowAni(Ani("D", 1), false, false);
    Frame();
    manage->removeFromParentAndCleanup(true);  // leaving the stage drops both unplayed
    EXPECT_EQ(journal, std::vector<std::string>({"start C", "delete C", "delete D"}));
}

TEST_F(AniManageTest, EffectThatClearsTheQueueFromItsOwnCallbacksIsDeletedOnce) {
    struct Case {
        const char* where;
        void (*arm)(TestAni*, AniManage*);
        std::vector<std::string> journal;
    };
    // In each case Clear deletes the waiting B at once, while A is deleted only after its own
    // callback has returned, so "delete B" comes first. When the clearing happens in the update
    // there is no "end A", although A's single frame is over and UpdateFrame returns true.
    const Case cases[] = {
        {"end", [](TestAni* a, AniManage* m) { a->onEnd = [m]() { m->Clear(); }; },
         {"start A", "update A", "end A", "delete B", "delete A"}},
        {"update", [](TestAni* a, AniManage* m) { a->onUpdate = [m]() { m->Clear(); }; },
         {"start A", "update A", "delete B", "delete A"}},
        {"start", [](TestAni* a, AniManage* m) { a->onStart = [m]() { m->Clear(); }; },
         {"start A", "delete B", "delete A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // One queue serves all the cases, so each starts with an empty journal.
        journal.clear();
        TestAni* a = Ani("A", 1);
        c.arm(a, manage);
        manage->ShowAni(a, false, false);
        manage->ShowAni(Ani("B", 1), false, false);
        Frame();
        Frame();
        // The start takes one frame and the update with the end another; this third one would show
        // a second deletion or a late callback.
        Frame();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(manage->m_pNowAni, nullptr);
        EXPECT_TRUE(manage->m_vcAniQueue.empty());
    }
}

}  // namespace
