#pragma once
// The answer to "muhl": with a text "headlines" and the own profile, the
// headline is set, then "ui_lord_info_updated" and
// "ui_modify_user_headlines_ok" are posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyUserHeadlinesHandler : public ResponseHandler {
public:
    static std::shared_ptr<ModifyUserHeadlinesHandler> getInstance();

    ModifyUserHeadlinesHandler(const ModifyUserHeadlinesHandler&) = delete;
    ModifyUserHeadlinesHandler& operator=(const ModifyUserHeadlinesHandler&) = delete;
    virtual ~ModifyUserHeadlinesHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ModifyUserHeadlinesHandler() = default;
};
