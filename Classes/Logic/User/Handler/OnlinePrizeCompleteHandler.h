#pragma once
// The answer to "opc": the completed prize (the whole answer, with its
// "id") is stored, then "ui_online_prize_completed" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class OnlinePrizeCompleteHandler : public ResponseHandler {
public:
    static std::shared_ptr<OnlinePrizeCompleteHandler> getInstance();

    OnlinePrizeCompleteHandler(const OnlinePrizeCompleteHandler&) = delete;
    OnlinePrizeCompleteHandler& operator=(const OnlinePrizeCompleteHandler&) = delete;
    virtual ~OnlinePrizeCompleteHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    OnlinePrizeCompleteHandler() = default;
};
