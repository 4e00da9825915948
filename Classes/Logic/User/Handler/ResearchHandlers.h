#pragma once
// The research answers. Each stores the answer's "queue" (one research queue
// record) and "node" (tech id -> level), each when it is a map, then tells the
// screens:
// - ResearchHandler ("er"): "ui_research_queues_updated", "ui_tech_updated"
//   with the answer; with "node", an info and sound pair "ui_research_ok"
//   carrying the node.
// - ResearchImmediateHandler ("eri"): "ui_research_complete_ok",
//   "ui_research_queues_updated", "ui_tech_updated"; with "node", the pair
//   "ui_research_complete_ok".
// - ResearchCompleteHandler ("erc"): "ui_research_queues_updated",
//   "ui_tech_updated"; with "node", the pair "ui_research_complete_ok". A
//   refusal, or an answer without "queue", gives back to the queue panel the
//   one queue whose finish it answered: the one of a technology its "node"
//   names, else the one whose finish went first (a refusal names no queue).
// - CancelResearchHandler ("ecr"): stores "queue", posts
//   "ui_research_queues_updated".
// GL thread for every handler here (the base schedules onSuccess and onError there).

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ResearchHandler);
KC_USER_ANSWER_HANDLER(ResearchImmediateHandler);
KC_USER_ANSWER_HANDLER_WITH_ERROR(ResearchCompleteHandler);
KC_USER_ANSWER_HANDLER(CancelResearchHandler);
