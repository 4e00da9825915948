#pragma once
// One player mail (subtypes 1 and 23): the menu bar with back and the
// previous and next arrows, the title strip, and a scrolled body with the
// sender's head and name, the message (its own text or the translation the
// mail carries, switched by a button), a line telling which is shown, one row
// per attached map position (each can be saved as a map bookmark once) and
// the command bar. Names, topics and messages show as written.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1090 and destroys it when closed. Callers take it with
// MainScene::getMailDetailLayer, call updateUi, then showMailDetailLayer;
// stepping refills the same screen. GL thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class MailCommandWidget;
class MailDetailScrollLayer;
class MailMenuWidget;
class NewMailReportTitleWidget;

// One attached map position, as the mail's "favorite" entry gives it.
struct SMDSLAttachmentInfo {
    int32_t serverId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t tileType = 0;
    int32_t tileHead = 0;
    std::string name;
};

class MailDetailLayer : public TouchChainMiddleLayer {
public:
    static MailDetailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Shows the mail (not null) with the list it was opened from.
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void onBackButtonClicked();
    // The title follows the translation switch.
    void changeTranslateStatus(int mailId);

    int getMailId() const { return mailId; }
    MailMenuWidget* getMenu() const { return menu; }
    NewMailReportTitleWidget* getTitle() const { return title; }
    MailDetailScrollLayer* getBody() const { return body; }

protected:
    MailDetailLayer();

    int mailId = 0;
    engine::Widget* background = nullptr;
    MailMenuWidget* menu = nullptr;
    NewMailReportTitleWidget* title = nullptr;
    MailDetailScrollLayer* body = nullptr;
};

class MailDetailScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kBodyLayout = "new/mail_letter_view_05_1";
    static constexpr const char* kAttachmentLayout = "new/mail_letter_view_13_1";
    static constexpr float kBodyHeight = 220;
    static constexpr float kRowHeight = 90;
    static constexpr float kOneLine = 30;
    static constexpr float kMessageAreaHeight = 500;

    struct Names {
        static constexpr const char* kHead = "Image_4";
        static constexpr const char* kName = "Label_5";
        static constexpr const char* kMessage = "Label_20";
        static constexpr const char* kTranslate = "Panel_6";  // shown when the mail carries a translation
        static constexpr const char* kTranslateTap = "Image_7";
        static constexpr const char* kVersion = "Label_8";  // "202205" translated, "202206" own text
        // An attachment row.
        static constexpr const char* kRowIcon = "Image_13";
        static constexpr const char* kRowName = "Label_14";
        static constexpr const char* kRowCoordinates = "Label_15";
        static constexpr const char* kRowSave = "Button_18";  // dimmed once saved
    };

    static MailDetailScrollLayer* create();
    MailDetailScrollLayer() = default;
    ~MailDetailScrollLayer() override = default;

    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch) override;

    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void changeTranslateStatus(bool showing, const std::string& text, const std::string& language);
    void initAttchmentUi(engine::Widget* row, const engine::ValueMap& entry);
    MailDetailLayer* getMailDetailLayer();

    engine::Widget* getBodyLayout() const { return bodyLayout; }
    const std::vector<engine::Widget*>& getAttachmentRows() const { return rows; }
    MailCommandWidget* getCommandBar() const { return commandBar; }
    float getActualHeightValue() const { return actualHeight; }

private:
    void clearRows();

    int mailId = 0;
    engine::Widget* bodyLayout = nullptr;
    engine::Vec2 messageBase;
    std::vector<engine::Widget*> rows;
    // One per row, in row order: a row whose entry lacks a key has none.
    std::vector<std::optional<SMDSLAttachmentInfo>> attachments;
    MailCommandWidget* commandBar = nullptr;
};
