/*
 * Judges the stored text without changing it.
 */
#include "Logic/User/Validator/MessageValidator.h"

bool MessageValidator::validate() {
    if (message_.empty()) {
        fail(kEmpty);
        return false;
    }
    // An empty text gives npos here too, so the test above must come first to keep its own
    // message.
    if (message_.find_first_not_of(" \t") == std::string::npos) {
        fail(kBlank);
        return false;
    }
    return true;
}

std::string MessageValidator::getMessage() const { return message_; }
void MessageValidator::setMessage(const std::string& message) { message_ = message; }
