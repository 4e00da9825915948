#pragma once
// The idle guide's window: the advisor with a hint text (the dialogue page,
// closed by any tap) or with a reward and its first item (closed by its
// close or OK button). A hint whose text pack has not come yet shows the key
// and looks again once a second. Its destructor posts "ui_idle_guide_close",
// which lets the next idle guide open.
//
// Made by create() (null when init fails); the window host owns it once
// shown. GL thread only.

#include <memory>

#include "View/Window/AbstractWindowWidget.h"

class AllianceNewsAnnouncementScrollLayer;
class IdleGuideDesc;

class IdleGuideWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_11_1";
    static constexpr const char* kClosed = "ui_idle_guide_close";

    static IdleGuideWindow* create();
    IdleGuideWindow() = default;
    ~IdleGuideWindow() override;

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    void updateIdleGuide(std::shared_ptr<IdleGuideDesc> shown);
    engine::Widget* getWindowLayout() const { return windowLayout; }
    AllianceNewsAnnouncementScrollLayer* getTextLayer() const { return textLayer; }

protected:

    void initWindow();
    void doUpdateIdleGuide();
    void showDialogue();
    void showReward();
    // Shows the hint once its text is in the language store; true when shown.
    bool showDialogueText();

    engine::Widget* windowLayout = nullptr;
    std::shared_ptr<IdleGuideDesc> guide;
    AllianceNewsAnnouncementScrollLayer* textLayer = nullptr;
};
