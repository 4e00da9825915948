/*
 * Small stateless helpers: some turn tile data into text and numbers, some find or fill widgets,
 * and two pass a tile id to a controller through a member function pointer. The controllers are
 * looked up at the moment of the call, so callers need not hold or test them.
 */
#include "View/World/Window/WorldPopupFill.h"

#include <cstdio>
#include <map>

#include "Constants/ui/shown_name.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "View/World/Window/WorldWindow.h"
#include "Data/World/TileData.h"
#include "base/Log.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace worldpopup {

namespace {
void reportMissing(const std::string& name, const char* function, int line) {
    engine::Log::error("world popup: no widget %s function:%s line:%d", name.c_str(), function, line);
}
}  // namespace

// Multiplies before dividing and does not clamp: 50 of 200 gives 25 and 300 of 200 gives 150. The
// zero test avoids an infinite or NaN bar value.
double percentOf(double part, double whole) { return whole == 0 ? 0 : part * 100.0 / whole; }

std::string percentText(double percent) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

engine::Widget* child(engine::Widget* parent, const std::string& name, const char* function, int line) {
    engine::Widget* widget = ui_get_child_widget(parent, name);
    if (widget == nullptr) reportMissing(name, function, line);
    return widget;
}

void setBar(engine::Widget* parent, const std::string& name, double percent, const char* function, int line) {
    engine::LoadingBar* bar = ui_get_child_loadingbar(parent, name);
    if (bar == nullptr) {
        reportMissing(name, function, line);
        return;
    }
    // Made visible as well as filled, so a bar that was hidden before still appears.
    bar->setVisible(true);
    bar->setPercent(static_cast<float>(percent));
}

const std::string* resourceKindCaption(int tileType) {
    // Built on the first call and not changed afterwards, so the returned pointers stay valid for
    // later use.
    static const std::map<int, std::string> captions{{9, "300201"}, {4, "300202"}, {5, "300203"},
                                                     {6, "300204"}, {7, "300205"}, {8, "300206"}};
    const auto found = captions.find(tileType);
    return found != captions.end() ? &found->second : nullptr;
}

std::string occupantLine(const TileData& tile) {
    const std::string alliance = tile.getOccupiedAllianceName();
    const std::string name = tile.getOccupiedName();
    return withShortName(alliance, name);
}

void queueTileAction(int64_t tileId, void (WorldController::*action)(int64_t)) {
    // Captures the id and the function pointer, not the tile. The controller is fetched when the
    // queued call runs; if there is none by then, the action is dropped.
    WorldWindow::runLater([tileId, action] {
        if (WorldController* controller = WorldController::getInstance()) (controller->*action)(tileId);
    });
}

bool allowed(bool (WorldCrossServerController::*rule)(int64_t) const, int64_t tileId) {
    WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    return rules != nullptr && (rules->*rule)(tileId);
}

}  // namespace worldpopup
