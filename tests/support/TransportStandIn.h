#pragma once
// A game-server transport of the test's in the place of the Android one (see
// PlatformStandIn): the client drives it, and a recording one records what is
// sent.

#include "PlatformStandIn.h"
#include "Plugin/SFSPlatformClient.h"

using TransportStandIn = PlatformStandIn<SFSPlatformClient>;
