#pragma once
// What the mail screens share: the sub-type test, and the header strip
// ("new/mail_main_view_03") of title, back button and the action buttons
// each screen shows. GL thread only.

#include <functional>
#include <initializer_list>
#include <string>

#include "View/MainScene.h"
#include "View/UIManager.h"

namespace engine {
class Node;
class Widget;
struct Size;
}  // namespace engine
class MailMenuWidget;
class NewMailReportTitleWidget;

namespace mail_screens {

inline constexpr const char* kHeaderLayout = "new/mail_main_view_03";
inline constexpr int kHeaderZOrder = 2000;
// The report title strip's height under the resource bar.
inline constexpr float kTitleHeight = 80;

// Whether the value is one of the set (a mail's sub type among those a screen takes).
inline bool isIn(std::initializer_list<int> set, int value) {
    for (int member : set) {
        if (member == value) return true;
    }
    return false;
}

// Reads the header into an empty slot at the top of the visible area under
// the resource bar's band (z 2000): the title "Label_5" shows the key's text,
// the named action buttons show and the others ("Button_4", "Button_12" to
// "Button_15", "Panel_7") hide. Nothing for a filled slot.
void addHeader(engine::Node* parent, engine::Widget*& slot, float visibleHeight, const std::string& titleKey,
               std::initializer_list<const char*> shown);

// The frame of a mail screen of the size: the mail menu bar at the top (its
// back button calls onBack), the background "new/general_4_1" over the whole
// size and the report title strip, kTitleHeight high, under the resource bar
// (z 500; null when it can't be made).
void addFrame(engine::Node* screen, const engine::Size& size, engine::Widget*& background, MailMenuWidget*& menu,
              NewMailReportTitleWidget*& title, std::function<void()> onBack);

}  // namespace mail_screens
