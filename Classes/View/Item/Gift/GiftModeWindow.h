#pragma once
// The confirmation of one gift: sends the item to the receiver ("sg") and
// waits on the send button until the server confirms (all windows close),
// refuses, or 30 s pass; a tap while it waits sends nothing more.
// Shown on the popup host by a gift row. GL thread only.

#include <string>

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class GiftModeWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_10_1";

    static GiftModeWindow* create();
    ~GiftModeWindow() override;

    bool init() override;
    void showGiftMode(const std::string& receiverId, const std::string& receiverName, int itemId);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getWindowWidget() const { return windowWidget; }
    const std::string& getReceiverId() const { return receiverId; }
    int getItemId() const { return itemId; }

protected:
    GiftModeWindow() = default;

private:
    engine::Widget* windowWidget = nullptr;
    std::string receiverId;
    int itemId = 0;
    std::string receiverName;
};
