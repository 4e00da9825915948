#pragma once
// The window the player meets once the connection to the game server is
// lost and the automatic retries have given up (the popup host shows it,
// centred). Three ways out: reload the game (posts "ui_reload_game_event",
// which the loading controller answers with a fresh start), open a support
// conversation, or quit (logged, the edit box and keyboard closed, a 0.3 s
// fade, then the host is asked to end the app). It never closes because of
// a tap and swallows every tap while it is the top window.
//
// Layout "new/Popup_window_new_05_1", children found by name anywhere below
// its root:
//   "Label_1"   the title ("A200124")
//   "Label_6"   the message ("A200125")
//   "Button_8"  reload ("B100137")
//   "Button_7"  support ("B100138")
//   "Button_9"  unused, hidden
//   "Button_4"  quit, as the layout has it
// A missing child is logged as a layout fault and left out.
//
// GL thread only; the node tree owns the layout root.

#include "View/Window/AbstractWindowWidget.h"

class NetworkReconnectWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayoutName = "new/Popup_window_new_05_1";
    static constexpr float kQuitFadeSeconds = 0.3f;

    // Autoreleased; null when the widget cannot be initialised or its layout
    // cannot be read (a window of nothing would hold every tap with no way out).
    static NetworkReconnectWindow* create();

    ~NetworkReconnectWindow() override = default;

    bool init() override;
    // Always false: no tap closes this window.
    bool onClickAndClose(engine::Touch* touch) override;
    // Acts on the first button hit (quit, support, reload, in that order);
    // true for every tap.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget; }
    bool isQuitting() const { return quitting_; }

private:
    NetworkReconnectWindow() = default;

    void quit();

    engine::Widget* rootWidget = nullptr;
    // Set by the first quit tap: the fade and the exit request run once.
    bool quitting_ = false;
};
