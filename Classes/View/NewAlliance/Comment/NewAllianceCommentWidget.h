#pragma once
// One row of an alliance comment board: the writer (alliance flag and name,
// or head icon and nickname without an alliance), how long ago, the comment
// text or its translation, and the translate button. Its height follows the
// measured height of the shown text (NewAllianceCommentUIManager); it never
// measures text itself. The row keeps only its comment's id (its layout's data
// index) and looks the comment up in the store when tapped.
//
// Made by create() for a table cell and reused as cells scroll. GL thread only.

#include <memory>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Text;
class Touch;
}  // namespace engine

class AllianceComment;

class NewAllianceCommentWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_02_comment01_1";
    static constexpr const char* kTranslationToggled = "ui_alliance_comment_refresh";
    static constexpr float kWidth = 640.0f;
    static constexpr float kMinHeight = 130.0f;
    // Text heights up to this fit the smallest row.
    static constexpr float kOneLineHeight = 24.0f;

    // Widgets of the row layout.
    struct Names {
        static constexpr const char* kPanel = "Panel_1";          // spans the row
        static constexpr const char* kBackground = "Image_2";     // stretched, centred
        static constexpr const char* kHead = "Image_3";           // writer without alliance
        static constexpr const char* kFlag = "Panel_10";          // writer with an alliance
        static constexpr const char* kFlagBackground = "Image_11";
        static constexpr const char* kFlagLayer = "Image_12";
        static constexpr const char* kFlagIcon = "Image_13";
        static constexpr const char* kWriter = "Label_4";         // alliance name or nickname
        static constexpr const char* kText = "Label_5";           // comment or translation
        static constexpr const char* kTime = "Label_6";           // time ago
        static constexpr const char* kNote = "Label_8";           // translated from
        static constexpr const char* kTranslate = "Button_10";    // toggles the translation
    };

    static NewAllianceCommentWidget* create();

    bool init() override;
    void initItem();
    // The board's alliance id is not used: the row shows the record.
    void updateAllianceComment(const std::string& allianceId, const std::shared_ptr<AllianceComment>& comment);
    void initText(engine::Widget* layout);
    static float getWidgetHeight(float textHeight);
    // Whether the translation of the comment is what the row shows.
    static bool showsTranslation(const AllianceComment& comment);
    bool onClick(engine::Touch* touch);

    engine::Widget* getRowLayout() const { return rowLayout; }

protected:
    NewAllianceCommentWidget() = default;

private:
    void toggleTranslation();

    engine::Widget* rowLayout = nullptr;
    engine::Widget* headImage = nullptr;
    engine::Widget* flagPanel = nullptr;
    engine::Text* commentText = nullptr;
    std::string userId;
    std::string allianceId;
};
