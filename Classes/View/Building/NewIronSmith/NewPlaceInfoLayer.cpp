/*
 * Turns one equipment slot into an ordered grid of pieces and keeps the panel below it on the
 * selected one. updatePlace is the way in: it gets the records from getInfos, builds the grid and
 * the panel the first time, reuses them later, and hands the first record to the panel. A tap in
 * the grid moves the selection and reaches the panel through chooseEquipment; a tap on the panel
 * arrives through onClick and comes back as one of four callbacks. The slot kept in place decides
 * where an equip request goes, while taking off looks the slot up from the piece.
 */
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/PlaceInfoBottomWidget.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/NewIronSmith/NewPlaceInfoLayer";
constexpr const char* kBackground = "new/general_4_1";
// The grid uses this value both as its z order and as its touch chain priority; the panel's higher
// z order draws it over the grid.
constexpr int kListZ = 400;
constexpr int kPanelZ = 500;
constexpr float kRowHeight = 160;
constexpr float kPanelArea = 320;
constexpr int kListBottomBorder = 470;

// Covers slots 1 to 7 only; for any other slot updatePlace finds no entry and leaves the menu
// title as it was. A slot whose type is 3 would get the key "900203".
std::map<EquipmentPos, std::string> makeTitles() {
    std::map<EquipmentPos, std::string> titles;
    for (int p = 1; p <= 7; ++p) {
        const auto pos = static_cast<EquipmentPos>(p);
        titles[pos] = std::to_string(900200 + getEquipmentType(pos));
    }
    return titles;
}

// Two kinds of id meet here: the argument names an owned piece in the store, while the config is
// looked up by that piece's getEquipmentId. Null when either step finds nothing.
std::shared_ptr<EquipmentConfig> configOf(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    return owned != nullptr ? EquipmentConfig::getEquipmentConfig(owned->getEquipmentId()) : nullptr;
}

}  // namespace

const std::map<EquipmentPos, std::string> NewPlaceInfoLayer::PLACE_TITLES = makeTitles();

NewPlaceInfoLayer* NewPlaceInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewPlaceInfoLayer());
}

// The observers registered in init capture this, so they must go before the object does; a gem
// notice posted later would otherwise call into a destroyed screen.
NewPlaceInfoLayer::~NewPlaceInfoLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewPlaceInfoLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onInlayGemSuccess(o); }, notice::kUiEquipmentInlayGemOk);
    center.addObserver(
        this, [this](const engine::Notice& o) { onRemoveGemSuccess(o); }, notice::kUiEquipmentRemoveGemOk);
    addUIMenu("");
    addScreenBackground(this, rootWidget, kBackground, visibleSize);
    return true;
}

// Only the panel is served here, since grid taps come through onItemClicked. False until the first
// successful updatePlace has made the panel.
bool NewPlaceInfoLayer::onClick(engine::Touch* touch) {
    return commandPanel != nullptr && commandPanel->onClick(touch);
}

void NewPlaceInfoLayer::updatePlace(EquipmentPos pos) {
    const Infos records = getInfos(pos);
    // Leaving before any member changes keeps title, slot, grid and panel in agreement with each
    // other.
    if (records.empty()) return;
    const auto title = PLACE_TITLES.find(pos);
    if (title != PLACE_TITLES.end()) setUIMenu(title->second);
    // Set before the grid and panel are filled, because onEquipButtonClicked sends this slot and
    // not one read from the piece.
    place = pos;
    // Built once; later calls only refill the grid, so the callback is not set again.
    if (equipmentList == nullptr) {
        equipmentList = Grid::create();
        if (equipmentList == nullptr) return;
        equipmentList->setAnchorPoint(engine::Vec2(0, 0));
        equipmentList->setPosition(engine::Vec2(0, 0));
        // The height is what remains under the resource menu once the panel's area is taken off:
        // with a visible height of 1280 and a menu of 100, 1280 - 100 - 320 = 860.
        equipmentList->setContentSize(
            engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kPanelArea));
        equipmentList->setLocalZOrder(kListZ);
        equipmentList->setTouchChainPriority(kListZ);
        equipmentList->setVisible(true);
        equipmentList->setTouchChainEnabled(true);
        addChild(equipmentList);
        addTouchChainNode(equipmentList);
        equipmentList->onItemClicked = [this](EquipmentItemWidget* cell) { onEquipmentItemClicked(cell); };
    }
    equipmentList->setItemHeight(kRowHeight);
    equipmentList->setBottomBorder(kListBottomBorder);
    equipmentList->updateItems(records, false);
    if (commandPanel == nullptr) {
        commandPanel = PlaceInfoBottomWidget::create();
        if (commandPanel == nullptr) return;
        commandPanel->setLocalZOrder(kPanelZ);
        commandPanel->setPosition(engine::Vec2(0, 150));
        commandPanel->onEquipButtonClicked = [this](int id) { onEquipButtonClicked(id); };
        commandPanel->onUnequipButtonClicked = [this](int id) { onUnequipButtonClicked(id); };
        commandPanel->onInstallButtonClicked = [this](int id) { onInstallButtonClicked(id); };
        commandPanel->onViewGemsButtonClicked = [this](int id) { onViewGemsButtonClicked(id); };
        // Unlike the grid, the panel is not added as a touch chain node; its taps depend on
        // onClick passing them on.
        addChild(commandPanel);
    }
    // getInfos marks the front record as selected, so grid and panel start on the same piece.
    commandPanel->updateEquipment(records.front().id);
}

// Without a lord or a config the answer is false, which puts the piece in the last group of
// getInfos.
bool NewPlaceInfoLayer::canEquip(int id) {
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    const std::shared_ptr<EquipmentConfig> config = configOf(id);
    // The piece's level against the lord's, as the grid has always ordered it.
    return lord != nullptr && config != nullptr && config->getLevel() >= lord->getLevel();
}

// Quality decides first and level only breaks ties: quality 3 at level 10 comes before quality 2
// at level 50. Pieces equal in both may end up in either order, as std::sort is not stable.
void NewPlaceInfoLayer::sortEquipments(Infos::iterator first, Infos::iterator last) {
    std::sort(first, last, [](const EquipmentItemWidget::Info& a, const EquipmentItemWidget::Info& b) {
        EquipmentDataManager* store = EquipmentDataManager::getInstance();
        const std::shared_ptr<EquipmentData> pa = store->getEquipmentData(a.id);
        const std::shared_ptr<EquipmentData> pb = store->getEquipmentData(b.id);
        // A piece gone from the store sorts last, so the order stays total.
        if (pa == nullptr || pb == nullptr) {
            engine::Log::assertion(kSource, "sortEquipments", __LINE__);
            return pa != nullptr && pb == nullptr;
        }
        if (pa->getEquipmentQuality() != pb->getEquipmentQuality()) {
            return pa->getEquipmentQuality() > pb->getEquipmentQuality();
        }
        const std::shared_ptr<EquipmentConfig> ca = EquipmentConfig::getEquipmentConfig(pa->getEquipmentId());
        const std::shared_ptr<EquipmentConfig> cb = EquipmentConfig::getEquipmentConfig(pb->getEquipmentId());
        // A piece without a config counts as level -1, so it falls behind pieces of its quality
        // with level 0 or more.
        const int la = ca != nullptr ? ca->getLevel() : -1;
        const int lb = cb != nullptr ? cb->getLevel() : -1;
        return la > lb;
    });
}

NewPlaceInfoLayer::Infos NewPlaceInfoLayer::getInfos(EquipmentPos pos) {
    Infos records = EquipmentItemWidget::getInfos({pos});
    if (records.empty()) return records;
    // The two partitions cut the vector into [begin, b) worn, [b, c) accepted by canEquip and [c,
    // end) the rest. Each part is then sorted alone, so quality never lifts a piece out of its
    // group. The iterators stay valid because nothing is added or removed in between.
    const auto b = std::stable_partition(records.begin(), records.end(),
                                         [](const EquipmentItemWidget::Info& info) { return info.equipped; });
    sortEquipments(records.begin(), b);
    const auto c = std::stable_partition(b, records.end(),
                                         [](const EquipmentItemWidget::Info& info) { return canEquip(info.id); });
    sortEquipments(b, c);
    sortEquipments(c, records.end());
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    // Slots count from 1 and the worn list from 0, so slot 3 reads worn[2]. Slot 0 wraps to a huge
    // index, which the size check below rejects.
    const std::size_t index = static_cast<std::size_t>(static_cast<int>(pos) - 1);
    if (lord != nullptr) {
        const auto worn = lord->getEquipmentInfos();
        if (index < worn.size()) {
            const int wornId = worn[index].id;
            const auto found = std::find_if(records.begin(), records.end(),
                                            [wornId](const EquipmentItemWidget::Info& info) { return info.id == wornId; });
            // Moves just the worn piece to the front and shifts those before it by one: A, B, W, C
            // becomes W, A, B, C. It has to follow the sorts, which would undo it.
            if (found != records.end()) std::rotate(records.begin(), found, found + 1);
        }
    }
    records.front().selected = true;
    return records;
}

// Changes the panel alone; the selection mark in the grid is the caller's task.
void NewPlaceInfoLayer::chooseEquipment(int id) {
    if (commandPanel != nullptr) commandPanel->updateEquipment(id);
}

void NewPlaceInfoLayer::onEquipmentItemClicked(EquipmentItemWidget* cell) {
    if (cell == nullptr || equipmentList == nullptr) return;
    // Every record is cleared before the tapped cell is marked; the other way round the new mark
    // would be wiped as well.
    for (EquipmentItemWidget::Info* info : equipmentList->getInfos()) info->selected = false;
    equipmentList->setNeedResetTableView();
    cell->setSelected(true);
    if (cell->getInfo() != nullptr) chooseEquipment(cell->getInfo()->id);
}

void NewPlaceInfoLayer::onEquipButtonClicked(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    if (owned == nullptr) return;
    // The value lives on the stack, so observers may use the pointer only while the notification
    // is being posted.
    engine::Value position(static_cast<int>(place));
    engine::NotificationCenter::getInstance().postNotification(notice::kUiBeginEquipEquipment, &position);
    EquipmentManager::getInstance()->doPutOnEquipment(static_cast<int>(place), owned->getId());
    // Closing comes last, after the request has been handed over, and no member is used after it.
    if (MainScene* scene = mainScene()) scene->closeNewPlaceInfoLayer();
}

void NewPlaceInfoLayer::onUnequipButtonClicked(int id) {
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    if (lord == nullptr) return;
    const auto worn = lord->getEquipmentInfos();
    int found = 0;
    // Searches all slots instead of using place, because the grid also lists pieces worn
    // elsewhere. The result counts from 1, so a match at worn[2] gives 3 and 0 is free to mean not
    // worn.
    for (std::size_t p = 1; p <= worn.size(); ++p) {
        if (worn[p - 1].id == id) found = static_cast<int>(p);
    }
    if (found == 0) return;
    engine::Value position(found);
    engine::NotificationCenter::getInstance().postNotification(notice::kUiBeginUnequipEquipment, &position);
    EquipmentManager::getInstance()->doUnloadEquipment(found);
    if (MainScene* scene = mainScene()) scene->closeNewPlaceInfoLayer();
}

void NewPlaceInfoLayer::onInstallButtonClicked(int id) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The equipment screen gets the piece before it is shown; this screen is not closed here.
    if (EquipmentLayer* equipment = scene->getEquipmentLayer()) equipment->updateEquipment(id);
    scene->showEquipmentLayer();
}

void NewPlaceInfoLayer::onViewGemsButtonClicked(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    if (owned == nullptr) return;
    if (equipmentList != nullptr) equipmentList->setScrollEnabled(false);
    EquipmentGemWindowWidget::EquipmentGemInfo info;
    // The popup gets the config number of the piece, not the store id passed in.
    info.equipmentId = owned->getEquipmentId();
    info.quality = owned->getEquipmentQuality();
    info.gem1 = owned->getGem1();
    info.gem2 = owned->getGem2();
    info.gem3 = owned->getGem3();
    // The popup may close after this screen is gone. The token is tested first so that
    // equipmentList is never read through a dead this.
    const std::weak_ptr<const void> alive = life.weak();
    IronSimithPopupLayer::showEquipmentGem(info, [this, alive] {
        if (!alive.expired() && equipmentList != nullptr) equipmentList->setScrollEnabled(true);
    });
}

// The gem changes the piece's effects and may switch the panel to its other set of buttons, so
// both views are refreshed; the notice's content is not used.
void NewPlaceInfoLayer::onInlayGemSuccess(const engine::Notice& /*object*/) {
    if (equipmentList != nullptr) equipmentList->updateItems();
    if (commandPanel != nullptr) commandPanel->updateEquipment();
}

// Taking out the last gem makes hasGems false, and the panel refresh then brings back the buttons
// for a piece without gems.
void NewPlaceInfoLayer::onRemoveGemSuccess(const engine::Notice& /*object*/) {
    if (equipmentList != nullptr) equipmentList->updateItems();
    if (commandPanel != nullptr) commandPanel->updateEquipment();
}
