#pragma once
// The answer to "lsp": with the maps "node" and the numbers "skill_point"
// and "monster_point" and the own hero, the skills are updated and the points
// set; "ui_learn_skill_point_ok" and "ui_hero_info_updated" are posted and
// the info and sound events "ui_learn_skill_point_ok" (the answer) queued.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class LearnSkillPointHandler : public ResponseHandler {
public:
    static std::shared_ptr<LearnSkillPointHandler> getInstance();

    LearnSkillPointHandler(const LearnSkillPointHandler&) = delete;
    LearnSkillPointHandler& operator=(const LearnSkillPointHandler&) = delete;
    virtual ~LearnSkillPointHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    LearnSkillPointHandler() = default;
};
