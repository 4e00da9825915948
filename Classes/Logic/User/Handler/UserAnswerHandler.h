#pragma once
// The shape the player's answer and push handlers share beyond AnswerHandler:
// onError does nothing unless the class overrides it.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

template <class Derived>
class UserAnswerHandler : public AnswerHandler<Derived> {
public:
    void onError(int /*status*/, const engine::ValueMap& /*params*/) override {}

protected:
    UserAnswerHandler() = default;
};

// Declares a handler class of that shape with its own onSuccess.
#define KC_USER_ANSWER_HANDLER(Name)                                   \
    class Name final : public UserAnswerHandler<Name> {               \
    public:                                                            \
        void onSuccess(const engine::ValueMap& params) override;       \
                                                                       \
    private:                                                           \
        friend class AnswerHandler<Name>;                              \
        Name() = default;                                              \
    }

// The same, with its own onError too.
#define KC_USER_ANSWER_HANDLER_WITH_ERROR(Name)                        \
    class Name final : public UserAnswerHandler<Name> {               \
    public:                                                            \
        void onSuccess(const engine::ValueMap& params) override;       \
        void onError(int status, const engine::ValueMap& params) override; \
                                                                       \
    private:                                                           \
        friend class AnswerHandler<Name>;                              \
        Name() = default;                                              \
    }
