#pragma once
// What the grant and the revoke confirmations of a kingdom title share: the
// layout's look and the title's name. GL thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Touch;
class Widget;
}  // namespace engine

namespace kingdom_title_confirm {

// The message line shown, the other lines and the bookmark hidden, the
// heading's text, "Button_1" to cancel and "Button_2" to confirm.
void fillLayout(engine::Widget* root, const std::string& headingKey);
// True (the window closes) for the close button or "Button_1", and for
// "Button_2" after confirm has run; false for any other touch.
bool closesOn(engine::Widget* root, engine::Touch* touch, const std::function<void()>& confirm);
// The language text of the title's name; false when the title table has no
// such title.
bool titleName(int32_t titleId, std::string& name);

}  // namespace kingdom_title_confirm
