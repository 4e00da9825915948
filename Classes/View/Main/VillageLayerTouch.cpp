// The city view's taps and its building move modes.
#include <functional>
#include <memory>
#include <string>

#include "2d/Call.h"
#include "2d/RemoveSelf.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "Config/Animation/CityAnimationConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/AudioController.h"
#include "Controller/BuildingController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/HelpshiftSDK.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/HighLightTo.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Notices.h"
#include "View/ShaderShadeHighLight.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"

namespace {

// White is the neutral tint that gives a sprite its own colours back. In Swap mode green marks a
// possible target and red a refused one.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// A template because the three sprite maps hold different sprite types. It stops at the first
// sprite that carries a highlight.
template <typename SpriteMap>
bool spritesHasEffect(const SpriteMap& sprites) {
    for (const auto& entry : sprites) {
        if (entry.second != nullptr && entry.second->getChildByTag(VillageLayer::kHighlightTag) != nullptr) return true;
    }
    return false;
}

// The cleanup also stops the highlight's running actions, which matters for the endless pulse of
// edit mode. A sprite without a highlight is left as it is.
void removeHighlight(engine::Node* sprite) {
    if (engine::Node* child = sprite->getChildByTag(VillageLayer::kHighlightTag)) child->removeFromParentAndCleanup(true);
}

// Sprites carry their id as a 64-bit data index while the manager takes an int, so ids must fit in
// an int. Gives null when there is no manager.
std::shared_ptr<Building> findBuilding(int64_t id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    return city != nullptr ? city->getBuilding(static_cast<int>(id)) : nullptr;
}

// The sprite's building stands on a lot that takes taps.
bool onOpenLot(const BuildingSprite& sprite) {
    const std::shared_ptr<Building> building = findBuilding(sprite.getBuildingID());
    if (building == nullptr) return false;
    const std::shared_ptr<BuildingPosition> lot =
        BuildingConfigManager::getInstance()->getBuildingPosition(building->getPos());
    // A lock of 0 means closed. A missing building or lot counts as closed too.
    return lot != nullptr && lot->getLock() != 0;
}

}  // namespace

// Returns true when the tap is used up. In a move mode, a tap that its handler does not take still
// goes on to handleNormal.
bool VillageLayer::onClick(engine::Touch* touch) {
    if (touch == nullptr) return false;
    const engine::Vec2 at = touch->getLocation();
    // Under the HUD's bottom and top bars.
    if (at.y <= kBottomMargin || at.y >= viewHeight - kTopStrip) return true;
    // handlePick may switch to Swap, but it then returns true, so one tap cannot both pick a
    // building and choose its target.
    if (mode == Pick && handlePick(touch)) return true;
    if (mode == Swap && handleSwap(touch)) return true;
    return handleNormal(touch);
}

void VillageLayer::showEditAlert(const char* message) {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W10000", message, nullptr, "B100033");
    }
}

bool VillageLayer::handlePick(engine::Touch* touch) {
    for (const auto& entry : buildingSprites) {
        BuildingSprite* sprite = entry.second;
        if (!sprite->isClicked(touch)) continue;
        switch (sprite->getEditable()) {
            case BuildingSprite::EditableYes:
                // The id must be stored before the mode changes, because enterSwapMode finds the
                // picked sprite through it.
                selectedBuildingId = sprite->getBuildingID();
                changeMode(Swap);
                break;
            case BuildingSprite::EditableTypeFixed: showEditAlert("W20000"); break;
            case BuildingSprite::EditableBusy: showEditAlert("W20001"); break;
            // Other answers show no message, yet the tap is still used up and opens no building
            // window.
            default: break;
        }
        return true;
    }
    return false;
}

// Buildings are tried before lots, so a tap that hits both goes to the building.
bool VillageLayer::handleSwap(engine::Touch* touch) {
    BuildingSprite* picked = getSelectedBuildingSprite();
    for (const auto& entry : buildingSprites) {
        BuildingSprite* sprite = entry.second;
        const std::shared_ptr<Building> building = findBuilding(sprite->getBuildingID());
        if (building == nullptr || !sprite->isClicked(touch)) continue;
        // A picked building whose sprite is gone answers 5: nothing happens.
        const int answer = picked != nullptr ? picked->getSwappable(sprite) : BuildingSprite::SwappableNo;
        switch (answer) {
            // The target is passed as a lot, not a building. If the tapped building stands on lot
            // 7, swapBuilding gets 7 and sends it along with the picked building's id.
            case BuildingSprite::SwappableYes: swapBuilding(building->getPos()); break;
            // Drops the pick: enterEditMode clears the id and moves on to Pick.
            case BuildingSprite::SwappableSame: changeMode(Edit); break;
            case BuildingSprite::SwappableTypeFixed: showEditAlert("W20000"); break;
            case BuildingSprite::SwappableBusy: showEditAlert("W20001"); break;
            case BuildingSprite::SwappableOtherSide: showEditAlert("W20002"); break;
            default: break;
        }
        return true;
    }
    for (const auto& entry : lotSprites) {
        BuildingPositionSprite* lot = entry.second;
        if (!lot->isClicked(touch)) continue;
        // For a lot only two answers do something; the others use up the tap in silence.
        const int answer = picked != nullptr ? picked->getSwappable(lot) : BuildingSprite::SwappableNo;
        if (answer == BuildingSprite::SwappableYes) {
            swapBuilding(lot->getBuildingPositoinID());
        } else if (answer == BuildingSprite::SwappableOtherSide) {
            showEditAlert("W20002");
        }
        return true;
    }
    return false;
}

// Tries wall pieces, buildings, lots and then the fixed animations, and the first to take the tap
// ends the search. Within a group the map's order decides, not the depth on screen.
bool VillageLayer::handleNormal(engine::Touch* touch) {
    for (const auto& entry : shapeSprites) {
        if (entry.second->onClicked(touch)) return true;
    }
    for (const auto& entry : buildingSprites) {
        if (entry.second->onClicked(touch)) return true;
    }
    for (const auto& entry : lotSprites) {
        if (entry.second->onClicked(touch)) return true;
    }
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    for (const auto& entry : staticAnimations) {
        const std::shared_ptr<CityAnimationConfig> record = tables->getCityAnimationConfig(entry.first);
        engine::SkeletonNode* node = entry.second;
        // An animation with no click text is mere scenery, and a hidden one cannot be tapped; both
        // let the tap pass.
        if (record == nullptr || record->getClick().empty() || node == nullptr || !node->isVisible()) continue;
        const engine::Rect box = ui_get_rect(node);
        // The point is measured from the node's anchor, and the box's edges count as inside. With
        // a box from (-50, 0) sized 100 by 80, the point (50, 80) hits and (51, 80) misses.
        const engine::Vec2 p = node->convertTouchToNodeSpaceAR(touch);
        if (p.x < box.origin.x || p.x > box.origin.x + box.size.width || p.y < box.origin.y ||
            p.y > box.origin.y + box.size.height) {
            continue;
        }
        if (record->getClick() == "helpshift") {
            // The tap is used up even when no help object exists or the click text is a different
            // one.
            if (const auto& help = HelpshiftSDK::getInstance()) help->showFAQs();
        }
        return true;
    }
    return false;
}

// Lays a copy of the sprite's own frame over it as a child. The tag is how hasEffect and
// removeHighlight find it again. Gives null for a sprite without a frame, so callers must check.
ShaderShadeHighLight* VillageLayer::getHighLightEffect(engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->getSpriteFrame() == nullptr) return nullptr;
    ShaderShadeHighLight* light = ShaderShadeHighLight::createWithSpriteFrame(sprite->getSpriteFrame());
    if (light == nullptr) return nullptr;
    light->setTag(kHighlightTag);
    sprite->addChild(light);
    light->setAnchorPoint(sprite->getAnchorPoint());
    light->setContentSize(sprite->getContentSize());
    // Fits a sprite anchored at its bottom centre: at a width of 200 the copy is placed at (100,
    // 0) and covers its parent exactly.
    light->setPosition(light->getContentSize().width / 2, 0);
    // Flash callbacks receive the highlight rather than the sprite, so it has to carry the
    // sprite's id.
    light->setDataIndex(sprite->getDataIndex());
    light->setVisible(true);
    return light;
}

// While a highlight exists, the show methods ignore taps, so a second tap cannot open a second
// window. The pulses of edit mode count as well, which keeps those windows shut while a building
// pulses.
bool VillageLayer::hasEffect() {
    return spritesHasEffect(buildingSprites) || spritesHasEffect(lotSprites) || spritesHasEffect(shapeSprites);
}

// Fades the highlight in, runs the call at full brightness, fades out and removes the highlight.
// The call comes after one kFlashSeconds and the whole takes two. Without a sprite frame there is
// no highlight and the call does not run.
void VillageLayer::flash(engine::Sprite* sprite, std::function<void(engine::Node*)> call) {
    ShaderShadeHighLight* light = getHighLightEffect(sprite);
    if (light == nullptr) return;
    // The removal has to close the sequence: a highlight left behind would keep hasEffect true and
    // block later taps.
    light->runAction(engine::Sequence::create(HighLightTo::create(kFlashSeconds, true), engine::Call::create(call),
                                              HighLightTo::create(kFlashSeconds, false), engine::RemoveSelf::create(true)));
}

void VillageLayer::showBuildingSprite(BuildingSprite* sprite) {
    if (sprite == nullptr || sprite->getParent() == nullptr || hasEffect()) return;
    const std::shared_ptr<Building> building = findBuilding(sprite->getDataIndex());
    if (building == nullptr) return;
    if (AudioController* audio = AudioController::getInstance()) {
        audio->triggerBuilidngAuidoEffect(building->getItemId());
    }
    flash(sprite, [this](engine::Node* light) {
        // Time has passed since the tap, so the building is looked up again by id instead of being
        // kept from before the flash.
        const std::shared_ptr<Building> again = findBuilding(light->getDataIndex());
        MainScene* scene = mainScene();
        if (again == nullptr || scene == nullptr) return;
        scene->showNewBuildingLayer(again);
        LogController::getInstance()->logOperation("building", std::to_string(again->getId()), "");
    });
}

// Flashes the lot, then opens the construction list for it. The lot's id reaches the callback
// through the highlight's data index.
void VillageLayer::showBuildingPositionSprite(BuildingPositionSprite* lot) {
    if (lot == nullptr || lot->getParent() == nullptr || hasEffect()) return;
    flash(lot, [](engine::Node* light) {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        BuildingConstructionListLayer* list = scene->getBuildingConstructionListLayer();
        if (list == nullptr) return;
        const int lotId = static_cast<int>(light->getDataIndex());
        // The list is filled for this lot before it is shown.
        list->updateBuildingItems(lotId);
        scene->showBuildingConstructionListLayer();
        LogController::getInstance()->logOperation("building_position", std::to_string(lotId), "");
    });
}

// The wall's pieces flash together as one building, but only the tapped piece opens the window and
// writes the log entry.
void VillageLayer::showBuildingShapeSprite(BuildingShapeSprite* piece) {
    if (piece == nullptr || piece->getParent() == nullptr || hasEffect()) return;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingShapeDesc> row = tables->getBuildingShapeDesc(static_cast<int>(piece->getDataIndex()));
    if (row == nullptr) return;
    if (AudioController* audio = AudioController::getInstance()) {
        audio->triggerBuilidngAuidoEffect(row->getBuildingItemId());
    }
    const BuildingShapeDescMap rows = tables->getBuildingShapeDescs();
    // hasEffect was checked once, before the loop. The first flash makes it true, so the other
    // pieces are flashed directly and not through this method.
    for (const auto& entry : rows) {
        if (entry.second == nullptr || entry.second->getBuildingItemId() != row->getBuildingItemId()) continue;
        if (entry.second->getId() == row->getId()) {
            flash(piece, [](engine::Node* light) {
                BuildingConfigManager* again = BuildingConfigManager::getInstance();
                const std::shared_ptr<BuildingShapeDesc> found =
                    again->getBuildingShapeDesc(static_cast<int>(light->getDataIndex()));
                if (found == nullptr) return;
                if (BuildingController* controller = BuildingController::getInstance()) {
                    controller->showBuildingLayer(found->getBuildingItemId());
                }
                LogController::getInstance()->logOperation("building", std::to_string(found->getId()), "");
            });
            continue;
        }
        const auto other = shapeSprites.find(entry.second->getId());
        // The other pieces only light up, hence the empty call. Rows that have no piece at the
        // present level are not in shapeSprites and are passed over.
        if (other != shapeSprites.end()) flash(other->second, [](engine::Node*) {});
    }
}

// Takes the same path as a tap on the building's sprite. A building that has no sprite is ignored.
void VillageLayer::showBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    const auto found = buildingSprites.find(building->getId());
    if (found == buildingSprites.end()) return;
    showBuildingSprite(found->second);
}

// An id of 0 means nothing is picked. The sprite is looked up on each call because updateBuildings
// replaces the sprites while a pick is held.
BuildingSprite* VillageLayer::getSelectedBuildingSprite() const {
    if (selectedBuildingId == 0) return nullptr;
    const auto found = buildingSprites.find(selectedBuildingId);
    return found != buildingSprites.end() ? found->second : nullptr;
}

// The usual round is Normal, Edit, Pick, Swap and back to Edit, and each move mode may also drop
// to Normal. A step to the current mode is refused.
bool VillageLayer::canChangeToMode(Mode to) const {
    switch (mode) {
        case Normal: return to == Edit;
        case Edit: return to == Normal || to == Pick;
        case Pick: return to == Normal || to == Swap;
        case Swap: return to == Normal || to == Edit;
        default: return false;
    }
}

void VillageLayer::changeMode(Mode to) {
    if (!canChangeToMode(to)) return;
    // Set before the enter methods run: enterEditMode reads the mode and itself calls
    // changeMode(Pick), which is only allowed from Edit or Swap's successor, Edit.
    mode = to;
    switch (to) {
        case Normal: enterNormalMode(); break;
        case Edit: enterEditMode(); break;
        case Swap: enterSwapMode(); break;
        default: break;
    }
}

// Undoes what the move modes did to the sprites: tints, pulses and edit state.
void VillageLayer::enterNormalMode() {
    for (const auto& entry : buildingSprites) {
        entry.second->setColor(kWhite);
        removeHighlight(entry.second);
        entry.second->exitEditMode();
    }
    for (const auto& entry : lotSprites) entry.second->setColor(kWhite);
    selectedBuildingId = 0;
    // Posted last, so listeners find the sprites reset and no building picked.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiDidExitBuildingEditMode);
}

// Puts all building sprites in edit state and makes the movable ones on open lots pulse, then goes
// on to Pick. onBuildingUpdated also calls it to dress newly made sprites.
void VillageLayer::enterEditMode() {
    for (const auto& entry : buildingSprites) {
        BuildingSprite* sprite = entry.second;
        sprite->enterEditMode();
        if (!onOpenLot(*sprite)) continue;
        sprite->setColor(kWhite);
        // Any earlier pulse goes first; otherwise entering again would stack a second highlight on
        // the sprite.
        removeHighlight(sprite);
        if (sprite->getEditable() != BuildingSprite::EditableYes) continue;
        if (ShaderShadeHighLight* light = getHighLightEffect(sprite)) {
            HighLightTo* on = HighLightTo::create(kPulseSeconds, true);
            // One round is a fade in and its reverse, and it repeats until removeHighlight takes
            // the child away.
            light->runAction(engine::RepeatForever::create(engine::Sequence::create(on, on->reverse())));
        }
    }
    for (const auto& entry : lotSprites) entry.second->setColor(kWhite);
    // Entering from Edit starts with no pick. When the method is called with the mode already at
    // Pick, the id is kept.
    selectedBuildingId = mode == Edit ? 0 : selectedBuildingId;
    // Edit is only a passing mode; taps are handled in Pick. If the mode is Pick already, this
    // call changes nothing.
    changeMode(Pick);
}

// Leaves the pulse on the picked building alone and tints the possible targets. It relies on
// selectedBuildingId being set and does nothing if that building has no sprite.
void VillageLayer::enterSwapMode() {
    BuildingSprite* picked = getSelectedBuildingSprite();
    if (picked == nullptr) return;
    for (const auto& entry : buildingSprites) {
        if (entry.second != picked) removeHighlight(entry.second);
    }
    for (const auto& entry : buildingSprites) {
        BuildingSprite* sprite = entry.second;
        if (sprite == picked) continue;
        const std::shared_ptr<Building> building = findBuilding(sprite->getBuildingID());
        if (building != nullptr) {
            const std::shared_ptr<BuildingPosition> lot =
                BuildingConfigManager::getInstance()->getBuildingPosition(building->getPos());
            // Buildings on closed lots keep their tint, as they take no part in the move.
            if (lot != nullptr && lot->getLock() == 0) continue;
        }
        sprite->setColor(picked->getSwappable(sprite) == BuildingSprite::SwappableYes ? kGreen : kRed);
    }
    for (const auto& entry : lotSprites) {
        BuildingPositionSprite* lot = entry.second;
        // An occupied lot is not tinted, since the building standing on it already shows the
        // answer.
        if (!lot->isEmpty()) continue;
        lot->setColor(picked->getSwappable(lot) == BuildingSprite::SwappableYes ? kGreen : kRed);
    }
}

void VillageLayer::sendExchange(int buildingId, int targetLotId) {
    if (BuildingManager* manager = BuildingManager::getInstance()) manager->doExchangePosition(buildingId, targetLotId);
}

// Asks for confirmation before the move item or coins are used for the exchange.
void VillageLayer::swapBuilding(int targetLotId) {
    if (getSelectedBuildingSprite() == nullptr) return;
    const int buildingId = selectedBuildingId;
    // Both ids are captured by value, so a later change of the pick cannot alter the exchange
    // being confirmed.
    const std::function<void()> confirm = [buildingId, targetLotId] {
        // The item is counted when the confirmation runs, not when the popup opens, so the count
        // is current.
        const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(kMoveItemId);
        if (item != nullptr && item->getCount() >= 1) {
            if (BuildingManager* manager = BuildingManager::getInstance()) {
                manager->doExchangePosition(buildingId, targetLotId);
            }
            return;
        }
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kMoveItemId);
        if (config == nullptr) return;
        // Reached with no move item left. With a count of 0 and a price of 500, the player must
        // have 500 coins and agree to a second prompt before the exchange is sent.
        const int price = static_cast<int>(config->getPrice());
        if (!hasEnoughCoins(price)) return;
        UIManager::getInstance()->showConfirm(getBuyItemConfirmString(kMoveItemId), price,
                                              [buildingId, targetLotId] {
                                                  if (BuildingManager* manager = BuildingManager::getInstance()) {
                                                      manager->doExchangePosition(buildingId, targetLotId);
                                                  }
                                              },
                                              nullptr);
    };
    NewAlliancePopupLayer::showUseItemConfirm(kMoveItemId, confirm);
}

// Hiding the view ends a tutorial go-to step that is limited to the city, and leaves any move
// mode.
void VillageLayer::onHide() {
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step != nullptr && step->isGoTo() && step->isCityLimit()) TutorialUIManager::getInstance()->finishTutorialGoTo();
    // From Normal this is refused, so the exit notice is posted only if a move mode was on.
    changeMode(Normal);
    // The scroll view's touch switch belongs to the per-frame update.
    TouchChainNode::onHide();
}
