#include "Plugin/Kivo/ZUBPlatformSDK.h"

// The interface has no code of its own; this unit keeps the header compiled.
