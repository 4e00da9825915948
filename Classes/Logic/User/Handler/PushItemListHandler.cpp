#include "Logic/User/Handler/PushItemListHandler.h"

#include "Data/GameUser.h"
#include "core/NotificationCenter.h"

std::shared_ptr<PushItemListHandler> PushItemListHandler::getInstance() {
    static const std::shared_ptr<PushItemListHandler> instance(new PushItemListHandler());
    return instance;
}

PushItemListHandler::~PushItemListHandler() = default;

void PushItemListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushItemListHandler::onSuccess(const engine::ValueMap& params) {
    const auto list = params.find("item_list");
    if (list == params.end() || list->second.getType() != engine::Value::Type::VECTOR) return;
    GameUser* user = GameUser::getInstance();
    for (const engine::Value& record : list->second.asValueVector()) {
        if (record.getType() == engine::Value::Type::MAP) user->addItem(record.asValueMap());
    }
    engine::NotificationCenter::getInstance().postNotification(kPushed);
}

void PushItemListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
