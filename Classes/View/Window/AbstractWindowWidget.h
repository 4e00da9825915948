#pragma once
// The base of the stacked popup windows. The main scene's window host reads
// two settings from every window: the opacity of its dark mask while the
// window is the latest one, and whether the window (with its mask) hides
// while a newer window covers it. A tap on the latest window asks
// onClickAndClose first, then onClickAndStay; with both false a tap inside
// the window is swallowed and the window stays. Main (drawing) thread only.

#include "ui/Widget.h"

class AbstractWindowWidget : public engine::Widget {
public:
    // The host's close request; the object is a value map holding "id", the
    // window's tag.
    static constexpr const char* kCloseWindowNotification = "ui_close_window";

    ~AbstractWindowWidget() override = default;

    // On the 0 to 255 opacity scale; a window that takes the opacity from a
    // table passes a fraction times 255.
    virtual float getMaskOpacity() { return maskOpacity; }
    virtual void setMaskOpacity(float opacity) { maskOpacity = opacity; }
    // True: the tap was handled and the window is to be closed.
    virtual bool onClickAndClose(engine::Touch* touch);
    // True: the tap was handled and the window stays open.
    virtual bool onClickAndStay(engine::Touch* touch);

    void setAutoHide(bool hide) { autoHide = hide; }
    bool isAutoHide() const { return autoHide; }

    // Asks the host to close the window of this window's tag.
    void doCloseWindow();

protected:
    AbstractWindowWidget() = default;

    // Reads the layout "ui/<name>.csb" and adds its root as a child; the
    // window takes the root's size. The root is disabled, so that taps reach
    // the window through its host and never the buttons' own listeners; at
    // the origin it is also anchored bottom-left at (0, 0), else it keeps the
    // layout's place. Null, logged with the layout's name, when it cannot be
    // read: a window without it could never be closed, so its init reports
    // its own place and fails.
    engine::Widget* addWindowLayout(const char* name, bool atOrigin);

private:
    float maskOpacity = 127.5f;
    bool autoHide = true;
};
