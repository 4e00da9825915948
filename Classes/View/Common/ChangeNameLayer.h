#pragma once
// The rename screen of the lord, the player's hero or a captured hero. The
// name is checked as it is typed: against the name rules and, for the lord,
// with the game server ("cn"); the valid or invalid mark shows the result
// and the confirm button appears only for a valid name. Confirm renames with
// the mode's rename item when the player owns one, else for its gem price
// after a confirmation; the screen closes when the server confirms the name.
//
// One request is outstanding at a time. A check or a rename ends on its
// answer, on the server's refusal of that request, or at its time-out; a check's
// answer only counts for the text it checked (a text typed meanwhile is
// checked next).
//
// Every member starts from its default, or 0, false or null. Made by create()
// (null when init fails); the main scene owns it once it is added. Openers
// call setMode (and setTargetId for a captive) before
// MainScene::showChangeNameLayer. GL thread only.

#include <functional>
#include <string>

#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Value.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

class ChangeNameLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kHeaderLayout = "new/font_new_02_1";
    static constexpr const char* kFormLayout = "new/build_new_10_1";

    // Whose name the screen changes.
    enum Mode : int {
        LORD = 0,     // the player's lord ("mun", checked with "cn")
        HERO = 1,     // the player's own hero ("mhn")
        CAPTIVE = 2,  // a hero held in the player's prison ("mchn")
    };

    // What the screen waits for.
    enum Waiting : int {
        NOTHING = 0,  // no request outstanding
        CHECK = 1,    // the server's check of a lord name
        RENAME = 2,   // the rename request
    };

    static ChangeNameLayer* create();
    ~ChangeNameLayer() override;

    bool init() override;
    void onExit() override;
    // Only taps on the confirm button are taken.
    bool onClick(engine::Touch* touch) override;

    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    // Longest name, in characters.
    static constexpr int kNameLengthLimit = 12;

    // Characters left under the limit for a typed name (UTF-8, counted in
    // characters so that a name of wide letters is not cut short).
    int getRemainingNameLength(const std::string& typed) const;
    int getNameLengthLimit() const { return nameLengthLimit; }

    // Stores the mode and pushes its title onto the top bar.
    void setMode(Mode shown);
    // The capture id of the captive to rename.
    void setTargetId(int id) { targetId = id; }
    Mode getMode() const { return mode; }
    int getTargetId() const { return targetId; }
    bool isWaiting() const { return waiting != NOTHING; }
    Waiting getWaiting() const { return waiting; }
    engine::EditBox* getEditBox() const { return nameEditBox; }
    engine::Widget* getFormWidget() const { return formWidget; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }

    // The mode's rename item, its count in the bag and its gem price.
    int getItemId() const;
    int getItemCount() const;
    int getItemPrice() const;

    // Runs each rename request: it is handed the send and runs it, so that an
    // item list that opened the screen waits on the same request. Only sends
    // until the list sets it.
    using RenameSend = std::function<void(const std::function<void()>& send)>;
    RenameSend onChangeName = [](const std::function<void()>& send) { send(); };

    void onNameValidated(const engine::Notice& object);
    void onNameModified(const engine::Notice& object);

protected:
    ChangeNameLayer() = default;

    void validateName();
    void validateOK(bool valid);
    void updateContent();
    void doModifyName(bool useItem);
    void startRename(bool useItem);
    void endWait();
    std::string typedText() const;

    int nameLengthLimit = kNameLengthLimit;
    Mode mode = LORD;
    int targetId = 0;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* formWidget = nullptr;
    engine::EditBox* nameEditBox = nullptr;
    Waiting waiting = NOTHING;
    // The check's spinner at half size over the marks, the rename's on the
    // confirm button.
    RequestWait wait;
    // The text the outstanding check was sent for.
    std::string checkedText;
    LifeToken life;
};
