#pragma once
// The row record of the lists of effects and statistics (the lord and hero
// boosts, the lord statistics). The row widget itself comes with the hero
// screens. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

class BoostItemWidget : public UIWidget {
public:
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
        bool shaded = false;
    };

protected:
    BoostItemWidget() = default;
};
