#pragma once
// The answer to "ghi": with "target_id" the hero of that id is stored or
// updated, then "ui_hero_info_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetHeroInfoHandler);
