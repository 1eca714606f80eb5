#pragma once
// MJLB_ClubLogic: the read marks of club invitations. A small text file per player,
// "<writable folder><user id>_readed_club_info.dat", holds one line "<club id>\n" per
// invitation the player has seen (in the invitation list's order); the club windows put a
// badge on their applications button while an invitation not in it exists. The file is
// rewritten whole through a temporary file and a rename, so it never holds half a list; a
// file that is missing or damaged (bytes that are not text, a line longer than 63
// characters) reads as "nothing seen". Static operations only. Engine thread only.
#include <string>
#include <vector>

class MJLB_ClubLogic {
public:
    static constexpr int kMaxLine = 63;

    // The file of the current player (QuamLogicLayer::m_UserInfo).
    static std::string GetInviteFilePath();
    // Writes the club id of every current invitation (QuamLogicLayer::m_vcUserClubInviteInfo);
    // a file that cannot be written is skipped (logged).
    static void WriteLocalInviteClubInfo();
    // Empties `ids`, then reads the file: every line whose decimal value is above 0, lines of
    // only "\r\n" or "\n" skipped, other lines ignored.
    static void ReadLocalInviteClubInfo(std::vector<int>& ids);
    // The same over the text of a file (empty `ids` for a damaged text).
    static void ReadInviteClubText(const std::string& text, std::vector<int>& ids);
    // The current invitations whose club id is not in `ids`.
    static int CalculateNotReadInviteClubInfoNum(const std::vector<int>& ids);
    // The badge rule of the club windows: an invitation exists and one is unread.
    static bool HasUnreadInvite();
};
