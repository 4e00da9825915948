/*
 * Fills a reusable popup with a monster's name and a run of fixed texts. init attaches the layout
 * once; each showWindow then stores the tile and rewrites the labels from its monster description.
 * Touches only matter for the close button.
 */
#include "View/World/Window/WorldMonsterDetailWindow.h"

#include <memory>
#include <new>
#include <string>

#include "Config/World/MonsterDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/TileData.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/RefCounted.h"

namespace {
// "Label_12" to "Label_16" in order.
constexpr const char* kFixedTexts[] = {"301401", "301402", "301403", "301404", "301405"};
// Text i goes to "Label_" plus 12 + i, so "301403", at index 2, lands in Label_14. A text added to
// the array needs a label with the next number in the layout.
constexpr int kFirstFixedLabel = 12;
}  // namespace

WorldMonsterDetailWindow* WorldMonsterDetailWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMonsterDetailWindow());
}

bool WorldMonsterDetailWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    game::ui::setImage(rootWidget_, "Image_h", "image_mail_11");
    // The window takes the layout's size. A missing root does not fail init; the window then keeps
    // the size it had.
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void WorldMonsterDetailWindow::showWindow(TileData& tile) {
    if (!tile.isMonster()) return;
    // Stored before the description is looked up, so the window's tile is the new one even when
    // the texts stay as they were.
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    const std::shared_ptr<MonsterDesc> monster = tile.getMonsterDesc();
    if (!monster) return;
    const std::string name = monster->getName();
    LanguageDownloaderNode::setText(rootWidget_, "Label_top", name, name, false);
    LanguageDownloaderNode::setText(rootWidget_, "Label_11", LanguageDownloaderTextInfo("301400", name, {name}),
                                    false);
    // The count starts afresh on each call, so showing another monster rewrites the same labels.
    int label = kFirstFixedLabel;
    for (const char* key : kFixedTexts) game::ui::setText(rootWidget_, "Label_" + std::to_string(label++), key);
}

bool WorldMonsterDetailWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMonsterDetailWindow::onClick(engine::Touch*) { return false; }
