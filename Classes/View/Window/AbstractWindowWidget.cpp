/*
 * Supplies the defaults of the popup windows: taps that are not handled, a close request sent as a
 * notification, and the loading of a window's layout.
 */
#include "View/Window/AbstractWindowWidget.h"

#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/LayoutReader.h"

bool AbstractWindowWidget::onClickAndClose(engine::Touch*) { return false; }

bool AbstractWindowWidget::onClickAndStay(engine::Touch*) { return false; }

void AbstractWindowWidget::doCloseWindow() {
    engine::ValueMap request;
    // The map lives on this function's stack, so an observer must copy the id and not keep the
    // pointer.
    request["id"] = engine::Value(getTag());
    engine::NotificationCenter::getInstance().postNotification(kCloseWindowNotification, &request);
}

engine::Widget* AbstractWindowWidget::addWindowLayout(const char* name, bool atOrigin) {
    engine::Widget* root = engine::LayoutReader::load(name);
    if (root == nullptr) {
        engine::Log::error("window without its layout \"%s\"", name);
        return nullptr;
    }
    if (atOrigin) {
        root->setAnchorPoint(engine::Vec2(0, 0));
        root->setPosition(engine::Vec2(0, 0));
    }
    root->setEnabled(false);
    addChild(root);
    setContentSize(root->getContentSize());
    return root;
}
