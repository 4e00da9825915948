#pragma once
// The push "pvi": the whole VIP record (the answer "evp" reads it alike). The player's VIP
// record reads it, then "ui_vip_info_updated" is posted.
// onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushVipInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushVipInfoHandler> getInstance();

    PushVipInfoHandler(const PushVipInfoHandler&) = delete;
    PushVipInfoHandler& operator=(const PushVipInfoHandler&) = delete;
    virtual ~PushVipInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushVipInfoHandler() = default;
};
