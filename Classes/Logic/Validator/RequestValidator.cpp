/*
 * Keeps the outcome of a failed check and logs it on request.
 */
#include "Logic/Validator/RequestValidator.h"

#include "base/Log.h"

std::string RequestValidator::getIcon() const { return icon_; }
void RequestValidator::setIcon(const std::string& icon) { icon_ = icon; }
std::string RequestValidator::getText() const { return text_; }
void RequestValidator::setText(const std::string& text) { text_ = text; }

// Nothing here clears the text after a later pass, so only validate()'s result tells whether it is
// current.
void RequestValidator::fail(const std::string& textKey) {
    setIcon("");
    setText(textKey);
    if (quiet_) return;
    engine::Log::info("error: icon %s text %s", getIcon().c_str(), getText().c_str());
}
