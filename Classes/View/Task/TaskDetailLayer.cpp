/*
 * Shows one quest's description, rewards and claim button, and sends the claim. TaskDetailLayer
 * first has two sprite sheets loaded and keeps the quest in a stored action until they are in;
 * then it creates one TaskDetailInfoLayer and hands it the quest. The info layer makes its fixed
 * widgets in init and, at each updateTask, stacks them downwards from the top edge by the measured
 * text and the number of rewards. A quest notice either completes a waiting claim, which leads
 * back to the task list, or refreshes the quest on show.
 */
#include "View/Task/TaskDetailLayer.h"

#include <algorithm>
#include <new>

#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/Task/TaskLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = TaskDetailInfoLayer::Names;
constexpr const char* kDetailSource = "Classes/View/Task/TaskDetailLayer";
constexpr const char* kInfoSource = "Classes/View/Task/TaskDetailInfoLayer";
constexpr const char* kClaimTitle = "B100058";
// Layout distances, used downwards from the top edge. kFrameGap has to stay kHintHeight +
// kFrameExtra (55 + 65 = 120), or the reward rows no longer end level with the frame around them.
constexpr float kHintHeight = 55;
constexpr float kPanelBase = 130;
constexpr float kFrameGap = 120;
constexpr float kFrameExtra = 65;

}  // namespace

// ---- TaskDetailInfoLayer

TaskDetailInfoLayer* TaskDetailInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TaskDetailInfoLayer());
}

TaskDetailInfoLayer::~TaskDetailInfoLayer() {
    // The observer added in init captures this, so it must not outlive the layer.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    rewardRows.clear();
}

bool TaskDetailInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onTaskInfoUpdated(o); }, notice::kUiQuestInfoUpdated);
    // These two error notices are registered as ends of the claim's wait; the answer itself ends
    // it in onTaskInfoUpdated.
    claim.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    // The height left between the borders, used as the top edge: what goes into the container is
    // placed by subtracting from it.
    const float y = viewHeight - topBorder - bottomBorder;
    if (container != nullptr) {
        addPoolWidget(container, &pool, hintHeader, kHintLayout, engine::Vec2(0, y - kHintHeight));
        // 185 is kHintHeight plus kPanelBase (55 + 130), the place of a panel whose text has not
        // grown; updateTask moves it for longer texts.
        addPoolWidget(container, &pool, descriptionPanel, kDescriptionLayout, engine::Vec2(0, y - 185));
        addPoolWidget(container, &pool, rewardFrame, kRewardFrameLayout, engine::Vec2(0, y - 305));
    }
    if (rewardFrame != nullptr) game::ui::setText(rewardFrame, N::kRewardTitle, "150201");
    // Taken before any quest text is set, since updateTask needs the untouched size to tell how
    // far a description has grown.
    if (engine::Text* label = ui_get_child_text(descriptionPanel, N::kDescription)) labelSize = label->getContentSize();
    addWidget(this, bottomBar, kBottomBarLayout, engine::Vec2(0, 150));
    if (bottomBar != nullptr) {
        game::ui::setVisible(bottomBar, N::kGreyPanel, false);
        game::ui::setVisible(bottomBar, N::kClaimPanel, true);
        engine::Widget* panel = ui_get_child_widget(bottomBar, N::kClaimPanel);
        claimButton = ui_get_child_widget(panel, N::kClaim);
        if (claimButton != nullptr) {
            claimButton->setVisible(true);
            game::ui::setButtonText(panel, N::kClaim, kClaimTitle);
        } else {
            engine::Log::assertion(kInfoSource, __func__, __LINE__);
        }
    }
    // No quest is laid out yet, so only the borders count; updateTask adds the content's height.
    actualHeight = topBorder + bottomBorder;
    resize();
    return true;
}

// Flattens a reward into display lines in a fixed order: experience, power, the currencies and
// resources, then the items. A null reward gives an empty list, and amounts of zero or less give
// no line, so the caller can size the frame by the number of lines alone.
std::vector<TaskDetailInfoLayer::RewardLine> TaskDetailInfoLayer::rewardLines(
    const std::shared_ptr<RewardContent>& reward) {
    std::vector<RewardLine> lines;
    if (reward == nullptr) return lines;
    const auto add = [&lines](const char* icon, const char* name, int64_t amount) {
        if (amount > 0) lines.push_back({icon, name, amount});
    };
    add("hero_xp_icon", "900406", reward->getEXP());
    add("power_icon", "900410", reward->getPower());
    add("gold_icon", "900405", static_cast<int64_t>(reward->getDiamond()));
    add("silver_icon", "900404", static_cast<int64_t>(reward->getGold()));
    add("stone_icon", "900400", static_cast<int64_t>(reward->getStone()));
    add("wood_icon", "900401", static_cast<int64_t>(reward->getWood()));
    add("iron_icon", "900402", static_cast<int64_t>(reward->getIron()));
    add("food_icon", "900403", static_cast<int64_t>(reward->getFood()));
    for (const RewardContent::ItemInfo& item : reward->getItemInfos()) {
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(item.id);
        // An item without a description has neither icon nor name to show, so it is left out like
        // an empty amount.
        if (desc == nullptr || item.nums <= 0) continue;
        lines.push_back({desc->getIcon(), desc->getName(), item.nums});
    }
    return lines;
}

void TaskDetailInfoLayer::updateTask(const std::shared_ptr<QuestData>& quest) {
    if (quest == nullptr) return;
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(quest->getId());
    const std::shared_ptr<RewardContent> reward = quest->getRewardContent();
    // Leaves before anything is changed: the earlier quest stays on show and questId still matches
    // it.
    if (desc == nullptr || reward == nullptr) return;
    questId = quest->getId();
    const float y = viewHeight - topBorder - bottomBorder;
    if (hintHeader != nullptr) game::ui::setText(hintHeader, N::kHint, quest->getTips());
    float panelHeight = kPanelBase;
    if (descriptionPanel != nullptr) {
        game::ui::setImage(descriptionPanel, N::kIcon, desc->getIcon());
        if (engine::Text* label = ui_get_child_text(descriptionPanel, N::kDescription)) {
            // Measured against the layout's own label, so a second quest is not sized by the first.
            game::ui::setMultiLineText(label, desc->getDescription(), false, false);
            // Only growth beyond the layout's label counts. A label of 40 that becomes 100 high
            // gives 60 + 130 = 190; a shorter text stays at 130.
            panelHeight = std::max(label->getContentSize().height - labelSize.height, 0.0f) + kPanelBase;
        } else {
            engine::Log::assertion(kInfoSource, __func__, __LINE__);
        }
        // The position is the lower edge, so a taller panel moves down by as much as it grows: at
        // 190 high it lies at y - 245, right below the hint.
        descriptionPanel->setPositionY(y - kHintHeight - panelHeight);
        descriptionPanel->setContentSize(engine::Size(descriptionPanel->getContentSize().width, panelHeight));
    }
    const std::vector<RewardLine> lines = rewardLines(reward);
    // Must come before the loop, or a refresh of the same quest would add a second set of rows
    // over the first.
    resetRewardItems();
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n && container != nullptr; ++i) {
        engine::Widget* row = nullptr;
        // i + 1, because this too is a lower edge: the first row already lies one row height below
        // the start of the rows.
        addPoolWidget(container, &pool, row, kRewardRowLayout,
                      engine::Vec2(0, y - panelHeight - kFrameGap - kRewardRowHeight * static_cast<float>(i + 1)));
        // A row that cannot be made leaves its place empty; the later ones keep their positions.
        if (row == nullptr) continue;
        rewardRows.push_back(row);
        game::ui::setImage(row, N::kRewardIcon, lines[i].icon);
        game::ui::setText(row, N::kRewardName, lines[i].name);
        game::ui::setText(row, N::kRewardCount, toThousandSeparatorString(static_cast<long>(lines[i].amount)));
        // The rule separates rows, so the last one has none: of three rows, the first two show it.
        game::ui::setVisible(row, N::kRewardRule, i + 1 != n);
    }
    const float rowsHeight = kRewardRowHeight * static_cast<float>(n);
    if (rewardFrame != nullptr) {
        rewardFrame->setContentSize(engine::Size(rewardFrame->getContentSize().width, rowsHeight + kFrameExtra));
        if (engine::Widget* back = ui_get_child_widget(rewardFrame, N::kRewardBack)) {
            back->setContentSize(engine::Size(back->getContentSize().width, rowsHeight));
        }
        // The offsets add up to y - panelHeight - 120 - rowsHeight, which is also the lower edge
        // of the last row.
        rewardFrame->setPositionY(y - kHintHeight - panelHeight - (rowsHeight + kFrameExtra));
    }
    // The same sum as the frame's lower edge, plus the borders. With the panel at 130 and no
    // rewards the content takes 250; each reward adds one row height. resize has to follow, as it
    // comes after every change of actualHeight here.
    actualHeight = topBorder + bottomBorder + panelHeight + kFrameGap + rowsHeight;
    resize();
    // The flag is what onClick goes by; the button's brightness only shows it.
    if (quest->isClaimable()) {
        claimable = true;
        if (claimButton != nullptr) {
            claimButton->setVisible(true);
            game::ui::setButtonText(ui_get_child_widget(bottomBar, N::kClaimPanel), N::kClaim, kClaimTitle);
            claimButton->setBright(true);
        }
    } else {
        claimable = false;
        engine::Widget* grey = ui_get_child_widget(bottomBar, N::kGreyPanel);
        game::ui::setVisible(grey, N::kClaim, true);
        game::ui::setButtonText(grey, N::kClaim, kClaimTitle);
        if (claimButton != nullptr) claimButton->setBright(false);
    }
}

void TaskDetailInfoLayer::resetRewardItems() {
    for (engine::Widget* row : rewardRows) {
        // A row that has already lost its parent is only dropped from the list.
        if (row->getParent() != nullptr) row->removeFromParent();
    }
    rewardRows.clear();
}

bool TaskDetailInfoLayer::onClick(engine::Touch* touch) {
    if (claimButton == nullptr || !ui_is_clicked(claimButton, touch)) return false;
    // A tap on the button is consumed even when the quest cannot be claimed, but then sends
    // nothing.
    if (claimable) onClaimButtonClicked(questId);
    return true;
}

void TaskDetailInfoLayer::onClaimButtonClicked(int id) {
    // The request captures the id by value, so a later change of questId does not alter which
    // quest is claimed.
    claim.start(claimButton, [id] {
        if (UserManager* user = UserManager::getInstance()) user->doQuestClaimReward(id);
    });
}

void TaskDetailInfoLayer::onTaskInfoUpdated(const engine::Notice& /*sender*/) {
    // While a claim waits, any notice of this kind counts as its answer, whichever quest it
    // concerns. The wait is ended first, so it is over even when no scene is found below.
    if (claim.isWaiting()) {
        claim.answered();
        auto* detail = dynamic_cast<TaskDetailLayer*>(getParent());
        MainScene* scene = detail != nullptr ? detail->getMainScene() : nullptr;
        if (scene == nullptr) return;
        // The list is updated before it is shown, and the detail screen is closed last: that may
        // drop this layer, so no member is used afterwards.
        if (TaskLayer* quests = scene->getTaskLayer()) quests->updateTask();
        scene->showTaskLayer();
        scene->closeTaskDetailLayer();
        return;
    }
    QuestDataManager* store = QuestDataManager::getInstance();
    // No claim waits: the quest on show is read again from the store. If the store no longer has
    // it, the display stays as it is.
    if (const std::shared_ptr<QuestData> quest = store != nullptr ? store->getQuestData(questId) : nullptr) {
        updateTask(quest);
    }
}

// ---- TaskDetailLayer

TaskDetailLayer* TaskDetailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TaskDetailLayer());
}

TaskDetailLayer::~TaskDetailLayer() {
    onResourceLoaded = nullptr;
    sheetLoader.reset();
}

bool TaskDetailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("150200");
    const auto visible = engine::Director::getInstance().getVisibleSize();
    addScreenBackground(this, background, "new/general_4_1", engine::Size(visible.width, visible.height));
    return true;
}

void TaskDetailLayer::updateTask(const std::shared_ptr<QuestData>& quest) {
    if (sheetsLoaded) {
        initInfoLayer();
        if (infoLayer != nullptr) infoLayer->updateTask(quest);
        return;
    }
    tryLoadingPlist();
    // The action holds the quest until the sheets are in. Another call before then replaces both
    // loader and action, so the latest quest is the one shown.
    onResourceLoaded = [this, quest] {
        initInfoLayer();
        if (infoLayer != nullptr) infoLayer->updateTask(quest);
    };
}

void TaskDetailLayer::tryLoadingPlist() {
    // The two lists run in parallel: each texture stands at the same position as its plist.
    sheetLoader = std::make_shared<AsyncImagesLoader>(
        std::vector<std::string>{"plist/task-0.pvr.ccz", "plist/item-citybuff-0.pvr.ccz"},
        std::vector<std::string>{"plist/task-0.plist", "plist/item-citybuff-0.plist"},
        [this] { loadingResourceFinished(); });
    sheetsLoaded = false;
}

void TaskDetailLayer::loadingResourceFinished() {
    sheetsLoaded = true;
    if (!onResourceLoaded) return;
    // Run from a copy, so the action may itself replace onResourceLoaded without destroying the
    // function being executed.
    const std::function<void()> action = onResourceLoaded;
    action();
}

void TaskDetailLayer::initInfoLayer() {
    // Later quests reuse the same info layer. If its creation failed, the pointer is still null
    // and the next call tries again.
    if (infoLayer != nullptr) return;
    infoLayer = TaskDetailInfoLayer::create();
    if (infoLayer == nullptr) return;
    const auto visible = engine::Director::getInstance().getVisibleSize();
    screen_parts::addList(this, infoLayer, engine::Size(visible.width, visible.height - getUIResourceMenuHeight()));
    infoLayer->onShow();
}

// Claims no tap for itself; the claim button belongs to the info layer.
bool TaskDetailLayer::onClick(engine::Touch* /*touch*/) { return false; }

MainScene* TaskDetailLayer::getMainScene() {
    // Only a direct MainScene parent counts. Otherwise the result is null, which onTaskInfoUpdated
    // tests for.
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) engine::Log::assertion(kDetailSource, __func__, __LINE__);
    return scene;
}
