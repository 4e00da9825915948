// The lord, hero, smithy, research and item steps of the walk: the lord's
// profile, the hero's screens and a skill point spent; a weapon forged, sped
// up and given a gem; a research started and sped up; an item of the bag used
// and one bought.
#include "SceneSession.h"
#include "SceneSessionPopups.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Equipment/EquipmentData.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/User/Item.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/NewIronSmith/BuildingIronSmithLayer.h"
#include "View/Building/NewIronSmith/EquipmentItemWidget.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemCommandWidget.h"
#include "View/Building/NewIronSmith/GemItemWidget.h"
#include "View/Building/NewIronSmith/InventoryItemTableViewLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentInfoLayer.h"
#include "View/Building/NewIronSmith/NewForgeCommandWidget.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeItemWidget.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SelectGemWindowWidget.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/Building/Research/BuildingAcademyLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Building/Research/BuildingResearchTreeLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/BoostTableViewWidget.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Widget/ItemWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "Constants/ui/ui.h"
#include "2d/ColorLayer.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using scene_session::shownOnPopup;

// The skill the lord learns: the first of his tree, open from the start.
constexpr int kSkillId = 1001;
// The smithy and the academy of the sample city.
constexpr int kSmithyType = 101400;
constexpr int kAcademyType = 100100;
// The weapon forged: its category in the recipes and the piece the forge gives.
constexpr int kForgedEquipment = 70001;
// A key into the category list's rows, not a position in it: the smithy step tests it with count()
// before reading it with at().
constexpr int kWeaponTab = 1;
// Compared as text with the type names of the weapon category; the step uses it when that category
// opens a list of types before the recipes.
constexpr const char* kWeaponTypeName = "170101";
// The id the finished weapon must have in the smithy's data. The forge step waits for this id to
// appear, so a piece delivered under another id would leave the step failed.
constexpr int kForgedPiece = 7004;
// The gem and the piece of the bag it goes into (the bag is fetched anew, so
// the server's own pieces), the gem as the player's gem store keys it.
constexpr int kGemId = 60102;
// Has to be a piece the bag lists and one with at least one gem slot, because the gem step opens
// it by this id and taps its first slot.
constexpr int kGemPiece = 7002;
// The technology researched, on the economy tab.
constexpr int kTechId = 5200;
// The hour's speed-up item the forge and the research use.
constexpr int kHourItemId = 200003;
// The wood pack used from the bag and bought in its shop.
constexpr int kWoodPackId = 210001;
// The same tab index serves the player's own items and the shop; which list it filters depends on
// the tab tapped just before it.
constexpr int kResourceTab = 1;
// The hero's portrait item, in the bag's others.
constexpr int kHeroPortraitItemId = 1000041;
constexpr int kPortraitTab = 4;

// Fetched anew at each use, so the helpers below read the player's current state and not a copy
// taken when a step began.
GameUser* user() { return GameUser::getInstance(); }
EquipmentDataManager* smithy() { return EquipmentDataManager::getInstance(); }

// Finds a screen by its tag among the scene's direct children. The result is null when no child
// has the tag, when the child is of another type, and when it is there but hidden, so a caller can
// treat non-null as open and on show.
template <typename Screen>
Screen* screenAt(MainScene* scene, int tag) {
    // dynamic_cast passes a null child through as null, so a missing screen and one of the wrong
    // type end in the same test below.
    auto* screen = dynamic_cast<Screen*>(scene->getChildByTag(tag));
    return screen != nullptr && screen->isVisible() ? screen : nullptr;
}

// The open profile's button of the type; null without the profile or the button.
engine::Widget* profileButton(MainScene* scene, NewLordInfoLayer::ButtonType type) {
    // The profile has to be open already: this helper only looks it up. The steps that use it
    // therefore depend on lordProfile having left the profile on the scene.
    auto* profile = screenAt<NewLordInfoLayer>(scene, screen_tag::kNewLordInfoLayer);
    if (profile == nullptr) return nullptr;
    const auto found = profile->getButtons().find(type);
    return found != profile->getButtons().end() ? found->second : nullptr;
}

// A portrait picker whose grid holds its portraits.
template <typename Picker>
bool gridFilled(const Picker* picker) {
    return picker != nullptr && picker->getItemsLayer() != nullptr && !picker->getItemsLayer()->getHeadWidgets().empty();
}

// A missing item counts as 0. That lets the callers compare counts even when the last one is used:
// with 1 held before, a vanished entry reads as 0 and still passes "fewer than before".
int heldCount(int itemId) {
    const std::shared_ptr<Item> item = user()->getItem(itemId);
    return item != nullptr ? item->getCount() : 0;
}

// A technology without data reads as level 0, so a first research from nothing to level 1 passes
// the "level rose" test like a later one.
int techLevel(int techId) {
    const std::shared_ptr<TechData> tech = user()->getTechData(techId);
    return tech != nullptr ? tech->getLevel() : 0;
}

// Reads through the hero, since the skills hang on him. No hero, or a skill he has no data for,
// gives level 0, which is the right starting value for a skill not yet learned.
int skillLevel(int skillId) {
    const std::shared_ptr<General> hero = user()->getGeneral();
    const std::shared_ptr<SkillData> skill = hero != nullptr ? hero->getSkillData(skillId) : nullptr;
    return skill != nullptr ? skill->getLevel() : 0;
}

// Picks the queue with the lowest id, whatever order the container yields them in: ids 3, 1, 2
// give queue 1. Null entries are skipped, and the result is null when no queue is left.
std::shared_ptr<ResearchQueue> firstResearchQueue() {
    std::shared_ptr<ResearchQueue> first;
    for (const auto& entry : BuildingDataManager::getInstance()->getResearchQueues()) {
        // The empty "first" accepts the first real entry; after that a smaller id is needed to
        // replace it.
        if (entry.second != nullptr && (first == nullptr || entry.second->getId() < first->getId())) first = entry.second;
    }
    return first;
}

// The card of the recipe among the live cards, or null.
RecipeItemWidget* recipeCard(RecipeLayer* recipes, int equipmentId) {
    // The table holds cards for the visible rows, so a recipe scrolled out of view is reported as
    // null here even though the layer knows it.
    RecipeTableViewLayer* table = recipes != nullptr ? recipes->getTable() : nullptr;
    if (table == nullptr) return nullptr;
    for (const auto& entry : table->getVisibleItems()) {
        auto* card = dynamic_cast<RecipeItemWidget*>(entry.second);
        if (card != nullptr && card->getEquipmentId() == equipmentId) return card;
    }
    return nullptr;
}

// The bag's cell of the owned piece among the live rows, or null.
EquipmentItemWidget* bagCell(InventoryLayer* inventory, int pieceId) {
    InventoryItemTableViewLayer* bag = inventory != nullptr ? inventory->getBagList() : nullptr;
    if (bag == nullptr) return nullptr;
    for (const auto& entry : bag->getVisibleItems()) {
        auto* row = dynamic_cast<InventoryItemWidget*>(entry.second);
        // Entries that are not item rows, or rows without their slot strip, are passed over so
        // that the search goes on to the following rows.
        if (row == nullptr || row->getSlotRow() == nullptr) continue;
        for (EquipmentItemWidget* cell : row->getSlotRow()->getItems()) {
            // The visibility and the info are tested before the id, because a cell of a row may be
            // hidden or hold no piece, and then it must not match.
            if (cell != nullptr && cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->id == pieceId) {
                return cell;
            }
        }
    }
    return nullptr;
}

// The gem chooser's cell of the gem, or null.
GemItemWidget* gemCell(SelectGemWindowWidget* chooser, int gemId) {
    if (chooser == nullptr) return nullptr;
    // Walks the live rows and the cells in them. As in the bag, a cell has to be visible and
    // filled before its gem id is compared.
    for (auto* row : chooser->getLiveRows()) {
        for (GemItemWidget* cell : row->getItems()) {
            if (cell != nullptr && cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->gemId == gemId) {
                return cell;
            }
        }
    }
    return nullptr;
}

// The root widget of the bottom bar, under which the callers look up a button by panel and name.
// Null when the bar or its widget is not there.
engine::Widget* bottomBar(MainScene* scene) {
    MenuBottomLayer* bar = scene->getMenuBottomLayer();
    return bar != nullptr && bar->getBottomWidget() != nullptr ? bar->getBottomWidget()->getRootWidget() : nullptr;
}

}  // namespace

// Taps the action button on the chooser's row of the item. True means that the tap was made, not
// that the item took effect: the forge and research steps judge that themselves by waiting for
// their queue to end.
bool SceneSession::useFromChooser(BoostLayer* chooser, int itemId) {
    BoostTableViewWidget* row = nullptr;
    // Waits for the button to be bright as well as present. The row is looked up again at each try
    // and kept in the outer variable, so the code below works with the latest one.
    waitFor(
        [&] {
            row = boostRow(chooser, itemId);
            return row != nullptr && row->getActionButton() != nullptr && row->getActionButton()->isBright();
        },
        kAnswerSeconds);
    // Decided by the row and its button alone. A row that never came ends here with false and no
    // tap.
    if (row == nullptr || row->getActionButton() == nullptr) return false;
    tapOn(row->getActionButton());
    say("tapped \"use\" on the chooser's row of item " + std::to_string(itemId));
    return true;
}

// ---- The lord and the hero.

bool SceneSession::lordProfile() {
    // The profile block belongs to the HUD, so open screens are closed before it is looked for and
    // tapped.
    backToTheCity();
    NewMenuLayer* hud = scene_->getMenuLayer();
    engine::Widget* block = hud != nullptr ? hud->getProfilePanel() : nullptr;
    if (block == nullptr) return record("lord-profile", false, "no profile block on the HUD");
    tapWidget(block, "", "Panel_5");
    const std::string own = user()->getId();
    NewLordInfoLayer* profile = nullptr;
    // The profile is ready when its widgets are built, its request has ended and it shows the
    // player's own id. Without the id test a profile of another lord would pass as this one.
    const bool shown = waitFor(
        [&] {
            profile = screenAt<NewLordInfoLayer>(scene_, screen_tag::kNewLordInfoLayer);
            return profile != nullptr && profile->isProfileReady() && !profile->isRequestingLordInfo() &&
                   profile->getLordId() == own;
        },
        kAnswerSeconds);
    frames(5);
    const std::shared_ptr<LordInfo> lord = user()->getLordInfo(own);
    // The profile stays open on purpose: the wall, portrait and hero steps start from it. On
    // failure the text tells two cases apart: no profile on the scene, or a profile still waiting
    // for its answer.
    return record("lord-profile", shown && lord != nullptr,
                  shown && lord != nullptr
                      ? "tapped the HUD's profile: \"gu\" answered, " + lord->getNickname() +
                            (lord->getAllianceShortName().empty() ? "" : " of (" + lord->getAllianceShortName() + ")") +
                            ", power " + std::to_string(lord->getPower())
                      : (profile == nullptr ? "the profile did not open (on top: " + topName() + ")"
                                            : unanswered("gu")));
}

// Needs the profile open and leaves it open. The wall is closed again at the end, since the
// portrait and hero steps look for the profile next.
bool SceneSession::lordWall() {
    // From the profile the lord's comment wall, its rows sized by the wall's measure.
    engine::Widget* wallButton = profileButton(scene_, NewLordInfoLayer::ButtonType::Comments);
    if (wallButton == nullptr) return record("lord-wall", false, "the profile offers no comment wall");
    tapOn(wallButton);
    UserCommentTableViewLayer* list = nullptr;
    // The lambda stores the list outside itself even when it returns false. After a timeout a null
    // list therefore means that the wall never opened, and a list that is set means that its
    // answer or its row heights were missing.
    const bool shown = waitFor(
        [&] {
            auto* wall = screenAt<UserCommentLayer>(scene_, screen_tag::kUserCommentLayer);
            list = wall != nullptr ? wall->getTableViewLayer() : nullptr;
            // A wall without comments does not pass: the step expects at least one, and waits for
            // it until the time is up.
            if (list == nullptr || list->isLoadingComments() || list->getCommentIds().empty()) return false;
            const std::vector<float>& heights = list->getCommentTextHeights();
            // all_of is true over an empty range, so the test for comment ids above is what keeps
            // an empty wall from passing here.
            return std::all_of(heights.begin(), heights.end(), [](float height) { return height > 0; });
        },
        kAnswerSeconds);
    frames(5);
    // Counted before the wall is closed below, because the list belongs to it.
    const std::size_t rows = list != nullptr ? list->getCommentIds().size() : 0;
    const bool ok = record("lord-wall", shown,
                           shown ? "tapped \"comments\": \"gucl\" answered, " + std::to_string(rows) + " comment" +
                                       (rows == 1 ? "" : "s") + " on the wall, each row sized to its text"
                                 : (list == nullptr ? "the wall did not open (on top: " + topName() + ")"
                                                    : unanswered("gucl")));
    // Asked again instead of reusing "shown": a wall that opened but was not answered in time must
    // be closed as well, and with no wall open closeTop would close the profile.
    if (screenAt<UserCommentLayer>(scene_, screen_tag::kUserCommentLayer) != nullptr) closeTop();
    return ok;
}

// Returns whether a price window was there and its button tapped. The result goes into the report
// texts; whether the purchase went through is judged by the callers from the state that follows.
bool SceneSession::confirmPriceIfAsked() {
    // The price is confirmed in the popup host's window when the player's setting asks for it.
    engine::Widget* priced = scene_->getPopupLayer() != nullptr ? scene_->getPopupLayer()->getConfirmWindow() : nullptr;
    // The window may exist while hidden, so its visibility decides. It is looked up once, without
    // a wait, so it has to be up by the time the tap before this call has returned.
    if (priced == nullptr || !priced->isVisible()) return false;
    tapWidget(priced, PopupLayer::kCostPanel, PopupLayer::kConfirmButton);
    return true;
}

// The shared second half of both portrait steps: picks a portrait other than the worn one, sends
// it with the picker's command and waits until it is worn. "worn" is a function and not a value
// because it is read before the change, during the wait and again for the report.
bool SceneSession::portraitChanged(const std::string& step, const std::string& code, const std::string& how,
                                   HeadsItemsLayer* grid, engine::Button* command, const std::function<int()>& worn) {
    const int before = worn();
    const std::map<int, engine::Widget*>& heads = grid->getHeadWidgets();
    // The heads are kept in a map sorted by id, so this is the lowest id that is not worn. With
    // heads 1, 2, 3 and 1 worn it picks 2; with 2 worn it picks 1. The choice is thus a real
    // change whichever portrait the player starts with.
    const auto other = std::find_if(heads.begin(), heads.end(), [before](const auto& cell) { return cell.first != before; });
    if (other == heads.end()) return record(step, false, "the picker offers no other portrait");
    // The id and the number of heads are copied now, as the grid they come from is gone once the
    // command is tapped and the report still needs both.
    const int chosen = other->first;
    const std::size_t portraits = heads.size();
    tapOn(other->second);
    // The selection must have reached the grid before the command is tapped, since otherwise the
    // command could act on another portrait than the one waited for below.
    if (!waitFor([&] { return grid->getSelectedHead() == chosen; }, 1)) {
        return record(step, false, "the tapped portrait " + std::to_string(chosen) + " was not selected");
    }
    // The command closes the picker, and its grid with it.
    tapOn(command);
    const bool asked = confirmPriceIfAsked();
    // Success is read from the worn portrait itself, so it is the arrived change that counts and
    // not the closing of the picker.
    const bool changed = waitFor([&] { return worn() == chosen; }, kAnswerSeconds);
    // The used item's tip comes over the screens' bottom buttons, and a tap on it only closes it: wait it out.
    const bool tipped = changed && waitFor([this] { return tipShowing(); }, 1);
    // "tipped" stays true after the tip has gone, because it records that the tip was seen.
    // Without a tip there is nothing to wait out and this wait is skipped.
    if (tipped) waitFor([this] { return !tipShowing(); }, 10);
    frames(5);
    return record(step, changed,
                  changed ? how + " and portrait " + std::to_string(chosen) + " of " + std::to_string(portraits) +
                                " in the picker" + (asked ? ", the price confirmed" : "") + ": \"" + code +
                                "\" answered, portrait " + std::to_string(before) + " to " + std::to_string(worn()) +
                                (tipped ? ", the item's tip shown" : "")
                          : unanswered(code));
}

// Runs from the open profile through two further screens, the item's window and the picker, and
// hands the picker to portraitChanged. Each screen is waited for by its own tag, so a failure
// names the stage that did not open.
bool SceneSession::lordPortrait() {
    // The own portrait: the item's window, the picker, another portrait chosen and sent.
    auto* profile = screenAt<NewLordInfoLayer>(scene_, screen_tag::kNewLordInfoLayer);
    const std::shared_ptr<LordInfo> own = user()->getLordInfo();
    if (profile == nullptr || own == nullptr) return record("lord-portrait", false, "the own profile is not open");
    tapWidget(profile->getProfileWidget(), "", "Image_6");
    NewAlliancePopupLayer* popup = nullptr;
    // The popup layer serves several kinds of window under one tag, so its kind is checked too,
    // and then that its use button is on show.
    const bool offered = waitFor(
        [&] {
            popup = screenAt<NewAlliancePopupLayer>(scene_, screen_tag::kNewAlliancePopupLayer);
            return popup != nullptr && popup->getWindowKind() == NewAlliancePopupLayer::kKindUseItem &&
                   popup->getUseItemButton() != nullptr && popup->getUseItemButton()->isVisible();
        },
        2);
    if (!offered) return record("lord-portrait", false, "the portrait offered no item window (on top: " + topName() + ")");
    tapOn(popup->getUseItemButton());
    LordHeadsLayer* picker = nullptr;
    // An open picker is not enough: the grid must hold its heads, because portraitChanged searches
    // them at once.
    const bool picking = waitFor(
        [&] {
            picker = screenAt<LordHeadsLayer>(scene_, screen_tag::kLordHeadsLayer);
            return gridFilled(picker);
        },
        2);
    if (!picking) return record("lord-portrait", false, "the portrait picker did not open (on top: " + topName() + ")");
    // The lambda keeps its own shared pointer to the lord's info, so the object lives through the
    // wait, and the new head is read from that same object when the answer has changed it.
    return portraitChanged("lord-portrait", "muh", "tapped the portrait, the item's window", picker->getItemsLayer(),
                           picker->getCommandButton(), [own] { return own->getHead(); });
}

// Works in the bag that itemUsedAndBought has open and does not close it. It comes after the
// purchase, when the bag is on its shop tab, so it goes back to the own items first.
bool SceneSession::heroPortrait(ItemLayer* bag) {
    // The hero's portrait item from the player's own items: its picker, another portrait chosen and sent.
    tapOn(bag->getMyItemsTab());
    tapOn(bag->getCategoryTab(kPortraitTab));
    ItemWidget* row = nullptr;
    // The assignment inside the condition keeps the row for the tap below; rowOf gives null until
    // the list has been rebuilt for the new tab.
    waitFor([&] { return (row = bag->getItemTable()->rowOf(kHeroPortraitItemId)) != nullptr; }, 2);
    const std::shared_ptr<General> hero = user()->getGeneral();
    if (row == nullptr || hero == nullptr) return record("hero-portrait", false, "my items show no hero portrait item");
    tapWidget(row->getRootWidget(), "Panel_10", "Button_9");
    HeroHeadsLayer* picker = nullptr;
    const bool picking = waitFor(
        [&] {
            // Looked up as the top screen and not by a tag, so it must lie above the bag for the
            // wait to end.
            picker = dynamic_cast<HeroHeadsLayer*>(topScreen());
            return gridFilled(picker);
        },
        kAnswerSeconds);
    if (!picking) return record("hero-portrait", false, "the hero's portrait picker did not open (on top: " + topName() + ")");
    // Taken before the portrait is sent, as the base for the count after it: 2 held before should
    // read 1 afterwards.
    const int held = heldCount(kHeroPortraitItemId);
    const bool ok = portraitChanged("hero-portrait", "mhh", "tapped \"use\" on the hero's portrait item",
                                    picker->getItemsLayer(), picker->getCommandButton(),
                                    [hero] { return hero->getHead(); });
    // This wait and the next one only give the item count and the bag's row time to follow. Their
    // outcome is told in the report line but does not change the step's result, which is that of
    // the portrait.
    waitFor([&] { return heldCount(kHeroPortraitItemId) < held; }, 2);
    const bool rowGone = waitFor([&] { return bag->getItemTable()->rowOf(kHeroPortraitItemId) == nullptr; }, 2);
    say("the hero's portrait items: " + std::to_string(held) + " to " + std::to_string(heldCount(kHeroPortraitItemId)) +
        " held" + (rowGone ? ", the bag's row gone" : ", the bag's row still shown"));
    return ok;
}

// Goes through three screens in order: the hero, the list of pieces for one slot, and the skill
// tree. It needs the profile open at the start. Its early returns may leave screens open; the
// smithy step that follows closes them with its own backToTheCity.
bool SceneSession::heroScreens() {
    // From the profile the lord's own hero.
    engine::Widget* heroButton = profileButton(scene_, NewLordInfoLayer::ButtonType::Hero);
    if (heroButton == nullptr) return record("hero", false, "the profile offers no hero button");
    tapOn(heroButton);
    HeroInfoLayer* hero = nullptr;
    // Both the widgets and the hero's request must be done, because the slots and the skill button
    // are used right after this.
    const bool shown = waitFor(
        [&] {
            hero = dynamic_cast<HeroInfoLayer*>(topScreen());
            return hero != nullptr && hero->isWidgetsReady() && !hero->isHeroRequestPending();
        },
        kAnswerSeconds);
    frames(5);
    const std::shared_ptr<General> general = user()->getGeneral();
    bool ok = record("hero", shown && general != nullptr,
                     shown && general != nullptr
                         ? "tapped \"hero\": \"ghi\" answered, " + general->getName() + " at level " +
                               std::to_string(general->getLevel()) + ", " + std::to_string(general->getSkillPoint()) +
                               " skill point" + (general->getSkillPoint() == 1 ? "" : "s")
                         : (hero == nullptr ? "the hero's screen did not open (on top: " + topName() + ")"
                                            : unanswered("ghi")));
    // Tested on "shown" and not on "ok", since the steps below need the finished screen.
    if (!shown) return false;

    // The worn weapon's slot: the pieces that fit it.
    const HeroInfoLayer::EquipmentSlot* worn = hero->getEquipmentSlot(EquipmentPos::POS_1);
    if (worn != nullptr) tapOn(worn->widget);
    NewPlaceInfoLayer* place = nullptr;
    // The wait ends when the list has records. Its result is not kept; the screen and the number
    // of pieces are read again below, so a timeout shows up as no list or as 0 pieces.
    waitFor(
        [&] {
            place = screenAt<NewPlaceInfoLayer>(scene_, screen_tag::kNewPlaceInfoLayer);
            return place != nullptr && place->getEquipmentList() != nullptr &&
                   !place->getEquipmentList()->getRecords().empty();
        },
        kAnswerSeconds);
    frames(3);
    const std::size_t pieces = place != nullptr && place->getEquipmentList() != nullptr
                                   ? place->getEquipmentList()->getRecords().size()
                                   : 0;
    // An open list without a piece fails this check but does not end the step: the skill tree is
    // still tried, with "ok" already false.
    ok &= record("hero-equipment", place != nullptr && pieces > 0,
                 place != nullptr ? "tapped the weapon's slot: the place's list of " + std::to_string(pieces) +
                                        " piece" + (pieces == 1 ? "" : "s")
                                  : "the slot opened no list (on top: " + topName() + ")");
    // Closed only if it opened; otherwise closeTop would take away the hero's screen, which the
    // skill part needs on top.
    if (place != nullptr) closeTop();

    // The skill tree and a point spent on its first skill.
    hero = dynamic_cast<HeroInfoLayer*>(topScreen());
    // The pointer was fetched again from the top screen, so this also confirms that closing the
    // list led back to the hero.
    if (hero == nullptr) return record("skill-tree", false, "back on " + topName() + ", not the hero's screen");
    tapOn(hero->getSkillButton());
    LordSkillLayer* skills = nullptr;
    LordSkillTreeLayer* tree = nullptr;
    // Waits for the tree to be built and for the skill to be in it, because the skill is read with
    // at() below, which throws for a missing key.
    waitFor(
        [&] {
            skills = dynamic_cast<LordSkillLayer*>(topScreen());
            tree = skills != nullptr ? skills->getSkillTreeLayer() : nullptr;
            return tree != nullptr && tree->isTreeBuilt() && tree->getTreeItems().count(kSkillId) > 0;
        },
        kAnswerSeconds);
    frames(3);
    // Read before the learning, so that the report of the tree shows the points still to be spent.
    const int points = general != nullptr ? general->getSkillPoint() : 0;
    ok &= record("skill-tree", tree != nullptr && tree->isTreeBuilt(),
                 tree != nullptr ? "tapped \"skills\": the tree of " + std::to_string(tree->getTreeItems().size()) +
                                       " skills, " + std::to_string(points) + " point" + (points == 1 ? "" : "s") +
                                       " to spend"
                                 : "the skill tree did not open (on top: " + topName() + ")");
    // A tree that was built without the skill passes the check above yet stops here, ahead of the
    // at() call.
    if (tree == nullptr || tree->getTreeItems().count(kSkillId) == 0) return false;
    const int before = skillLevel(kSkillId);
    tapOn(tree->getTreeItems().at(kSkillId));
    // Tested straight after the tap without a wait, so the window has to open within the tap
    // itself.
    if (!tree->isWindowShowing()) return record("skill-learned", false, "skill " + std::to_string(kSkillId) + " showed no window");
    tapOn(tree->getLearnButton());
    // Caught right after the tap, while the request may still be running. It adds the spinner to
    // the report and has no part in the result.
    const bool waiting = tree->isLearningSkill();
    // Two signs are needed: the request has ended and the level is above the one noted before, for
    // example 0 to 1. An ended request alone could also be a refused one.
    const bool learned =
        waitFor([&] { return !tree->isLearningSkill() && skillLevel(kSkillId) > before; }, kAnswerSeconds);
    frames(10);
    ok &= record("skill-learned", learned,
                 learned ? "tapped \"learn\" on skill " + std::to_string(kSkillId) + (waiting ? " under the spinner" : "") +
                               ": \"lsp\" answered, level " + std::to_string(before) + " to " +
                               std::to_string(skillLevel(kSkillId)) + ", " +
                               std::to_string(general != nullptr ? general->getSkillPoint() : 0) + " points left"
                         : unanswered("lsp"));
    backToTheCity();
    return ok;
}

// ---- The smithy.

bool SceneSession::smithyForgeAndGem() {
    // One long chain: recipes, forge, speed-up, then the bag and a gem. The forge has to be
    // finished before the gem part begins; when starting or ending it fails, the step returns to
    // the city and stops.
    backToTheCity();
    const std::shared_ptr<Building> building = buildingOfType(kSmithyType);
    if (building == nullptr) return record("smithy", false, "no smithy");
    NewBuildingLayer* screen = openBuilding(building->getId());
    // The smithy's content is a child layer of the general building screen. The cast gives null
    // when another kind of child is there, which is reported as a screen that did not open.
    auto* child = screen != nullptr ? dynamic_cast<BuildingIronSmithLayer*>(screen->getChildLayer()) : nullptr;
    if (child == nullptr) return record("smithy", false, "the smithy's screen did not open (on top: " + topName() + ")");
    // Four rows mean that the list is complete. The same test stands again below, because the
    // wait's result is not kept and at() needs its row to be there.
    waitFor([&] { return child->getItemsLayer() != nullptr && child->getItemsLayer()->getRows().size() == 4; },
            kAnswerSeconds);
    BuildingIronSmithItemsLayer* rows = child->getItemsLayer();
    if (rows == nullptr || rows->getRows().size() != 4) return record("smithy", false, "the smithy lists no functions");
    say("tapped the smithy: its four functions");
    tapOn(rows->getRows().at(BuildingIronSmithItemsLayer::ItemMode::RECIPES));
    RecipeCategoryLayer* categories = nullptr;
    waitFor(
        [&] {
            categories = screenAt<RecipeCategoryLayer>(scene_, screen_tag::kRecipeCategoryLayer);
            return categories != nullptr && categories->getCategoryList() != nullptr &&
                   categories->getCategoryList()->getRows().count(kWeaponTab) > 0;
        },
        kAnswerSeconds);
    frames(3);
    // The condition is evaluated once more on the state after the wait, so an answer that was in
    // time is accepted and a timeout turns into a failed record.
    const bool listed = categories != nullptr && categories->getCategoryList() != nullptr &&
                        categories->getCategoryList()->getRows().count(kWeaponTab) > 0;
    bool ok = record("smithy-recipes", listed,
                     listed ? "tapped \"recipes\": \"ob\" answered, " +
                                  std::to_string(categories->getCategoryList()->getRows().size()) + " categories"
                            : (categories == nullptr ? "the recipes did not open" : unanswered("ob")));
    if (!listed) return false;

    // The weapons, their type (a category of named types lists them first),
    // the sword's card, its forge.
    tapOn(categories->getCategoryList()->getRows().at(kWeaponTab));
    frames(2);
    // Some categories go straight to the recipes. This block runs only if the tap has opened the
    // list of types; otherwise the search for the card follows directly.
    if (auto* special = screenAt<SpecialRecipeLayer>(scene_, screen_tag::kSpecialRecipeLayer)) {
        engine::Widget* typeRow = nullptr;
        waitFor(
            [&] {
                SpecialRecipeTableViewLayer* types = special->getTable();
                if (types == nullptr) return false;
                for (const auto& entry : types->getVisibleItems()) {
                    // An empty entry gets index -1, so the test below rejects it together with
                    // rows that carry no data index.
                    const int64_t index = entry.second != nullptr ? entry.second->getDataIndex() : -1;
                    // The sign is tested before the cast: -1 turned into size_t would be the
                    // largest value of the type. The upper bound then keeps the index inside the
                    // list of types.
                    if (index >= 0 && static_cast<std::size_t>(index) < types->getTypes().size() &&
                        types->getTypes()[static_cast<std::size_t>(index)].typeName == kWeaponTypeName) {
                        typeRow = entry.second;
                    }
                }
                return typeRow != nullptr;
            },
            2);
        if (typeRow == nullptr) return record("forge-started", false, "the weapons list no type " + std::string(kWeaponTypeName));
        say("tapped the weapons: their types; tapped the type of the swords");
        tapOn(typeRow);
    }
    RecipeItemWidget* card = nullptr;
    // The recipe layer may not be there yet: screenAt then gives null, recipeCard passes that on
    // as null, and the wait tries again.
    waitFor(
        [&] {
            card = recipeCard(screenAt<RecipeLayer>(scene_, screen_tag::kRecipeLayer), kForgedEquipment);
            return card != nullptr && card->getForgeButton() != nullptr;
        },
        2);
    if (card == nullptr) return record("forge-started", false, "no card of recipe " + std::to_string(kForgedEquipment));
    // The brightness of the button is only reported. The tap is made in either case, and whether
    // the forge may start is seen from the queue afterwards.
    say("the card of recipe " + std::to_string(kForgedEquipment) +
        (card->getForgeButton()->isBright() ? ", its requirements met" : ", its requirements not met"));
    tapOn(card->getForgeButton());
    NewEquipmentForgeLayer* forge = nullptr;
    // The forge screen must show the wanted recipe and have its command widget, since that widget
    // is used without a further test below.
    waitFor(
        [&] {
            forge = screenAt<NewEquipmentForgeLayer>(scene_, screen_tag::kNewEquipmentForgeLayer);
            return forge != nullptr && forge->getCommandWidget() != nullptr &&
                   forge->getEquipmentId() == kForgedEquipment;
        },
        2);
    if (forge == nullptr) return record("forge-started", false, "the forge did not open (on top: " + topName() + ")");
    frames(3);
    NewForgeCommandWidget* command = forge->getCommandWidget();
    say("the forge of " + std::to_string(kForgedEquipment) + " with " +
        std::to_string(command->getSelectedMaterials().size()) + " kind(s) of material in its slots");
    tapOn(command->getForgeButton());
    // Fetches the queue at each call and compares its equipment too, so a queue busy with some
    // other weapon does not count as this forge.
    const auto forging = [] {
        const std::shared_ptr<EquipmentForgeQueue> queue = smithy()->getEquipmentForgeQueue();
        return queue != nullptr && queue->isBusy() && queue->getEquipmentId() == kForgedEquipment;
    };
    // Waits for the data and the screen: the queue must work on the weapon, and the command must
    // have switched to its forging mode, in which its speed-up button is tapped next.
    const bool started = waitFor([&] { return forging() && command->getMode() == NewForgeCommandWidget::Forging; },
                                 kAnswerSeconds);
    frames(5);
    // The times are in milliseconds, and the division by 60000 drops the rest: 3,599,000 ms left
    // is shown as 59 min.
    ok &= record("forge-started", started,
                 started ? "tapped \"forge\": \"ef\" answered, the forge works on " +
                               std::to_string(kForgedEquipment) + " for " +
                               std::to_string((smithy()->getEquipmentForgeQueue()->getEndTime() -
                                               GameUser::correctedNow()) / 60000) + " min"
                         : unanswered("ef"));
    if (!started) {
        backToTheCity();
        return false;
    }

    // Sped up with the chooser's hour item: the forge's time is up and its end comes.
    tapOn(command->getBoostButton());
    // Looked up once without a wait, so the chooser has to be open when the tap on the speed-up
    // returns.
    auto* chooser = screenAt<BoostLayer>(scene_, screen_tag::kBoostLayer);
    if (chooser == nullptr) return record("forged", false, "the forge's speed-up opened no chooser");
    const int held = heldCount(kHourItemId);
    // The returned value is not needed here: if no tap was made, the forge does not end and the
    // wait below fails.
    useFromChooser(chooser, kHourItemId);
    // The idle queue alone is not enough. The end of the forge must also have brought the new
    // piece into the smithy's data, which comes from the server on its own and not as a reply to
    // the tap.
    const bool forged = waitForPush(
        [&] {
            const std::shared_ptr<EquipmentForgeQueue> queue = smithy()->getEquipmentForgeQueue();
            return queue != nullptr && !queue->isBusy() && smithy()->getEquipmentData(kForgedPiece) != nullptr;
        },
        kPushSeconds);
    // The forge's screens stay on the ended forge: back to the smithy's, its strip gone.
    for (int i = 0; i < 5 && forged && dynamic_cast<NewBuildingLayer*>(topScreen()) == nullptr; ++i) closeTop();
    frames(10);
    // When it fails, the queue tells which message was missed: still busy means that the item's
    // use had no effect, idle or gone means that the end of the forge did not bring the piece.
    ok &= record("forged", forged,
                 forged ? "used item " + std::to_string(kHourItemId) + " (\"ui\", " + std::to_string(held) + " held): " +
                              "the forge's time was up, its end (\"efc\") brought piece " +
                              std::to_string(kForgedPiece) + " of " + std::to_string(kForgedEquipment) +
                              ", back on the smithy's screen"
                        : (smithy()->getEquipmentForgeQueue() != nullptr && smithy()->getEquipmentForgeQueue()->isBusy()
                               ? unanswered("ui")
                               : unanswered("efc")));
    if (!forged) {
        backToTheCity();
        return false;
    }

    // The bag, a piece of it, a gem in its first slot.
    backToTheCity();
    // The earlier screen is closed, so screen, child and rows from above must not be used any
    // more; the next lines fetch them again from the newly opened building.
    screen = openBuilding(building->getId());
    child = screen != nullptr ? dynamic_cast<BuildingIronSmithLayer*>(screen->getChildLayer()) : nullptr;
    if (child != nullptr) {
        waitFor([&] { return child->getItemsLayer() != nullptr && child->getItemsLayer()->getRows().size() == 4; },
                kAnswerSeconds);
    }
    rows = child != nullptr ? child->getItemsLayer() : nullptr;
    if (rows == nullptr || rows->getRows().size() != 4) return record("gem", false, "the smithy did not open again");
    tapOn(rows->getRows().at(BuildingIronSmithItemsLayer::ItemMode::INVENTORY));
    EquipmentItemWidget* cell = nullptr;
    // The cell is searched only when the dimming layer is gone, so that the tap goes to a cell of
    // the fresh list and not to one about to be replaced.
    waitFor(
        [&] {
            // The bag asks for the equipment data anew: its cells once the answer is in.
            auto* inventory = screenAt<InventoryLayer>(scene_, screen_tag::kInventoryLayer);
            if (inventory == nullptr || (inventory->getDimLayer() != nullptr && inventory->getDimLayer()->isVisible())) {
                return false;
            }
            cell = bagCell(inventory, kGemPiece);
            return cell != nullptr;
        },
        kAnswerSeconds);
    if (cell == nullptr) return record("gem", false, "the bag shows no piece " + std::to_string(kGemPiece));
    say("tapped \"equipment\": the bag holds piece " + std::to_string(kGemPiece));
    tapOn(cell);
    EquipmentLayer* piece = nullptr;
    waitFor(
        [&] {
            piece = screenAt<EquipmentLayer>(scene_, screen_tag::kEquipmentLayer);
            return piece != nullptr && piece->getEquipmentId() == kGemPiece && piece->getInfoLayer() != nullptr &&
                   piece->getInfoLayer()->getGemCommand() != nullptr &&
                   !piece->getInfoLayer()->getGemCommand()->getSlots().empty();
        },
        2);
    // The wait assigns "piece" before it tests the rest, so after a timeout the screen may be set
    // without its slots. The full test is repeated because front() on an empty list is undefined.
    if (piece == nullptr || piece->getInfoLayer() == nullptr || piece->getInfoLayer()->getGemCommand() == nullptr ||
        piece->getInfoLayer()->getGemCommand()->getSlots().empty()) {
        return record("gem", false, "the piece's screen did not open (on top: " + topName() + ")");
    }
    tapOn(piece->getInfoLayer()->getGemCommand()->getSlots().front().button);
    // The gem window hangs on the smithy's own popup layer and not on the scene, so screenAt
    // cannot find it.
    IronSimithPopupLayer* popups = IronSimithPopupLayer::getPopupLayer();
    SelectGemWindowWidget* gems = popups != nullptr ? popups->getSelectGemWindow() : nullptr;
    GemItemWidget* gem = nullptr;
    // gemCell accepts a null chooser and returns null for it. The check after this therefore
    // covers the chooser too, which makes the use of its confirm button below valid.
    waitFor([&] { return (gem = gemCell(gems, kGemId)) != nullptr; }, 2);
    if (gem == nullptr) return record("gem", false, "the gem chooser shows no gem " + std::to_string(kGemId));
    tapOn(gem);
    // The tap on the gem only selects it; the confirm button sends it.
    tapOn(gems->getConfirmButton());
    const bool waiting = piece->isInlayPending();
    // The piece's data is fetched at each try and its first gem compared, so the step passes on
    // the state of the piece and not just on the end of the request.
    const bool inlaid = waitFor(
        [&] {
            const std::shared_ptr<EquipmentData> data = smithy()->getEquipmentData(kGemPiece);
            return !piece->isInlayPending() && data != nullptr && data->getGem1() == kGemId;
        },
        kAnswerSeconds);
    frames(10);
    ok &= record("gem", inlaid,
                 inlaid ? "tapped the first gem slot, gem " + std::to_string(kGemId) + " and \"confirm\"" +
                              (waiting ? " under the spinner" : "") + ": \"eig\" answered, piece " +
                              std::to_string(kGemPiece) + " holds it"
                        : unanswered("eig"));
    backToTheCity();
    return ok;
}

// ---- The research.

bool SceneSession::researchStartedAndSpedUp() {
    // Makes the queue idle if necessary, starts the research, then speeds it up. The queue object
    // fetched at the start is followed through the whole step, across the closing and reopening of
    // the academy.
    backToTheCity();
    const std::shared_ptr<Building> building = buildingOfType(kAcademyType);
    if (building == nullptr) return record("academy", false, "no academy");
    NewBuildingLayer* screen = openBuilding(building->getId());
    auto* child = screen != nullptr ? dynamic_cast<BuildingAcademyLayer*>(screen->getChildLayer()) : nullptr;
    if (child == nullptr) return record("academy", false, "the academy's screen did not open (on top: " + topName() + ")");
    // The result is not kept, but the economy widget is read with at() further down, so this wait
    // is what gives it time to appear.
    waitFor([&] { return child->getCategoryWidgets().count(Economics) > 0; }, kAnswerSeconds);
    const std::shared_ptr<ResearchQueue> queue = firstResearchQueue();
    if (queue == nullptr) return record("academy", false, "no research queue");
    if (queue->isBusy()) {
        // The sample's research runs for hours: cancelled first.
        const int running = queue->getTechId();
        // The queue's row is what holds the cancel button, so it is given a moment to appear
        // before it is tapped.
        waitFor([&] { return !child->getQueueWidgets().empty(); }, 2);
        if (!child->getQueueWidgets().empty()) tapWidget(child->getQueueWidgets().front(), "", "Button_4");
        confirmYes();
        // The new research uses this same queue, so nothing is started until it is idle. If the
        // cancelling is not answered, the step ends in the city.
        const bool idle = waitFor([&] { return !queue->isBusy(); }, kAnswerSeconds);
        frames(3);
        if (!record("academy", idle,
                    idle ? "tapped the academy, cancelled its running research of " + std::to_string(running) +
                               " (\"cr\"): the queue is idle"
                         : unanswered("cr"))) {
            backToTheCity();
            return false;
        }
    } else {
        record("academy", true, "tapped the academy: its queue is idle");
    }

    // The economy tab's tree, the technology's window, its research.
    tapOn(child->getCategoryWidgets().at(Economics));
    BuildingResearchTreeLayer* tree = nullptr;
    // The tree is reached through the research page, so both must exist, and the technology must
    // be among its items before at() is used on it.
    waitFor(
        [&] {
            auto* page = screenAt<BuildingResearchLayer>(scene_, screen_tag::kBuildingResearchLayer);
            tree = page != nullptr ? page->getTreeLayer() : nullptr;
            return tree != nullptr && tree->getTreeItems().count(kTechId) > 0;
        },
        kAnswerSeconds);
    if (tree == nullptr || tree->getTreeItems().count(kTechId) == 0) {
        return record("research-started", false, "the economy tree shows no technology " + std::to_string(kTechId));
    }
    tapOn(tree->getTreeItems().at(kTechId));
    // As with the skill's window, this is tested directly after the tap, without a wait.
    if (!tree->isWindowShowing()) return record("research-started", false, "the technology showed no window");
    say("tapped the economy tab and technology " + std::to_string(kTechId) + ": its window");
    tapWidget(tree->getTechWindow(), "", "Button_right");
    auto* upgrade = screenAt<NewBuildingUpgradeLayer>(scene_, screen_tag::kNewBuildingUpgradeLayer);
    if (upgrade == nullptr || upgrade->getCommandWidget() == nullptr) {
        return record("research-started", false, "the research screen did not open (on top: " + topName() + ")");
    }
    frames(3);
    // Noted before the research starts, because the end of the speed-up is recognised by a level
    // above this one.
    const int level = techLevel(kTechId);
    tapWidget(upgrade->getCommandWidget()->getCommandWidget(), "Panel_button", "Button_15");
    // Three signs together: the queue is busy, it works on this technology, and no UI layer is
    // left on the scene. The last one matters because the academy is opened anew from the city
    // below.
    const bool started =
        waitFor([&] { return queue->isBusy() && queue->getTechId() == kTechId && !scene_->hasUILayers(); },
                kAnswerSeconds);
    frames(3);
    bool ok = record("research-started", started,
                     started ? "tapped \"research\": \"r\" answered, technology " + std::to_string(kTechId) +
                                   " from level " + std::to_string(level) + ", " +
                                   std::to_string((queue->getEndTime() - GameUser::correctedNow()) / 60000) + " min"
                             : unanswered("r"));
    if (!started) {
        backToTheCity();
        return false;
    }

    // The academy's row of the research, its speed-up, the hour's item.
    screen = openBuilding(building->getId());
    // The layers closed when the research began, so the academy's child is taken from the newly
    // opened screen and the old pointer is replaced.
    child = screen != nullptr ? dynamic_cast<BuildingAcademyLayer*>(screen->getChildLayer()) : nullptr;
    if (child != nullptr) waitFor([&] { return !child->getQueueWidgets().empty(); }, 2);
    if (child == nullptr || child->getQueueWidgets().empty()) {
        return record("research-sped-up", false, "the academy shows no running research");
    }
    // A member's first tap asks the alliance for help; the speed-up comes once the server has taken it.
    if (queue->canHelp()) {
        // The same row offers different buttons: this one asks for help, Button_3 speeds up, and
        // Button_4 cancelled the old research above.
        tapWidget(child->getQueueWidgets().front(), "", "Button_5");
        // canHelp turns false when the request has been taken. Without this wait the tap on the
        // speed-up could come before the row has changed.
        if (!waitFor([&] { return !queue->canHelp(); }, kAnswerSeconds)) {
            const bool asked = record("research-sped-up", false, unanswered("cah"));
            backToTheCity();
            return ok && asked;
        }
        frames(2);
        say("tapped \"help\": the alliance was asked for help (\"cah\") on the research");
    }
    // The row is taken from the academy once more instead of being kept, since it may have been
    // rebuilt after the request for help.
    tapWidget(child->getQueueWidgets().front(), "", "Button_3");
    auto* chooser = screenAt<BoostLayer>(scene_, screen_tag::kBoostLayer);
    if (chooser == nullptr) return record("research-sped-up", false, "the research's speed-up opened no chooser");
    const int held = heldCount(kHourItemId);
    useFromChooser(chooser, kHourItemId);
    // Needs the idle queue and the higher level. The queue also goes idle when a research is
    // cancelled, so the level is what proves that it was finished.
    const bool done =
        waitForPush([&] { return !queue->isBusy() && techLevel(kTechId) > level; }, kPushSeconds);
    frames(10);
    // A queue still busy points to the item's use, an idle one to the missing end of the research.
    ok &= record("research-sped-up", done,
                 done ? "used item " + std::to_string(kHourItemId) + " (\"ui\", " + std::to_string(held) +
                            " held): the research's time was up, its end (\"rc\") raised technology " +
                            std::to_string(kTechId) + " to level " + std::to_string(techLevel(kTechId))
                      : (queue->isBusy() ? unanswered("ui") : unanswered("rc")));
    backToTheCity();
    return ok;
}

// ---- The item bag.

bool SceneSession::itemUsedAndBought() {
    // Uses one wood pack, buys one, and then changes the hero's portrait with an item from the
    // same bag. The bag stays open through all three parts, so its pointer is used throughout.
    backToTheCity();
    tapWidget(bottomBar(scene_), "Panel_5", "Button_11");
    ItemLayer* bag = nullptr;
    // The list must have finished loading and both the own-items tab and the table must exist, as
    // the taps and row searches below go through them.
    waitFor(
        [&] {
            bag = screenAt<ItemLayer>(scene_, screen_tag::kItemLayer);
            return bag != nullptr && !bag->isListLoading() && bag->getMyItemsTab() != nullptr &&
                   bag->getItemTable() != nullptr;
        },
        kAnswerSeconds);
    if (bag == nullptr || bag->getMyItemsTab() == nullptr) {
        return record("item-bag", false, "the item bag did not fill (on top: " + topName() + ")");
    }
    // The player's own items, the resource tab.
    tapOn(bag->getMyItemsTab());
    tapOn(bag->getCategoryTab(kResourceTab));
    ItemWidget* row = nullptr;
    // The wood pack's row appears once the table has been filled for the chosen tabs; until then
    // rowOf gives null and the wait goes on.
    waitFor([&] { return (row = bag->getItemTable()->rowOf(kWoodPackId)) != nullptr; }, 2);
    frames(3);
    // The base for the check of the use. It must be read before the tap, as the count drops with
    // the answer.
    const int before = heldCount(kWoodPackId);
    bool ok = record("item-bag", row != nullptr,
                     row != nullptr ? "tapped \"items\", \"my items\" and the resources: " + std::to_string(before) +
                                          " wood packs (item " + std::to_string(kWoodPackId) + ")"
                                    : "my items show no wood pack");
    if (row == nullptr) {
        backToTheCity();
        return false;
    }
    // Reads the city's wood as the server last gave it, or 0 without a city, so the difference
    // before and after shows what the server credited.
    const auto wood = [] {
        const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
        return city != nullptr ? static_cast<int64_t>(city->getServerWood()) : 0;
    };
    // Taken before the use as well: the wood can arrive at any moment after the tap, and a later
    // reading might already include it.
    const int64_t woodBefore = wood();
    tapWidget(row->getRootWidget(), "Panel_10", "Button_9");
    // A confirmation, where the item asks for one.
    if (shownOnPopup<CommonConfirmWindowWidget>(scene_) != nullptr) confirmYes();
    // The reply must be in and the count lower than before. With 5 packs held this waits for 4 or
    // fewer; with the last one used, heldCount gives 0 and the test still holds.
    const bool used = waitFor(
        [&] { return !bag->getItemTable()->isAwaitingUseReply() && heldCount(kWoodPackId) < before; }, kAnswerSeconds);
    // The pack's wood comes in the city's push.
    const bool credited = used && waitFor([&] { return wood() > woodBefore; }, kAnswerSeconds);
    frames(5);
    // The step passes only when the pack was taken and the wood rose. If just the wood is missing,
    // the text still shows both amounts, and equal numbers reveal it.
    ok &= record("item-used", used && credited,
                 used ? "tapped \"use\" on the wood pack: \"ui\" answered, " + std::to_string(before) + " to " +
                            std::to_string(heldCount(kWoodPackId)) + " held; wood (\"pr\") " +
                            std::to_string(woodBefore) + " to " + std::to_string(wood())
                      : unanswered("ui"));

    // The shop tab, the same pack bought.
    tapOn(bag->getShopTab());
    tapOn(bag->getCategoryTab(kResourceTab));
    // The row found earlier belongs to the own items. It is cleared and searched again in the
    // shop's list, where the same item id is sold.
    row = nullptr;
    waitFor([&] { return (row = bag->getItemTable()->rowOf(kWoodPackId)) != nullptr; }, 2);
    if (row == nullptr) {
        ok &= record("item-bought", false, "the shop shows no wood pack");
        backToTheCity();
        return false;
    }
    // Counted anew, because the use above has already changed the number: from 5 it went to 4, so
    // the purchase has to lead to more than 4.
    const int owned = heldCount(kWoodPackId);
    // A shop row has its button in Panel_11, while a row of the own items uses Panel_10, though
    // the button's name is the same.
    tapWidget(row->getRootWidget(), "Panel_11", "Button_9");
    const bool asked = confirmPriceIfAsked();
    if (asked) say("the price asks for a confirmation: confirmed");
    // The mirror of the use: the reply for the purchase is in and more packs are held than before
    // it.
    const bool bought = waitFor(
        [&] { return !bag->getItemTable()->isAwaitingBuyReply() && heldCount(kWoodPackId) > owned; }, kAnswerSeconds);
    frames(5);
    ok &= record("item-bought", bought,
                 bought ? "tapped \"buy\" on the wood pack" + std::string(asked ? " and confirmed" : "") + ": \"bi\" answered, " + std::to_string(owned) +
                              " to " + std::to_string(heldCount(kWoodPackId)) + " held"
                        : unanswered("bi"));
    // Runs whether or not the purchase succeeded, but must come before the return to the city,
    // because it needs the bag open.
    ok &= heroPortrait(bag);
    backToTheCity();
    return ok;
}

// Runs the steps of this part in a fixed order. The profile, wall, portrait and hero steps form a
// chain over the open profile; the smithy, academy and bag steps each begin by going back to the
// city and do not depend on the screens left before them.
bool SceneSession::lordSmithyResearchAndItems() {
    // The steps before may end on the world map: back to the city by the bottom bar.
    backToTheCity();
    // Closing the screens does not change the scene's mode, so the world map is tested separately
    // and left by its button in the bottom bar.
    if (scene_->getSceneMode() != MainScene::City) {
        closeTutorial();
        tapWidget(bottomBar(scene_), "Panel_4", "Button_13");
        waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 2);
        frames(5);
    }
    // This has to be first, since it opens the profile that the next three steps look for.
    bool ok = runStep("lord-profile", &SceneSession::lordProfile);
    // The &= evaluates its right side even when ok is already false, so a failed step does not
    // keep the later ones from running; it only makes the final result false.
    ok &= runStep("lord-wall", &SceneSession::lordWall);
    ok &= runStep("lord-portrait", &SceneSession::lordPortrait);
    ok &= runStep("hero", &SceneSession::heroScreens);
    ok &= runStep("smithy", &SceneSession::smithyForgeAndGem);
    ok &= runStep("academy", &SceneSession::researchStartedAndSpedUp);
    ok &= runStep("item-bag", &SceneSession::itemUsedAndBought);
    backToTheCity();
    return ok;
}
