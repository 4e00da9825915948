#include "Constants/ui/widget.h"

#include "2d/Node.h"
#include "core/Touch.h"

engine::Node* ui_get_child_widget(engine::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = ui_get_child_widget(child, name)) return found;
    }
    return nullptr;
}

bool ui_is_clicked(engine::Node* widget, const engine::Touch* touch) {
    if (widget == nullptr || touch == nullptr) return false;
    for (const engine::Node* node = widget; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    const engine::Vec2 local = widget->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = widget->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
