#pragma once
// The answer to "mhh": with "hero_head" (a number) the own hero, when
// there is one, takes the portrait; "ui_modify_hero_head_ok" and
// "ui_hero_info_updated" are posted and the use-item events of item 1000041
// queued either way.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ModifyHeroHeadHandler);
