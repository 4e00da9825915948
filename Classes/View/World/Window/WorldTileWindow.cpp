#include "View/World/Window/WorldTileWindow.h"
