#pragma once
// The answer to "lsp": with the maps "node" and the numbers "skill_point"
// and "monster_point" and the own hero, the skills are updated and the points
// set; "ui_learn_skill_point_ok" and "ui_hero_info_updated" are posted and
// the info and sound events "ui_learn_skill_point_ok" (the answer) queued.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(LearnSkillPointHandler);
