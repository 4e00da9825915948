#pragma once
// The go-to window of the server map: a kingdom number (the player's own
// prefilled, at most 5 digits, typed through the platform text input) and a
// go button. A number the map may go to is posted as "ui_server_map_go_to"
// ({"id": number}) and the window closes; any other leaves it open with the
// red hint "300805". Closing the window ends a text input left open.
// GL thread only.

#include <cstdint>
#include <string>

#include "View/Widget/TypedFieldInput.h"
#include "View/Window/AbstractWindowWidget.h"
#include "ui/TextField.h"

class ServerMapGoWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/world_map_12_1";
    static constexpr int kMaxDigits = 5;

    static ServerMapGoWindow* create();
    ~ServerMapGoWindow() override;
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    // The kingdom number of the text as atoi reads it (0 without leading digits).
    static int kingdomOf(const std::string& text);
    // The map may go to the kingdom's centre tile.
    static bool canGoTo(int kingdom);

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::TextField* getNumberField() const { return numberField; }
    InputWidgetWrapper* getInputWrapper() const { return numberInput.getWrapper(); }

protected:
    ServerMapGoWindow() = default;

private:
    int typedKingdom() const;

    engine::Widget* rootWidget = nullptr;
    engine::TextField* numberField = nullptr;
    TypedFieldInput numberInput;
};
