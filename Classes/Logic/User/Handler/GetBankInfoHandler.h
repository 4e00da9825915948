#pragma once
// The answer to "gbi": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_data_updated" is posted with the whole answer.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetBankInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetBankInfoHandler> getInstance();

    GetBankInfoHandler(const GetBankInfoHandler&) = delete;
    GetBankInfoHandler& operator=(const GetBankInfoHandler&) = delete;
    virtual ~GetBankInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetBankInfoHandler() = default;
};
