#pragma once
// AgentRecordResultItem: one finished room in the agent's records (574 x 144): the room code,
// the record's text, and per seat the head, nickname and score. A seat without a user id (or
// whose picture file does not load) shows the default head when it has a nickname other than
// "NameGap" (the mark of an empty seat); negative scores are green, others red. The item
// listens to the head-picture cache while on the stage. Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"
#include "widgets/IThirdImgInterface.h"
#include "widgets/LobbyNewSlideItem.h"

class AgentRecordResultItem : public LobbyNewSlideItem, public IThirdImgInterface {
public:
    static constexpr float kWidth = 574;
    static constexpr float kHeight = 144;

    // Auto-released, sized 574 x 144.
    static AgentRecordResultItem* CreateItem(const AgentRoomResultData& record);

    // Copies a new record, parses it again and redraws the heads.
    void SetRefreshItem(const AgentRoomResultData& record);
    const AgentRoomResultData& GetRecord() const { return m_stRecord; }

    void AddOtherItems() override;
    void onExit() override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    engine::Node* GetHeadNode() const { return m_pHeadNode; }

private:
    explicit AgentRecordResultItem(const AgentRoomResultData& record);
    void AnalysisData();
    void RefreshHead();
    void RefreshTexts();

    AgentRoomResultData m_stRecord;
    std::vector<int> m_vcUserID;
    std::vector<std::string> m_vcName;
    std::vector<std::string> m_vcScore;
    engine::RefPtr<engine::Node> m_pContent;  // the item's box, origin at its bottom-left
    engine::RefPtr<engine::Node> m_pHeadNode;
    engine::RefPtr<engine::Node> m_pTexts;
    bool m_bHeadListener = false;  // handed to the head-picture cache
};
