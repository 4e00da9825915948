#include "Logic/AsyncResponseHandler.h"

#include <memory>
#include <string>
#include <utility>

#include "Constants/ReadNotes.h"
#include "Plugin/MTNotificationQueue.h"

void AsyncResponseHandler::doHandle(int status, const engine::ValueMap& params) {
    const std::string code = AnswerCodeScope::current();
    // What its records held in range or dropped is told once it is read.
    const read_notes::AnswerReading reading(code);
    const char* name = dispatch(status, params);
    if (name == nullptr) return;
    const SentRequest* taken = AnswerCodeScope::currentSend();
    const uint64_t order = taken != nullptr ? taken->order : 0;
    // The params of a message dispatched shared go over as they are, the
    // answer's code added to the observers' copy; others once copied with it.
    if (std::shared_ptr<const engine::ValueMap> shared = SharedParamsScope::find(params)) {
        MTNotificationQueue::postUIShared(name, std::move(shared), errorObject({}, code, order));
    } else {
        const engine::ValueMap object = errorObject(params, code, order);
        MTNotificationQueue::postUICopy(name, &object);
    }
}
