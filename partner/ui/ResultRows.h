#pragma once
// The drawing shared by the partner table's result panel (SRResultLayer) and the replay's
// (YULKTS_ReplayResultLayer): the head of the panel (room, hand, club, end time, the
// no-loss mark, the column heads) and one seat's row, positions inside the panel picture,
// texts in "Arial". Engine thread only.
#include <initializer_list>
#include <string>

namespace engine {
class Node;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

enum ResultSide { RESULT_SIDE_NONE = 0, RESULT_SIDE_BANKER = 1, RESULT_SIDE_ALONE = 2 };

struct ResultHead {
    int iTableID = 0;
    int iHandNumber = 0;
    int iHandCount = 0;
    bool bClub = false;    // game text line 32 is shown
    long iEndTime = 0;     // seconds since 1970, shown in local time
    bool bNoLossMark = false;
};

struct ResultRow {
    int iSeat = 0;  // the row's place: 105 pixels lower per seat
    int iUserID = 0;
    std::string strHeadUrl;
    std::string strNickName;
    int iNameWidth = 10;
    bool bRoomOwner = false;
    int iSide = RESULT_SIDE_NONE;
    int iRank = 0;  // 0: no rank picture
    int iMultiple = 0;
    int iHandScore = 0;
    int iRunning = 0;
};

// The dimmed window, the panel's background and picture with the title of a room end or of a
// hand, added to `layer`; the panel picture is returned (rows and buttons go on it).
engine::Sprite* AddResultPanel(engine::Node* layer, bool roomEnd);
// The head of the panel on `panel` (its content size gives the corner of the mark).
void AddResultHead(engine::Node* panel, const ResultHead& head);
// One seat's row on `panel`.
void AddResultRow(engine::Node* panel, const ResultRow& row);

// The result share: the running scene saved as "drebmj_fd_shareimg.png" of the writable
// folder (the `hidden` nodes hidden meanwhile) and, only when it was saved, handed to the
// device's image share (kind 2, the messaging app's id of "agent.txt", 128 x 72, `tag`). A
// picture that could not be saved is not shared: an older file of that name is no picture of
// this result. True when shared.
bool ShareResultScreen(const char* tag, std::initializer_list<engine::Node*> hidden);

}  // namespace ns_yulkts_Zuqhimvelo
