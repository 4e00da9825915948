#pragma once
// The push "pgl": the player's own hero after a level change, a hero record.
// The hero takes it, then "ui_hero_info_updated" and "ui_general_level_updated"
// (the push as its object) are posted. Before the hero exists nothing is
// updated and nothing is posted.
// onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GeneralUpgradeHandler : public ResponseHandler {
public:
    static std::shared_ptr<GeneralUpgradeHandler> getInstance();

    GeneralUpgradeHandler(const GeneralUpgradeHandler&) = delete;
    GeneralUpgradeHandler& operator=(const GeneralUpgradeHandler&) = delete;
    virtual ~GeneralUpgradeHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GeneralUpgradeHandler() = default;
};
