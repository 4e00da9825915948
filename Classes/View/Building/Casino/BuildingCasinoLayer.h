#pragma once
// The casino building's part of the building screen: one row per casino
// event (name, text, picture, for a timed event its countdown, and an open
// button that opens the event's lottery). Once the casino sprite sheet is
// loaded it asks for the events ("gcin") under a dark mask and a spinner;
// the wait ends on the answer, its refusal or 30 s, and no second request
// goes while one waits. GL thread only.

#include <memory>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

class AsyncImageLoader;
class CasinoDesc;
namespace engine {
class ColorLayer;
class Texture;
class Widget;
}  // namespace engine

class CasinoEventWidget : public UIWidget {
public:
    static CasinoEventWidget* create();
    ~CasinoEventWidget() override;

    bool init() override;
    void updatePerSecond(float delta);
    bool onClick(engine::Touch* touch);
    // Nothing for a null event.
    void updateWidget(const std::shared_ptr<CasinoDesc>& casino);
    // The countdown of a timed event.
    void updateWidgetStatus(const std::shared_ptr<CasinoDesc>& casino);

    engine::Widget* getRoot() const { return root; }

    CasinoEventWidget() = default;

protected:
    engine::Widget* root = nullptr;
};

class BuildingCasinoLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr const char* kSheetImage = "plist/casino-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/casino-0.plist";

    static BuildingCasinoLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~BuildingCasinoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void onResourceLoaded(engine::Texture* texture);
    void doRequestCasino();
    void onCasinoUpdated(const engine::Notice& object);
    void doUpdateCasino();

    engine::ColorLayer* getMask() const { return mask; }
    const std::vector<CasinoEventWidget*>& getRows() const { return rows; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingCasinoLayer() = default;

    engine::ColorLayer* mask = nullptr;
    std::vector<CasinoEventWidget*> rows;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
