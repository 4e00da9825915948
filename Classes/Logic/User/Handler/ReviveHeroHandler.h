#pragma once
// The answer to "rhe": the revived hero of "target_id" is stored or
// updated, then "ui_revive_hero_ok" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ReviveHeroHandler);
