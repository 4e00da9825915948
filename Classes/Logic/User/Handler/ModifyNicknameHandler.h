#pragma once
// The answer to "mun": "nickname" becomes the player's name,
// "ui_modity_username_ok" is posted and the use-item events of item 1000042
// queued. An answer without a text "nickname" is logged and changes nothing.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyNicknameHandler : public ResponseHandler {
public:
    static std::shared_ptr<ModifyNicknameHandler> getInstance();

    ModifyNicknameHandler(const ModifyNicknameHandler&) = delete;
    ModifyNicknameHandler& operator=(const ModifyNicknameHandler&) = delete;
    virtual ~ModifyNicknameHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ModifyNicknameHandler() = default;
};
