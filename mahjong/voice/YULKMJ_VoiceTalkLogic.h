#pragma once
// The voice-SDK wrapper of the mahjong table, in its least form: a node the table view keeps
// as its child; the voice engine, recording, upload, download and playback come with the
// voice messages' own work. Engine thread only.
#include "engine/Node.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_VoiceTalkLogic : public engine::Node {};

}  // namespace fourmj_Zuqhimvelo
