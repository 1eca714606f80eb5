// The table's card widgets in a scene built the way the host builds its scenes (the shipped
// assets on the application's search paths, the shipped wide layout, frames of 1/60 s): a
// deal under way, then the own hand and the played rows after a play. Both scene dumps are
// printed, as the host's --dump prints them, and must show every row with its card frames.
#include <cstdio>

#include "CardTestEnv.h"
#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SanRenDealCard.h"
#include "ddz/cards/SanRenOtherHandCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/DumpTree.h"
#include "framework/store/ConfFile.h"

namespace {

using namespace cardtest;

class CardSceneDumpTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {"./", "yulkts_res", "yulkts_res/sound", "mj_Res", "mj_Res/player", "common_res", "common_res/common_sound"});
        PT::GetPositionInfo("ddz_pt_game_ip5.conf");
    }
    void TearDown() override {
        ClearConfInfo(nullptr);
        CardTest::TearDown();
    }
    static std::string Dump(const char* title, const engine::Node* scene) {
        std::string dump = engine::dumpTree(scene);
        std::printf("--- %s ---\n%s", title, dump.c_str());
        return dump;
    }
    static int Lines(const std::string& dump, const std::string& part) {
        int n = 0;
        for (std::size_t at = dump.find(part); at != std::string::npos; at = dump.find(part, at + 1)) ++n;
        return n;
    }
    FakeCardView m_View;
};

TEST_F(CardSceneDumpTest, SceneDumpShowsTheHandTheDealAndThePlayedRows) {
    ASSERT_EQ(PT::g_sizeSingleCard, engine::Size(140, 190)) << "the shipped layout was read";
    SanRenOtherHandCard* left = Stage(new SanRenOtherHandCard(0, &m_View));
    SanRenSelfHandCard* self = Stage(new SanRenSelfHandCard(&m_View));
    SanRenOtherHandCard* right = Stage(new SanRenOtherHandCard(2, &m_View));
    BaseCard* base = new BaseCard;
    base->setPositionInPixels(engine::Point(640, 720 * 0.83f));
    base->setScale(1.3f);
    Stage(base);
    SendCard* played[3];
    for (int position = 0; position < 3; ++position) {
        played[position] =
            Stage(new SendCard(position, PT::g_ptSRSendCard[position], PT::g_fSendCardScale));
    }
    SpriteCardManage* rows[3] = {left, self, right};
    SanRenDealCard* deal = new SanRenDealCard(&m_View, rows, base);
    char cards[17];
    for (int i = 0; i < 17; ++i) cards[i] = SanRenJudgeCard::MakeCardNumToChar(i < 13 ? i : i + 2);
    deal->IniDealInfo(cards, 0, cards[3], 1, -1);
    deal->setScale(0.85f);
    deal->setPosition(engine::Point(156, 20));
    Stage(deal);

    engine::stepFrames(27 + 6 * 9);  // the row has gathered, six rounds dealt
    const std::string dealing = Dump("dealing", scene_);
    EXPECT_EQ(Lines(dealing, "ns_ddz_Zuqhimvelo::SanRenDealCard"), 1);
    EXPECT_EQ(Lines(dealing, "frame=\"flycard.png\""), 3);
    EXPECT_EQ(Lines(dealing, "frame=\"cardback.png\""), 54 - 3 * 6);
    EXPECT_EQ(self->GetCardCount(), 6);
    EXPECT_EQ(Lines(dealing, "frame=\"new_card_bg.png\""), 6 + 1) << "six own cards and the marker card";

    engine::stepFrames(11 * 9);
    ASSERT_EQ(m_View.Count("dealok"), 1);
    // The own hand plays a pair of threes; the opponents played a single and twelve cards.
    std::vector<engine::Point> starts;
    for (int number : {2, 17}) {
        for (int i = 0; i < self->GetCardCount(); ++i) {
            if (self->GetCard(i)->iCardNum == number) starts.emplace_back(self->GetCard(i)->fX, self->GetCard(i)->fY);
        }
        played[1]->AddCard(number, false, false, true);
        self->RemoveCard(number);
    }
    played[1]->ShowCardFly(starts);
    played[0]->AddCard(12, false);
    for (int i = 0; i < 12; ++i) played[2]->AddCard(30 + i, false, false, true);
    for (int i = 0; i < 12; ++i) right->RemoveCard(0);
    engine::stepFrames(10);

    const std::string table = Dump("after the plays", scene_);
    EXPECT_EQ(Lines(table, "ns_ddz_Zuqhimvelo::SanRenSelfHandCard"), 1);
    EXPECT_EQ(Lines(table, "ns_ddz_Zuqhimvelo::SendCard"), 3);
    EXPECT_EQ(Lines(table, "ns_ddz_Zuqhimvelo::SanRenDealCard"), 1);
    EXPECT_EQ(Lines(table, "frame=\"flycard.png\""), 0) << "the deal is over";
    EXPECT_EQ(Lines(table, "frame=\"kletddz_sypai.png\""), 17 + 5);
    EXPECT_EQ(Lines(table, "frame=\"new_card_bg.png\""), 15 + 2 + 1 + 12 + 1);
    EXPECT_NE(table.find("frame=\"kletddz_btn_normal_1.png\""), std::string::npos) << "the hand's buttons";
}

}  // namespace
