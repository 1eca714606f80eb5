/*
 * Turns plain test arguments into the table's message records and passes each one to Send, which
 * builds the message and puts it on the wire. The class holds nothing but a reference to the
 * server, so it neither remembers the hand nor checks turn order; the script has to call the steps
 * in a sensible sequence. Messages that carry only a seat share SendSeat.
 */
#include "support/DdzServerScript.h"

#include <cstring>

using namespace ns_ddz_Zuqhimvelo;

bool DdzServerScript::SendGameInfo(int gameType) {
    GameInfoRes info;
    info.iGameType = gameType;
    return Send(info);
}

bool DdzServerScript::SendSitDown(int seat, int roomId, int games, int scoreCap, int clubId) {
    GameSitDownRes sit;
    // Result 0 is fixed here because this helper plays only the granted seat; a script that needs
    // another result can fill the record itself and use Send.
    sit.cResult = 0;
    // Seats travel as a signed byte, so values outside -128 to 127 do not survive the cast.
    sit.cSeatNum = static_cast<signed char>(seat);
    sit.iRoomID = roomId;
    sit.iGameNum = games;
    sit.iScoreCap = scoreCap;
    sit.iClubID = clubId;
    return Send(sit);
}

bool DdzServerScript::SendReady(int seat) { return SendSeat<PlayerReadyNotice>(seat); }

bool DdzServerScript::SendDeal(const std::vector<int>& cards, int markerSeat, int markerCard, int basePoint) {
    DealCardsServer deal;
    deal.vcCards = cards;
    deal.cMarkerSeat = static_cast<signed char>(markerSeat);
    deal.iMarkerCard = markerCard;
    deal.iBasePoint = basePoint;
    return Send(deal);
}

bool DdzServerScript::AskBid(int seat) { return SendSeat<PointDemandServer>(seat); }

bool DdzServerScript::NotifyBid(int seat, int points) {
    PointDemandNotice bid;
    bid.iPoints = points;
    bid.cSeatNum = static_cast<signed char>(seat);
    return Send(bid);
}

bool DdzServerScript::NotifyLandOwner(int seat, int basePoint, const std::vector<int>& baseCards) {
    LandOwnerNotice land;
    land.iBasePoint = basePoint;
    land.cLandOwnerSeat = static_cast<signed char>(seat);
    land.vcBaseCards = baseCards;
    return Send(land);
}

bool DdzServerScript::AskPlay(int seat) { return SendSeat<SendCardsServer>(seat); }

bool DdzServerScript::NotifyPlay(int seat, const std::vector<int>& cards) {
    SendCardsNotice play;
    play.vcCards = cards;
    play.cSeatNum = static_cast<signed char>(seat);
    return Send(play);
}

ClientPlayerInfo DdzServerScript::Player(int userId, int seat, const char* nickName, int score) {
    ClientPlayerInfo player;
    player.iUserID = userId;
    // A null name counts as empty. At most one byte less than the field is copied, so a longer
    // name is cut by bytes, which can split a multi-byte character.
    std::strncpy(player.szNickName, nickName ? nickName : "", sizeof player.szNickName - 1);
    player.iScore = score;
    player.cSeatNum = static_cast<signed char>(seat);
    player.cReady = 1;
    std::strcpy(player.szIP, "127.0.0.1");
    return player;
}
