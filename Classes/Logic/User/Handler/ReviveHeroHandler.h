#pragma once
// The answer to "rhe": the revived hero of "target_id" is stored or
// updated, then "ui_revive_hero_ok" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ReviveHeroHandler : public ResponseHandler {
public:
    static std::shared_ptr<ReviveHeroHandler> getInstance();

    ReviveHeroHandler(const ReviveHeroHandler&) = delete;
    ReviveHeroHandler& operator=(const ReviveHeroHandler&) = delete;
    virtual ~ReviveHeroHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ReviveHeroHandler() = default;
};
