#include "Constants/UIUtils.h"

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"

namespace {
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}
}  // namespace

std::string toThousandSeparatorString(int value) { return num_to_english_text(value); }

std::string ui_get_string_with_arg_2(const std::string& key, const std::string& arg0, const std::string& arg1) {
    std::string text = game::ui::getText(key);
    replaceFirst(text, "{0}", arg0);
    replaceFirst(text, "{1}", arg1);
    return text;
}

std::string ui_get_string_with_arg_3(const std::string& key, const std::string& arg0, const std::string& arg1,
                                     const std::string& arg2) {
    std::string text = game::ui::getText(key);
    replaceFirst(text, "{0}", arg0);
    replaceFirst(text, "{1}", arg1);
    replaceFirst(text, "{2}", arg2);
    return text;
}

namespace game {
namespace ui {

std::string getText(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

std::string getText(const std::string& key, const engine::ValueVector& args) {
    std::string text = getText(key);
    for (size_t i = 0; i < args.size(); ++i) {
        replaceFirst(text, "{" + std::to_string(i) + "}", args[i].asString());
    }
    return text;
}

}  // namespace ui
}  // namespace game
