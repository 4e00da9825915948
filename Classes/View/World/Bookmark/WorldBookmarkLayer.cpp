/*
 * Builds the bookmark screen and steers its taps, keeping the filter's state in the bright flags
 * of the buttons themselves. A filter tap, a saved edit and the server's answer all end in
 * updateBookmark, which reads those flags into filterKinds and has the table rebuild its rows. The
 * edit window and its dark layer are made together on first use and afterwards only shown and
 * hidden. While the window is visible, onClick hands it the tap before looking at the filter
 * buttons.
 */
#include <new>

#include "View/World/Bookmark/WorldBookmarkLayer.h"

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/World/Bookmark/WorldBookmarkTableViewLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "2d/ColorLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

constexpr float kFilterBand = 60;
constexpr int kTableZOrder = 510;
constexpr int kDimZOrder = 9998;
constexpr int kWindowZOrder = 9999;
constexpr uint8_t kDimOpacity = 175;

}  // namespace

WorldBookmarkLayer* WorldBookmarkLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldBookmarkLayer());
}

// The observer added in init captures this, so it has to be gone before the object is.
WorldBookmarkLayer::~WorldBookmarkLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool WorldBookmarkLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("300000");
    const engine::Size size = getContentSize();
    addWidget(this, frameWidget, kFrameLayout, engine::Vec2(0, 0));
    if (frameWidget != nullptr) {
        frameWidget->setAnchorPoint(engine::Vec2(0, 0));
        frameWidget->setContentSize(size);
        frameWidget->setLocalZOrder(1);
        frameWidget->setVisible(true);
        frameWidget->setEnabled(false);
        frameWidget->setTouchEnabled(false);
    }
    const float menu = getUIResourceMenuHeight();
    // The bar's y is also the table's height below, so the table ends where the bar begins: with a
    // height of 1136 and a menu of 100, both are 1136 - 100 - 60 = 976.
    addWidget(this, filterBar, kFilterLayout, engine::Vec2(0, size.height - menu - kFilterBand));
    struct Filter {
        engine::Button** slot;
        const char* name;
        const char* title;
    };
    // Ties each member to its button in the layout and its title key. A button missing from the
    // layout is logged and its member stays null, which is why the rest of the class checks these
    // pointers before use.
    const Filter filters[] = {{&allButton, "Button_1", "300001"},
                              {&starButton, "Button_2", "300002"},
                              {&friendButton, "Button_3", "300003"},
                              {&killButton, "Button_4", "300004"}};
    for (const Filter& filter : filters) {
        *filter.slot = dynamic_cast<engine::Button*>(game::ui::getWidget(filterBar, filter.name));
        if (*filter.slot == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // Buttons start bright, so the first refresh lists all three kinds.
        game::ui::setButtonText(*filter.slot, filter.title);
        (*filter.slot)->setBright(true);
    }
    tableLayer = WorldBookmarkTableViewLayer::create();
    if (tableLayer != nullptr) {
        tableLayer->setAnchorPoint(engine::Vec2(0, 0));
        tableLayer->setPosition(engine::Vec2(0, 0));
        tableLayer->setContentSize(engine::Size(640, size.height - menu - kFilterBand));
        tableLayer->setLocalZOrder(kTableZOrder);
        tableLayer->setTouchChainPriority(kTableZOrder);
        tableLayer->setVisible(true);
        tableLayer->setTouchChainEnabled(true);
        addChild(tableLayer, kTableZOrder);
        // Besides being a child, the table joins the touch chain, with the same number as priority
        // that it has as z-order.
        addTouchChainNode(tableLayer);
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& sender) { onBookmarkUpdated(sender); }, UI_GET_WORLD_MAP_FAVORITE_OK);
    return true;
}

void WorldBookmarkLayer::showBookmarks() {
    if (WorldManager* manager = WorldManager::getInstance()) manager->doGetUserMapFavorite();
}

bool WorldBookmarkLayer::onClick(engine::Touch* touch) {
    if (bookmarkWindow != nullptr && bookmarkWindow->isVisible()) {
        // The result is true even when the tap missed the window, so a tap beside it cannot change
        // the filter underneath.
        onBookmarkWindowClicked(touch);
        return true;
    }
    engine::Button* kinds[] = {starButton, friendButton, killButton};
    if (allButton != nullptr && ui_is_clicked(allButton, touch)) {
        // The new state comes from the all button alone and is copied to the kinds. With only star
        // dark, the all button is dark too, so a tap on it lights everything; the next tap turns
        // everything off.
        const bool on = !allButton->isBright();
        allButton->setBright(on);
        for (engine::Button* kind : kinds) {
            if (kind != nullptr) kind->setBright(on);
        }
    } else {
        engine::Button* hit = nullptr;
        for (engine::Button* kind : kinds) {
            if (kind != nullptr && ui_is_clicked(kind, touch)) {
                hit = kind;
                break;
            }
        }
        if (hit == nullptr) return false;
        hit->setBright(!hit->isBright());
        // The all button follows the kinds: with star and friend bright and kill dark, tapping
        // kill lights it as well, and tapping any kind off darkens it. A missing kind button
        // counts as off here.
        bool all = true;
        for (engine::Button* kind : kinds) all = all && kind != nullptr && kind->isBright();
        if (allButton != nullptr) allButton->setBright(all);
    }
    updateBookmark();
    return true;
}

void WorldBookmarkLayer::updateBookmark() {
    // Rebuilt from nothing on each call, with a kind entered at most once. With no button bright
    // the list is empty, and the table then shows its empty tip.
    filterKinds.clear();
    if (starButton != nullptr && starButton->isBright()) filterKinds.push_back(TileMapBookmark::Star);
    if (friendButton != nullptr && friendButton->isBright()) filterKinds.push_back(TileMapBookmark::Friend);
    if (killButton != nullptr && killButton->isBright()) filterKinds.push_back(TileMapBookmark::Kill);
    if (tableLayer != nullptr) tableLayer->updateBookmark(filterKinds);
}

void WorldBookmarkLayer::initBookmarkWindow() {
    // This early return keeps the screen to one window, and so to one dark layer, however often an
    // edit is opened.
    if (bookmarkWindow != nullptr) return;
    bookmarkWindow = WorldBookmarkWindow::create();
    if (bookmarkWindow == nullptr) return;
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    bookmarkWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bookmarkWindow->setPosition(engine::Vec2(screen.width / 2, screen.height / 2));
    addChild(bookmarkWindow, kWindowZOrder);
    // The dark layer lies one step below the window (9998 under 9999), so it covers the table and
    // filter but not the window.
    dimLayer = screen_parts::addMask(this, engine::Size(screen.width, screen.height), kDimZOrder, kDimOpacity);
}

void WorldBookmarkLayer::showBookmarkWindow(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileMapBookmark> bookmark = store != nullptr ? store->getTileMapBookmark(tileId) : nullptr;
    // Checked before the window is made or touched, so an unknown id changes nothing on the
    // screen.
    if (!bookmark) return;
    initBookmarkWindow();
    if (bookmarkWindow == nullptr) return;
    bookmarkWindow->showBookmark(*bookmark);
    bookmarkWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
}

void WorldBookmarkLayer::hideBookmarkWindow() {
    if (bookmarkWindow != nullptr) bookmarkWindow->setVisible(false);
    if (dimLayer != nullptr) dimLayer->setVisible(false);
}

void WorldBookmarkLayer::onBookmarkWindowClicked(engine::Touch* touch) {
    if (bookmarkWindow == nullptr || !bookmarkWindow->isVisible()) return;
    // A tap outside the window is dropped; it does not close the window.
    if (!ui_is_clicked(bookmarkWindow, touch)) return;
    // The close button is tested before the window's own onClick, so closing saves nothing.
    if (ui_child_button_is_clicked(bookmarkWindow->getRootWidget(), "Button_close", touch)) {
        hideBookmarkWindow();
        return;
    }
    // The window answers true only for its OK button. Picking a kind gives false, which keeps the
    // window open for more changes.
    if (!bookmarkWindow->onClick(touch)) return;
    hideBookmarkWindow();
    // An edit can change the kind, so the row may now belong outside the filter; the whole list is
    // built again.
    updateBookmark();
}

bool WorldBookmarkLayer::isWindowShowing() { return bookmarkWindow != nullptr && bookmarkWindow->isVisible(); }

void WorldBookmarkLayer::onBookmarkUpdated(const engine::Notice&) { updateBookmark(); }

MainScene* WorldBookmarkLayer::getMainScene() {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}
