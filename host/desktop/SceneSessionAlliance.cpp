// The membership steps of the walk: help asked and given, the leadership
// handed over, the alliance left, another searched for and joined, left
// again, and a new one founded.
#include "SceneSession.h"
#include "SceneSessionPopups.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceJoinSearchListLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageListLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanListLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "Constants/ResourceType.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Constants/ui/ui.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

using scene_session::shownOnPopup;
using scene_session::typeOnTheHost;

engine::GlView* view() { return engine::Director::getInstance().getGlView(); }
AllianceDataManager* alliances() { return AllianceDataManager::getInstance(); }

// The first officer of the sample alliance, who takes the leadership.
constexpr const char* kOfficerId = "1000051";
// The word the join screen's search is typed with, and the alliance it finds.
constexpr const char* kKeyword = "Dawn";
// Three reads depend on this id: the row looked for in the search results, the check that the
// opened profile is the right one, and the look-up of the alliance's open flag. If the keyword
// changes, this must change to an id that its answer contains.
constexpr const char* kFoundId = "a42";
// The alliance the player founds.
constexpr const char* kNewName = "Ember Vale";
constexpr const char* kNewShortName = "EMB";
// The language row picked for it.
constexpr const char* kLanguageRow = "115006";
// The member the caravan goes to, and what it carries.
constexpr const char* kCaravanTarget = "1000051";
// One resource of the caravan: the type that picks its number box, the word used for it in the
// report, and the text typed into the box. The typed text is never parsed here; the amount that
// counts is read back from the caravan's list.
struct CaravanLoad {
    ResourceType type;
    const char* name;
    const char* typed;
};
// Each type in this table needs its own case in serverAmount. A type that fell to its default
// would read 0 before and after: with 10 carried the step would expect -10, still read 0, and
// never see the city as charged.
constexpr CaravanLoad kCaravanLoads[] = {{WOOD, "wood", "1000"}, {IRON, "iron", "300"}, {FOOD, "food", "500"}};

// The city's amount of a caravan resource as the server last gave it.
int64_t serverAmount(ResourceType type) {
    // No village gives 0, the same as an empty store, so a caller can't tell the two apart. The
    // casts bring the three getters to one signed type, which lets the caravan step subtract a
    // load without wrapping below zero.
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    if (city == nullptr) return 0;
    switch (type) {
        case WOOD: return static_cast<int64_t>(city->getServerWood());
        case IRON: return static_cast<int64_t>(city->getServerIron());
        case FOOD: return static_cast<int64_t>(city->getServerFood());
        default: return 0;
    }
}
// The band at the top and the bottom of the screen where the bars take a tap on a menu row.
constexpr float kMenuBand = 200;

// Gives null both when no child has the tag and when the child under it is of another type, so one
// null test covers both. Callers look the screen up afresh on each poll instead of keeping a
// pointer, as a tap or an answer may close it.
template <typename Screen>
Screen* screenAt(MainScene* scene, int tag) {
    return dynamic_cast<Screen*>(scene->getChildByTag(tag));
}

// Text for the reports. A missing member record and an empty alliance id both read as "no
// alliance"; otherwise id a42 with privilege 1 gives "alliance a42, rank 1". It reflects the
// moment of the call, so a step that wants the state before a change must call it before.
std::string membershipText() {
    const std::shared_ptr<AllianceMemberInfo> own = alliances()->getMemberInfo();
    if (own == nullptr || own->getAllianceId().empty()) return "no alliance";
    return "alliance " + own->getAllianceId() + ", rank " + std::to_string(own->getAlliancePrivilege());
}

// The row of the alliance among the live cells of the list, or null.
NewAllianceListItemWidget* listRow(NewAllianceListBaseLayer* list, const std::string& id) {
    engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
    if (table == nullptr) return nullptr;
    // The table may hold no cell for an index, and a cell may hold some other item under the tag;
    // both are passed over. A row that is in the results but has no cell at the moment therefore
    // counts as not found, and callers poll.
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        engine::TableCell* cell = table->cellAtIndex(i);
        auto* row = cell != nullptr ? dynamic_cast<NewAllianceListItemWidget*>(cell->getChildByTag(TableViewLayer::kItemTag))
                                    : nullptr;
        if (row != nullptr && row->getAllianceId() == id) return row;
    }
    return nullptr;
}

// The building whose running upgrade may still ask the alliance for help.
std::shared_ptr<Building> helpableUpgrade() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // Returns the first match in the map's order. Three things must hold: the building is
    // upgrading, its queue exists, and that queue still takes a help request. An upgrade already
    // asked for is skipped, so a second run needs another one.
    for (const auto& entry : city->getBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (building == nullptr || !building->isUpgrading()) continue;
        const std::shared_ptr<BuildingQueue> queue = city->getBuildingQueue(building->getQueueId());
        if (queue != nullptr && queue->canHelp()) return building;
    }
    return nullptr;
}

}  // namespace

// ---- The home.

NewAllianceLayer* SceneSession::openAllianceHome() {
    // The walk returns to the city first, so the tap on the bottom bar starts from a known screen.
    // The result of the wait is not used; what counts is the state read at the end.
    backToTheCity();
    if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
        tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_5", "Button_12");
    }
    NewAllianceLayer* home = nullptr;
    waitForPush(
        [&] {
            // Assigned again on every poll, so it falls back to null if something else comes on
            // top. The menu must also have items, since tapHomeRow looks through them right after
            // this returns.
            home = dynamic_cast<NewAllianceLayer*>(topScreen());
            return home != nullptr && home->getMenu() != nullptr && !home->getMenu()->getItems().empty();
        },
        kAnswerSeconds);
    // The same test as in the wait, made once more: after a timeout, home may point to a layer
    // whose menu is still empty. Callers then get null and need no test of their own for a
    // half-filled home.
    return home != nullptr && home->getMenu() != nullptr && !home->getMenu()->getItems().empty() ? home : nullptr;
}

// Chooses between a real tap and the row's own action by where the row's centre lies on the
// screen. With a height of 1000, a centre at 500 is tapped, while one at 150, 200 or 850 runs the
// action, as both limits are exclusive. A null row also runs the action, and with an empty action
// nothing happens.
void SceneSession::tapRowOrRun(engine::Widget* row, const std::function<void()>& action) {
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 middle =
        row != nullptr
            ? row->convertToWorldSpace(engine::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2))
            : engine::Vec2();
    // Clear of the bottom bar with its chat preview and of the top bar.
    if (row != nullptr && middle.y > kMenuBand && middle.y < screen.height - kMenuBand) {
        tapOn(row);
    } else if (action) {
        // Below the fold of the menu: the row's own action, as the scrolled tap runs it.
        action();
        frames(1);
    }
}

// Finds the row by its text key, not by the shown words, so the language of the screen doesn't
// matter. True means that the row was there and was tapped or run, not that its screen opened; the
// caller has to look for that screen itself.
bool SceneSession::tapHomeRow(NewAllianceLayer* home, const std::string& title) {
    NewAllianceListLayer* menu = home != nullptr ? home->getMenu() : nullptr;
    if (menu == nullptr) return false;
    for (std::size_t i = 0; i < menu->getItems().size(); ++i) {
        const auto& item = menu->getItems()[i];
        if (item.titleKey != title) continue;
        tapRowOrRun(menu->getRowWidget(i), item.tapAction);
        return true;
    }
    say("the home's menu has no row " + title);
    return false;
}

// ---- Help.

bool SceneSession::allianceHelpAsked() {
    backToTheCity();
    const std::shared_ptr<Building> building = helpableUpgrade();
    if (building == nullptr) return record("alliance-help-asked", false, "no running upgrade may ask for help");
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // helpableUpgrade has just found this queue to exist, and no frame has run since, so the
    // look-up gives it again. Holding the shared pointer keeps it readable in the wait below,
    // whatever the manager does with its own entry meanwhile.
    const std::shared_ptr<BuildingQueue> queue = city->getBuildingQueue(building->getQueueId());
    NewBuildingLayer* screen = openBuilding(building->getId());
    if (screen != nullptr) tapWidget(screen->getFrameWidget(), "", NewBuildingLayer::Names::kUpgradeButton);
    // Success is read from the data and not from the button: canHelp was true when the building
    // was chosen and turns false once the request is registered. A screen that did not open skips
    // the wait, and the report then names that as the cause.
    const bool asked = screen != nullptr && waitForPush([&] { return !queue->canHelp(); }, kAnswerSeconds);
    frames(2);
    const bool ok = record(
        "alliance-help-asked", asked,
        asked ? "tapped \"help\" on building " + std::to_string(building->getId()) +
                    "'s upgrade: the alliance was asked (\"cah\") for builder " + std::to_string(queue->getId())
              : (screen == nullptr ? std::string("the building's screen did not open") : unanswered("cah")));
    backToTheCity();
    return ok;
}

bool SceneSession::allianceHelpGiven() {
    // Taps "help all" and proves the result by a change in the player's contribution. The step
    // runs in three parts: wait until the screen is filled and its button lit, tap until the
    // screen reacts, then wait for the request to end.
    NewAllianceLayer* home = openAllianceHome();
    NewAllianceHelpLayer* help = nullptr;
    if (home != nullptr && tapHomeRow(home, "135011")) {
        waitForPush(
            [&] {
                help = screenAt<NewAllianceHelpLayer>(scene_, NewAllianceHelpLayer::kTag);
                // The screen asks for its list once its image sheet is in.
                // Its help-all lights once the list has requests to help.
                return help != nullptr && help->isVisible() && help->getButtonBar() != nullptr &&
                       help->getButtonBar()->isVisible() && !help->isListLoading() &&
                       help->getHelpAllButton() != nullptr && help->getHelpAllButton()->isBright();
            },
            kAnswerSeconds);
    }
    // What ends the step here is a missing or hidden button bar. If the wait ran out because the
    // button stayed dim, the step still goes on to the taps, and the report at the end says
    // whether the button was bright or dim.
    if (help == nullptr || help->getButtonBar() == nullptr || !help->getButtonBar()->isVisible()) {
        backToTheCity();
        return record("alliance-help-given", false, "the help screen did not fill");
    }
    const std::shared_ptr<AllianceHelpPageData> page = alliances()->getHelpPageData();
    // This number and the row count are taken before any tap, since the answer may change both. A
    // missing page counts as 0, which is also what the contribution lambda gives, so no page
    // before and after reads as no change.
    const int before = page != nullptr ? page->getContribution() : 0;
    const std::size_t rows = help->getListLayer() != nullptr ? help->getListLayer()->getRows().size() : 0;
    // The list settles first; a tap the screen did not take is tapped again, as a player does. A quick
    // answer or refusal can come within the tap's own frame, so a tap counts as taken by its wait, its
    // answer or its notice.
    const auto contribution = [] {
        const std::shared_ptr<AllianceHelpPageData> now = alliances()->getHelpPageData();
        return now != nullptr ? now->getContribution() : 0;
    };
    // Notices are compared by count, so one shown before this point is not mistaken for a reaction
    // to the tap.
    const std::size_t noticesBefore = notices_.size();
    const auto taken = [&] {
        return help->isHelpAllRequesting() || contribution() != before || notices_.size() > noticesBefore;
    };
    frames(10);
    // At most three taps, with ten frames to react after each one that was not taken. The test
    // comes before each tap so that a request under way is not sent a second time.
    for (int i = 0; i < 3 && !taken(); ++i) {
        tapOn(help->getHelpAllButton());
        if (!taken()) frames(10);
    }
    const bool sent = taken();
    // A tap can be taken and still help nobody: a refusal ends the request or leaves a notice, but
    // the contribution stays as it was. With 120 before and 120 after, sent is true and given is
    // false, and the step reports the missing answer.
    const bool given = sent && waitForPush([&] { return !help->isHelpAllRequesting(); }, kAnswerSeconds) &&
                       contribution() != before;
    frames(5);
    const int after = contribution();
    const bool ok = record("alliance-help-given", given,
                           given ? "tapped \"help all\" (\"dah\"): " + std::to_string(rows) +
                                       " requests helped, contribution " + std::to_string(before) + " to " +
                                       std::to_string(after)
                                 : (sent ? unanswered("dah")
                                        : std::string("\"help all\" took no tap (its button ") +
                                              (help->getHelpAllButton()->isBright() ? "bright" : "dim") + ")"));
    backToTheCity();
    return ok;
}

// ---- The caravan.

bool SceneSession::allianceCaravan() {
    NewAllianceLayer* home = openAllianceHome();
    if (home == nullptr) return record("alliance-caravan", false, "the alliance's home did not open");
    // The result is not looked at: if the home has no such row, the member list never appears and
    // the wait below ends in the failure report.
    tapHomeRow(home, "135009");
    // The member list in its caravan mode, the target's row among its live rows.
    NewAllianceMemberWidget* row = nullptr;
    waitForPush(
        [&] {
            auto* members = screenAt<NewAllianceMemberLayer>(scene_, screen_tag::kNewAllianceMemberLayer);
            NewAllianceMemberTableViewLayer* table = members != nullptr ? members->getTable() : nullptr;
            // The member list also has other modes, so its tag alone does not prove that this is
            // the caravan's list. While a request is pending its rows are not looked at yet.
            if (table == nullptr || table->isRequestPending() ||
                table->getMode() != NewAllianceMemberTableViewLayer::kResourceHelp) {
                return false;
            }
            for (const auto& entry : table->getVisibleItems()) {
                auto* widget = dynamic_cast<NewAllianceMemberWidget*>(entry.second);
                if (widget != nullptr && widget->getMemberId() == kCaravanTarget && widget->getMemberWidget() != nullptr) {
                    row = widget;
                }
            }
            // The row is picked up in the same poll that ends the wait, and a null row after it
            // means that no poll found the member. Only the visible items are searched, so the
            // target must be on the part of the list first shown.
            return row != nullptr;
        },
        kAnswerSeconds);
    if (row == nullptr) {
        const bool ok = record("alliance-caravan", false,
                               "the caravan's member list shows no " + std::string(kCaravanTarget) + " (" +
                                   unanswered("gaml") + ")");
        backToTheCity();
        return ok;
    }
    frames(2);
    tapWidget(row->getMemberWidget(), "", NewAllianceMemberWidget::Names::kAction);
    NewAllianceCaravanLayer* caravan = nullptr;
    // The caravan layer may be there before the member's profile has arrived. The two failures are
    // told apart below: no layer means that the tap opened nothing, a layer still waiting means
    // that the request had no answer.
    const bool profiled = waitForPush(
        [&] {
            caravan = screenAt<NewAllianceCaravanLayer>(scene_, NewAllianceCaravanLayer::kTag);
            return caravan != nullptr && !caravan->isWaitingForProfile() && caravan->getListLayer() != nullptr;
        },
        kAnswerSeconds);
    if (!profiled) {
        const bool ok = record("alliance-caravan", false,
                               caravan == nullptr ? std::string("the member's row opened no caravan")
                                                  : unanswered("gu"));
        backToTheCity();
        return ok;
    }
    say("tapped " + std::string(kCaravanTarget) + "'s caravan button: the caravan opened on the member's profile (\"gu\")");
    // Each load typed into its box on the keyboard.
    NewAllianceCaravanListLayer* list = caravan->getListLayer();
    std::string loads;
    for (const CaravanLoad& load : kCaravanLoads) {
        engine::EditBox* box = list->getNumberBox(load.type);
        // A resource without a box is left out of the typed text but not out of the later sums,
        // which take whatever amount the list holds for it.
        if (box == nullptr) continue;
        tapOn(box);
        view()->typeText(load.typed);
        view()->pressReturn();
        frames(2);
        // The amount comes from the list after return was pressed, not from the typed text. If the
        // list made 200 out of a typed "300", the report and the expected charge both use 200.
        loads += std::string(loads.empty() ? "" : ", ") + load.name + " " + std::to_string(list->getResources()[load.type]);
    }
    frames(2);
    // Worked out for the report alone. It must be read before the send button's confirmation is
    // tapped, because the list may be gone afterwards.
    const int tax = NewAllianceCaravanLayer::taxOf(list->getTotalCurrentLoad(), list->getTaxRate());
    // The city pays what the caravan carries, the tax among it.
    std::map<ResourceType, int64_t> before;
    std::map<ResourceType, int64_t> expected;
    for (const CaravanLoad& load : kCaravanLoads) {
        before[load.type] = serverAmount(load.type);
        // What the city should hold after the charge: 5000 wood with 1000 in the caravan gives
        // 4000. The tax is not taken off again, as it is part of the carried amount. Both maps
        // must be filled before the send, while the list is alive and the stores are untouched.
        expected[load.type] = before[load.type] - list->getResources()[load.type];
    }
    // Marches may already be out, so the wait below asks for more than this number and not simply
    // for one.
    const std::size_t marchesBefore = static_cast<std::size_t>(marchesOut());
    tapOn(caravan->getSendButton());
    auto* asked = shownOnPopup<CommonConfirmEventWindow>(scene_);
    if (asked == nullptr) {
        const bool ok = record("alliance-caravan", false,
                               "typed " + loads + ": the send button asked nothing (" +
                                   (caravan->getSendButton()->isBright() ? "bright" : "dim") + ")");
        backToTheCity();
        return ok;
    }
    // The answer may close the screen within the tap's frame: nothing of it is read after the tap.
    caravan = nullptr;
    list = nullptr;
    tapOn(asked->getRightButton());
    // The started caravan closes its screen; the march is on its way.
    int queue = 0;
    // Two signs must come together: the caravan's screen is gone and one more march is out. The
    // poll also returns true when none of the busy marches is a resource help, leaving queue at 0,
    // so that the report can tell "no march out is a caravan" from no answer at all.
    const bool sent = waitForPush(
        [&] {
            if (screenAt<NewAllianceCaravanLayer>(scene_, NewAllianceCaravanLayer::kTag) != nullptr ||
                static_cast<std::size_t>(marchesOut()) <= marchesBefore) {
                return false;
            }
            for (const auto& entry : GameUser::getInstance()->getMarchQueues()) {
                const std::shared_ptr<MarchQueue>& march = entry.second;
                if (march != nullptr && march->isBusy() && march->getMarchType() == MarchQueue::ResourceHelp) {
                    queue = entry.first;
                }
            }
            return true;
        },
        kAnswerSeconds);
    const bool caravanMarch = sent && queue > 0;
    // The amounts must match exactly for every resource. The stores may be updated later than the
    // march, which is why this is polled. Any other gain or cost between the two readings would
    // also make the comparison fail, so nothing else should spend or collect during this step.
    const auto paid = [&expected] {
        for (const auto& [type, amount] : expected) {
            if (serverAmount(type) != amount) return false;
        }
        return true;
    };
    const bool charged = caravanMarch && waitFor(paid, kAnswerSeconds);
    std::string moved;
    for (const CaravanLoad& load : kCaravanLoads) {
        moved += std::string(moved.empty() ? "" : ", ") + load.name + " " + std::to_string(before[load.type]) + " to " +
                 std::to_string(serverAmount(load.type));
    }
    // The way home is awaited even when the charge did not match, so the march doesn't run on into
    // the next step. It gets its own, separate time limit.
    const bool back = caravanMarch && waitForMarchesHome(kPushSeconds);
    frames(5);
    // The started caravan shows its march on the world map; the walk goes on from the city.
    const MainScene::SceneMode shown = scene_->getSceneMode();
    if (shown != MainScene::City) {
        closeTutorial();
        if (MenuBottomLayer* bar = scene_->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
            tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_4", "Button_13");
        }
        // A timeout here is not a failure of the step: the result is ignored, and backToTheCity is
        // called once more after the report.
        waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 2);
    }
    const bool ok = record("alliance-caravan", caravanMarch && charged && back,
                           caravanMarch ? "typed " + loads + ", tax " + std::to_string(tax) + ", sent (\"rh\"): march " +
                                              std::to_string(queue) + " to " + kCaravanTarget +
                                              (shown == MainScene::World ? " shown on the world map" : "") +
                                              (back ? ", home again" : ", not home") + "; the city (\"pr\"): " +
                                              moved + (charged ? "" : ", not what it sent")
                                        : (sent ? std::string("no march out is a caravan") : unanswered("rh")));
    backToTheCity();
    return ok;
}

// ---- The membership.

bool SceneSession::leadershipHandedOver() {
    // Gives the leadership to the officer through the management menu, the transfer list and a
    // confirmation that wants the officer's nickname typed. The early returns leave their screens
    // open; the steps run after it in allianceMembership begin by going back to the city, which
    // clears them.
    NewAllianceLayer* home = openAllianceHome();
    if (home == nullptr) return record("alliance-leadership", false, "the alliance's home did not open");
    tapHomeRow(home, "135015");
    auto* manage = screenAt<NewAllianceManageLayer>(scene_, screen_tag::kNewAllianceManageLayer);
    if (manage == nullptr || manage->getListLayer() == nullptr) {
        return record("alliance-leadership", false, "the management menu did not open");
    }
    // The menu's rows come with its image sheet.
    const auto transferEntry = [manage]() -> const NewAllianceManageListLayer::AllianceManageListItem* {
        for (const auto& entry : manage->getListLayer()->getEntries()) {
            if (entry.textKey == "135088") return &entry;
        }
        return nullptr;
    };
    // The entry can exist before its row does. rowSlot points to the place where the menu puts the
    // row's widget, and that place stays null until the row is built.
    waitForPush([&] { return transferEntry() != nullptr && *transferEntry()->rowSlot != nullptr; }, kAnswerSeconds);
    // If the wait ran out with the slot still empty, the null row makes tapRowOrRun call onSelect
    // directly, so the transfer list can still open. Without an entry nothing is tapped and the
    // next wait fails.
    if (const auto* entry = transferEntry()) tapRowOrRun(*entry->rowSlot, entry->onSelect);
    AllianceManageTransferMemberWidget* officer = nullptr;
    waitForPush(
        [&] {
            auto* transfer = screenAt<AllianceManageTransferLayer>(scene_, screen_tag::kAllianceManageTransferLayer);
            if (transfer == nullptr || transfer->getList() == nullptr) return false;
            for (const auto& entry : transfer->getList()->getVisibleItems()) {
                auto* row = dynamic_cast<AllianceManageTransferMemberWidget*>(entry.second);
                if (row != nullptr && row->getInfo().memberId == kOfficerId) officer = row;
            }
            return officer != nullptr;
        },
        kAnswerSeconds);
    if (officer == nullptr) {
        return record("alliance-leadership", false, "the transfer list shows no " + std::string(kOfficerId));
    }
    // The nickname is read from the data and typed exactly as stored. If the member is unknown it
    // stays empty, and the step then rests on whether the confirmation accepts an empty text.
    const std::shared_ptr<AllianceMember> member = alliances()->getMember(officer->getInfo().allianceId, kOfficerId);
    const std::string nickname = member != nullptr ? member->getNickname() : std::string();
    tapOn(officer->getRowLayout());
    auto* popup = screenAt<NewAlliancePopupLayer>(scene_, screen_tag::kNewAlliancePopupLayer);
    // The same popup layer serves several windows under one tag, so its kind has to be checked
    // before the text field and the typed confirmation are used.
    if (popup == nullptr || popup->getWindowKind() != NewAlliancePopupLayer::kKindLeaderTransfer) {
        return record("alliance-leadership", false, "the typed confirmation did not open");
    }
    // The nickname typed on the keyboard, then the confirmation's button.
    tapOn(popup->getTextField());
    typeOnTheHost(nickname);
    // The typed text may reach the field some frames later, so the button is tapped after the
    // field shows the whole nickname. After two seconds it is tapped anyway, and a refused
    // confirmation shows up as a leadership that did not move.
    waitForPush([&] { return popup->getTextField()->getString() == nickname; }, 2);
    tapOn(popup->getTypedConfirmButton());
    const bool handed = waitForPush([] { return !alliances()->getMemberInfo()->isLeader(); }, kAnswerSeconds);
    frames(5);
    const bool ok = record("alliance-leadership", handed,
                           handed ? "typed \"" + nickname + "\": the leadership went to " + kOfficerId +
                                        " (\"atl\"); " + membershipText()
                                  : unanswered("atl"));
    backToTheCity();
    return ok;
}

// Takes the name to report under as a parameter, because the walk leaves an alliance twice and
// each time needs a result of its own.
bool SceneSession::allianceLeft(const std::string& step) {
    NewAllianceLayer* home = openAllianceHome();
    if (home == nullptr) return record(step, false, "the alliance's home did not open");
    // Read before leaving: afterwards membershipText says "no alliance", and the report could no
    // longer name the one that was left.
    const std::string from = membershipText();
    if (!tapHomeRow(home, "135016")) return record(step, false, "the home offers no leave row (" + from + ")");
    auto* quit = screenAt<AllianceManageQuitLayer>(scene_, screen_tag::kAllianceManageQuitLayer);
    if (quit == nullptr || !quit->isVisible()) return record(step, false, "the leave screen did not open");
    tapOn(quit->getConfirmButton());
    confirmYes();
    // The frame between the two calls lets the second confirmation come up before it is answered.
    // Leaving out either call would leave the request unsent and the wait below would run out.
    frames(1);
    confirmYes();
    frames(1);
    const bool left = waitForPush([] { return !alliances()->hasAlliance(); }, kAnswerSeconds);
    frames(5);
    // Leaving takes the alliance channel away: the bottom bar asks for the
    // world's chat again and turns its preview to the world page. The
    // picture waits for the preview at rest there, as a player sees it.
    if (left) {
        waitFor([this] { return chatPreviewAtRest(MenuBottomWidget::kWorldChannel); }, kAnswerSeconds,
                "the chat preview at rest on the world page");
    }
    // Leaving must also take the alliance's screens down. If the membership is gone but a layer is
    // still open, the step fails, although its text says that the alliance was left.
    const bool ok = record(step, left && !scene_->hasUILayers(),
                           left ? "left (\"qa\") " + from + " after both confirmations: " + membershipText()
                                : unanswered("qa"));
    backToTheCity();
    return ok;
}

namespace {

// The join screen of a player without an alliance, from the bottom bar, its
// first page asked for; the recommended alliances offered over it closed.
NewJoinAllianceLayer* openJoinScreen(SceneSession& walk, MainScene* scene) {
    if (MenuBottomLayer* bar = scene->getMenuBottomLayer(); bar != nullptr && bar->getBottomWidget() != nullptr) {
        walk.tapWidget(bar->getBottomWidget()->getRootWidget(), "Panel_5", "Button_12");
    }
    NewJoinAllianceLayer* join = nullptr;
    walk.waitForPush(
        [&] {
            join = screenAt<NewJoinAllianceLayer>(scene, screen_tag::kNewJoinAllianceLayer);
            return join != nullptr && join->getSearchLayer() != nullptr && join->getTabBar() != nullptr;
        },
        SceneSession::kAnswerSeconds);
    if (join == nullptr || join->getSearchLayer() == nullptr) return nullptr;
    // The recommendations come after the first page; their window is built
    // once its image sheet is in.
    const auto offer = [scene]() -> NewJoinAllianceWindow* {
        for (AbstractWindowWidget* open : scene->getPopupLayer()->getWindows()) {
            if (auto* window = dynamic_cast<NewJoinAllianceWindow*>(open)) return window;
        }
        return nullptr;
    };
    // Having no offer is no failure: the wait then runs its full time and the join screen is
    // returned as it is. Waiting for isBuilt matters because the close button can't be found in a
    // window that is not built yet.
    walk.waitForPush([&] { return offer() != nullptr && offer()->isBuilt(); }, SceneSession::kAnswerSeconds);
    if (offer() != nullptr) {
        walk.tapWidget(offer()->getLayout(), "", "Button_close");
        // Both conditions are needed before the search box is used: the offer has left the list of
        // windows, and the scene no longer counts any child window as showing.
        walk.waitForPush([&] { return offer() == nullptr && !scene->isChildWindowShowing(); },
                         SceneSession::kAnswerSeconds);
        walk.say("closed the recommended alliances");
    }
    return join;
}

// The welcome of a new membership read and closed; then the alliance's home.
bool welcomedHome(SceneSession& walk, MainScene* scene, std::string& welcome) {
    walk.waitForPush([&] { return shownOnPopup<CommonAlertWindowWidget>(scene) != nullptr; }, SceneSession::kAnswerSeconds);
    auto* alert = shownOnPopup<CommonAlertWindowWidget>(scene);
    if (alert == nullptr) return false;
    if (auto* text = ui_get_child_text(alert->getRootWidget(), "Label_text")) welcome = text->getString();
    walk.tapOn(alert->getOkButton());
    return walk.waitForPush(
        [&] {
            return screenAt<NewAllianceLayer>(scene, screen_tag::kNewAllianceLayer) != nullptr &&
                   screenAt<NewJoinAllianceLayer>(scene, screen_tag::kNewJoinAllianceLayer) == nullptr;
        },
        SceneSession::kAnswerSeconds);
}

}  // namespace

bool SceneSession::allianceSearchedAndJoined() {
    backToTheCity();
    NewJoinAllianceLayer* join = openJoinScreen(*this, scene_);
    if (join == nullptr) return record("alliance-search", false, "the join screen did not open");
    NewAllianceSearchLayer* search = join->getSearchLayer();
    // The search box shows again once no window covers it.
    waitFor([search] { return search->getEditBox() != nullptr && search->getEditBox()->isVisible(); }, 1);
    tapOn(search->getEditBox());
    view()->typeText(kKeyword);
    view()->pressReturn();
    frames(1);
    NewAllianceListItemWidget* row = nullptr;
    const bool found = waitForPush(
        [&] {
            // While a search is running the row is reset to null, so an entry of an earlier list
            // can't be taken for the answer to this one.
            row = !search->isSearching() ? listRow(search->getKeywordList(), kFoundId) : nullptr;
            return row != nullptr;
        },
        kAnswerSeconds);
    frames(5);
    bool ok = record("alliance-search", found,
                     found ? "searched for \"" + std::string(kKeyword) + "\" (\"gal\"): found " + kFoundId
                           : (search->isSearching() ? std::string("no answer to \"gal\"") : unanswered("gal")));
    if (!found) {
        backToTheCity();
        return false;
    }
    // The operator runs the call whatever ok holds, so a failing board does not stop the join. The
    // row is used again below, which means that the board must close its own screens and leave the
    // search list with its cells in place.
    ok &= allianceCommentBoard(row);
    const std::shared_ptr<AllianceData> alliance = alliances()->getAllianceData(kFoundId);
    // Read before the tap, while the player is still outside. It picks the request named in the
    // report: an open alliance is joined, while a closed or unknown one is applied to. It does not
    // change what counts as success, which is being a member in both cases.
    const bool open = alliance != nullptr && alliance->getIsOpen() > 0;
    tapWidget(row->getLayout(), "", "Button_4");
    std::string welcome;
    const bool joined = welcomedHome(*this, scene_, welcome) && alliances()->hasAlliance();
    frames(10);
    ok &= record("alliance-joined", joined,
                 joined ? std::string(open ? "joined (\"ja\")" : "applied (\"aja\")") + ": \"" + welcome + "\"; " +
                              membershipText() + ", on its home"
                        : unanswered(open ? "ja" : "aja"));
    backToTheCity();
    return ok;
}

bool SceneSession::allianceCommentBoard(NewAllianceListItemWidget* row) {
    // From the found alliance's profile its comment board, its rows sized by the board's measure.
    tapWidget(row->getLayout(), "", "Button_3");
    AllianceManageProfileLayer* profile = nullptr;
    const bool opened = waitFor(
        [&] {
            profile = screenAt<AllianceManageProfileLayer>(scene_, screen_tag::kAllianceManageProfileLayer);
            // The id is compared as well, so a profile that is open but still filled for another
            // alliance does not end the wait.
            return profile != nullptr && !profile->isWaiting() && profile->getProfileAllianceId() == kFoundId;
        },
        kAnswerSeconds);
    if (!opened) {
        return record("alliance-comments", false, "the found alliance's profile did not open (on top: " + topName() + ")");
    }
    tapWidget(profile->getProfilePanel(), "", "Button_25");
    NewAllianceCommentLayer* board = nullptr;
    NewAllianceCommentTableViewLayer* list = nullptr;
    const bool shown = waitFor(
        [&] {
            board = screenAt<NewAllianceCommentLayer>(scene_, screen_tag::kNewAllianceCommentLayer);
            list = board != nullptr && !board->isWaiting() ? board->getListLayer() : nullptr;
            // The test for an empty list has to come first: all_of is true for an empty range, so
            // a board without comments would otherwise pass as one whose rows are all measured.
            if (list == nullptr || list->getComments().empty()) return false;
            return std::all_of(list->getComments().begin(), list->getComments().end(),
                               [](const auto& comment) { return comment->getMessageSize().height > 0; });
        },
        kAnswerSeconds);
    frames(5);
    const std::size_t rows = list != nullptr ? list->getComments().size() : 0;
    const bool ok = record("alliance-comments", shown,
                           shown ? "tapped \"comments\" on " + std::string(kFoundId) + "'s profile: \"gacl\" answered, " +
                                       std::to_string(rows) + " comment" + (rows == 1 ? "" : "s") +
                                       " on the board, each row sized to its text"
                                 : (board == nullptr ? "the board did not open (on top: " + topName() + ")"
                                                     : unanswered("gacl")));
    // The board lies over the profile, so it is closed first. Each is looked up again, as closeTop
    // takes whatever is on top, and calling it for a screen that never opened would close the join
    // screen under it.
    if (screenAt<NewAllianceCommentLayer>(scene_, screen_tag::kNewAllianceCommentLayer) != nullptr) closeTop();
    if (screenAt<AllianceManageProfileLayer>(scene_, screen_tag::kAllianceManageProfileLayer) != nullptr) closeTop();
    return ok;
}

bool SceneSession::allianceFounded() {
    backToTheCity();
    NewJoinAllianceLayer* join = openJoinScreen(*this, scene_);
    if (join == nullptr) return record("alliance-founded", false, "the join screen did not open");
    tapWidget(join->getTabBar(), "", "Button_3");
    NewCreateAllianceScrollLayer* form = join->getCreateLayer();
    // The creation form is a page of the join screen that the tab makes visible, not a screen of
    // its own. That is why its visibility is tested and not just its presence.
    if (form == nullptr || !form->isVisible()) return record("alliance-founded", false, "the creation form did not show");
    // Typed on the keyboard; each name is checked as it is typed.
    tapOn(form->getNameBox());
    view()->typeText(kNewName);
    // Both conditions are needed: an accepted name with a check still running is not final. The
    // second name is typed after this wait, so the two checks do not run at the same time.
    const bool named = waitForPush([form] { return form->isNameAccepted() && !form->isNameChecking(); }, kAnswerSeconds);
    tapOn(form->getShortNameBox());
    view()->typeText(kNewShortName);
    const bool shortNamed =
        waitForPush([form] { return form->isShortNameAccepted() && !form->isShortNameChecking(); }, kAnswerSeconds);
    // In this message "not taken" means that the form did not accept the name in time, not that
    // the name is still free.
    say(std::string("typed \"") + kNewName + "\" (\"can\"): " + (named ? "free" : "not taken") + "; \"" +
        kNewShortName + "\" (\"casn\"): " + (shortNamed ? "free" : "not taken"));
    // The flag: the next shape in the editor.
    form->jumpToBottom();
    // The jump moves the form's content, and the frame lets the new position take effect before
    // the button is tapped at it.
    frames(1);
    tapOn(form->getFlagButton());
    // The flag and the language are optional: if an editor or picker does not open, or does not
    // close within its second, the step goes on with what the form holds. The line said after both
    // shows the values read back from the form.
    if (auto* flag = screenAt<NewAllianceFlagLayer>(scene_, screen_tag::kNewAllianceFlagLayer)) {
        engine::Widget* design = flag->getList() != nullptr ? flag->getList()->getDesign() : nullptr;
        tapWidget(design, "Panel_element_1", "right");
        tapOn(flag->getActionButton());
        waitForPush([this] { return screenAt<NewAllianceFlagLayer>(scene_, screen_tag::kNewAllianceFlagLayer) == nullptr; },
                1);
    }
    // The language from the picker.
    form->jumpToBottom();
    // The scroll to the bottom and the frame are repeated before every tap on a lower button, so
    // none of them relies on where the form stood after a screen over it was closed.
    frames(1);
    tapOn(form->getLanguageButton());
    if (auto* picker = screenAt<NewAllianceLanguageLayer>(scene_, screen_tag::kNewAllianceLanguageLayer)) {
        if (picker->getLanguageList() != nullptr) tapOn(picker->getLanguageList()->getRow(kLanguageRow));
        tapOn(picker->getConfirmButton());
        waitForPush(
            [this] {
                return screenAt<NewAllianceLanguageLayer>(scene_, screen_tag::kNewAllianceLanguageLayer) == nullptr;
            },
            1);
    }
    say("flag " + std::to_string(form->getBannerShape()) + "/" + std::to_string(form->getBannerColour()) + "/" +
        std::to_string(form->getBannerIcon()) + ", language \"" + form->getLanguageCode() + "\"");
    // A dim create button would swallow the tap and cost a full wait for the welcome. The cause is
    // reported in the order of the form: the name, then the short name, and the button if both
    // were accepted.
    if (!named || !shortNamed || !form->getCreateButton()->isBright()) {
        const bool ok = record("alliance-founded", false,
                               !named ? unanswered("can") : !shortNamed ? unanswered("casn") : "the create button is dim");
        backToTheCity();
        return ok;
    }
    form->jumpToBottom();
    frames(1);
    tapOn(form->getCreateButton());
    std::string welcome;
    const bool founded = welcomedHome(*this, scene_, welcome) && alliances()->hasAlliance();
    frames(10);
    const bool ok = record("alliance-founded", founded,
                           founded ? "founded (\"ca\"): \"" + welcome + "\"; " + membershipText() + ", on its home"
                                   : unanswered("ca"));
    backToTheCity();
    return ok;
}

// The order is fixed by the membership. Help and the handover need the sample alliance, and the
// handover precedes leaving it. The join screen needs a player without an alliance, so each of
// search and founding follows a leave. A failed step does not end the list; it turns the result
// false, and later steps that build on it may then fail too.
bool SceneSession::allianceMembership() {
    bool ok = runStep("alliance-help-asked", &SceneSession::allianceHelpAsked);
    ok &= runStep("alliance-help-given", &SceneSession::allianceHelpGiven);
    ok &= runStep("alliance-leadership", &SceneSession::leadershipHandedOver);
    ok &= runStep("alliance-left", [this] { return allianceLeft("alliance-left"); });
    ok &= runStep("alliance-search", &SceneSession::allianceSearchedAndJoined);
    ok &= runStep("alliance-left-again", [this] { return allianceLeft("alliance-left-again"); });
    ok &= runStep("alliance-founded", &SceneSession::allianceFounded);
    return ok;
}
