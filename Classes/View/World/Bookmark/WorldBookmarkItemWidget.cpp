/*
 * Fills one row of the bookmark table from a stored bookmark. The layout is loaded late:
 * updateBookmark goes through initItem first, so a row fresh from create() holds no layout until
 * it is first filled, and a row filled again keeps the layout it has and only gets new contents.
 */
#include <new>

#include "View/World/Bookmark/WorldBookmarkItemWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/TileMapBookmark.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

WorldBookmarkItemWidget* WorldBookmarkItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldBookmarkItemWidget());
}

WorldBookmarkItemWidget::~WorldBookmarkItemWidget() = default;

bool WorldBookmarkItemWidget::init() { return UIWidget::init(); }

void WorldBookmarkItemWidget::initItem() {
    if (rootWidget_ != nullptr) return;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
}

void WorldBookmarkItemWidget::updateBookmark(const TileMapBookmark& bookmark) {
    initItem();
    // Set before the null check, so the row carries the id even without a layout; the table's tap
    // handling reads the id from the row itself.
    setDataIndex(bookmark.getId());
    if (rootWidget_ == nullptr) return;
    rootWidget_->setDataIndex(bookmark.getId());
    game::ui::setImage(rootWidget_, "Image_icon", bookmark.getBookmarkIcon());
    // The name is the player's own text: shown as it is, never looked up.
    game::ui::setRawText(rootWidget_, "Label_3", bookmark.getName());
    // The arguments go in as server, x, y: a bookmark on server 12 at (300, 45) passes "12",
    // "300", "45".
    game::ui::setText(rootWidget_, "Label_4", "300101",
                      {std::to_string(bookmark.getServerId()), std::to_string(bookmark.getX()),
                       std::to_string(bookmark.getY())});
    game::ui::setButtonText(rootWidget_, "Button_5", "B100032");
    game::ui::setButtonText(rootWidget_, "Button_6", "B100031");
    game::ui::setButtonText(rootWidget_, "Button_7", "B100071");
}
