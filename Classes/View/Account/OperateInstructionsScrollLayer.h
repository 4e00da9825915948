#pragma once
// The scrolling list of the account instructions window: an introduction,
// seven numbered instructions and a closing note, laid once from the top
// down, each row as high as its wrapped text needs. Taps never act; the list
// only scrolls. Its geometry is fixed (640 x 700 with bands of 60 above and
// 30 below), whatever the screen.
//
// Made by the instructions window's init and owned by it. GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class OperateInstructionsScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kNoteLayout = "new/register_new_16_1";
    static constexpr const char* kItemLayout = "new/register_new_15_1";
    static constexpr float kVisibleHeight = 700;
    static constexpr float kTopBorder = 60;
    static constexpr float kBottomBorder = 30;
    // Above the first row, the height of a note and of an instruction, and
    // the gap below an instruction.
    static constexpr float kTopGap = 20;
    static constexpr float kNoteHeight = 30;
    static constexpr float kItemHeight = 60;
    static constexpr float kItemGap = 10;

    // Widgets of the rows.
    struct Names {
        static constexpr const char* kNoteText = "Label_2";         // the note's wrapped text
        static constexpr const char* kItemText = "Label_number_0";  // the instruction's wrapped text
        static constexpr const char* kItemNumber = "Label_number";  // its number
    };

    static OperateInstructionsScrollLayer* create();
    OperateInstructionsScrollLayer() = default;
    ~OperateInstructionsScrollLayer() override;
    bool init() override;
    // Appends one numbered instruction.
    void addItem(int number, const std::string& key);
    // The key's text wrapped into the row's label; the cursor moves down by
    // the label's growth (never up).
    void setMultilineText(engine::Widget* row, const std::string& labelName, const std::string& key);
    // The list only scrolls: false for every tap.
    bool onClick(engine::Touch* touch) override;

    float getLayoutCursor() const { return layoutCursor_; }
    engine::Widget* getIntroduction() const { return introduction_; }
    engine::Widget* getClosing() const { return closing_; }

private:
    // A note row at the cursor.
    void addNote(engine::Widget*& slot, const std::string& key);

    engine::Widget* introduction_ = nullptr;
    engine::Widget* closing_ = nullptr;
    float layoutCursor_ = 0;
    WidgetPoolList pool_;
};
