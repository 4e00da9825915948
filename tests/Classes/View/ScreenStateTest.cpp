// The state a screen starts in, the callbacks that do nothing until set, and
// the per-frame rules that hang on that state.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Data/Building/Building.h"
#include "StageFixture.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/Chat/ChatLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Event/NewEventLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "base/Value.h"

namespace {

using ScreenState = StageTest;

// The screens below count the refreshes their rules run.
class CountingBuff : public BuildingHeadquartersBuffLayer {
public:
    // An inherited create() would build the plain screen without the counter, so the subclass
    // brings its own factory, with the same init and release pool.
    static CountingBuff* make() { return engine::initAutoreleased(new CountingBuff()); }
    // Replaces the real refresh, so the count shows how often the frame rule asked for one,
    // without needing resource data.
    void refreshResourceAmount() override { ++refreshes; }
    int refreshes = 0;
};

class CountingPrison : public NewBuildingPrisonInfoLayer {
public:
    static CountingPrison* make() { return engine::initAutoreleased(new CountingPrison()); }
    // The per-frame update() stays the screen's own; the override catches just the call it makes
    // when a second is due.
    void updatePerSecond() override { ++refreshes; }
    int refreshes = 0;
};

class CountingTickTask : public TickTaskLayer {
public:
    static CountingTickTask* make() { return engine::initAutoreleased(new CountingTickTask()); }
    void updatePerSecond() override { ++refreshes; }
    int refreshes = 0;
};

class CountingPrize : public OnlinePrizeRewardDialog {
public:
    static CountingPrize* make() { return engine::initAutoreleased(new CountingPrize()); }
    void updatePerSecond() override { ++refreshes; }
    int refreshes = 0;
};

// A march setup that has sent a march and records its own close.
class SentBattle : public WorldBattleLayer {
public:
    // The march id is set after init, so it stands in for a march that was sent, and nothing in
    // the setup can overwrite it before the test reads it.
    static SentBattle* make(int marchId) {
        auto* screen = engine::initAutoreleased(new SentBattle());
        screen->marchQueueId = marchId;
        return screen;
    }
    // Counting instead of closing keeps the screen usable, so a test can post several updates to
    // it and see which one asked for the close.
    void closeSelf() override { ++closes; }
    int closes = 0;
};

// Leaves the march id at its starting value of -1, the state before a march is sent.
class UnsentBattle : public WorldBattleLayer {
public:
    static UnsentBattle* make() { return engine::initAutoreleased(new UnsentBattle()); }
    void closeSelf() override { ++closes; }
    int closes = 0;
};

// Pins the values that the screens hold straight after create(), before an opener has given them
// anything. Code that tests for "nothing chosen yet" depends on the exact marker, and the marker
// differs by screen: -1 in some, INT_MAX or 0 in others.
TEST_F(ScreenState, ScreensStartWithTheValuesTheirRulesExpect) {
    auto* buff = BuildingHeadquartersBuffLayer::create();
    EXPECT_EQ(buff->getShownCategory(), 10);

    auto* items = ItemLayer::create();
    EXPECT_EQ(items->getShopMode(), ItemLayer::SHOP_ITEMS);
    // Checks the number beside the name, so renumbering the enum fails here even though the line
    // above would still pass.
    EXPECT_EQ(items->getShopMode(), 1);

    EXPECT_EQ(ItemResourceLayer::create()->getSelectedResourceTab(), STONE);

    auto* battle = WorldBattleLayer::create();
    EXPECT_EQ(battle->getMode(), WorldBattleLayer::WORLD);
    // 0 is a usable index, so the unchosen state has to lie outside the range; a start at 0 would
    // look like a choice of the first rally time.
    EXPECT_EQ(battle->getRallyTimeIndex(), -1);
    EXPECT_EQ(battle->getMarchQueueId(), -1);
    EXPECT_EQ(battle->getTileId(), -1);
    EXPECT_EQ(battle->getTarget().x, 0);
    EXPECT_EQ(battle->getTarget().y, 0);
    EXPECT_EQ(battle->getTarget().serverId, 0);

    auto* inventory = InventoryLayer::create();
    EXPECT_EQ(inventory->getCurrentTab(), -1);
    EXPECT_TRUE(inventory->isFirstUpdatePending());

    // These screens mark "no item" with INT_MAX, so a check against 0 or -1 would take an unset id
    // for a real one.
    EXPECT_EQ(EquipmentLayer::create()->getEquipmentId(), INT_MAX);
    auto* upgradeShop = UpgradeBuildingShopLayer::create();
    EXPECT_EQ(upgradeShop->getItemId(), INT_MAX);
    EXPECT_EQ(upgradeShop->getNeededCount(), INT_MAX);
    auto* removeGem = RemoveGemLayer::create();
    EXPECT_EQ(removeGem->getEquipmentId(), INT_MAX);
    EXPECT_EQ(removeGem->getGemPosition(), INT_MAX);
    EXPECT_EQ(removeGem->getGemId(), INT_MAX);
    auto* warDetail = NewAllianceWarDetailLayer::create();
    EXPECT_EQ(warDetail->getWarId(), INT_MAX);
    EXPECT_EQ(warDetail->getSlotNumber(), INT_MAX);

    EXPECT_EQ(NewAlliancePopupLayer::create()->getTypedNameMaxLength(), 20);
    EXPECT_EQ(NewAllianceMemberLayer::create()->getChosenRank(), -1);

    auto* search = NewAllianceSearchLayer::create();
    EXPECT_EQ(search->getKeywordList(), nullptr);
    EXPECT_FALSE(search->isSearching());
    // The search screen and the join screen both start with this flag on, so a search tab made
    // without a hand-over behaves as the join screen does by default.
    EXPECT_TRUE(search->isShowJoinAllianceWindow());
    EXPECT_FALSE(search->isBenefitWindowOffered());
    EXPECT_TRUE(NewJoinAllianceLayer::create()->isShowJoinAllianceWindow());

    auto* pin = JUXAccountPinCodeLayer::create();
    EXPECT_EQ(pin->getNewPin(), -1);
    EXPECT_EQ(pin->getRepeatedPin(), -1);
    EXPECT_EQ(pin->getOldPin(), -1);

    EXPECT_EQ(ChangeNameLayer::create()->getNameLengthLimit(), 12);
    auto* boost = BoostLayer::create();
    EXPECT_EQ(boost->getQueueType(), BoostLayer::BUILDING);
    EXPECT_EQ(boost->getQueue(), nullptr);
    EXPECT_EQ(CasinoLotteryLayer::create()->getLastChipCount(), -1);

    auto* dismiss = SoldierDismissLayer::create();
    EXPECT_EQ(dismiss->getDismissInfo().unitId, 0);
    EXPECT_EQ(dismiss->getDismissInfo().ownedCount, 0);
    EXPECT_EQ(dismiss->getDismissInfo().dismissType, 0);
    EXPECT_TRUE(dismiss->getArmEffectMap().empty());

    const EventMemberScore& score = NewEventAllianceMemberInfoDialog::create()->getMemberScore();
    EXPECT_TRUE(score.allianceId.empty() && score.id.empty() && score.nickname.empty());
    EXPECT_EQ(score.score, 0);
    EXPECT_EQ(score.privilege, 0);
    EXPECT_EQ(score.worldServerId, 0);

    const KingdomCityTitleInfo& title = WorldKingdomTitleLayer::create()->getTitleInfo();
    EXPECT_EQ(title.titleId, 0);
    EXPECT_EQ(title.serverId, 0);
    EXPECT_TRUE(title.titleName.empty() && title.userId.empty() && title.allianceName.empty());

    auto* prize = OnlinePrizeRewardDialog::create();
    EXPECT_EQ(prize->getWindowMode(), OnlinePrizeRewardDialog::WAITING);

    auto* overview = MailOverviewLayer::create();
    EXPECT_EQ(overview->getMode(), MailOverviewBaseLayer::BROWSE);
    EXPECT_FALSE(overview->isWaiting());
    EXPECT_EQ(MailReplyOverviewLayer::create()->getMode(), MailOverviewBaseLayer::BROWSE);
}

// Passes distinct values through the openers' entry points, so that swapped arguments or a value
// stored in the wrong field show up.
TEST_F(ScreenState, SettersKeepWhatTheOpenersGiveThem) {
    auto* upgradeShop = UpgradeBuildingShopLayer::create();
    upgradeShop->updateItems(200101, 3);
    EXPECT_EQ(upgradeShop->getItemId(), 200101);
    EXPECT_EQ(upgradeShop->getNeededCount(), 3);

    auto* removeGem = RemoveGemLayer::create();
    // The order is equipment, gem position, gem id; three plain integers would compile in another
    // order, and the three different numbers catch that.
    removeGem->updateItems(7, 2, 300400);
    EXPECT_EQ(removeGem->getEquipmentId(), 7);
    EXPECT_EQ(removeGem->getGemPosition(), 2);
    EXPECT_EQ(removeGem->getGemId(), 300400);

    auto* equipment = EquipmentLayer::create();
    // No owned piece 55: the screen keeps showing nothing.
    equipment->updateEquipment(55);
    // An id that is not owned is not stored, so the getter still gives the starting marker rather
    // than 55.
    EXPECT_EQ(equipment->getEquipmentId(), INT_MAX);

    auto* warDetail = NewAllianceWarDetailLayer::create();
    warDetail->updateWarDetail(12);
    // The slot is set after the war, and both must stand: choosing a slot leaves the war id at 12.
    warDetail->unlockSLot(4);
    EXPECT_EQ(warDetail->getWarId(), 12);
    EXPECT_EQ(warDetail->getSlotNumber(), 4);

    auto* wars = NewAllianceWarLayer::create();
    wars->updateWars(WAR_TAG_DEFENCE);
    EXPECT_EQ(wars->getWarTag(), WAR_TAG_DEFENCE);

    auto* kingdom = WorldKingdomCityLayer::create();
    kingdom->updateInfo(31);
    // The second call replaces the first, so a kingdom screen that is already open can be pointed
    // at another server.
    kingdom->updateInfo(32);
    EXPECT_EQ(kingdom->getServerId(), 32);

    auto* casino = CasinoLotteryLayer::create();
    casino->updateCasino(3);
    EXPECT_EQ(casino->getCasinoId(), 3);

    auto* caravan = NewAllianceCaravanLayer::create();
    caravan->updateLordInfo("u-17");
    EXPECT_EQ(caravan->getLordId(), "u-17");

    // An empty pointer: the boost screen must take its type, title key and keep-open flag even
    // when there is no queue to show.
    auto queue = std::shared_ptr<IQueue>();
    auto* boost = BoostLayer::create();
    boost->updateBoostLayer(queue, BoostLayer::TRAINING, "B100100", true);
    EXPECT_EQ(boost->getQueueType(), BoostLayer::TRAINING);
    EXPECT_EQ(boost->getTitleKey(), "B100100");
    EXPECT_TRUE(boost->isKeepOpen());

    auto* items = ItemLayer::create();
    items->changeShopMode(ItemLayer::OWN_ITEMS);
    // The bare number is checked on purpose, as with the starting mode, to hold the enum's value
    // as well as its name.
    EXPECT_EQ(items->getShopMode(), 2);

    auto* resources = ItemResourceLayer::create();
    resources->changeResourceTab(FOOD);
    EXPECT_EQ(resources->getSelectedResourceTab(), FOOD);

    auto* prize = OnlinePrizeRewardDialog::create();
    prize->showRewardWindow();
    EXPECT_EQ(prize->getWindowMode(), 2);
    // Goes back from the reward window to the waiting one, so the mode follows the last call and
    // is not a one-way switch.
    prize->showWaitingWindow();
    EXPECT_EQ(prize->getWindowMode(), 1);
}

TEST_F(ScreenState, TheBuildingFrameKeepsOnlyARealBuilding) {
    auto* frame = NewBuildingLayer::create();
    // Before an update the test asks just for an id below 1; after an update with no building it
    // has to be exactly 0.
    EXPECT_LT(frame->getBuildingId(), 1);
    frame->updateBuilding(nullptr, false);
    EXPECT_EQ(frame->getBuildingId(), 0);

    // Two different numbers show which field feeds which getter: the building's own id gives
    // getBuildingId(), and its item id gives getBuildingType().
    auto building = std::make_shared<Building>();
    building->setId(9);
    building->setItemId(100400);
    frame->updateBuilding(building, false);
    EXPECT_EQ(frame->getBuildingId(), 9);
    EXPECT_EQ(frame->getBuildingType(), 100400);
}

// The flag travels one way and at one moment, when showSearchLayer() makes the tab. A caller that
// wants it off has to set it before that call.
TEST_F(ScreenState, TheJoinScreenHandsItsFlagToTheSearchTabItMakes) {
    auto* join = NewJoinAllianceLayer::create();
    join->setShowJoinAllianceWindow(false);
    EXPECT_FALSE(join->isShowJoinAllianceWindow());
    join->showSearchLayer();
    NewAllianceSearchLayer* search = join->getSearchLayer();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->isShowJoinAllianceWindow());
    EXPECT_EQ(search->getParent(), join);

    // A search tab that exists keeps the flag it was made with.
    join->setShowJoinAllianceWindow(true);
    join->showSearchLayer();
    // The same pointer shows that a second call reuses the tab; a new one would have picked up the
    // changed flag and added another child.
    EXPECT_EQ(join->getSearchLayer(), search);
    EXPECT_FALSE(search->isShowJoinAllianceWindow());
}

// The defaults are called here without a check for being set. Calling an empty std::function
// throws, so a default has to be something callable, even if it does nothing.
TEST_F(ScreenState, DefaultCallbacksDoNothingUntilReplaced) {
    auto* heads = LordHeadsLayer::create();
    auto* rename = ChangeNameLayer::create();
    auto* task = TaskDetailLayer::create();
    auto* event = NewEventLayer::create();
    auto* upgrade = NewBuildingUpgradeLayer::create();
    auto* smith = IronSimithPopupLayer::create();
    heads->onChangeLordHead();
    int renames = 0;
    // Unlike the others, this default has work to do: it receives the step that carries out the
    // rename and must run it, or a rename with no callback set would be lost.
    rename->onChangeName([&renames] { ++renames; });
    EXPECT_EQ(renames, 1) << "the rename goes";
    task->onResourceLoaded();
    task->loadingResourceFinished();
    event->onResourceLoaded();
    event->loadingResourceFinished();
    upgrade->doUpdateFunc();
    smith->onClosed();
    // The default onClosed is just the notice of a close; calling it directly must not hide the
    // screen, which is closeLayer()'s work.
    EXPECT_TRUE(smith->isVisible());

    // One counter serves three screens: the task brings it to 1, the event to 2 and the smith
    // popup to 3, so a callback that is skipped or run twice shows in the next check.
    int runs = 0;
    task->onResourceLoaded = [&runs] { ++runs; };
    task->loadingResourceFinished();
    event->onResourceLoaded = [&runs] { ++runs; };
    event->loadingResourceFinished();
    EXPECT_EQ(runs, 2);

    // The check inside the callback fixes the order: onClosed runs while the popup is still
    // visible, and hiding it and taking it off the touch chain come afterwards.
    smith->onClosed = [&runs, smith] {
        EXPECT_TRUE(smith->isVisible());
        ++runs;
    };
    smith->closeLayer();
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(smith->isVisible());
    EXPECT_FALSE(smith->isTouchChainEnabled());
}

TEST_F(ScreenState, UnsetCallbacksAreSkipped) {
    auto* purchase = ItemPurchaseLayer::create();
    // Adding and then removing the screen takes it through its exit with no callback set, which
    // must pass without calling one.
    scene->addChild(purchase);
    EXPECT_FALSE(purchase->hasLayerCloseCallback());
    scene->removeChild(purchase);

    int closes = 0;
    purchase = ItemPurchaseLayer::create();
    purchase->setLayerCloseCallback([&closes] { ++closes; });
    scene->addChild(purchase);
    // Removal from the parent is what fires the callback; setting it and adding the screen leave
    // the count alone, as a total of 1 shows.
    scene->removeChild(purchase);
    EXPECT_EQ(closes, 1);

}

TEST_F(ScreenState, TheCityStatisticsRefreshNoResourceBeforeOneIsChosen) {
    auto* buff = CountingBuff::make();
    // 35 frames at 1/60 s are about 0.58 s, longer than the half second that brings three
    // refreshes further down, so a zero here is not merely a matter of too little time.
    for (int frame = 0; frame < 35; ++frame) buff->update(1.0f / 60);
    EXPECT_EQ(buff->refreshes, 0);

    buff->updateResource(WOOD);
    for (int frame = 0; frame < 30; ++frame) buff->update(1.0f / 60);
    // Three refreshes in 30 frames: the rule is paced by elapsed time and does not run on each
    // frame.
    EXPECT_EQ(buff->refreshes, 3);

    // Switching to the battle figures stops the resource refresh, so the count stays at 3 over
    // another half second.
    buff->updateBattle();
    for (int frame = 0; frame < 30; ++frame) buff->update(1.0f / 60);
    EXPECT_EQ(buff->refreshes, 3);
}

// The test above calls update() by hand; here nothing does, so the refreshes can come just from
// the scheduler, which has to reach the screen once it is a child of the running scene.
TEST_F(ScreenState, TheBuffScreenIsDrivenByTheSchedulerOnceOnStage) {
    auto* buff = CountingBuff::make();
    buff->updateResource(IRON);
    scene->addChild(buff);
    step(1.0f / 60, 20);
    EXPECT_EQ(buff->refreshes, 2);
}

TEST_F(ScreenState, PerSecondRefreshesStartOnTheFirstFrame) {
    // A first frame of 0 s: the prison and the timed quests refresh; the
    // online prize waits for a frame with time.
    auto* prison = CountingPrison::make();
    // The first frame has no length yet still refreshes, so the screen shows its figures at once
    // instead of after a second. Then 0.5 + 0.5 reaches exactly 1 s, which is enough for the
    // prison.
    prison->update(0);
    EXPECT_EQ(prison->refreshes, 1);
    prison->update(0.5f);
    EXPECT_EQ(prison->refreshes, 1);
    prison->update(0.5f);
    EXPECT_EQ(prison->refreshes, 2);

    auto* tasks = CountingTickTask::make();
    tasks->update(0);
    EXPECT_EQ(tasks->refreshes, 1);
    // 0.99 s falls short, and 0.02 s more makes 1.01 s, past the mark. These steps do not land on
    // exactly one second, so they do not tell which of the two ticker rules applies.
    tasks->update(0.99f);
    EXPECT_EQ(tasks->refreshes, 1);
    tasks->update(0.02f);
    EXPECT_EQ(tasks->refreshes, 2);

    auto* prize = CountingPrize::make();
    prize->update(0);
    EXPECT_EQ(prize->refreshes, 0);
    prize->update(0.01f);
    EXPECT_EQ(prize->refreshes, 1);
    // Exactly 1.0 s since the last refresh is not enough here, where the prison would refresh; the
    // next 0.01 s makes 1.01 and tips it over. Swapping the comparison between these screens would
    // break one of the two.
    prize->update(1.0f);
    EXPECT_EQ(prize->refreshes, 1);
    prize->update(0.01f);
    EXPECT_EQ(prize->refreshes, 2);
}

// The first data update overrides the tab that was chosen before it and uses up the pending flag.
// Later updates leave the player's tab alone: tab 3 gives way to the full list, while tab 2 stays.
TEST_F(ScreenState, TheFirstEquipmentUpdateShowsEveryPiece) {
    auto* inventory = InventoryLayer::create();
    inventory->showTab(3);
    // Null is an accepted argument: the update is a bare signal here and carries no data.
    inventory->onEquipmentDataUpdated(nullptr);
    EXPECT_EQ(inventory->getCurrentTab(), InventoryLayer::kAllTab);
    EXPECT_FALSE(inventory->isFirstUpdatePending());

    inventory->showTab(2);
    inventory->onEquipmentDataUpdated(nullptr);
    EXPECT_EQ(inventory->getCurrentTab(), 2);
}

TEST_F(ScreenState, TheMarchSetupClosesOnlyForItsOwnMarch) {
    // The id -1 equals the march id of a setup that has sent nothing, so a plain comparison would
    // match and close it. The screen has to rule out the unsent state as well.
    engine::ValueMap unsentId{{"id", engine::Value(-1)}};
    auto* unsent = UnsentBattle::make();
    unsent->onMarchQueuesUpdated(&unsentId);
    unsent->onMarchQueuesUpdated(nullptr);
    EXPECT_EQ(unsent->closes, 0);

    auto* sent = SentBattle::make(7);
    engine::ValueMap other{{"id", engine::Value(8)}};
    // An update without an id belongs to no known march, so it must leave the setup open just as
    // another march's id does.
    engine::ValueMap noId{{"state", engine::Value(1)}};
    engine::ValueMap own{{"id", engine::Value(7)}};
    sent->onMarchQueuesUpdated(&other);
    sent->onMarchQueuesUpdated(&noId);
    EXPECT_EQ(sent->closes, 0);
    // 7 matches the id given to make(), and the count moves from 0 to 1; the two updates before it
    // added nothing.
    sent->onMarchQueuesUpdated(&own);
    EXPECT_EQ(sent->closes, 1);
}

TEST_F(ScreenState, TheMarchSetupKeepsTheChosenRallyTime) {
    auto* battle = WorldBattleLayer::create();
    // A missing key must not be read as 0, since that would silently choose the first rally time;
    // the index stays at -1 for this map and for null.
    engine::ValueMap without{{"other", engine::Value(4)}};
    battle->onTeamRallyTimeSelected(&without);
    battle->onTeamRallyTimeSelected(nullptr);
    EXPECT_EQ(battle->getRallyTimeIndex(), -1);
    engine::ValueMap chosen{{"rally_time", engine::Value(3)}};
    battle->onTeamRallyTimeSelected(&chosen);
    EXPECT_EQ(battle->getRallyTimeIndex(), 3);
}

// The result is the limit of 12 less the byte length, and it may go below zero. An unsigned
// subtraction would turn a name that is too long into a huge number of letters left.
TEST_F(ScreenState, ANameIsCountedInBytesAsItsCheckCountsThem) {
    auto* rename = ChangeNameLayer::create();
    const struct {
        const char* name;
        int left;
    } cases[] = {
        {"", 12},
        {"abc", 9},
        // Four letters of three bytes each: none left, as the check sees it.
        {"\xe7\x8e\x8b\xe5\x9b\xbd\xe5\x9f\x8e\xe5\xa0\xa1", 0},
        // Five of them go past the limit.
        {"\xe7\x8e\x8b\xe5\x9b\xbd\xe5\x9f\x8e\xe5\xa0\xa1\xe7\x8e\x8b", -3},
        {"abcdefghijklm", -1},
    };
    // Traced: "abc" gives 12 - 3 = 9, five letters of three bytes give 12 - 15 = -3, and the 13
    // plain letters give 12 - 13 = -1.
    for (const auto& c : cases) EXPECT_EQ(rename->getRemainingNameLength(c.name), c.left) << c.name;
}

// Screens with a constructor of their own are made without clearing their
// storage: the constructor alone must set what callers read.
template <typename Screen>
class OnDirtyStorage : public Screen {
public:
    // No init() runs and the object is not put in the release pool. The caller holds its one
    // reference and has to call release(), as the test below does for the five screens.
    static OnDirtyStorage* make() {
        void* storage = ::operator new(sizeof(OnDirtyStorage));
        // An int that the constructor forgets would read as 0xA5A5A5A5 and not as 0, so the
        // failure is certain instead of depending on what the heap happened to hold.
        std::memset(storage, 0xA5, sizeof(OnDirtyStorage));
        // Default-initialised: no parentheses, or the object would be zeroed first.
        return new (storage) OnDirtyStorage;
    }
};

// These getters may be read before an opener has filled the screen, so the constructor has to set
// the fields behind them. Fresh memory is often zero by chance, which would hide a missing
// initialiser without the dirty storage.
TEST_F(ScreenState, OwnConstructorsSetTheStateCallersRead) {
    auto* frame = OnDirtyStorage<NewBuildingLayer>::make();
    EXPECT_EQ(frame->getBuildingId(), 0);
    EXPECT_EQ(frame->getBuildingType(), 0);
    frame->release();

    auto* chat = OnDirtyStorage<ChatLayer>::make();
    EXPECT_EQ(chat->getChannel(), ChatLayer::WORLD);
    // A flag left unset would hold the fill byte, which is no valid bool, and the chat would start
    // out as if it were waiting for something.
    EXPECT_FALSE(chat->isPending());
    chat->release();

    auto* mail = OnDirtyStorage<MailDetailLayer>::make();
    EXPECT_EQ(mail->getMailId(), 0);
    mail->release();

    auto* picker = OnDirtyStorage<MailAddLordLayer>::make();
    EXPECT_EQ(picker->getShowType(), 0);
    picker->release();

    auto* caravan = OnDirtyStorage<NewAllianceCaravanLayer>::make();
    EXPECT_TRUE(caravan->getLordId().empty());
    caravan->release();
}

}  // namespace
