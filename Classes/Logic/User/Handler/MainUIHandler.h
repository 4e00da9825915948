#pragma once
// The push "pmui": what changed on the main interface. Its queues go to the
// building data and the march list, its tips are merged into the player's
// tips map (stamped with the server time of their arrival unless they carry
// one), a pushed pack goes to the shop store, the recommended quest to the quest
// store, and each change is announced by
// name; every push ends with "ui_main_ui_updated", an empty one too.
// onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class MainUIHandler : public AnswerHandler<MainUIHandler> {
public:
    // The cause of a push that completed a quest.
    static constexpr int kQuestCompletedType = 7;

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MainUIHandler>;
    MainUIHandler() = default;
};
