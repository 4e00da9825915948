#pragma once
// One row of the recipient picker: a rank title or a lord with its head, its
// name, its frame (single, first, middle or last of its group) and a tick.
// A row carries one of its two layouts at a time; the other goes back to
// the widget pool.
//
// Made by create() (null when init fails); its list's table cell owns it. GL
// thread only.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class MailAddLordTableCellWidget : public UIWidget {
public:
    static constexpr const char* kTitleLayout = "new/mail_letter_view_10_1";
    static constexpr const char* kLordLayout = "new/mail_letter_view_07_1";
    static constexpr float kWidth = 640;
    static constexpr float kTitleHeight = 45;
    static constexpr float kLordHeight = 113;

    struct Names {
        static constexpr const char* kTitle = "Label_8";  // a title row's text
        static constexpr const char* kName = "Label_7";   // the lord's name
        static constexpr const char* kHead = "Image_11";  // the lord's head
        static constexpr const char* kTickArea = "Image_5";
        static constexpr const char* kTick = "Image_6";
        static constexpr const char* kSingleFrame = "Image_2";
        static constexpr const char* kFirstFrame = "Image_13";
        static constexpr const char* kMiddleFrame = "Image_14";
        static constexpr const char* kLastFrame = "Image_15";
    };

    // The kind of a row.
    enum Kind : int {
        KIND_NONE = 0,
        KIND_TITLE = 1,   // a rank's title
        KIND_SINGLE = 2,  // the only lord of its group
        KIND_FIRST = 3,
        KIND_MIDDLE = 4,
        KIND_LAST = 5,
    };

    struct SMALTCWShowInfo {
        int kind = KIND_NONE;
        std::string lordId;
        std::string icon;
        std::string text;
        bool selected = false;
    };

    // The cell height of a row of that kind (a lord row of no known kind: 113).
    static float heightOf(int kind);

    static MailAddLordTableCellWidget* create();
    MailAddLordTableCellWidget() = default;
    ~MailAddLordTableCellWidget() override;

    bool init() override;
    void onExit() override;

    void updateTableCellWidget(const SMALTCWShowInfo* info);
    bool isSelect() const;
    void cancelSelect();
    // A lord row's tick area flips the tick; true then.
    bool onClick(engine::Touch* touch);

    engine::Widget* getTitleUi() const { return titleUi; }
    engine::Widget* getLordUi() const { return lordUi; }

private:
    void initTitleUi();
    void initLordUi();
    void updateTitleUi(const SMALTCWShowInfo& info);
    void updateLordUi(const SMALTCWShowInfo& info);

    engine::Widget* titleUi = nullptr;
    engine::Widget* lordUi = nullptr;
};
