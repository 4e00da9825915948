/*
 * Builds item rows by cloning a layout row: copyBeside attaches the clone and records it in the
 * caller's vector, showItem or showRewardItem fills it, and removeCopies detaches what was
 * recorded.
 */
#include "View/Event/EventItemRows.h"

#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "ui/Widget.h"

namespace event_item_rows {

engine::Widget* copyBeside(engine::Widget* row, std::vector<engine::Widget*>& copies) {
    if (row == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    if (row->getParent() == nullptr) return nullptr;
    engine::Widget* copy = widget_clone(row);
    if (copy == nullptr) return nullptr;
    // The vector holds plain pointers and removeCopies reads through each, so the copies must
    // still be alive when it runs.
    copies.push_back(copy);
    row->getParent()->addChild(copy);
    return copy;
}

void removeCopies(std::vector<engine::Widget*>& copies) {
    for (engine::Widget* copy : copies) {
        if (copy->getParent() != nullptr) copy->removeFromParent();
    }
    copies.clear();
}

void showItem(engine::Widget* row, const char* icon, const char* name, int itemId) {
    // The pair's first part names the icon, its second the item's name.
    const auto info = getItemInfo(itemId);
    ImageDownloaderNode::setImage(row, icon, info.first, "icon_material_0000", false);
    LanguageDownloaderNode::setText(row, name, info.second, info.second, false);
}

void showRewardItem(engine::Widget* row, const char* icon, const char* name, const char* count, int itemId,
                    const std::string& countText) {
    showItem(row, icon, name, itemId);
    game::ui::setRawText(row, count, countText);
}

}  // namespace event_item_rows
