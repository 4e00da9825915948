#include "View/World/Window/WorldTeamRallyWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldTeamRallyWindow* WorldTeamRallyWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldTeamRallyWindow()); }

bool WorldTeamRallyWindow::init() {
    return initWithLayout(kLayout);
}
