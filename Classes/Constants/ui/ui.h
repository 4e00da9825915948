#pragma once
// Language texts with arguments, and the name texts of resources and of the
// world map's resource tiles. GL thread (they read the text store and the
// player's clock offset); stateless.
//
// Every argument is a plain string shown as it is: a player's name is never
// looked up as a key, and a "|" or "{" in it stays a character of the text.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "core/Color.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Node;
class ScrollView;
class Slider;
class Text;
class TextField;
class Touch;
class Widget;
}  // namespace engine

// The language text of the key with "{0}" (.. "{3}") filled: argument i
// replaces the first "{i}" of the text as filled so far, in argument order;
// a missing placeholder is skipped, a second "{0}" stays.
std::string ui_get_string_with_arg_1(const std::string& key, const std::string& a0);
std::string ui_get_string_with_arg_2(const std::string& key, const std::string& a0, const std::string& a1);
std::string ui_get_string_with_arg_3(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2);
std::string ui_get_string_with_arg_4(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2, const std::string& a3);

// The coordinates text ("900306") of a kingdom and a tile, each number with
// thousand separators.
std::string ui_get_coordinates_string(int kingdom, int x, int y);

// How long ago a server time stamp in seconds was, by the player's server
// clock: minutes ("901200", at least 1), hours ("901201") or days ("901202"),
// the count in plain decimal. A stamp in the future reads the same as one as
// far in the past; a stamp of 0 or below gives "".
std::string ui_get_time_interval_string(int64_t timestampSeconds);
// Whether two stamps give different time-ago texts.
bool ui_time_interval_is_different(int64_t first, int64_t second);

// The name of a resource tile type (4 wood, 5 iron, 6 food, 7 silver, 9 stone;
// the silver tile shares the iron tile's name, gold tiles have none) and of a
// resource kind (4 to 9); "" for any other value.
std::string ui_get_tile_type_name(int tileType);
std::string ui_get_resource_name(int resourceKind);

// ---- Texts put into a named text child. The child is made visible and its
// text written only when it differs; a missing one is logged (soft assertion)
// and nothing changes.
void ui_set_text_with_arg_1(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0);
void ui_set_text_with_arg_2(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0, const std::string& a1);
void ui_set_text_with_arg_3(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0, const std::string& a1, const std::string& a2);
void ui_set_coordinates(engine::Widget* root, const std::string& name, int kingdom, int x, int y);
// Always false; the widget is not used.
bool ui_time_interval_is_different(int64_t timestampSeconds, engine::Widget* widget);

// ---- Widget lookup, visibility and hit tests (GL thread, stateless).

// The first widget of the name: the root itself when its name matches, else
// depth first in child order through widget children (a plain node and its
// subtree are skipped). Null for a null root or no match.
engine::Widget* ui_get_child_widget(engine::Widget* root, const std::string& name);
// The same widget when it is of the kind, else null (the search does not go
// on past a match of another kind).
engine::ScrollView* ui_get_child_scrollview(engine::Widget* root, const std::string& name);
engine::Slider* ui_get_child_slider(engine::Widget* root, const std::string& name);
engine::Text* ui_get_child_text(engine::Widget* root, const std::string& name);
engine::TextField* ui_get_child_textfield(engine::Widget* root, const std::string& name);
engine::LoadingBar* ui_get_child_loadingbar(engine::Widget* root, const std::string& name);
engine::Layout* ui_get_child_layout(engine::Widget* root, const std::string& name);
engine::ImageView* ui_get_child_imageview(engine::Widget* root, const std::string& name);
engine::Button* ui_get_child_button(engine::Widget* root, const std::string& name);

// A deep copy whose descendants wear the colours of the same-named
// descendants of the source (autoreleased; null for null).
engine::Widget* widget_clone(engine::Widget* widget);
// Copies the colour (not the opacity) of each source descendant onto the
// same-named direct child of the target at the same depth, recursively.
void widget_clone_color(engine::Widget* source, engine::Widget* target);
// A copy of the text; null for null.
engine::Text* text_clone(engine::Text* text);

// The node's content box relative to its anchor point.
engine::Rect ui_get_rect(const engine::Node* node);
// The touch, in the node's space relative to its anchor point, lies in the
// node's box, edges included; false for a null node or touch.
bool ui_rect_contains_touch(const engine::Node* node, engine::Touch* touch);
// Hit: widget and touch given, the widget and its ancestors visible, the touch
// inside its box (edges included) and inside every clipping panel above it.
bool ui_is_clicked(engine::Widget* widget, engine::Touch* touch);
// The same for a bright (not greyed) widget only.
bool ui_button_is_clicked(engine::Widget* widget, engine::Touch* touch);
// A visible tab row hit within its band: x 0 to 640, y 46 to 202 in the row's
// own coordinates, edges included.
bool ui_tab_is_clicked(engine::Widget* row, engine::Touch* touch);
// False for a null or hidden parent; else the hit of its named child. A
// missing child is a fault of the layout: logged, and the answer is false.
bool ui_child_is_clicked(engine::Widget* parent, const std::string& name, engine::Touch* touch);
bool ui_child_button_is_clicked(engine::Widget* parent, const std::string& name, engine::Touch* touch);
// The visible flag of the named child of a visible parent (the child's other
// ancestors are not consulted); false for a null or hidden parent, and, logged,
// for a missing child.
bool ui_is_visible(engine::Widget* parent, const std::string& name);
// Shows or hides the named child; a missing child is a fault of the layout: logged.
void ui_set_visible(engine::Widget* parent, const std::string& name, bool shown);
// Pixel-exact hit on the picture the node shows at its own pixel size: the
// touch inside the node's box and on a pixel whose alpha is not 0. The
// picture file is read afresh on every call; an unreadable one is no hit.
bool ui_image_is_clicked(engine::Node* node, const std::string& imageFile, engine::Touch* touch);
// The opacity of the named child; 0, logged, when it is missing.
uint8_t ui_get_opacity(engine::Widget* parent, const std::string& name);

// ---- Tab button rows. Children are a prefix and a 1-based index; each
// required child that is missing is logged (soft assertion) and skipped.

// Icon row ("icon_bottom_n", highlight "icon_light_n", text "text_n").
engine::Widget* ui_get_tab_button(engine::Widget* row, int n, const std::string& key);
void ui_highlight_tab_button(engine::Widget* row, int n);
void ui_unhighlight_tab_buttons(engine::Widget* row, engine::Widget* tab);
void ui_align_tab_buttons(engine::Widget* row, int count);
// Letter row ("button_n", text "text_n").
engine::Widget* ui_letter_8_get_tab_button(engine::Widget* row, int n, const std::string& key);
void ui_letter_8_highlight(engine::Widget* row, int n);
void ui_letter_8_align(engine::Widget* row, int count);
// Five-button row (button "Button_n", text "text_n").
engine::Button* ui_new_tab_5_get_tab_button(engine::Widget* row, int n, const std::string& key);
void ui_new_tab_5_highlight(engine::Widget* row, int n);
void ui_new_tab_5_align(engine::Widget* row, int count);
// Three-button bars: "button_n" with its own "text_n", and the second
// generation "Button_n" labelled through its title.
engine::Widget* ui_general_13_get_button(engine::Widget* bar, int n, const std::string& key);
engine::Widget* ui_new_general_13_get_button(engine::Widget* bar, int n, const std::string& key);

// ---- Text-field editing and the on-screen keyboard.

// Opens the keyboard unless the record says it is open or there is no GL
// view; records open and the steady time (the toggle gap is time passed).
void ui_open_ime(bool* keyboardOpen, int64_t* lastToggleMs);
// Closes it unless recorded closed or there is no GL view.
void ui_close_ime(bool* keyboardOpen, int64_t* lastToggleMs);
// The most characters a message box holds, and how many fill one line.
constexpr int kMessageBoxMaxCharacters = 500;
constexpr int kMessageBoxCharactersPerLine = 31;
// Sizes the message box, its frames and its scroll area to the lines the
// field's text takes (characters, not bytes) and writes the counter.
void ui_update_textfield(engine::Widget* root, engine::TextField* field, engine::ScrollView* view);

// ---- Layout fillers.

// Five-column grid of item cells under "Panel_14" / "Panel_text" (up to 4 rows).
void ui_stronghold_2_add_stronghold_1(engine::Widget* layout, const std::vector<engine::Widget*>& cells);
// Five-column grid below the layout's "text_2"; the layout grows to hold it.
void ui_info_1_add_stronghold_1(engine::Widget* layout, const std::vector<engine::Widget*>& cells);
// The forge table of an equipment type: effect values by result quality and
// the chance of each quality with the player's best materials.
void ui_set_forge_table(engine::Widget* layout, int equipmentId);
// Alliance gates: false, with the reason in an alert when asked, for a player
// outside an alliance or without the hall the feature needs.
bool ui_can_use_alliance_function(bool showAlert);
bool ui_can_use_alliance_war(bool showAlert);
bool ui_can_use_resource_help(bool showAlert);
// Alliance flag colours; an index out of range gives colour 0.
engine::Color3B ui_get_flag_color(int index);
int ui_flag_colors_size();
// Kept for the layouts that name them; they change nothing.
void ui_add_gray_sprite(engine::Widget* widget, const std::string& name, const std::string& image);
void ui_remove_gray_sprite(engine::Widget* widget, const std::string& name);
