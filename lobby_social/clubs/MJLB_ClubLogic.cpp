/*
 * Compares the invitations the lobby logic currently holds with the club ids saved on disk. A
 * badge query reads the file, parses it and counts the invitations it does not name. Saving
 * replaces the stored ids with those of the current list, so a club that is no longer in that list
 * drops out. Nothing is cached here, so a query reads the file anew.
 */
#include "lobby_social/clubs/MJLB_ClubLogic.h"

#include <algorithm>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "lobby/logic/QuamLogicLayer.h"

std::string MJLB_ClubLogic::GetInviteFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + std::to_string(QuamLogicLayer::m_UserInfo.iUserID) +
           "_readed_club_info.dat";
}

void MJLB_ClubLogic::WriteLocalInviteClubInfo() {
    std::string text;
    for (const TXUserClubInviteInfo& invite : QuamLogicLayer::m_vcUserClubInviteInfo) {
        text += std::to_string(invite.iClubID) + "\n";
    }
    const std::string path = GetInviteFilePath();
    if (!engine::FileUtils::writeFileAtomically(path, text)) {
        engine::log("MJLB_ClubLogic::WriteLocalInviteClubInfo: [%s] not written", path.c_str());
    }
}

void MJLB_ClubLogic::ReadLocalInviteClubInfo(std::vector<int>& ids) {
    ids.clear();
    std::string text;
    if (!engine::FileUtils::readFile(GetInviteFilePath(), &text)) return;
    ReadInviteClubText(text, ids);
}

void MJLB_ClubLogic::ReadInviteClubText(const std::string& text, std::vector<int>& ids) {
    ids.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The line keeps its newline, so the limit counts it too: 62 characters plus "\n" pass, 63
        // plus "\n" make the whole text damaged.
        const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, stop - start);
        start = stop;
        bool damaged = line.size() > static_cast<std::size_t>(kMaxLine);
        for (char c : line) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u == 0 || (u < 0x20 && c != '\r' && c != '\n' && c != '\t') || u >= 0x7f) damaged = true;
        }
        if (damaged) {
            engine::log("MJLB_ClubLogic::ReadLocalInviteClubInfo: damaged read-invite file, nothing counts as seen");
            ids.clear();
            return;
        }
        if (line == "\r\n" || line == "\n") continue;
        const long value = std::strtol(line.c_str(), nullptr, 10);
        // Text without leading digits converts to 0 and is dropped, while "12abc" still gives 12.
        // The upper bound keeps the cast to int in range where long has 64 bits.
        if (value > 0 && value <= 0x7fffffff) ids.push_back(static_cast<int>(value));
    }
}

int MJLB_ClubLogic::CalculateNotReadInviteClubInfoNum(const std::vector<int>& ids) {
    int count = 0;
    for (const TXUserClubInviteInfo& invite : QuamLogicLayer::m_vcUserClubInviteInfo) {
        // Counts invitations, not clubs: two from the same unread club add 2.
        if (std::find(ids.begin(), ids.end(), invite.iClubID) == ids.end()) ++count;
    }
    return count;
}

bool MJLB_ClubLogic::HasUnreadInvite() {
    if (QuamLogicLayer::m_vcUserClubInviteInfo.empty()) return false;
    std::vector<int> ids;
    ReadLocalInviteClubInfo(ids);
    return CalculateNotReadInviteClubInfoNum(ids) > 0;
}
