#pragma once
// Screens read their layouts into slots through these functions: a slot is a
// widget pointer the screen owns (usually a member), null until its layout
// ("ui/" + name + ".csb", the name with its folder, "new/build_new_03_1") is
// read; a filled slot is left alone, so a layout is read once per slot however
// often the screen refreshes. A read widget gets the initial settings (anchor
// bottom left, the position, local z 500, visible, the root disabled and not
// touch-enabled) and is added to the parent.
//
// Also: the two shared tips, the native edit box in place of a text field,
// and the remembered heights of layouts other screens need before loading
// them. GL thread only; the heights are plain statics.

#include <string>

#include "base/Geometry.h"
#include "base/RefVector.h"

namespace engine {
class EditBox;
class EditBoxDelegate;
class Node;
class TextField;
class Widget;
}  // namespace engine

// The screen's own list of pooled widgets (it gives them back to the shared
// pool when it goes). Only its presence is checked here.
using WidgetPoolList = engine::RefVector<engine::Widget>;

// The initial settings; nothing for a null widget.
void initWidget(engine::Widget* widget, const engine::Vec2& position);

// Reads the layout into an empty slot and adds it to the parent. Nothing for a
// null parent or a filled slot; an unreadable layout is logged as a soft
// assertion and the slot stays empty.
void addWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name, const engine::Vec2& position);
// A screen's background: the layout read into the slot at the origin with the
// given size, z-order 1, shown, neither enabled nor touch-enabled.
void addScreenBackground(engine::Node* parent, engine::Widget*& slot, const std::string& name,
                         const engine::Size& size);
void addCacheWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name,
                    const engine::Vec2& position);
// The same, and nothing at all without a pool list.
void addPoolWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const std::string& name,
                   const engine::Vec2& position);
// Reads into an empty slot with the initial settings, adds it nowhere and
// reports nothing.
void createWidget(engine::Widget*& slot, const std::string& name, const engine::Vec2& position);
// Reads the layout into an empty slot and adds it to the parent as read, with
// none of the initial settings: the caller places it. Nothing for a null
// parent or a filled slot; an unreadable layout is logged as a soft assertion
// and the slot stays empty.
void addPlainWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name);
// A fresh tree of the layout as read, added nowhere: a list's row that its
// cell takes, or a template the rows are cloned from. Null, logged as a soft
// assertion, when unreadable.
engine::Widget* readWidget(const std::string& name);

// The tip "new/build_new_03_1": its "Label_3" wraps the key's text. The
// pooled form grows the tip's panels to the text; the sized form hangs the
// tip from its top-left corner, sizes its background "Image_2" to the text
// with 5 points above and below and gives the whole height (text + 15).
void addTipWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const engine::Vec2& position,
                  const std::string& textKey);
void addTipWidget(engine::Node* parent, engine::Widget*& slot, float* heightOut, const engine::Vec2& position,
                  const std::string& textKey);
// The pooled tip with the building type's function text; nothing without a record.
void addBuildingFunctionDescWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot,
                                   const engine::Vec2& position, int buildingType);
// The empty-list tip "new/league_main_07_league_war05_1", centred in the
// visible area (z 399), its button hidden and its text "Label_4" set.
void addEmptyTipWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const std::string& textKey);
// Its text wraps at 600 points, centred.
void setEmptyTipText(engine::Widget* tip, const std::string& textKey);

// A native edit box in the text field's place: the field is hidden, disabled
// and untouchable; the box has the field's size, place (anchor, position
// type, percent, position, layout parameter), colours, font and the given
// delegate, on a nine-slice of the frame. The caller adds it to the field's
// parent. Null for a null field.
engine::EditBox* createEditBox(engine::TextField* field, engine::EditBoxDelegate* delegate,
                               const std::string& backgroundFrameName);

// The main scene's top bar: a title entry for the screen being opened, with
// the bar shown (UIMenuTopLayer::addUIMenu with true, false), and the text of
// the current entry replaced (UIMenuTopLayer::setUIMenu). Nothing without a
// main scene or its bar.
void addUIMenu(const std::string& titleKey);
void setUIMenu(const std::string& titleKey);

// Heights of layouts, measured on first success and kept for the process.
// An unreadable layout gives 0 and is tried again on the next call; the
// resource menu bar gives 70 then, for good.
float getUIResourceMenuHeight();
float getLeagueMain01Shop09Height();
float getForgeNew04Height();
float getForgeNew05Height();
float getForgeNew06Height();
float getForgeNew10Height();
float getForgeNew25Height();
float getLordNew05Height();
float getRankNew01Height();
float getRankNew03Height();
float getFacebookInvitation01Height();
// What a building screen has below the resource menu bar and 160 points:
// its height and the distance of its top from the top of the screen.
float getBuildingChildLayerHeight();
float getBuildingChildLayerTopBorder();
