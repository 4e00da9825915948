/*
 * Fills the popup once from a march, then finds that march again by its global id on every frame,
 * so between calls the window keeps ids and no march object. The route drawing is paired:
 * showWindow posts the show event as its last step and the destructor posts the hide event with
 * the same id.
 */
#include "View/World/Window/WorldPlayerMarchWindow.h"

#include <memory>
#include <new>

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Window/WorldMarchWindowSupport.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

void postFootprint(const char* name, const std::string& globalId) {
    // An empty id means showWindow accepted no march, so the destructor has no route to hide. The
    // second test keeps the destructor from using a notification center that is already gone.
    if (globalId.empty() || engine::NotificationCenter::isInstanceGone()) return;
    engine::ValueMap map{{"id", engine::Value(globalId)}};
    engine::NotificationCenter::getInstance().postNotification(name, &map);
}

std::shared_ptr<MarchQueue> mapMarch(const std::string& globalId) {
    WorldDataManager* data = WorldDataManager::getInstance();
    return data != nullptr ? data->getMapMarchData(globalId) : nullptr;
}

}  // namespace

WorldPlayerMarchWindow* WorldPlayerMarchWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldPlayerMarchWindow());
}

WorldPlayerMarchWindow::~WorldPlayerMarchWindow() { postFootprint(UI_WORLD_HIDE_FULL_FOOTPRINT, globalMarchId_); }

bool WorldPlayerMarchWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    scheduleUpdate();
    return true;
}

void WorldPlayerMarchWindow::showWindow(const MarchQueue& march) {
    if (march.isSelf() || !march.isBusy()) return;
    marchId_ = march.getId();
    globalMarchId_ = march.getGlobalId();
    game::ui::setRawText(rootWidget_, "Label_1", world_march_window::ownerLine(march));
    game::ui::setText(rootWidget_, "Label_2", "300305", world_march_window::target(march));
    game::ui::setRawText(rootWidget_, "Label_3", world_march_window::remainingTime(march));
    postFootprint(UI_WORLD_SHOW_FULL_FOOTPRINT, globalMarchId_);
}

bool WorldPlayerMarchWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerMarchWindow::onClick(engine::Touch*) { return false; }

void WorldPlayerMarchWindow::update(float) {
    const std::shared_ptr<MarchQueue> march = mapMarch(globalMarchId_);
    // The null test comes first because the other two dereference the march; "followed" being true
    // therefore also guards the dereferences further down.
    const bool followed = march && march->isBusy() && WorldController::canUpdateWindow(*march);
    if (followed) world_march_window::follow(globalMarchId_);
    // Following runs every frame, while the text and the closing check wait for every
    // kRefreshFrames-th call. The counter is raised before the test, so the first refresh comes on
    // call number kRefreshFrames, not on the first call.
    if (++frameCounter_ % world_march_window::kRefreshFrames != 0) return;
    if (followed && world_march_window::now() < march->getEndTime() && rootWidget_ != nullptr) {
        game::ui::setRawText(rootWidget_, "Label_3", world_march_window::remainingTime(*march));
    } else {
        world_march_window::closeAll(this);
    }
}
