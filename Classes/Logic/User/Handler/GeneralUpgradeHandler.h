#pragma once
// The push "pgl": the player's own hero after a level change, a hero record.
// The hero takes it, then "ui_hero_info_updated" and "ui_general_level_updated"
// (the push as its object) are posted. Before the hero exists nothing is
// updated and nothing is posted.
// onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GeneralUpgradeHandler : public AnswerHandler<GeneralUpgradeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GeneralUpgradeHandler>;
    GeneralUpgradeHandler() = default;
};
