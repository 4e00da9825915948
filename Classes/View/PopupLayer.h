#pragma once
// The main scene's popup host lives with the main scene's layers.
#include "View/Main/PopupLayer.h"
