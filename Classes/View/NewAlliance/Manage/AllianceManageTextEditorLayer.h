#pragma once
// What the two alliance text editors (announcement, news announcement)
// share: the explanation, a multi-line edit box of at most 500 bytes with
// the alliance's text and a counter "900300" of its UTF-8 bytes, save and
// cancel. Save sends the text ("as" with the editor's key) under a waiting
// mark; the wait ends on the answer, the refusal
// ("ui_change_alliance_setting_error") or 30 s, and save works again. Only an
// answer whose "flag" is true stores the text in the alliance record, closes
// the editor and shows the confirmation "A200034" with the editor's message.
//
// The editors derive from it and give their texts and calls in the
// constructor. GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

class AllianceData;

namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class AllianceManageTextEditorLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kMaxLength = 500;

    ~AllianceManageTextEditorLayer() override;
    // Cancel closes; save sends, or does nothing while a save waits.
    bool onClick(engine::Touch* touch) override;
    void onExit() override;
    bool init() override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    // The counter of the box's bytes.
    void updateContent();

    engine::Widget* getForm() const { return form; }
    engine::EditBox* getEditBox() const { return editBox; }
    engine::Button* getSaveButton() const { return saveButton; }
    engine::Button* getCancelButton() const { return cancelButton; }
    bool isWaiting() const { return save.isWaiting(); }
    engine::Sprite* getWaitingMark() const { return save.getSpinner(); }

protected:
    // What one editor is.
    struct Texts {
        const char* titleKey = nullptr;
        const char* explanationKey = nullptr;
        const char* confirmationKey = nullptr;
        // The record's text, the request, where an accepted text goes, the closing.
        std::string (*read)(const AllianceData& alliance) = nullptr;
        void (*send)(const std::string& text) = nullptr;
        void (*store)(AllianceData& alliance, const std::string& text) = nullptr;
        void (*close)() = nullptr;
        // An empty text is not sent at all (the request drops it).
        bool skipsEmpty = false;
    };
    explicit AllianceManageTextEditorLayer(const Texts& texts) : texts_(texts) {}
    // The answer to a save of this editor.
    void onTextUpdated(const engine::Notice& object);

private:
    Texts texts_;
    engine::Widget* background = nullptr;
    engine::Widget* form = nullptr;
    engine::Widget* buttonBar = nullptr;
    engine::EditBox* editBox = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* saveButton = nullptr;
    // The save, under a still mark on the save button.
    RequestWait save{RequestWait::Spinner::Centred};
    // The text of the save under way: the box may change while it waits.
    std::string sentText;
    WidgetPoolList pool;
};
