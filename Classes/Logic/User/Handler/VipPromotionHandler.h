#pragma once
// The answer to "vp": the whole VIP record. The player's VIP record reads
// it, then "ui_vip_info_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class VipPromotionHandler : public ResponseHandler {
public:
    static std::shared_ptr<VipPromotionHandler> getInstance();

    VipPromotionHandler(const VipPromotionHandler&) = delete;
    VipPromotionHandler& operator=(const VipPromotionHandler&) = delete;
    virtual ~VipPromotionHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    VipPromotionHandler() = default;
};
