#pragma once
// One row of the lists of effects and statistics (the lord and hero boosts,
// the lord statistics): a tip line, a section title, a name, or a name with
// its value. A list describes each row with an Info made by the factories
// and shows it with updateInfo; the row's height comes from its type alone.
// Only the layout of the type on show stays loaded. Made by create() (null
// when init fails); the table cell owns it. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

class BoostItemWidget : public UIWidget {
public:
    static constexpr const char* kTipLayout = "new/font_new_06_1";
    static constexpr const char* kTitleLayout = "new/details_new_02_1";
    static constexpr const char* kItemLayout = "new/league_main_09_administrate12_1";

    // What a row shows.
    enum class Type : int {
        Tip = 0,        // one text
        Title = 1,      // a section title
        Item = 2,       // a name
        ValueItem = 3,  // a name and its value
    };

    // One row, by value; a default record is an empty value row.
    struct Info {
        Type type = Type::ValueItem;
        std::string tip;    // a language key or a finished text
        std::string title;  // language key
        std::string name;   // language key
        std::string value;  // finished text, shown as it is
        std::string panel;  // the layout's sub-panel that shows the row
        bool shaded = false;  // the second of the two alternating backgrounds
    };

    static BoostItemWidget* create();
    ~BoostItemWidget() override;
    bool init() override;

    static Info makeTip(const std::string& text);
    static Info makeTitle(const std::string& title, const std::string& panel);
    static Info makeItem(const std::string& name, const std::string& panel, bool shaded);
    static Info makeItem(const std::string& name, const std::string& value, const std::string& panel, bool shaded);
    // 52, 40, 35, 35 for the four types; 0 for any other value.
    static float getHeight(Type type);

    // Shows the row; a type outside the four changes nothing.
    void updateInfo(const Info& info);
    // Takes the layout in the slot away; a null slot stays as it is.
    void removeWidget(engine::Widget*& slot);
    // The width the row is laid out to (a list's cell width); 0 keeps the
    // layouts' own width. Applies from the next updateInfo.
    void setRowWidth(float width) { rowWidth = width; }

    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::Widget* getTitleWidget() const { return titleWidget; }
    engine::Widget* getItemWidget() const { return itemWidget; }

    BoostItemWidget() = default;

private:
    // Hides the panels and shows the named one (null, logged, when missing).
    static engine::Widget* showPanel(engine::Widget* root, std::initializer_list<const char*> panels,
                                     const std::string& panel);

    // Gives the shown layout the row's width; the layouts' full-width parts follow it.
    void fitWidth(engine::Widget* layout);

    float rowWidth = 0;
    engine::Widget* tipWidget = nullptr;
    engine::Widget* titleWidget = nullptr;
    engine::Widget* itemWidget = nullptr;
};
