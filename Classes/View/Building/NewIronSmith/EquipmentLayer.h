#pragma once
// One owned piece of equipment: its gem slots and effects in a scroll panel,
// and a strip with decompose (after a confirmation) and buy. The screen
// carries the inlay: the gem chooser, the refusal of a second gem of a type
// the piece holds (nothing sent), the request, and one inlay at a time until
// the equipment data come back; removal goes to the gem-removal screen and a
// tap on a gem shows its information. A refill replaces the top-bar title.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/NoneChosen.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}
class NewEquipmentInfoLayer;

class EquipmentLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLanguageDownloaded = "ui_equipment_language_downloaded";

    static EquipmentLayer* create();
    ~EquipmentLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Nothing for a piece not owned or without its record.
    void updateEquipment(int equipmentId);
    int getEquipmentId() const { return equipmentId; }
    void onLanguageDownloaded(const engine::Notice& object);
    void onEquipmentDataUpdated(const engine::Notice& object);
    bool hasInlaidSameTypeGem(int gemId) const;
    void showBreakItemWindow();
    void hideBreakItemWindow();
    void onBreakItemWindowClicked(engine::Touch* touch);
    void onInlayClicked(int position);
    void onRemoveClicked(int position, int gemId);
    void onGemClicked(int gemId);

    NewEquipmentInfoLayer* getInfoLayer() const { return infoLayer; }
    engine::Widget* getBreakWindow() const { return breakWindow; }
    engine::Widget* getDecomposeButton() const { return decomposeButton; }
    engine::Widget* getBuyButton() const { return buyButton; }
    bool isInlayPending() const { return inlayPending; }

protected:
    EquipmentLayer() = default;

    // The gem chooser's choice of the gem for the slot.
    void onGemChosen(int position, int gemId);

    NewEquipmentInfoLayer* infoLayer = nullptr;
    engine::Widget* breakWindow = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* commandStrip = nullptr;
    engine::Widget* decomposeButton = nullptr;
    engine::Widget* buyButton = nullptr;
    engine::ColorLayer* mask = nullptr;
    int equipmentId = screen_choice::kNoneChosen;
    bool inlayPending = false;
    // Later fills replace the title the first one pushed.
    bool titlePushed = false;
    LifeToken life;
    WidgetPoolList widgetPool;
};
