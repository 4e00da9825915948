#pragma once
// The answer to "rher": "ui_recruit_hero_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(RecruitHeroHandler);
