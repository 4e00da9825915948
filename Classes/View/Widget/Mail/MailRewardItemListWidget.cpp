/*
 * Builds a block of reward rows under a title and a subtitle, from lines already made or from a
 * reward map that linesOf turns into lines first. Each fill throws away the rows of the last one,
 * builds new rows under the loaded layout and sets the height from the line count at the end. The
 * layout and the row list are the only state kept between fills, so init must have run before the
 * first one.
 */
#include "View/Widget/Mail/MailRewardItemListWidget.h"

#include <algorithm>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

struct ResourceLine {
    const char* key;
    const char* icon;
    const char* name;
};

constexpr ResourceLine kResources[] = {
    {"wood", "icon_reward_wood", "900401"},   {"iron", "icon_reward_iron", "900402"},
    {"food", "icon_reward_food", "900403"},   {"gold", "icon_reward_gold", "900404"},
    {"diamond", "icon_reward_diamond", "900405"},
};

}  // namespace

MailRewardItemListWidget* MailRewardItemListWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailRewardItemListWidget());
}

bool MailRewardItemListWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setContentSize(engine::Size(kWidth, kBaseHeight));
    addPlainWidget(this, root, kLayout);
    // A layout that fails to load still counts as success: the widget exists with its base size,
    // and later fills stop at their own root check.
    if (root == nullptr) return true;
    root->setAnchorPoint(engine::Vec2(0, 0));
    root->setPosition(engine::Vec2(0, 0));
    root->setContentSize(engine::Size(kWidth, kBaseHeight));
    return true;
}

void MailRewardItemListWidget::refreshShowInfo(const std::string& title, const std::string& subtitle,
                                               const std::vector<Line>& lines, bool gray) {
    for (engine::Widget* row : rows) {
        // The row goes to the pool while it is still attached, because removal may drop the last
        // reference to it.
        UIPoolManager::getInstance()->recycleWidget(row);
        row->removeFromParent();
    }
    // Swapping with an empty vector frees the storage too, and leaves no stale row pointers behind
    // if the fill returns early below.
    std::vector<engine::Widget*>().swap(rows);
    game::ui::setText(root, "Label_21", title);
    game::ui::setText(root, "Label_22", subtitle);
    if (root == nullptr) return;
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
        engine::Widget* row = nullptr;
        addPlainWidget(root, row, kRowLayout);
        // A row that fails to load leaves a gap, since positions and height count lines and not
        // loaded rows.
        if (row == nullptr) continue;
        rows.push_back(row);
        row->setVisible(true);
        // y grows upward, so the first line gets the highest place: three lines sit at 200, 110
        // and 20.
        row->setPosition(engine::Vec2(0, kBottom + kRowStep * static_cast<float>(n - 1 - i)));
        const Line& line = lines[static_cast<std::size_t>(i)];
        game::ui::setImage(row, "Image_24", std::get<0>(line));
        if (engine::Widget* icon = ui_get_child_widget(row, "Image_24")) {
            icon->setVisible(true);
            icon->setColor(gray ? engine::Color3B(166, 166, 166) : engine::Color3B(255, 255, 255));
        }
        game::ui::setText(row, "Label_19", std::get<1>(line));
        game::ui::setRawText(row, "Label_20", num_to_int_string(std::get<2>(line)));
    }
    // One line fits the base height of 170 and three need 350. Zero lines are handled apart, as
    // the formula would give 80.
    if (n >= 1) {
        const engine::Size size(kWidth, kBaseHeight + kRowStep * static_cast<float>(n - 1));
        root->setContentSize(size);
        setContentSize(size);
    } else {
        setContentSize(engine::Size(kWidth, 0));
    }
}

std::vector<MailRewardItemListWidget::Line> MailRewardItemListWidget::linesOf(const engine::ValueMap& rewards) {
    std::vector<Line> lines;
    if (rewards.empty()) return lines;
    for (const ResourceLine& resource : kResources) {
        const auto found = rewards.find(resource.key);
        // A resource that is present gets a line even when its count is 0.
        if (found != rewards.end()) lines.emplace_back(resource.icon, resource.name, found->second.asInt());
    }
    const auto items = rewards.find("item");
    if (items != rewards.end() && items->second.getType() == engine::Value::Type::MAP) {
        for (const auto& [id, count] : items->second.asValueMap()) {
            const auto [found, desc] = get_reward_item_desc(engine::Value(id).asInt(), count.asInt());
            // Items without a description are dropped, and the count shown is the description's
            // own.
            if (found) lines.emplace_back(desc.icon, desc.name, desc.count);
        }
    }
    // The sort covers resources and items alike: the five resources alone come out as wood, iron,
    // gold, food, diamond. Being stable, it keeps a resource ahead of an item with the same icon.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return std::get<0>(a) > std::get<0>(b); });
    return lines;
}

void MailRewardItemListWidget::refreshShowInfo(const std::string& title, const std::string& subtitle,
                                               const engine::ValueMap& rewards, bool gray) {
    refreshShowInfo(title, subtitle, linesOf(rewards), gray);
}
