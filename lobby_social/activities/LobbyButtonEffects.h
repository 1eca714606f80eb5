#pragma once
// The effect nodes of the lobby's create-room and join-room buttons, in their least form:
// plain nodes made with their default constructors. Their particles and light come with the
// animated lobby buttons' own work. Engine thread only.
#include "engine/Node.h"

class drebmj_AniCRBgParticle : public engine::Node {
public:
    drebmj_AniCRBgParticle() = default;
};

class drebmj_AniERBgLight : public engine::Node {
public:
    drebmj_AniERBgLight() = default;
};
