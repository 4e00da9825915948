#pragma once
// The answer to "rsp": with the maps "general" and "skill" and the own
// hero, the hero re-reads its record and takes exactly the listed skills;
// "ui_reset_skill_point_ok" and "ui_hero_info_updated" are posted, and with
// "item_id" the use-item events (the answer as the info's data) queued.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ResetSkillPointHandler : public ResponseHandler {
public:
    static std::shared_ptr<ResetSkillPointHandler> getInstance();

    ResetSkillPointHandler(const ResetSkillPointHandler&) = delete;
    ResetSkillPointHandler& operator=(const ResetSkillPointHandler&) = delete;
    virtual ~ResetSkillPointHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    ResetSkillPointHandler() = default;
};
