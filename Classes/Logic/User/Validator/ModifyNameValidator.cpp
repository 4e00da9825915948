/*
 * Cleans the stored name in place, then tests its length and characters, and last the rename item.
 * The name and the length range must be set before validate(), and getName() gives the cleaned
 * text only after it.
 */
#include "Logic/User/Validator/ModifyNameValidator.h"

#include <cstddef>
#include <regex>

#include "Constants/CommonUtils.h"
#include "Logic/User/Validator/PaidChangeRule.h"
#include "base/Log.h"

namespace {
// Emoji in UTF-8: pictographs from U+1F000, the symbol blocks U+2600 to
// U+27BF, and the joiner and presentation selector that bind them. The shared
// trim keeps emoji; a name drops them before it is measured.
void removeEmoji(std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. A lone continuation byte (0x80 to 0xBF)
        // counts as 1, so the loop still moves on.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is shortened, which keeps the reads below
        // inside it.
        if (i + length > text.size()) length = text.size() - i;
        unsigned int code = lead;
        // The bytes E2 98 80 give 0x2000 + 0x600 + 0 = 0x2600, the first symbol dropped. One and
        // two byte sequences need no decoding, as the emoji test asks for 3 or 4.
        if (length == 3) code = ((lead & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
        if (length == 4) {
            code = ((lead & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                   (text[i + 3] & 0x3F);
        }
        const bool emoji = (length == 4 && code >= 0x1F000) ||
                           (length == 3 && ((code >= 0x2600 && code <= 0x27BF) || code == 0xFE0F || code == 0x200D));
        if (!emoji) kept.append(text, i, length);
        i += length;
    }
    text.swap(kept);
}
}  // namespace

std::string ModifyNameValidator::getName() const { return name_; }
void ModifyNameValidator::setName(const std::string& name) { name_ = name; }
int ModifyNameValidator::getItemId() const { return itemId_; }
void ModifyNameValidator::setItemId(int itemId) { itemId_ = itemId; }
bool ModifyNameValidator::getUseItem() const { return useItem_; }
void ModifyNameValidator::setUseItem(bool useItem) { useItem_ = useItem; }

void ModifyNameValidator::setLengthRange(int minimum, int maximum) {
    minLength_ = minimum;
    maxLength_ = maximum;
    checkRange();
}

void ModifyNameValidator::checkRange() const {
    if (minLength_ < 1 || maxLength_ < minLength_) {
        engine::Log::error("ModifyNameValidator: invalid length range %d to %d", minLength_, maxLength_);
    }
}

bool ModifyNameValidator::validate() {
    // Also logs a range that was never set, since the minimum is then 0. The checks go on
    // regardless.
    checkRange();
    removeEmoji(name_);
    // Trimming comes after the emoji are gone, because a blank between an emoji and the name
    // becomes an outer one only then.
    string_trim(&name_);
    static const std::regex kNamePattern("[a-zA-Z0-9\\s]+", std::regex::ECMAScript);
    const int length = static_cast<int>(name_.size());
    // The match covers the whole name and needs at least one character, so an empty name fails
    // even with a minimum of 0.
    if (length < minLength_ || length > maxLength_ || !std::regex_match(name_, kNamePattern)) {
        fail("108514");
        return false;
    }
    if (useItem_ && !paid_change::ownsItem(itemId_)) {
        fail("W100005");
        return false;
    }
    return true;
}
