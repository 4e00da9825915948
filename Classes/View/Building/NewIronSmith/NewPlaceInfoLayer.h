#pragma once
// The screen of one of the lord's equipment slots: every owned piece that
// fits the slot as a grid, the piece worn there first and selected, then the
// pieces worn elsewhere, those the lord may wear and the rest (each group
// best quality, then highest level, first); under the grid the panel of the
// selected piece. Equipping or taking off sends its request and closes the
// screen; the hero screen follows the begin notifications. Gem work goes to
// the equipment screen and the smithy popup.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Hero/General.h"
#include "View/Building/NewIronSmith/EquipmentItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/LifeToken.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class PlaceInfoBottomWidget;

class NewPlaceInfoLayer : public TouchChainMiddleLayer {
public:
    using Grid = ItemContainerTableViewLayer<EquipmentItemWidget>;
    using Infos = std::vector<EquipmentItemWidget::Info>;
    // The title key of each slot: 900200 + the slot's equipment type.
    static const std::map<EquipmentPos, std::string> PLACE_TITLES;

    static NewPlaceInfoLayer* create();
    ~NewPlaceInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Keeps the screen as it was when no piece fits the slot.
    void updatePlace(EquipmentPos pos);
    static Infos getInfos(EquipmentPos pos);
    static bool canEquip(int equipmentId);
    static void sortEquipments(Infos::iterator first, Infos::iterator last);
    void chooseEquipment(int equipmentId);
    void onEquipmentItemClicked(EquipmentItemWidget* cell);
    void onEquipButtonClicked(int equipmentId);
    void onUnequipButtonClicked(int equipmentId);
    void onInstallButtonClicked(int equipmentId);
    void onViewGemsButtonClicked(int equipmentId);
    void onInlayGemSuccess(const engine::Notice& object);
    void onRemoveGemSuccess(const engine::Notice& object);

    Grid* getEquipmentList() const { return equipmentList; }
    PlaceInfoBottomWidget* getCommandPanel() const { return commandPanel; }
    EquipmentPos getPlace() const { return place; }

protected:
    NewPlaceInfoLayer() = default;

    Grid* equipmentList = nullptr;
    PlaceInfoBottomWidget* commandPanel = nullptr;
    engine::Widget* rootWidget = nullptr;
    EquipmentPos place = static_cast<EquipmentPos>(0);
    // Lets a popup's close callback outlive this screen safely.
    LifeToken life;
};
