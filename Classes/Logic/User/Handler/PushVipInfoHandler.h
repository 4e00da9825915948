#pragma once
// The push "pvi": the whole VIP record (the answer "evp" reads it alike). The player's VIP
// record reads it, then "ui_vip_info_updated" is posted.
// onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushVipInfoHandler : public AnswerHandler<PushVipInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushVipInfoHandler>;
    PushVipInfoHandler() = default;
};
