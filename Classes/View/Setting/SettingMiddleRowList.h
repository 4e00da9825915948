#pragma once
// The base of the short settings lists whose rows are one panel of the
// multi-purpose row "new/middle_k" (language, social links): rows 104 high,
// stacked from the top of the list, each showing its background and one
// panel with an icon, a name and a button. GL thread only.

#include <string>

#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class SettingMiddleRowList : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "ui/new/middle_k.csb";
    static constexpr float kRowHeight = 104;

protected:
    SettingMiddleRowList() = default;
    // The list between the resource bar and the bottom band, no rows yet.
    void layOut();
    // A row from the template under the last one, showing only the panel
    // with the icon, the name key's text and the button key's title; null
    // without a template.
    engine::Widget* addRow(engine::Widget* templateRow, const char* panelName, const std::string& icon,
                           const std::string& nameKey, const std::string& buttonKey);
};
