#pragma once
// What the mail answers' handlers share beyond AnswerHandler (whose one
// instance MailManager's init makes, GL thread): an onError that adds nothing
// to the base's error notices; and the wire reads every handler makes (a
// scalar under a key, a list under a key).

#include <vector>

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

namespace mail_answer {

// The scalar under the key as an integer; false when absent, null or a container.
bool intAt(const engine::ValueMap& answer, const char* key, int& out);
// The list under the key; null when absent or of another kind.
const engine::ValueVector* listAt(const engine::ValueMap& answer, const char* key);
// The map under the key; null when absent or of another kind.
const engine::ValueMap* mapAt(const engine::ValueMap& answer, const char* key);
// The integers of a list, each element that is a scalar.
std::vector<int> intsOf(const engine::ValueVector& list);

// Immediate notices: bare, or with the answer as object.
void post(const char* name);
void post(const char* name, const engine::ValueMap& answer);
// Queued {"name", "data"} events for the next drain of the UI queue.
void queueInfo(const char* name, const engine::Value& data);
void queueSound(const char* name, const engine::Value& data);

}  // namespace mail_answer

template <class Self>
class MailHandler : public AnswerHandler<Self> {
public:
    void onError(int /*status*/, const engine::ValueMap& /*params*/) override {}

protected:
    MailHandler() = default;
};

// Declares one handler class over MailHandler with its own onSuccess (and,
// with the second form, its own onError).
#define MAIL_HANDLER(Name)                                        \
    class Name : public MailHandler<Name> {                       \
    public:                                                       \
        void onSuccess(const engine::ValueMap& params) override;  \
                                                                  \
    private:                                                      \
        friend class AnswerHandler<Name>;                         \
        Name() = default;                                         \
    }

#define MAIL_HANDLER_WITH_ERROR(Name)                                 \
    class Name : public MailHandler<Name> {                           \
    public:                                                           \
        void onSuccess(const engine::ValueMap& params) override;      \
        void onError(int status, const engine::ValueMap& params) override; \
                                                                      \
    private:                                                          \
        friend class AnswerHandler<Name>;                             \
        Name() = default;                                             \
    }
