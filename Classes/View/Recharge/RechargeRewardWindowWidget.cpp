#include "View/Recharge/RechargeRewardWindowWidget.h"

#include "base/RefCounted.h"

RechargeRewardWindowWidget* RechargeRewardWindowWidget::create() { return engine::createAutoreleased<RechargeRewardWindowWidget>(); }

