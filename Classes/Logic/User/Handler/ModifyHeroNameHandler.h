#pragma once
// The answer to "mhn": with a text "hero_name" the own hero, when there is
// one, takes the name; "ui_modify_hero_name_ok" and "ui_hero_info_updated"
// are posted and the use-item events of item 1000040 queued either way.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ModifyHeroNameHandler);
