#pragma once
// The resource counters of the HUD: one panel and text per city resource,
// showing the city's amount in short form (the food text blinks red while the
// troops eat more than the farms give), and a gem counter with thousand
// separators. A tap on a resource panel opens the resource items on that
// resource's tab.
//
// The widget owns no layout: its owner builds it over panels and texts of the
// owner's layout (borrowed; they must outlive the widget, as children of the
// same owner do) and adds it as a child. Its visibility decides whether taps on
// the counters are taken; the counters refresh on "ui_resource_updated" and on
// every fifteenth frame. GL thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Constants/ResourceType.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Text;
class Touch;
class Widget;
}  // namespace engine

// One counter.
struct ResourceWidgetWrapper {
    ResourceType type = WOOD;
    // The tap target.
    engine::Widget* widget = nullptr;
    engine::Text* text = nullptr;
    // The amount last shown.
    double amount = 0;
};

class ResourceMenuWidget : public UIWidget {
public:
    // The counters refresh on every this many frames.
    static constexpr int kRefreshFrames = 15;
    // The tag of the food text's blinking.
    static constexpr int kFoodBlinkTag = 3001;

    struct Counter {
        ResourceType type{};
        engine::Widget* panel = nullptr;
        engine::Text* text = nullptr;
    };

    // Null when init fails. An empty list makes a widget that counts nothing,
    // observes nothing and is not updated.
    static ResourceMenuWidget* create(const std::vector<Counter>& counters, engine::Widget* gemPanel,
                                      engine::Text* gemText);

    ~ResourceMenuWidget() override;
    void update(float dt) override;

    // Every counter and the gem counter from the player's city; nothing
    // without a city.
    void updateResource();
    // True when a resource counter was hit (the screen opens when the main
    // scene gives it); false while hidden.
    bool onClick(engine::Touch* touch);

    const ResourceWidgetWrapper* getCounter(ResourceType type) const;
    double getShownGems() const { return shownGems; }

    using UIWidget::init;
    // Stores the counters, refreshes once, observes and schedules (nothing of
    // that for an empty list); false only when the widget's own init fails.
    bool init(const std::vector<Counter>& counters, engine::Widget* gemPanel, engine::Text* gemText);

protected:
    ResourceMenuWidget() = default;

private:
    void showFood(engine::Text* text, bool decreasing);

    int32_t frameCounter = 0;
    std::unordered_map<int, ResourceWidgetWrapper> counters{10};
    // The order the owner gave, for the taps.
    std::vector<int> order;
    engine::Widget* gemPanel = nullptr;
    engine::Text* gemText = nullptr;
    double shownGems = 0;
    bool observing = false;
};
