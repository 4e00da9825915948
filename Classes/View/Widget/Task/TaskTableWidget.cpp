/*
 * Shows a group of quests as a header above one row per quest, and starts the claim of a quest's
 * reward. updateTask sizes the block, rebuilds the rows when their number changed or a claim is
 * waiting, and fills them when an id differs. Each row carries its quest's id as data index, which
 * links the drawing to the taps: onClick reads it back, looks the quest up afresh and either
 * claims or opens the detail layer. The rows come from the widget pool and return to it through
 * clearRows.
 */
#include "View/Widget/Task/TaskTableWidget.h"

#include <new>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/image.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/UIManager.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

using N = TaskTableWidget::Names;
constexpr const char* kSource = "Classes/View/Widget/Task/TaskTableWidget";
constexpr const char* kClaimTitle = "B100058";

// Finds a child and logs a missing one under the caller's function and line, not this helper's.
engine::Widget* child(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) engine::Log::assertion(kSource, function, line);
    return found;
}

}  // namespace

TaskTableWidget* TaskTableWidget::create() { return engine::initAutoreleased(new (std::nothrow) TaskTableWidget()); }

TaskTableWidget::~TaskTableWidget() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool TaskTableWidget::init() {
    if (!UIWidget::init()) return false;
    const auto visible = engine::Director::getInstance().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    addWidget(this, header, kHeaderLayout, engine::Vec2(0, 0));
    // The block goes on without a header; updateTask checks for it before each use.
    if (header == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
    // The claim's answer ends the wait also when this block is not redrawn
    // (its group emptied by the claim is 0 high and may not be asked for).
    claim.endOn({notice::kUiQuestInfoUpdated}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    return true;
}

void TaskTableWidget::updateTask(const std::string& icon, const std::string& titleKey, const QuestList& quests) {
    if (header != nullptr) {
        if (!icon.empty()) game::ui::setImage(header, N::kGroupIcon, icon);
        if (!titleKey.empty()) game::ui::setText(header, N::kGroupTitle, titleKey);
    }
    setVisible(true);
    const std::size_t n = quests.size();
    // The y axis runs upwards, so the header sits at the top. With 3 quests the header's y is 3 *
    // kRowHeight and the rows follow at 2, 1 and 0 times kRowHeight.
    const float height = kRowHeight * static_cast<float>(n) + kHeaderHeight;
    setContentSize(engine::Size(visibleWidth, height));
    if (header != nullptr) header->setPositionY(height - kHeaderHeight);
    if (isResetNecessary(quests)) {
        // The spinner sits on a row's button: it goes before the rows do.
        claim.cancel();
        clearRows();
        for (std::size_t i = 0; i < n; ++i) {
            engine::Widget* row = nullptr;
            addWidget(this, row, kRowLayout, engine::Vec2(0, 0));
            if (row == nullptr) {
                engine::Log::assertion(kSource, __func__, __LINE__);
                continue;
            }
            // Pushed before it is placed, as the position counts this row too. A row that failed
            // to load leaves the list short, so the next update builds the rows again.
            rows.push_back(row);
            row->setPosition(engine::Vec2(0, height - kRowHeight * static_cast<float>(rows.size()) - kHeaderHeight));
        }
    }
    if (n > 0) {
        if (isUpdateNecessary(quests)) {
            for (std::size_t i = 0; i < n && i < rows.size(); ++i) updateTask(rows[i], quests[i]);
        }
        return;
    }
    // An empty group gives up the header's height as well, so it takes no room in the list.
    setContentSize(engine::Size(visibleWidth, 0));
    setVisible(false);
}

void TaskTableWidget::updateTask(engine::Widget* row, const std::shared_ptr<QuestData>& quest) {
    if (row == nullptr || quest == nullptr) return;
    // Both isUpdateNecessary and onClick identify the row by this id.
    row->setDataIndex(quest->getId());
    // A pooled row may still show its last quest's state, so it is first set to the plain look
    // with the marker; a claimable quest then swaps the marker for the button.
    game::ui::setVisible(row, N::kClaim, false);
    game::ui::setVisible(row, N::kMarker, true);
    game::ui::setText(row, N::kName, quest->getName());
    game::ui::setText(row, N::kHint, quest->getTips());
    if (quest->isClaimable()) {
        if (engine::Widget* button = child(row, N::kClaim, __func__, __LINE__)) {
            button->setVisible(true);
            game::ui::setButtonText(row, N::kClaim, kClaimTitle);
        }
        game::ui::setVisible(row, N::kMarker, false);
    }
}

bool TaskTableWidget::isResetNecessary(const QuestList& quests) const {
    // A waiting claim forces a rebuild even at an equal count, so the first update after a claim
    // ends its wait and draws fresh rows.
    return claim.isWaiting() || rows.size() != quests.size();
}

bool TaskTableWidget::isUpdateNecessary(const QuestList& quests) const {
    // This also guarantees equal sizes for the loop below, which indexes quests by row.
    if (isResetNecessary(quests)) return true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A null quest counts as id 0. One differing id is enough to have the whole list refilled.
        const int64_t id = quests[i] != nullptr ? quests[i]->getId() : 0;
        if (rows[i]->getDataIndex() != id) return true;
    }
    return false;
}

bool TaskTableWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(this, touch)) return false;
    for (engine::Widget* row : rows) {
        if (!ui_is_clicked(row, touch)) continue;
        const int questId = static_cast<int>(row->getDataIndex());
        QuestDataManager* store = QuestDataManager::getInstance();
        // Looked up at the tap, since the quest may have changed or gone since the row was drawn.
        const std::shared_ptr<QuestData> quest = store != nullptr ? store->getQuestData(questId) : nullptr;
        const bool detailOnly = quest == nullptr || quest->getStatus() == 0 || quest->getClaimed() == 1;
        // A tap on the claim button of a quest that is detail-only falls through to the detail
        // layer, like a tap elsewhere on the row.
        if (!detailOnly && ui_child_button_is_clicked(row, N::kClaim, touch)) {
            // The send captures the id by value and not the row, which a later update may recycle.
            claim.start(ui_get_child_widget(row, N::kClaim), [questId] {
                if (UserManager* user = UserManager::getInstance()) user->doQuestClaimReward(questId);
            });
            return true;
        }
        UIManager::getInstance()->showTaskDetailLayer(questId);
        return true;
    }
    // Taps on the header hit no row and are not consumed.
    return false;
}

void TaskTableWidget::clearRows() {
    for (engine::Widget* row : rows) {
        // The pool takes the row before its parent lets go, as removal could otherwise free it;
        // the list is emptied last because it holds bare pointers.
        UIPoolManager::getInstance()->recycleWidget(row);
        row->removeFromParentAndCleanup(true);
    }
    rows.clear();
}
