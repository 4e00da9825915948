#pragma once
// The comment stage with the waiting sprite's frame, the requests sent by
// command, the answer handlers of the shop history and the alliance summary,
// and reading a text of a layout.

#include <string>
#include <vector>

#include "../Comment/CommentStage.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Constants/ui/ui.h"
#include "ui/Text.h"

namespace comment_test {

inline const engine::ValueMap kRefusal{{"response_status", 400}, {"response_c", 3}};

class ShopHistoryStage : public CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    // The parameters of every request of the command, one "key=value " line each.
    std::vector<std::string> sent(const std::string& command) const {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != command) continue;
            std::vector<std::string> pairs;
            for (const auto& [key, value] : request.getParams()) pairs.push_back(key + "=" + value.asString() + " ");
            std::sort(pairs.begin(), pairs.end());
            std::string line;
            for (const std::string& pair : pairs) line += pair;
            out.push_back(line);
        }
        return out;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = root != nullptr ? ui_get_child_text(root, name) : nullptr;
        return text != nullptr ? text->getString() : "<missing>";
    }
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* child = root != nullptr ? ui_get_child_widget(root, name) : nullptr;
        return child != nullptr && child->isVisible();
    }
};

}  // namespace comment_test
