#pragma once
// The main scene's popup host lives with the main scene's layers.
// GL thread only; no lock.
#include "View/Main/PopupLayer.h"
