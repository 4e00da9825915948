/*
 * Fills the rank table in a single pass of init, and no method here changes it afterwards. The
 * borders are set first because the head, the rows and the scroll height are all measured from
 * them. Rows then go into the scrolled container, and the total height is handed to resize last.
 */
#include "View/NewAlliance/Manage/Rank/NewAllianceRankListLayer.h"

#include <new>
#include <string>

#include "Config/Alliance/AllianceRankConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

// Shows or hides a child the row must have; a missing one is logged.
void showChild(engine::Widget* row, const char* name, bool visible) {
    if (ui_get_child_widget(row, name) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setVisible(row, name, visible);
}

}  // namespace

NewAllianceRankListLayer* NewAllianceRankListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceRankListLayer());
}

NewAllianceRankListLayer::~NewAllianceRankListLayer() = default;

bool NewAllianceRankListLayer::init() {
    if (!ScrollLayer::init()) return false;
    // The top border takes in the head's 60 as well as the menu, so the rows start below the head.
    const float top = getUIResourceMenuHeight() + kHeadHeight;
    layOutBetweenBorders(top, kBottomBorder);
    if (container != nullptr) {
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    const float area = viewHeight - top - kBottomBorder;
    // The head belongs to the layer, not the scrolled rows, so it stays put.
    addPoolWidget(this, &pool, headerWidget, kHeadLayout, engine::Vec2(0, viewHeight - top));
    if (headerWidget != nullptr) {
        if (ui_get_child_text(headerWidget, "Label_4") == nullptr) ENGINE_ASSERT_LOG();
        else game::ui::setText(headerWidget, "Label_4", "135093");
    }
    // A copy: the table may be reloaded while the rows are built.
    const AllianceRankConfigMap records = AllianceRankConfig::getAllianceRankConfigs();
    int index = 0;
    for (const auto& [id, record] : records) {
        if (record == nullptr) continue;
        engine::Widget* row = nullptr;
        // y is measured up from the bottom of the visible area: with an area of 400 the first row
        // sits at 360 and the second at 320. Rows past the area get a negative y and are reached
        // by scrolling.
        addWidget(container, row, kRowLayout, engine::Vec2(0, area - kRowHeight * static_cast<float>(index + 1)));
        if (row != nullptr) {
            rows.push_back(row);
            if (ui_get_child_text(row, "Label_19") == nullptr) ENGINE_ASSERT_LOG();
            else game::ui::setText(row, "Label_19", record->getName());
            const int ranks[] = {record->getRank1(), record->getRank2(), record->getRank3(), record->getRank4(),
                                 record->getRank5()};
            for (int rank = 0; rank < 5; ++rank) {
                // Ranks 1 to 5 map to Image_13 to Image_17; any non-zero column shows the mark.
                showChild(row, ("Image_" + std::to_string(13 + rank)).c_str(), ranks[rank] != 0);
            }
            showChild(row, "Image_12", index % 2 == 1);
        }
        // Counted even when the row could not be made, so the rows below keep their places.
        ++index;
    }
    actualHeight = top + kBottomBorder + kRowHeight * static_cast<float>(records.size());
    resize();
    return true;
}

bool NewAllianceRankListLayer::onClick(engine::Touch* /*touch*/) { return false; }
