#pragma once
// What the club windows, dialogs and list items share: the notifications they post and
// observe, the room list they run under, the shared message box (the waiting notice "http_enter_tip"
// as layout 3, texts as layout 1), labels, the club texts used as
// formats, the deferred removal of list items, and the club or player picture inside a frame.
// Engine thread only.
#include <cstddef>
#include <string>

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Selectors.h"
#include "engine/Types.h"
#include "framework/ui/GameMsgBoxBase.h"

class IThirdImgInterface;
class LobbyNewSlideItem;
class LobbyNewSlideLayer;
class QuamRoomListLayer;
class ZorvButton;
class ZorvGameLayer;
class ZorvLableText;

namespace mjlbclub {

// Notifications of the club windows.
extern const char kNoticeRefreshClubInfo[];       // "refresh_club_info"
extern const char kNoticeQuitClubSuccess[];       // "quit_club_success", object: the club id
extern const char kNoticeRemoveErrorRoom[];       // "remove_error_room", object: the room code
extern const char kNoticeAgreeYaoQing[];          // "agree_yao_qing"
extern const char kNoticeRefreshClubInfoError[];  // "refresh_club_info_error"
extern const char kNoticeDealOverInviteInfo[];    // "deal_over_invite_info"

// Result of a request whose user token is no longer valid.
constexpr int kInvalidToken = 97;
// The default club picture (96 points wide) and the club sheets.
extern const char kDefaultPicture[];
extern const char kSheetOne[];
extern const char kSheetTwo[];

// The lobby's room list, null when there is none; whether it is on the stage.
QuamRoomListLayer* RoomList();
bool RoomListRunning();
// The invalid-token handling of the room list (only while it runs).
void TokenInvalid();

// The shared box: `text` in layout `type` over the room list when it runs (else over
// `layer`), callbacks on `layer`.
void ShowBox(ZorvGameLayer* layer, const char* text, MessageBoxType type, engine::MenuSelector confirm = nullptr);
// The waiting notice, and its closing.
void ShowWaiting(ZorvGameLayer* layer);
void CloseWaiting();
std::string WaitingText();
// Posts `name` with an engine Integer of `value` (or no object).
void Post(const char* name);
void Post(const char* name, int value);

// A button of sheet frame `frame` (with the caption `above`, may be null) at `at` on `parent`;
// null when the frame is missing.
ZorvButton* AddButton(engine::Node* parent, const char* frame, const char* above, engine::Node* target,
                      engine::MenuSelector sel, const engine::Point& at, int z = 2);
// Takes `window` off the stage at the end of the frame (hidden at once with `hide`), so the
// handler that closes it ends on a live object.
void CloseLater(engine::Node* window, bool hide);

// The one instance of a window kind that is on the stage: set on entering, cleared on leaving
// or destruction.
template <class T>
class OneInstance {
public:
    static T* shareInstance() { return s_pInstance; }

protected:
    // Compared through the base part: the derived part is gone when the destructor runs.
    ~OneInstance() { Clear(); }
    void Set(T* self) {
        s_pInstance = self;
        s_pBase = this;
    }
    void Clear() {
        if (s_pBase != this) return;
        s_pInstance = nullptr;
        s_pBase = nullptr;
    }

private:
    static T* s_pInstance;
    static OneInstance* s_pBase;
};
template <class T>
T* OneInstance<T>::s_pInstance = nullptr;
template <class T>
OneInstance<T>* OneInstance<T>::s_pBase = nullptr;

// The frame both club windows share on `window` (sized to the lobby's window): the club sheets,
// the left and right panels, the bottom pictures, the title and the close button calling
// `close` on the window. Returns the bottom bar ("mjlb_club_bg_bar.png", z-order `barZ`).
engine::Node* AddWindowFrame(ZorvGameLayer* window, engine::MenuSelector close, int barZ);

// A label of `size` points (divided by the content scale) at `at`.
ZorvLableText* AddLabel(engine::Node* parent, const std::string& text, float size, const engine::Point& at,
                        const engine::Color3B& colour, const engine::Point& anchor = engine::Point(0.5f, 0.5f));
// Club text `entry` filled with one text or one number: it is used as a format only when it
// holds exactly that one conversion (the text file can be replaced), else shown as it stands.
std::string ClubTextWithText(int entry, const char* value);
std::string ClubTextWithNumber(int entry, int value);
// Ends a copied fixed-size text field inside its bytes (a record copied from outside).
template <std::size_t N>
inline void Terminate(char (&field)[N]) {
    field[N - 1] = 0;
}
// `text` cut to `units` display units.
std::string CutText(const char* text, int units);

// Removes `item` from `list` through the deferred removal: the item lives until the end of the
// frame, so a handler of the item (or of a dialog over it) that caused the removal ends on a
// live object. The same for every item of the list.
void RemoveItemLater(LobbyNewSlideLayer* list, LobbyNewSlideItem* item);
void ClearListLater(LobbyNewSlideLayer* list);

// A picture shown inside a frame (a club picture or a player's head), `width` points wide,
// centred at the frame's middle. The owner listens to the head-picture cache while a download
// it asked for is pending, and stops listening when it leaves.
class FramedPicture {
public:
    // `z`: the picture's draw order in the frame (below a frame picture with a transparent
    // middle, above an opaque one).
    explicit FramedPicture(int z = -1) : m_iZ(z) {}
    // Shows the cached picture file `path` when it exists, else the default picture and, when
    // `url` is longer than one character, asks the cache for it (`club`: a club picture).
    void Show(engine::Node* frame, const std::string& path, int id, const char* url, bool club, float width,
              IThirdImgInterface* listener, ZorvGameLayer* owner);
    // A download answer: the old picture goes; ok 1 with an existing file shows that file (a
    // file that does not load is deleted), anything else the default picture.
    void OnDownload(engine::Node* frame, int ok, const char* path, float width, ZorvGameLayer* owner);
    // Takes `listener` off the cache when it was handed to it.
    void StopListening(IThirdImgInterface* listener);
    engine::Node* Picture() const { return m_pPicture; }

private:
    // The file scaled to `width`; false (file deleted) when it does not load.
    bool Place(engine::Node* frame, const std::string& path, float width, ZorvGameLayer* owner);
    void PlaceDefault(engine::Node* frame, float width);
    engine::RefPtr<engine::Node> m_pPicture;
    bool m_bListening = false;
    int m_iZ;
};

// What both items of the applications window show (638 x 138): the background, the time text
// and the picture frame with the club's picture (76 points wide) in `picture`. Returns the frame.
engine::Node* AddJoinLogItemBase(ZorvGameLayer* item, const char* timeText, int clubId, const char* url,
                                 FramedPicture& picture, IThirdImgInterface* listener);
constexpr float kJoinLogItemWidth = 638;
constexpr float kJoinLogItemHeight = 138;
constexpr float kJoinLogPictureWidth = 76;

}  // namespace mjlbclub
