/*
 * Stands in for the table behind a widget: a test fills the public fields, passes the view by
 * pointer and afterwards reads what the widget sent. The two lookups read posOfSeat and players at
 * the moment of the call, so a test can change them between two calls. The remaining methods
 * record the call, do nothing, or return a fixed value or a public field.
 */
#pragma once
// A table view for the widget tests: it answers from a map of seat numbers to positions and a
// few records, and counts the requests and calls the widgets make.
#include <map>
#include <vector>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/view/PlayerNodeDef.h"

namespace ddzui_test {

using namespace ns_ddz_Zuqhimvelo;

class FakeTableView : public ISanRenTableView {
public:
    void SendDissolveRoomReq(int kind) override { dissolves.push_back(kind); }
    void SendGameUrgeCard(int phrase) override { phrases.push_back(phrase); }
    void ShackGameView() override {}
    int GetTablePosByTableNumExtra(char seat) const override {
        // find, unlike operator[], works in a const method and adds no entry; a number without a
        // position gives -1.
        auto it = posOfSeat.find(seat);
        return it == posOfSeat.end() ? -1 : it->second;
    }
    PlayerNodeDef* GetPlayerNode(int pos) const override {
        auto it = players.find(pos);
        // The pointer leads into the map itself: it holds until that entry is erased, and a change
        // made through it stays in the record.
        return it == players.end() ? nullptr : const_cast<PlayerNodeDef*>(&it->second);
    }
    int GetPlayerFigureID(int) const override { return -1; }
    void OnResultBtnExit() override {}
    int CheckUserIPSame() override { return 0; }
    int CheckUserDisSmall() override { return 0; }
    void ShowOtherUserInfo() override {}
    void CloseAllSocketConnect(bool) override { ++socketCloses; }
    void OnResultBtnContinue() override {}
    void OnShowAllResult() override {}
    void OnAniEndShowResult(char*) override {}
    void CallBackDoubleBasePoint() override {}
    void QuitGameToLobby(engine::Ref*) override { ++quits; }
    int GetMultiple() const override { return 2; }
    int GetClubID() const override { return 0; }
    bool IsRoomStarted() const override { return started; }
    int GetTablePhase() const override { return phase; }

    std::map<char, int> posOfSeat = {{0, 0}, {1, 1}, {2, 2}};
    std::map<int, PlayerNodeDef> players;
    bool started = false;
    int phase = 2;
    std::vector<int> dissolves;
    std::vector<int> phrases;
    int socketCloses = 0;
    int quits = 0;
};

}  // namespace ddzui_test
