#pragma once
// The equipment screen's gem panel: the piece (icon, quality frame,
// description, level) and its three gem slots. An empty slot offers inlay,
// a filled one shows its gem with remove, and a tap on a filled slot's panel
// asks for the gem's information; a fourth slot only answers with an alert.
// While an inlay is on its way its slot's button is dim with a turning
// spinner, until the next refill.
//
// Made by create() (null when init fails). GL thread only.

#include <functional>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
}

class GemCommandWidget : public UIWidget {
public:
    struct Slot {
        int gemId = 0;  // 0 for an empty slot
        engine::Widget* button = nullptr;
        engine::Widget* panel = nullptr;
    };
    static constexpr const char* kBeginInlay = "ui_begin_inlay_gem";

    static GemCommandWidget* create();
    ~GemCommandWidget() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch);
    // Nothing for a piece not owned or without its record.
    void updateCommand(int equipmentId);
    void onBeginInlayGem(const engine::Notice& object);
    void addSlot(int gemId);

    // Called with the 1-based position; with the position and the gem id.
    std::function<void(int)> onInlayClicked = [](int) {};
    std::function<void(int, int)> onRemoveClicked = [](int, int) {};
    std::function<void(int)> onGemClicked = [](int) {};

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<Slot>& getSlots() const { return slots; }
    engine::Sprite* getSpinner() const { return spinner; }
    bool isInlaying() const { return inlaying; }

protected:
    GemCommandWidget() = default;

    engine::Widget* rootWidget = nullptr;
    engine::Sprite* spinner = nullptr;
    std::vector<Slot> slots;
    bool inlaying = false;
    WidgetPoolList widgetPool;
};
