#pragma once
// The animated lobby buttons' effect layers, for the lobby screen's users of all of them.
#include "lobby_social/activities/drebmj_AniCRBgParticle.h"
#include "lobby_social/activities/drebmj_AniCREyes.h"
#include "lobby_social/activities/drebmj_AniCRMajiang.h"
#include "lobby_social/activities/drebmj_AniERBgLight.h"
#include "lobby_social/activities/drebmj_AniERGlasses.h"
