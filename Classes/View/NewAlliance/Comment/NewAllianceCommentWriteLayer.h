#pragma once
// The screen that writes a comment on one alliance's board: an edit box with
// a byte counter ("%d/%d" of 150) and a send button. A send goes to the
// alliance manager ("wac") while a waiting sprite turns on the button; the
// accepted comment closes the screen, a refusal (alerts for 69 and 61) or the
// 30 s time-out ends the wait and the button sends again. The unsent text is
// one draft shared by every opening; a send clears it.
//
// Made by create() (null when init fails); the main scene owns it (tag 1133)
// and opens it with updateWrite. GL thread only.

#include <cstdint>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Button;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class NewAllianceCommentWriteLayer : public TouchChainNodeLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/league_main_02_comment02_1";
    static constexpr int kMaxLength = 150;
    static constexpr float kPanelOffset = 400.0f;

    // Widgets of the write panel.
    struct Names {
        static constexpr const char* kField = "TextField_7";  // replaced by the edit box
        static constexpr const char* kCounter = "Label_3";    // bytes typed / 150
        static constexpr const char* kSend = "Button_4";      // "B100190"
    };

    static NewAllianceCommentWriteLayer* create();
    ~NewAllianceCommentWriteLayer() override;

    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    // The opener's refresh for one alliance id: the draft goes into the box.
    void updateWrite(std::string id);
    void updateContent();
    void onWriteUpdated(const engine::Notice& object);
    void onWriteError(const engine::Notice& object);

    const std::string& getAllianceId() const { return allianceId; }
    bool isSending() const { return sendWait.isWaiting(); }
    engine::EditBox* getEditBox() const { return editBox; }
    engine::Widget* getWritePanel() const { return writePanel; }
    engine::Button* getSendButton() const { return sendButton; }
    engine::Sprite* getWaitingSprite() const { return sendWait.getSpinner(); }

protected:
    NewAllianceCommentWriteLayer() = default;

private:
    engine::Widget* background = nullptr;
    engine::Widget* writePanel = nullptr;
    engine::Button* sendButton = nullptr;
    engine::EditBox* editBox = nullptr;
    std::string allianceId;
    // The comment's sending, under a turning frame at half scale on the send button.
    RequestWait sendWait{RequestWait::Spinner::Halved};
    WidgetPoolList pool;

    static std::string commentInput;
};
