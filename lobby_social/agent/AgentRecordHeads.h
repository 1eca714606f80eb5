#pragma once
// What the two kinds of agent room items (AgentRecordStateItem, AgentRecordResultItem) share:
// reading the seats of a record (user ids joined by ",", nicknames joined by "^&*"), fetching
// the head-picture addresses of seats whose picture is not cached (web type 46, blocking, see
// YULKMJ_AgentMsg.h) and drawing one seat's head with its nickname. Engine thread only.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

class IThirdImgInterface;
class ZorvGameLayer;

namespace AgentRecordHeads {

enum { MAX_SEATS = 4 };

// The box of an item of `size`, centred on the item (its origin at the box's bottom-left, where
// the item's pictures and texts are placed), with the item background; added to `item`.
engine::Node* AddItemBox(engine::Node* item, const engine::Size& size);
// The node holding an item's heads: made in `box` on first use, emptied afterwards.
void ResetHeadNode(engine::RefPtr<engine::Node>& heads, engine::Node* box);
// Takes `listener` off the head-picture cache when it was handed to it (`listening`), which
// then becomes false.
void StopListening(IThirdImgInterface* listener, bool& listening);

// At most `max` user ids of a "," list (a piece that is no number reads as 0).
std::vector<int> ParseUserIds(const char* list, int max);
// The pieces of a list joined by `separator` ("^&*" for nicknames, "," for scores); an empty
// list gives none.
std::vector<std::string> SplitList(const char* list, const char* separator);
// The ids above 0 among the first `seats` whose picture file is missing; when there are any,
// asks the web interface for their addresses and hands each answered one to the head-picture
// cache (a changed address drops the old file), `listener` hearing of each download. A failed
// request leaves the default heads. True when `listener` was handed to the cache (it must be
// removed from it before it goes).
bool RequestMissingHeads(const std::vector<int>& ids, int seats, IThirdImgInterface* listener);
// The head of user `userId`: the cached picture scaled to 64 points wide, or the default head
// when there is no file. Null when the file exists but does not load: it is deleted so that it
// is fetched again.
engine::Sprite* MakeHeadSprite(int userId, ZorvGameLayer* owner);
// The default head picture.
engine::Sprite* MakeDefaultHead();
// The nickname plate under a drawn head at `at`: the plate picture and on it the nickname cut
// to 6 display units, font 14, centred on the plate's bottom edge.
void AddNickname(engine::Node* heads, const engine::Point& at, const std::string& name);
// A label of the items: `text` in font `size` (divided by the content scale factor), anchored
// at its left middle, centre or right middle for alignment 0, 1, 2.
engine::Node* MakeLabel(const char* text, float size, const engine::Color3B& colour, int alignment);

}  // namespace AgentRecordHeads
