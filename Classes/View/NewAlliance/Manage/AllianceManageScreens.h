#pragma once
// What the alliance management screens share: the main scene and the
// member's own alliance record and membership, the scrolling list under the
// top bar, the next-frame step of the confirmations, and the reading of a
// setting answer. GL thread only.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "core/Notice.h"

#include "Constants/ui/widget_util.h"

class AllianceData;
class AllianceMemberInfo;
class MainScene;
namespace engine {
class Button;
class EditBox;
class Node;
class Widget;
}  // namespace engine
class TouchChainMiddleLayer;
class ScrollLayer;

namespace alliance_manage {

// The member's own alliance record (the store's shared empty one without an alliance); null without a store.
std::shared_ptr<AllianceData> ownAlliance();
// The member's own membership record; null without one.
std::shared_ptr<AllianceMemberInfo> membership();
// True when the member's rank holds the function id of the table "rank".
bool holds(int functionId);

// The list below the top bar: bottom left at the origin, size (screen width,
// screen height - top bar), z and touch-chain priority 400, added to the
// screen and its chain and shown. Nothing for a null list.
void addList(TouchChainMiddleLayer* screen, ScrollLayer* list, const engine::Size& screenSize);

// Runs the step on the GL thread at the next frame.
void nextFrame(std::function<void()> step);

// The main scene's screen under the tag; null when it is not open.
engine::Node* screenAt(int tag);

// The texts of a leaving screen's popup (quit, dismiss): its four lines,
// the caption of "Button_6" and the panels hidden besides "Panel_2" and
// the window's "Button_4".
struct LeavingTexts {
    const char* lines[4]{};
    const char* buttonKey = nullptr;
    bool hidePanel3 = false;
};
// The common frame and the pooled popup "new/league_main_Popup_window_03_1"
// at (0, H - T - 490) with "Panel_1" filled; the panel's "Button_6", null
// (logged) when the layout lacks it.
engine::Button* addLeavingPopup(TouchChainMiddleLayer* screen, WidgetPoolList* pool, engine::Widget*& frameSlot,
                                engine::Widget*& popupSlot, const engine::Size& screenSize,
                                const LeavingTexts& texts);

// The common confirmation with "B100033" and "B100034", its confirm
// running the step at the next frame.
void confirmThen(const char* titleKey, const char* messageKey, std::function<void()> step);

// True when the notification's object is a value map whose "flag" reads true.
bool answerFlag(const engine::Notice& object);

}  // namespace alliance_manage
