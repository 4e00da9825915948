#pragma once
// The answer to "rsp": with the maps "general" and "skill" and the own
// hero, the hero re-reads its record and takes exactly the listed skills;
// "ui_reset_skill_point_ok" and "ui_hero_info_updated" are posted, and with
// "item_id" the use-item events (the answer as the info's data) queued.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ResetSkillPointHandler);
