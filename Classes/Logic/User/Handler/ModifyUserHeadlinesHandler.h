#pragma once
// The answer to "muhl": with a text "headlines" and the own profile, the
// headline is set, then "ui_lord_info_updated" and
// "ui_modify_user_headlines_ok" are posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ModifyUserHeadlinesHandler);
