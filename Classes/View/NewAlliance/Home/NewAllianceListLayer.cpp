/*
 * Builds the alliance menu as a list of items, each pairing a row widget with a tap action and an
 * optional badge updater. updateList() drops the old rows, creates the new ones, draws the badges
 * and sets the scroll height. Afterwards the main UI notice redraws only the badges, while taps
 * run the action of the touched row. Actions look up the main scene and the membership when they
 * run, so the stored closures hold no pointers to them. The widget pointers live in rowWidgets,
 * and both items and badge closures reach them through their slots.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

// init() reads this when a layer is created, so it has to be set before create(). A later change
// does not move a layer that already exists.
int NewAllianceListLayer::listTopBorder = 0;

namespace {

// Each value is an index into rowWidgets, so kSlotCount must cover them all: kLeave is 10 and the
// array holds 11. A slot is not a screen position, since rows are stacked in the order they are
// added. Without the news row, the shop keeps slot 1 but stands at the top.
enum Slot { kNews, kShop, kComments, kCaravan, kReinforce, kHelp, kMembers, kWar, kStatistics, kManage, kLeave };

std::shared_ptr<AllianceMemberInfo> membership() { return NewAllianceListLayer::ownMembership(); }

// The action runs with the main scene; without it the tap does nothing.
std::function<void()> opener(void (*open)(MainScene&)) {
    // The scene is looked up at the tap, not when the menu is built, so a scene replaced in
    // between is not reached through an old pointer.
    return [open] {
        if (MainScene* scene = mainScene()) open(*scene);
    };
}

// The same with the membership's alliance id.
std::function<void()> allianceOpener(void (*open)(MainScene&, const std::string&)) {
    return [open] {
        // Scene and membership are both read at the tap. The id is therefore the current one, and
        // a player who has left the alliance since the menu was built gets no screen.
        MainScene* scene = mainScene();
        std::shared_ptr<AllianceMemberInfo> member = membership();
        if (scene != nullptr && member != nullptr) open(*scene, member->getAllianceId());
    };
}

// The caravan check with its own alert (the popup layer's resource-help test).
bool caravanAllowed() { return NewAlliancePopupLayer::canUseResourceHelp(true); }

// The badge of the row: its count with separators, shown above 0.
void drawBadge(engine::Widget* row, int count) {
    if (row == nullptr) return;
    // The count is drawn only when both the badge image and its label exist, so half a badge does
    // not appear.
    if (ui_get_child_widget(row, "Image_5") == nullptr || ui_get_child_widget(row, "Label_6") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setText(row, "Label_6", count);
    game::ui::setVisible(row, "Image_5", count > 0);
    game::ui::setVisible(row, "Label_6", count > 0);
}

// The closure takes the address of the slot because it is made before the row widget exists. It
// reads the slot on each run and so follows a row that was rebuilt.
std::function<void()> badge(engine::Widget** slot, int (*count)(GameUser&)) {
    return [slot, count] {
        GameUser* user = GameUser::getInstance();
        if (user != nullptr) drawBadge(*slot, count(*user));
    };
}

}  // namespace

std::shared_ptr<AllianceMemberInfo> NewAllianceListLayer::ownMembership() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    std::shared_ptr<AllianceMemberInfo> member = store != nullptr ? store->getMemberInfo() : nullptr;
    // A record with an empty alliance id counts as no membership, so callers need to test for null
    // only.
    return member != nullptr && !member->getAllianceId().empty() ? member : nullptr;
}

NewAllianceListLayer* NewAllianceListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceListLayer());
}

NewAllianceListLayer::~NewAllianceListLayer() {
    // A layer destroyed after the notification centre must not ask for its instance, hence the
    // check before the observer is removed.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiMainUiUpdated);
    }
}

bool NewAllianceListLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onMainUIUpdated(object); }, notice::kUiMainUiUpdated);
    layOutBetweenBorders(static_cast<float>(listTopBorder), kBottomBorder);
    // No items exist yet, so this height is just the two borders. The rows arrive with
    // updateList().
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(items.size());
    resize();
    scheduleUpdate();
    return true;
}

engine::Widget* NewAllianceListLayer::getRowWidget(size_t index) const {
    return index < items.size() && items[index].widgetSlot != nullptr ? *items[index].widgetSlot : nullptr;
}

// The height is computed last, because initItems() first shrinks it to the borders and then
// decides how many rows there are. Eleven rows add 990 to the borders, ten add 900.
void NewAllianceListLayer::updateList() {
    initItems();
    updateItems();
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(items.size());
    resize();
}

void NewAllianceListLayer::initItems() {
    resetItems();
    auto add = [this](Slot slot, const char* title, const char* icon, std::function<void()> tap,
                      std::function<void()> badgeUpdate) {
        // The address stays valid while items grows, because rowWidgets is a fixed array in the
        // layer and not part of the vector.
        items.push_back({&rowWidgets[slot], title, icon, std::move(tap), std::move(badgeUpdate)});
    };
    engine::Widget** slots = rowWidgets.data();
    if (isNewAllianceNews()) {
        add(kNews, "137100", "league_news_icon", opener([](MainScene& s) { s.showAllianceNewsLayer(); }),
            badge(slots + kNews, [](GameUser& u) { return static_cast<int>(u.getAllianceNewsCount()); }));
    }
    add(kShop, "135007", "alliance_shop_icon", opener([](MainScene& s) { s.showNewAllianceShopLayer(); }), nullptr);
    add(kComments, "135008", "comments_icon",
        allianceOpener([](MainScene& s, const std::string& id) { s.showNewAllianceCommentLayer(id); }),
        badge(slots + kComments, [](GameUser& u) { return static_cast<int>(u.getAllianceCommentsCount()); }));
    add(kCaravan, "135009", "trade_icon",
        [] {
            // The check comes first and shows its own alert, so a refused player stays on this
            // menu. The opener below is built and called at once by the trailing parentheses.
            if (!caravanAllowed()) return;
            allianceOpener([](MainScene& s, const std::string& id) {
                if (NewAllianceMemberLayer* screen = s.getNewAllianceMemberLayer()) {
                    screen->updateResourceHelpMembers(id);
                }
                s.showNewAllianceMemberLayer();
            })();
        },
        nullptr);
    // Caravan, reinforce and members all open the same member screen. They differ in the update
    // call that fills it, which has to come before the screen is shown.
    add(kReinforce, "135010", "reinforce_icon", allianceOpener([](MainScene& s, const std::string& id) {
            if (NewAllianceMemberLayer* screen = s.getNewAllianceMemberLayer()) screen->updateReinforceMembers(id);
            s.showNewAllianceMemberLayer();
        }),
        nullptr);
    add(kHelp, "135011", "alliance_help_icon", opener([](MainScene& s) { s.showNewAllianceHelpLayer(); }),
        badge(slots + kHelp, [](GameUser& u) { return static_cast<int>(u.getAllianceHelpTimes()); }));
    add(kMembers, "135012", "members_icon", allianceOpener([](MainScene& s, const std::string& id) {
            if (NewAllianceMemberLayer* screen = s.getNewAllianceMemberLayer()) screen->updateMembers(id);
            s.showNewAllianceMemberLayer();
        }),
        nullptr);
    add(kWar, "135013", "war_icon", opener([](MainScene& s) { s.showNewAllianceWarLayer(); }),
        badge(slots + kWar, [](GameUser& u) { return static_cast<int>(u.getAllianceWarCount()); }));
    add(kStatistics, "135014", "stats_icon",
        allianceOpener([](MainScene& s, const std::string& id) { s.showNewAllianceSummaryLayer(id); }), nullptr);
    add(kManage, "135015", "manage_icon", opener([](MainScene& s) { s.showNewAllianceManageLayer(); }), nullptr);
    std::shared_ptr<AllianceMemberInfo> member = membership();
    // A leader gets no leave row, and neither does a player without a membership record.
    if (member != nullptr && !member->isLeader()) {
        add(kLeave, "135016", "alliance_leave_icon", opener([](MainScene& s) { s.showAllianceManageQuitLayer(); }),
            nullptr);
    }
    // Rows are placed from the top down by their lower edge. With 510 left between the borders,
    // the first row stands at 420, the second at 330 and the third at 240.
    float y = viewHeight - topBorder - bottomBorder;
    for (AllianceListItem& item : items) {
        if (*item.widgetSlot != nullptr) continue;
        y -= kRowHeight;
        engine::Widget* row = nullptr;
        addWidget(container, row, kRowLayout, engine::Vec2(0, y));
        // A row whose layout fails to load leaves its slot null and its 90 units empty.
        // updateItems() and onClick() skip such a slot.
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, y));
        row->setVisible(true);
        if (ui_get_child_widget(row, "Image_5") == nullptr || ui_get_child_widget(row, "Label_7") == nullptr) {
            ENGINE_ASSERT_LOG();
        }
        // The badge image starts hidden. For a row without a badge updater it stays so; for the
        // others updateItems() decides by the count.
        game::ui::hide(row, "Image_5");
        game::ui::setText(row, "Label_7", item.titleKey);
        game::ui::setImage(row, "Image_3", item.icon);
        *item.widgetSlot = row;
    }
}

void NewAllianceListLayer::updateItems() {
    for (AllianceListItem& item : items) {
        // Rows without a counter have an empty updater, and calling an empty std::function would
        // throw.
        if (item.badgeUpdate && *item.widgetSlot != nullptr) item.badgeUpdate();
    }
}

// Removes the rows and nulls their slots before the items go, so no slot keeps pointing to a
// removed widget. initItems() relies on this, as it creates a row only where the slot is null.
void NewAllianceListLayer::resetItems() {
    for (engine::Widget*& row : rowWidgets) {
        if (row != nullptr) row->removeFromParent();
        row = nullptr;
    }
    items.clear();
    actualHeight = topBorder + bottomBorder;
    resize();
}

void NewAllianceListLayer::onMainUIUpdated(const engine::Notice& /*object*/) { updateItems(); }

void NewAllianceListLayer::update(float elapsed) {
    MainScene* scene = mainScene();
    // Checked on every frame, so scrolling comes back by itself once the tutorial step ends or the
    // child window closes.
    const bool blocked = NewTutorialConfig::isInEnforcedTutorial() || (scene != nullptr && scene->isChildWindowShowing());
    if (scrollView != nullptr) scrollView->setTouchEnabled(!blocked);
    ScrollLayer::update(elapsed);
}

bool NewAllianceListLayer::onClick(engine::Touch* touch) {
    // The first touched row with an action wins and consumes the tap. A touch outside the rows
    // returns false, so the caller can offer it elsewhere.
    for (AllianceListItem& item : items) {
        if (!item.tapAction || *item.widgetSlot == nullptr) continue;
        if (!ui_is_clicked(*item.widgetSlot, touch)) continue;
        // The action may rebuild this menu: run a copy.
        std::function<void()> action = item.tapAction;
        action();
        return true;
    }
    return false;
}
