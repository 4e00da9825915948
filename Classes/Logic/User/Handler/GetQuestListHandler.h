#pragma once
// The answer to "gql": the quest store reads the whole answer, then
// "ui_quest_list_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetQuestListHandler);
