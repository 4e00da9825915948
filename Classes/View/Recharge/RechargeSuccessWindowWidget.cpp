#include "View/Recharge/RechargeSuccessWindowWidget.h"

#include "base/RefCounted.h"

RechargeSuccessWindowWidget* RechargeSuccessWindowWidget::create() { return engine::createAutoreleased<RechargeSuccessWindowWidget>(); }

