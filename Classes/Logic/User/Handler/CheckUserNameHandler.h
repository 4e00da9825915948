#pragma once
// The answer to "cn": "ui_username_checked" with the answer as its object;
// its boolean "flag" tells whether the name may be taken.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CheckUserNameHandler : public ResponseHandler {
public:
    static std::shared_ptr<CheckUserNameHandler> getInstance();

    CheckUserNameHandler(const CheckUserNameHandler&) = delete;
    CheckUserNameHandler& operator=(const CheckUserNameHandler&) = delete;
    virtual ~CheckUserNameHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    CheckUserNameHandler() = default;
};
