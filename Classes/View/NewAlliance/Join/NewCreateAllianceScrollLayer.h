#pragma once
// The create tab of the join-alliance screen: a scrolling form with the new
// alliance's name and short name, each checked by the local rules and then by
// the server while it is typed, its flag (the flag editor) and its language
// (the language picker), and the create button, bright only once the server
// accepted both names and a language is chosen.
//
// A check marks its field only when it answers the text the field holds then;
// an older verdict is dropped and the current text is checked anew. Every wait
// (a check, the creation) ends on its answer, its refusal or 30 s, and its
// control works again. The pickers hand their result back only while the form
// lives. Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the join-alliance screen owns it
// once it is added. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Button;
class Sprite;
class TextField;
class Widget;
}  // namespace engine

namespace alliance_create {

// The text key of the name of an alliance language code; "" for a code the
// table lacks.
std::string languageNameKey(const std::string& code);
const std::unordered_map<std::string, std::string>& languageNameKeys();

}  // namespace alliance_create

class NewCreateAllianceScrollLayer : public ScrollLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kNameLayout = "new/league_main_Popup_window_04_1";
    static constexpr const char* kFlagLayout = "new/league_main_Popup_window_02_1";
    static constexpr const char* kLanguageLayout = "new/league_main_Popup_window_01_1";
    static constexpr float kNameHeight = 260;
    static constexpr float kFlagHeight = 420;
    static constexpr float kLanguageHeight = 330;
    static constexpr float kCreateHeight = 330;
    static constexpr float kTopBand = 86;
    static constexpr float kBottomBorder = 150;
    static constexpr int kNameLimit = 20;
    static constexpr int kShortNameLimit = 4;

    static NewCreateAllianceScrollLayer* create();

    ~NewCreateAllianceScrollLayer() override;
    // Closes the text input before the form leaves the scene.
    void onExit() override;
    // A hidden tab takes no typing: the keyboards close.
    void onHide() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    void validateName(engine::EditBox* box);
    void validateAllianceName();
    void validateAllianceShortName();
    void onCheckAllianceName(const engine::Notice& object);
    void onCheckAllianceShortName(const engine::Notice& object);
    void onAllianceCreateSucceeded(const engine::Notice& object);
    void setFlag(int shape, int colour, int icon);
    void setLanguageCode(const std::string& textKey, const std::string& code);
    void updateCreateButton();
    bool canCreateAlliance() const;
    engine::EditBox* addEditBox(engine::TextField* field, const std::string& placeholderKey, int maxLength);

    void initNameWidget();
    void initShortNameWidget();
    void initSymbolWidget();
    void initLanguageWidget();
    void initCompleteWidget();

    engine::Widget* getNameSection() const { return nameSection; }
    engine::Widget* getShortNameSection() const { return shortNameSection; }
    engine::Widget* getFlagSection() const { return flagSection; }
    engine::Widget* getLanguageSection() const { return languageSection; }
    engine::Widget* getCreateSection() const { return createSection; }
    engine::EditBox* getNameBox() const { return nameBox; }
    engine::EditBox* getShortNameBox() const { return shortNameBox; }
    engine::Button* getFlagButton() const { return flagButton; }
    engine::Button* getLanguageButton() const { return languageButton; }
    engine::Button* getCreateButton() const { return createButton; }
    bool isNameAccepted() const { return nameAccepted; }
    bool isShortNameAccepted() const { return shortNameAccepted; }
    bool isCreating() const { return createWait_.isWaiting(); }
    bool isNameChecking() const { return nameWait_.isWaiting(); }
    bool isShortNameChecking() const { return shortNameWait_.isWaiting(); }
    engine::Sprite* getCreateWaitingSprite() const { return createWait_.getSpinner(); }
    engine::Sprite* getNameWaitingSprite() const { return nameWait_.getSpinner(); }
    engine::Sprite* getShortNameWaitingSprite() const { return shortNameWait_.getSpinner(); }
    int getBannerShape() const { return bannerShape; }
    int getBannerColour() const { return bannerColour; }
    int getBannerIcon() const { return bannerIcon; }
    const std::string& getLanguageKey() const { return languageKey; }
    const std::string& getLanguageCode() const { return languageCode; }
    float getLayoutCursor() const { return layoutCursor; }

protected:
    NewCreateAllianceScrollLayer() = default;

private:
    // What differs between the name field and the short-name field.
    struct Field;
    Field nameField();
    Field shortNameField();
    void initNameSection(const Field& field, const char* titleKey, const char* placeholderKey, const char* hintKey);
    void validate(const Field& field);
    void onCheckAnswered(const Field& field, const engine::Notice& object);
    // A check refused or unanswered: a text typed meanwhile is checked now.
    void onCheckFailed(const Field& field);
    void startCheck(const Field& field, const std::string& text);
    void addSection(engine::Widget*& slot, const char* layout, float height);
    void creationSteps();

    float layoutCursor = 0;
    engine::Widget* nameSection = nullptr;
    int nameLimit = kNameLimit;
    engine::EditBox* nameBox = nullptr;
    bool nameAccepted = false;
    engine::Widget* shortNameSection = nullptr;
    int shortNameLimit = kShortNameLimit;
    engine::EditBox* shortNameBox = nullptr;
    bool shortNameAccepted = false;
    engine::Widget* flagSection = nullptr;
    engine::Button* flagButton = nullptr;
    int bannerShape = 1;
    int bannerColour = 1;
    int bannerIcon = 1;
    engine::Widget* languageSection = nullptr;
    engine::Button* languageButton = nullptr;
    std::string languageKey;
    std::string languageCode = "en";
    engine::Widget* createSection = nullptr;
    engine::Button* createButton = nullptr;
    // The creation and each name's check, each on its own control.
    RequestWait createWait_{RequestWait::Spinner::Halved};
    RequestWait nameWait_{RequestWait::Spinner::Halved};
    RequestWait shortNameWait_{RequestWait::Spinner::Halved};

    // The text each outstanding check asked about.
    std::string nameAsked;
    std::string shortNameAsked;
    WidgetPoolList pool;
    // Handed to the pickers: their results reach the form only while it lives.
    LifeToken life;
};
