/*
 * Builds numbered child names, and writes a text or position only after comparing it with the
 * current one; both setters ignore a null pointer.
 */
#include "Constants/ui/ui_detail.h"

#include "2d/Node.h"
#include "ui/Text.h"

namespace game {
namespace ui {

std::string indexedName(const char* prefix, int index) { return std::string(prefix) + std::to_string(index); }

void setTextIfDiffers(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->getString() != value) text->setString(value);
}

void setPositionIfDiffers(engine::Node* node, const engine::Vec2& position) {
    if (node != nullptr && node->getPosition() != position) node->setPosition(position);
}

}  // namespace ui
}  // namespace game
