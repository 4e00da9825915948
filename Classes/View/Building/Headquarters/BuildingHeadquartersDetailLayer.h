#pragma once
// The detail tab of the headquarters: under the headquarters' function text,
// the lord's city card (city image, name, kingdom, place, rename) and six
// summary cards (army, food, gold, wood, stone, iron); a card opens the city
// statistics on its subject. Before it shows anything it asks once for the
// city's troop data ("gshi") under a turning spinner; the wait ends on the
// answer, its refusal or 30 s, and a page left unfilled asks again on its
// next showing. Once filled it redraws every tenth frame. GL thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

class Building;
namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class BuildingHeadquartersDetailLayer : public ScrollLayer {
public:
    static constexpr int kRenameItemId = 1000042;

    struct Card {
        engine::Widget** widget = nullptr;
        std::string layout;
        float height = 0;
        std::function<void()> onTap;
    };

    static BuildingHeadquartersDetailLayer* create();
    ~BuildingHeadquartersDetailLayer() override;

    bool init() override;
    void update(float delta) override;
    bool onClick(engine::Touch* touch) override;

    // The first showing with a building sends the one request.
    void updateDetail(std::shared_ptr<Building> building);
    // Fills every card from the current state; nothing while something is missing.
    void updateDetail();
    void onStrongholdInfoUpdated(const engine::Notice& object);
    void initHeadquartersWidget();
    void initBuffWidgets();

    bool isShown() const { return shown; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::Widget* getCityCard() const { return cityCard; }
    engine::Button* getRenameButton() const { return renameButton; }
    const std::vector<Card>& getCards() const { return cards; }
    engine::Widget* getTip() const { return tip; }

protected:
    BuildingHeadquartersDetailLayer() = default;

    void fillResourceCard(engine::Widget* card, int type, const char* titleKey, bool food);
    // The player confirmed: a missing rename item must be affordable, then the
    // lord's rename opens on the next scheduler pass.
    static void confirmRename();

    std::vector<Card> cards;
    engine::Widget* cityCard = nullptr;
    engine::Button* renameButton = nullptr;
    engine::Widget* armyCard = nullptr;
    engine::Widget* foodCard = nullptr;
    engine::Widget* goldCard = nullptr;
    engine::Widget* woodCard = nullptr;
    engine::Widget* stoneCard = nullptr;
    engine::Widget* ironCard = nullptr;
    int frameCount = 0;
    int buildingId = 0;
    bool shown = false;
    engine::Widget* tip = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
};
