#pragma once
// The shape the player's answer and push handlers share: one instance per
// class, made on first use and kept for the process; handle() is the base's
// common road; onError does nothing unless the class overrides it.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

template <class Derived>
class UserAnswerHandler : public ResponseHandler {
public:
    static std::shared_ptr<Derived> getInstance() {
        static const std::shared_ptr<Derived> instance(new Derived());
        return instance;
    }

    void handle(const engine::ValueMap& params) override { ResponseHandler::handle(params); }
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
        friend class UserAnswerHandler<Name>;                          \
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
        friend class UserAnswerHandler<Name>;                          \
        Name() = default;                                              \
    }
