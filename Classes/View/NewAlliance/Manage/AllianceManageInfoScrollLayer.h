#pragma once
// The four blocks of the rename screen: the current name, the name field,
// the short-name field and the confirm block. Every change of a field runs
// the local rule and then the server's check ("can", "casn") under a
// turning sprite on the field's refused mark; the answer marks the field
// only when the field still holds the text it was sent for (otherwise the
// present text is checked). A check ends on its answer, its refusal or 30 s.
// Confirm lights up when both fields are acceptable and one differs from the
// alliance's; it costs the rename item 1000080 or its gold price and sends
// "as" with only the changed names. Only an accepted answer of its own
// renames the record, posts "ui_alliance_info_refresh", closes the screen
// and shows "W400016"; a refusal, an error or 30 s let confirm work again.
//
// Made by create() (null when init fails); the rename screen owns it.
// GL thread only.

#include <cstdint>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class AllianceManageInfoScrollLayer : public ScrollLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kRenameItem = 1000080;
    static constexpr float kBlockHeight = 260;
    static constexpr float kConfirmHeight = 330;
    static constexpr float kBottomBorder = 150;

    // One edit field and its check.
    struct Field {
        engine::Widget* block = nullptr;
        engine::EditBox* box = nullptr;
        int32_t maxLength = 0;
        bool legal = false;
        bool changed = false;
        std::string current;
        // What confirm sends; empty when the field is unchanged.
        std::string newText;
        // Under a turning frame at half scale on the refused mark.
        RequestWait check{RequestWait::Spinner::Halved};
        // The text the running check was sent for.
        std::string checkedText;
    };

    static AllianceManageInfoScrollLayer* create();

    ~AllianceManageInfoScrollLayer() override;
    void onExit() override;
    bool init() override;
    // The bright confirm button; nothing else.
    bool onClick(engine::Touch* touch) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    void validateAllianceName() { validate(name, false); }
    void validateAllianceShortName() { validate(shortName, true); }
    void onCheckAllianceName(const engine::Notice& object) { onCheck(name, false, object); }
    void onCheckAllianceShortName(const engine::Notice& object) { onCheck(shortName, true, object); }
    void onAllianceInfoChanged(const engine::Notice& object);
    // The item, or its price after the gold confirmation, then "as".
    void payAndRename();

    const Field& getNameField() const { return name; }
    const Field& getShortNameField() const { return shortName; }
    engine::Widget* getCurrentNameWidget() const { return currentNameWidget; }
    engine::Widget* getCompleteWidget() const { return completeWidget; }
    engine::Button* getCompleteButton() const { return completeButton; }
    bool isRenaming() const { return rename.isWaiting(); }

protected:
    AllianceManageInfoScrollLayer() = default;

private:
    void placeBlock(engine::Widget*& slot, const char* layout, float height);
    void buildField(Field& field, const char* titleKey, const char* placeholderKey, const char* tipKey);
    void validate(Field& field, bool isShort);
    void onCheck(Field& field, bool isShort, const engine::Notice& object);
    // A check that ended unanswered leaves the field refused until it is edited again.
    void endCheck(Field& field);
    void updateButton();
    void sendRename();
    static bool passesRule(const std::string& text, bool isShort, std::string* refusal);

    float nextBlockY = 0;
    engine::Widget* currentNameWidget = nullptr;
    Field name;
    Field shortName;
    engine::Widget* completeWidget = nullptr;
    engine::Button* completeButton = nullptr;
    // The rename, under a still frame on the confirm button.
    RequestWait rename{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
