#pragma once
// AgentRecordStateItem: one open room in the agent's records (574 x 144): the room's players,
// room code and games, its rule, the heads of the seated players, and an invite and a dissolve
// button; a started room shows lobby text 73 instead of the two buttons. The invite shares the
// room's invitation (YULKMJ_AgentOpenShare::ShareInvitation); the dissolve button calls the
// stored dissolve callback with the room code (the records window asks for a confirmation).
// Buttons answer only while they are shown, and are switched off while the item is out of the
// list's view. The item listens to the head-picture cache while on the stage. Engine thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"
#include "widgets/IThirdImgInterface.h"
#include "widgets/LobbyNewSlideItem.h"

class AgentRecordStateItem : public LobbyNewSlideItem, public IThirdImgInterface {
public:
    using DissolveCallback = std::function<void(int roomCode)>;

    static constexpr float kWidth = 574;
    static constexpr float kHeight = 144;

    // Auto-released, sized 574 x 144.
    static AgentRecordStateItem* CreateItem(const AgentRecordState& record);

    // Copies a new record, parses it again and redraws the texts, heads and buttons.
    void SetRefreshItem(const AgentRecordState& record);
    void SetDissolveCallback(DissolveCallback callback) { m_fnDissolve = std::move(callback); }
    const AgentRecordState& GetRecord() const { return m_stRecord; }

    void AddOtherItems() override;
    void onExit() override;
    // Both buttons on while the item is in view, off while it is not.
    void CallBackItemMoveOver(bool visible) override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    void OnBtnShare(engine::Ref* sender);
    void OnBtnDissolve(engine::Ref* sender);

    ZorvButton* GetInviteButton() const { return m_pInviteBtn; }
    ZorvButton* GetDissolveButton() const { return m_pDissolveBtn; }
    engine::Node* GetStartedLabel() const { return m_pStartedLabel; }
    engine::Node* GetHeadNode() const { return m_pHeadNode; }

private:
    explicit AgentRecordStateItem(const AgentRecordState& record);
    // The user ids and nicknames of the record; asks for missing head pictures.
    void AnalysisData();
    void RefreshHead();
    void RefreshTexts();
    void ShowStarted();

    AgentRecordState m_stRecord;
    std::vector<int> m_vcUserID;
    std::vector<std::string> m_vcName;
    engine::RefPtr<engine::Node> m_pContent;  // the item's box, origin at its bottom-left
    engine::RefPtr<engine::Node> m_pHeadNode;
    engine::RefPtr<engine::Node> m_pFirstLine;
    engine::RefPtr<engine::Node> m_pSecondLine;
    engine::RefPtr<ZorvButton> m_pInviteBtn;
    engine::RefPtr<ZorvButton> m_pDissolveBtn;
    engine::RefPtr<engine::Node> m_pStartedLabel;
    DissolveCallback m_fnDissolve;
    bool m_bHeadListener = false;  // handed to the head-picture cache
};
