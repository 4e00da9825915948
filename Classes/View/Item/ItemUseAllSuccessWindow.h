#pragma once
// The result of using all of an item: its frame ("Popup_window_new_01_1",
// 600 x 534) is read at construction and it keeps the answer it shows; the
// reward lines come with the item screens. "Button_4" closes it. Shown in
// the middle of the popup host by the item controller. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class ItemUseAllSuccessWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_01_1";

    static ItemUseAllSuccessWindow* create();
    ~ItemUseAllSuccessWindow() override;

    bool init() override;
    // The answer with "item_id" and "reward_content".
    void showWindow(const engine::ValueMap& reply);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getWindowWidget() const { return windowWidget; }
    const engine::ValueMap& getReply() const { return reply; }

protected:
    ItemUseAllSuccessWindow() = default;

private:
    engine::Widget* windowWidget = nullptr;
    engine::ValueMap reply;
};
