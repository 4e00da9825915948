#pragma once
// An enemy kingdom's sprite on the server map, drawn with the red pulse.
// GL thread only; no lock.

#include "View/ServerMapRedEffect.h"
#include "View/SingleEffectSprite.h"

class ServerMapRedSprite : public SingleEffectSprite<ServerMapRedSprite, ServerMapRedEffect> {
public:
    ServerMapRedSprite() = default;
};
