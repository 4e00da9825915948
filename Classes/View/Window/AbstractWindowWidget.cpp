#include "View/Window/AbstractWindowWidget.h"

#include "base/Value.h"
#include "core/NotificationCenter.h"

bool AbstractWindowWidget::onClickAndClose(engine::Touch*) { return false; }

bool AbstractWindowWidget::onClickAndStay(engine::Touch*) { return false; }

void AbstractWindowWidget::doCloseWindow() {
    engine::ValueMap request;
    request["id"] = engine::Value(getTag());
    engine::NotificationCenter::getInstance().postNotification(kCloseWindowNotification, &request);
}
