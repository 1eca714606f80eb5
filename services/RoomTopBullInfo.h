#pragma once
// The record of one rolling notice, as the lobby's web answer carries it and the rolling-notice
// layer keeps it: a text of at most 89 characters, terminated.
struct RoomTopBullInfo {
    char szText[90];
};
