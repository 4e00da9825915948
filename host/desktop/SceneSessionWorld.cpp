// The world and the alliance steps of the walk: the map around the city, its
// tiles' popups and bookmarks, the marches, the city's move, the alliance's
// screens and a connection lost while a march is out.
#include "SceneSession.h"

#include <chrono>
#include <cctype>
#include <cmath>
#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/Common/BoostLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/TouchChainNode.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/Window/TutorialWindowWidget.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Battle/WorldBattleItemsLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/MapViewArea.h"
#include "View/World/Window/WorldMoveCityWindow.h"
#include "View/World/Window/WorldScoutWindow.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Widget.h"
#include "ui/ZoomScrollView.h"

namespace {

engine::GlView* view() { return engine::Director::getInstance().getGlView(); }
GameUser* user() { return GameUser::getInstance(); }

// The first node of the kind below the node, depth first; null for none.
template <typename Kind>
Kind* below(engine::Node* node) {
    // The node itself is not tested, only what hangs below it. Visibility counts for a match
    // alone: a hidden node of the kind is passed over, but its children are still searched, as are
    // those of any other hidden node.
    if (node == nullptr) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<Kind*>(child); found != nullptr && found->isVisible()) return found;
        if (Kind* deeper = below<Kind>(child)) return deeper;
    }
    return nullptr;
}

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The null test has to come first, since typeid on a dereferenced null pointer throws.
// Dereferencing also makes typeid report the object's own class rather than engine::Node. A type
// name such as "16WorldScoutWindow" has two leading digits and comes back as "WorldScoutWindow"; a
// name that starts with no digit comes back whole.
std::string className(const engine::Node* node) {
    if (node == nullptr) return "nothing";
    std::string name = typeid(*node).name();
    // The mangled name of a class in the global namespace: its length, then the name.
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])) != 0) ++digits;
    return name.substr(digits);
}

// The sample world around the city (256, 500) of kingdom 1.
struct TileKind {
    int x;
    int y;
    const char* what;
};
// Built on the first call and shared after that, so the reference stays good. The order matters to
// tileKinds(), which taps the tiles from first to last and leaves the last one's popup, the ally's
// city, in its picture.
const std::vector<TileKind>& sampleTiles() {
    static const std::vector<TileKind> tiles = {
        {256, 500, "the own city"},   {252, 502, "another player's city"}, {258, 500, "a march at a city"},
        {254, 500, "a camp"},
        {253, 499, "a wood field"},   {255, 501, "an iron mine"},          {259, 501, "a monster"},
        {255, 495, "an empty tile"},  {254, 502, "an ally's city"},
    };
    return tiles;
}
// The iron mine the march gathers at.
constexpr int kIronMineX = 255;
constexpr int kIronMineY = 501;
// The mine, this city, the monster and the ally's city repeat positions listed in sampleTiles(). A
// tile moved in the sample world has to be changed in both places, or the march steps tap a
// different tile from the one tileKinds() checked.
constexpr int kOtherCityX = 252;
constexpr int kOtherCityY = 502;
constexpr int kMonsterX = 259;
constexpr int kMonsterY = 501;
constexpr int kAllyX = 254;
constexpr int kAllyY = 502;
constexpr const char* kAlly = "1000043";
// The march setup's tag on the main scene, there while it shows.
constexpr int kSetupTag = 290;
// The empty tile the city moves to (the rows from 504 up hold the kingdom's war zone).
constexpr int kMoveX = 262;
constexpr int kMoveY = 494;

// Removes every observer of the object when the scope ends.
class Observing {
public:
    explicit Observing(const void* observer) : observer_(observer) {}
    // A copy would take the observers away when it died, while the first guard's scope still
    // counted on them.
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;
    // Locals are destroyed in reverse order, so a guard declared after the struct its callbacks
    // write to runs first, and no notice can reach a callback whose captured reference is gone.
    // The center may itself be gone when the program ends, hence the question before
    // getInstance().
    ~Observing() {
        if (!engine::NotificationCenter::isInstanceGone()) {
            engine::NotificationCenter::getInstance().removeAllObservers(observer_);
        }
    }

private:
    // Serves as the key the observers were added under; it is not dereferenced here.
    const void* observer_;
};

// The bottom bar's widgets, or null.
engine::Widget* bottomBar(MainScene* scene) {
    MenuBottomLayer* bar = scene->getMenuBottomLayer();
    return bar != nullptr && bar->getBottomWidget() != nullptr ? bar->getBottomWidget()->getRootWidget() : nullptr;
}

// The bottom bar's world or city button tapped, unless the scene is in that mode.
void toMode(SceneSession& walk, MainScene* scene, const char* button, MainScene::SceneMode mode) {
    // The early return makes the call repeatable, and worldAt() runs it on every visit. Nothing is
    // reported when the mode does not change in time, so a caller that depends on the mode reads
    // it again, as worldAt() does.
    if (scene->getSceneMode() == mode) return;
    walk.tapWidget(bottomBar(scene), "Panel_4", button);
    walk.waitFor([scene, mode] { return scene->getSceneMode() == mode; }, 2);
}

}  // namespace

// ---- The map.

namespace {

// The bookmark window's OK: the window takes the map's taps through the
// window layer, which hands it the touch at the button as the tap does.
void pressOk(WorldBookmarkWindow* window) {
    engine::Widget* ok = ui_get_child_widget(window->getRootWidget(), "Button_ok");
    // Without the button nothing is pressed and nothing is reported; the caller notices when the
    // store's content has not changed.
    if (ok == nullptr) return;
    // The middle of the button in its own space, half its width and half its height, turned into a
    // point on the scene. The touch then carries that point twice, in design coordinates and in
    // the frame's.
    const engine::Vec2 at =
        ok->convertToWorldSpace(engine::Vec2(ok->getContentSize().width / 2, ok->getContentSize().height / 2));
    const engine::ViewPoint frame = view()->framePointFromDesign(at);
    engine::Touch touch;
    touch.setTouchInfo(0, at, engine::Vec2(frame.x, frame.y));
    window->onClick(&touch);
}

}  // namespace

// The window layer is asked first and the common popup layer only when it shows nothing. From the
// popup layer comes the first visible widget found depth first, which may be a container, so its
// class need not name the popup. Callers that need a certain window cast the result and test it
// for null.
engine::Widget* SceneSession::worldWindow() const {
    WorldWindowLayer* windows = scene_->getWorldWindowLayer();
    if (engine::Widget* window = windows != nullptr ? windows->getWindow() : nullptr) return window;
    // Monsters and their fields show in the common popup layer.
    auto* popups = dynamic_cast<CommonPopupLayer*>(scene_->getChildByTag(CommonPopupLayer::kTag));
    if (popups != nullptr && popups->isVisible() && popups->isWindowShowing()) return below<engine::Widget>(popups);
    return nullptr;
}

// Clears both places worldWindow() looks in. Were a window left open, tapTile() would take it for
// the answer to its next tap. The two frames give the layers time to act on the closing before
// anyone asks again.
void SceneSession::closeWorldWindows() {
    if (WorldWindowLayer* windows = scene_->getWorldWindowLayer()) windows->hideAllWindows();
    auto* popups = dynamic_cast<CommonPopupLayer*>(scene_->getChildByTag(CommonPopupLayer::kTag));
    if (popups != nullptr && popups->isWindowShowing()) popups->closeLayer();
    frames(2);
}

// Does nothing when no such window is visible, so worldAt() can call it before and after the
// change of mode without knowing whether this is a first visit.
void SceneSession::closeTutorial() {
    // The world map's first visit leaves its tutorial window over the scene.
    if (TutorialWindowWidget* tutorial = below<TutorialWindowWidget>(scene_)) {
        tapWidget(tutorial->getLayout(), "", TutorialWindowWidget::Names::kClose);
        frames(2);
        say("closed the map's tutorial window");
    }
}

// Gives up only when two limits have both passed: the walk's frames worth the given seconds, then
// the same span on the steady clock. With 15 seconds, if the frames are through after 4 real
// seconds, the loop goes on a frame at a time for the other 11. A condition that holds ends the
// wait at once, and gaveUp() is called only on failure.
bool SceneSession::waitForPush(const std::function<bool()>& condition, float seconds, const char* what) {
    // The server's timed pushes follow its own clock: the wait lasts the
    // frames and the real seconds both.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    if (framesUntil(condition, seconds)) return true;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        frames(1);
    }
    // The last frame may have run past the deadline and brought the push with it, so the condition
    // gets one more look before the wait counts as failed.
    if (condition()) return true;
    gaveUp(seconds, what);
    return false;
}

// Brings the map up with the tile in or near the middle. The order matters: the tutorial is
// cleared before the bar's button is tapped, the mode is checked before the map is read, and the
// map is at rest before its center is measured. The result is that of waitForTheMap(), or false
// when the world mode did not come.
bool SceneSession::worldAt(int x, int y) {
    closeTutorial();
    toMode(*this, scene_, "Button_12", MainScene::World);
    // The first visit shows the map's tutorial window a second after the map opens.
    if (LocalDataManager::getInstance()->userShouldShowTutorialWindow()) {
        waitFor([this] { return below<TutorialWindowWidget>(scene_) != nullptr; }, 2);
    }
    closeTutorial();
    WorldMapLayer* world = scene_->getWorldMapLayer();
    if (world == nullptr || scene_->getSceneMode() != MainScene::World) return false;
    WorldMapBackgroundLayer* background = world->getBackgroundLayer();
    // Without a background this never holds, so the wait runs its full length instead of reading a
    // null pointer.
    auto atRest = [background] {
        return background != nullptr && !background->isMoving() && !background->isScaling();
    };
    waitFor(atRest, 3);
    const WorldPoint centre = world->getScreenCenterCoordinate();
    // A center within one tile on both axes is left alone. Centered on (256, 500), the mine at
    // (255, 501) is off by 1 and 1, so the map stays; the city at (252, 502) is off by 4 and 2, so
    // it turns. The tile is therefore not promised to be at the exact center, and tapTile() looks
    // for its place itself.
    if (std::abs(centre.x - static_cast<float>(x)) > 1 || std::abs(centre.y - static_cast<float>(y)) > 1) {
        // Far off: the map turned there, as the march list's go-to turns it.
        world->goTo(WorldPoint{static_cast<float>(x), static_cast<float>(y), 1}, false);
        frames(2);
        waitFor(atRest, 3);
    }
    return waitForTheMap(10);
}

// Finds a tile's place by trying points: the visible area, less the bottom, top and side margins,
// is sampled every 4 units, and the points that fall on the tile are averaged. Hits at (100, 200),
// (104, 200), (100, 204) and (104, 204) give (102, 202). A tile cut by a margin is averaged over
// the part inside. The map should be at rest, or the answer is out of date by the time it is used.
bool SceneSession::tileOnScreen(int x, int y, float& atX, float& atY, float bottom, float top, float margin) {
    WorldMapLayer* world = scene_->getWorldMapLayer();
    WorldMapBackgroundLayer* background = world != nullptr ? world->getBackgroundLayer() : nullptr;
    engine::ZoomScrollView* scroll = background != nullptr ? background->getScrollView() : nullptr;
    if (scroll == nullptr) return false;
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    float sumX = 0;
    float sumY = 0;
    int count = 0;
    for (float py = bottom; py < screen.height - top; py += 4) {
        for (float px = margin; px < screen.width - margin; px += 4) {
            // The same chain of conversions for each sample: screen point to scroll view, relative
            // to its anchor, then to the background's own position, then to a tile.
            const engine::Vec2 inView = scroll->convertToNodeSpaceAR(engine::Vec2(px, py));
            const WorldPoint tile = MapViewArea::getValidTile(background->getRealPos(inView));
            // Tile positions carry fractions, and any point from 255.0 up to just below 256.0
            // belongs to column 255.
            if (static_cast<int>(std::floor(tile.x)) == x && static_cast<int>(std::floor(tile.y)) == y) {
                sumX += px;
                sumY += py;
                ++count;
            }
        }
    }
    // Keeps the division below from a zero count and leaves atX and atY as the caller had them.
    if (count == 0) return false;
    atX = sumX / static_cast<float>(count);
    atY = sumY / static_cast<float>(count);
    return true;
}

// Null has several causes: no map background, a tile that could not be brought into the clear
// band, or a tap that no window answered. Only the second is said in the log here; callers report
// the others in their own step's words.
engine::Widget* SceneSession::tapTile(int x, int y) {
    WorldMapLayer* world = scene_->getWorldMapLayer();
    WorldMapBackgroundLayer* background = world != nullptr ? world->getBackgroundLayer() : nullptr;
    if (background == nullptr) return nullptr;
    // Has to come before the tap, because the wait after it accepts whatever worldWindow() finds.
    closeWorldWindows();
    // A map still moving takes no tap.
    auto atRest = [background] { return !background->isMoving() && !background->isScaling(); };
    waitFor(atRest, 3);
    frames(2);
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    float px = 0;
    float py = 0;
    // Two searches with different bounds: first the band clear of the controls, then the whole
    // screen. A tile in the band is tapped where it is, one elsewhere on the screen is dragged to
    // the middle, and one not on the screen at all is reached through worldAt().
    if (!tileOnScreen(x, y, px, py, kWorldBottom, kWorldTop, kWorldMargin)) {
        // Dragged into the clear band from wherever it shows, as a player drags it.
        if (!tileOnScreen(x, y, px, py, 0, 0, 0)) {
            worldAt(x, y);
            // A go-to may still be pending when worldAt() returns, so both it and the movement
            // have to be over before the tile is looked for again.
            waitFor([world, atRest] { return !world->hasPendingGoTo() && atRest(); }, 3);
            frames(5);
        } else {
            // The map follows the finger, so a drag from the tile to the middle of the screen
            // takes the tile there. On a 600 by 1000 screen a tile at (100, 900) moves by (200,
            // -400) to (300, 500). The wide search above has just filled px and py.
            view()->drag(view()->framePointFromDesign(engine::Vec2(px, py)),
                         view()->framePointFromDesign(engine::Vec2(screen.width / 2, screen.height / 2)), 12,
                         settings_.secondsPerFrame);
            frames(2);
            waitFor(atRest, 3);
            waitForTheMap(10);
        }
    }
    // Searched again even after a successful move, since px and py still hold the place from
    // before it. For a tile that was in the band from the start this merely repeats the first
    // answer.
    if (!tileOnScreen(x, y, px, py, kWorldBottom, kWorldTop, kWorldMargin)) {
        const WorldPoint centre = world->getScreenCenterCoordinate();
        say("tile " + at(x, y) + " is not on the screen (centred on " +
            at(static_cast<int>(centre.x), static_cast<int>(centre.y)) + ")");
        return nullptr;
    }
    tapAt(px, py);
    // The tap asks for the tile ("nlbp") before its popup opens.
    waitFor([this] { return worldWindow() != nullptr; }, kAnswerSeconds);
    frames(2);
    // Asked for afresh after the two frames instead of keeping what the wait saw, so the caller
    // gets the window that is open now.
    return worldWindow();
}

bool SceneSession::scrollAndZoomTheWorld() {
    backToTheCity();
    // The map answers that come in while the view moves.
    struct Answers {
        // Counted for the step's line alone; the number does not decide whether the step passes.
        int count = 0;
    } answers;
    engine::NotificationCenter::getInstance().addObserver(
        &answers, [&answers](const engine::Notice&) { ++answers.count; }, WorldManager::kMapDataUpdate);
    const Observing leave(&answers);
    if (!worldAt(256, 500)) return record("world-scroll", false, "the world map did not come");
    WorldMapLayer* world = scene_->getWorldMapLayer();
    const WorldPoint start = world->getScreenCenterCoordinate();
    const engine::Vec2 offsetBefore = world->getBackgroundLayer()->getScrollView()->getContentOffset();
    // A drag of most of the screen's height, twice: the view crosses into the next area.
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    const float midX = screen.width / 2;
    for (int i = 0; i < 2; ++i) {
        // Starts 40 above the map's lower edge and ends 40 below its upper one, which keeps the
        // finger on the map at both ends.
        view()->drag(view()->framePointFromDesign(engine::Vec2(midX, kMapBottom + 40)),
                     view()->framePointFromDesign(engine::Vec2(midX, screen.height - kMapTop - 40)), 12,
                     settings_.secondsPerFrame);
        frames(2);
        // The map may glide on after the finger lifts; a second drag begun too early would start
        // from a moving view.
        waitFor([world] { return !world->getBackgroundLayer()->isMoving(); }, 3);
    }
    waitForTheMap(10);
    const WorldPoint dragged = world->getScreenCenterCoordinate();
    const engine::Vec2 offsetAfter = world->getBackgroundLayer()->getScrollView()->getContentOffset();
    say("the map's offset went from " + std::to_string(static_cast<int>(offsetBefore.x)) + "," +
        std::to_string(static_cast<int>(offsetBefore.y)) + " to " + std::to_string(static_cast<int>(offsetAfter.x)) +
        "," + std::to_string(static_cast<int>(offsetAfter.y)));
    say("dragged the map from " + at(static_cast<int>(start.x), static_cast<int>(start.y)) + " to " +
        at(static_cast<int>(dragged.x), static_cast<int>(dragged.y)));
    // A pinch out and in again.
    const engine::ViewPoint middle = view()->framePointFromDesign(engine::Vec2(midX, screen.height / 2));
    // Read before the first pinch, as the value the widened view is compared with. Each later
    // reading waits until the scaling has ended, or it would catch the zoom halfway.
    const float scaleBefore = world->getBackgroundLayer()->getScrollView()->getZoomScale();
    // The fingers go from 120 to 300 apart, 2.5 times as far, and the second pinch takes the same
    // way back.
    view()->pinch(middle, 120, 300, 10, settings_.secondsPerFrame);
    frames(2);
    waitFor([world] { return !world->getBackgroundLayer()->isScaling(); }, 3);
    const float zoomedIn = world->getBackgroundLayer()->getScrollView()->getZoomScale();
    waitForTheMap(10);
    view()->pinch(middle, 300, 120, 10, settings_.secondsPerFrame);
    frames(2);
    waitFor([world] { return !world->getBackgroundLayer()->isScaling(); }, 3);
    const float zoomedOut = world->getBackgroundLayer()->getScrollView()->getZoomScale();
    waitForTheMap(10);
    // std::to_string writes six decimals, so the first four characters of "1.250000" give "1.25".
    say("pinched: zoom " + std::to_string(scaleBefore).substr(0, 4) + " in to " + std::to_string(zoomedIn).substr(0, 4) +
        " and out to " + std::to_string(zoomedOut).substr(0, 4));
    // The shifts on both axes are added, so a move of 0.4 tiles one way and 0.7 the other makes
    // 1.1 and counts. The zoom out is compared with the zoomed-in value only, so it need not
    // return exactly to where it began.
    const bool moved = std::abs(dragged.y - start.y) + std::abs(dragged.x - start.x) >= 1;
    const bool ok = record("world-scroll", moved && zoomedIn > scaleBefore && zoomedOut < zoomedIn,
                           "dragged and pinched across the map: " + std::to_string(answers.count) +
                               " map answers (\"nlm\") for the areas that came into view");
    // Back at the city for the next steps.
    worldAt(256, 500);
    return ok;
}

bool SceneSession::tileKinds() {
    if (!worldAt(256, 500)) return record("world-tiles", false, "the world map did not come");
    bool ok = true;
    std::string seen;
    for (const TileKind& tile : sampleTiles()) {
        // tapTile() closes the previous popup before it taps, so at most one is open at a time and
        // a null here belongs to this tile alone.
        engine::Widget* popup = tapTile(tile.x, tile.y);
        say("tapped " + std::string(tile.what) + " at " + at(tile.x, tile.y) + ": " +
            (popup != nullptr ? className(popup) : std::string("no popup")));
        // A tile without a popup fails the step but does not end the loop, so the log still tells
        // about the remaining tiles.
        ok &= popup != nullptr;
        if (popup != nullptr) seen += std::string(seen.empty() ? "" : ", ") + className(popup);
    }
    // The last popup stays in the picture.
    ok = record("world-tiles", ok, "popups of " + seen);
    closeWorldWindows();
    return ok;
}

bool SceneSession::bookmarkAddedRenamedRemoved() {
    if (!worldAt(kIronMineX, kIronMineY)) return record("bookmark", false, "the world map did not come");
    WorldDataManager* store = WorldDataManager::getInstance();
    // The id is made of the position and kingdom 1, and the store is asked by it throughout the
    // step. It does not depend on the name, so it still finds the bookmark once it is renamed.
    const int64_t id = TileMapBookmark::tileIdOf(kIronMineX, kIronMineY, 1);
    engine::Widget* popup = tapTile(kIronMineX, kIronMineY);
    if (popup == nullptr) return record("bookmark", false, "the iron mine's popup did not open");
    // The popup's star opens the bookmark window over the map.
    tapWidget(popup, "", "Button_sc");
    frames(2);
    WorldBookmarkWindow* window = below<WorldBookmarkWindow>(scene_);
    if (window == nullptr) return record("bookmark", false, "the bookmark window did not open");
    // The store keeps a change at once and takes it back on a refusal: each
    // change waits for the server's word, its answer's notice or a refusal.
    struct Answers {
        int count = 0;
    } answers;
    engine::NotificationCenter::getInstance().addObserver(
        &answers, [&answers](const engine::Notice&) { ++answers.count; }, UI_SET_WORLD_MAP_FAVORITE_OK);
    const Observing leave(&answers);
    auto answered = [&] {
        // Both counts are taken when answered() is called, so it has to follow the change
        // directly, with no frames run in between. An answer that came in earlier would already be
        // part of the baseline, and the wait would run to its end. The answer's notice and a
        // refusal both end it; which of them came is read from the store afterwards.
        const std::size_t notices = notices_.size();
        const int seen = answers.count;
        waitForPush([&] { return notices_.size() > notices || answers.count > seen; }, kAnswerSeconds,
                    "the bookmark's answer");
    };
    tapWidget(window->getRootWidget(), "", "Panel_icon1");
    window->getNameField()->setString("Iron 255");
    pressOk(window);
    answered();
    frames(2);
    // Means something only after answered(): before that the store holds the bookmark even if the
    // server is about to refuse it.
    const bool added = store->getTileMapBookmark(id) != nullptr;
    // The answer lists the bookmarks as the server holds them; the removal takes one of those away.
    const std::size_t held = store->getTileMapBookmarks().size();
    say(added ? "saved the bookmark \"Iron 255\" (\"aumf\"): " + std::to_string(store->getTileMapBookmarks().size()) +
                    " kept"
              : unanswered("aumf"));
    if (!added) {
        closeTop();
        closeWorldWindows();
        return record("bookmark", false, "the bookmark was not added");
    }
    // Renamed in the same window, opened on the kept bookmark.
    window = below<WorldBookmarkWindow>(scene_);
    if (window == nullptr) {
        popup = tapTile(kIronMineX, kIronMineY);
        tapWidget(popup, "", "Button_sc");
        frames(2);
        window = below<WorldBookmarkWindow>(scene_);
    }
    bool renamed = false;
    // Both are asked again, since the window may have closed with the answer and the tap that
    // reopens it may fail. Without either one the rename counts as failed and the step goes on to
    // the removal.
    if (window != nullptr && store->getTileMapBookmark(id) != nullptr) {
        window->showBookmark(*store->getTileMapBookmark(id));
        window->getNameField()->setString("Home iron");
        pressOk(window);
        answered();
        // Fetched anew from the store after the answer, so the name compared is the one held now,
        // not the one typed into the window.
        const auto kept = store->getTileMapBookmark(id);
        renamed = kept != nullptr && kept->getName() == "Home iron";
    }
    say(renamed ? std::string("renamed it \"Home iron\" (\"uumf\")") : unanswered("uumf"));
    const bool picture = record("bookmark", added && renamed,
                                "bookmarked the iron mine at " + at(kIronMineX, kIronMineY) + (renamed ? " and renamed it" : ""));
    // Reached after a failed rename too, so the bookmark is still taken away and does not stay
    // behind for the steps that follow.
    closeTop();
    closeWorldWindows();
    // Removed as the list's delete removes it, once asked.
    store->removeTileMapBookmark(id);
    answered();
    frames(2);
    const bool removed = store->getTileMapBookmark(id) == nullptr;
    // With 3 bookmarks held before, 2 have to be left: 2 + 1 equals 3. Adding to the new size
    // instead of subtracting from the old one avoids an unsigned wrap when the old one is 0. The
    // step also needs the earlier part to have passed.
    return record("bookmark-removed", picture && removed && store->getTileMapBookmarks().size() + 1 == held,
                  removed ? "removed the bookmark (\"rumf\"): " + std::to_string(store->getTileMapBookmarks().size()) +
                                " kept"
                          : unanswered("rumf"));
}

// ---- Marches.

int SceneSession::marchesOut() {
    int out = 0;
    // The condition adds 1 for a busy queue and 0 for an idle or null one.
    for (const auto& entry : user()->getMarchQueues()) out += entry.second != nullptr && entry.second->isBusy();
    return out;
}

// Ends at once when nothing is out. Steps begin with it because they recognize their own march by
// a busy queue or by a rise in marchesOut(); an older march coming home in the meantime would hide
// that rise.
bool SceneSession::waitForMarchesHome(float seconds) {
    return waitForPush([] { return marchesOut() == 0; }, seconds);
}

namespace {

// The march setup, once its soldiers are in: every kind filled, the hero
// along when he may go. Null when it did not open.
WorldBattleLayer* setupReady(SceneSession& walk, MainScene* scene) {
    WorldBattleLayer* setup = nullptr;
    walk.waitFor(
        [&] {
            // The scene can hand out the battle layer before it is shown, as rallySetup() relies
            // on, so a pointer proves nothing by itself. The parent, the visibility and the three
            // inner parts together tell that the setup is really up.
            setup = scene->getBattleLayer();
            return setup != nullptr && setup->isVisible() && setup->getParent() != nullptr &&
                   setup->getItemsLayer() != nullptr && setup->getAutoFillButton() != nullptr &&
                   setup->getDeployButton() != nullptr;
        },
        SceneSession::kAnswerSeconds);
    // After a wait that ran out the pointer may still be set to a layer that is not on the scene,
    // hence the second look at the parent.
    if (setup == nullptr || setup->getParent() == nullptr) return nullptr;
    // The soldiers come from the server ("gsi") under the spinner; then their rows.
    walk.waitFor(
        [&] {
            // While the spinner is up any rows could be those of an earlier opening. Once it is
            // gone, a single row for one of the barracks' soldiers ends the wait.
            if (RequestingSprite::hasRequestingSprite(setup) || setup->getItemsLayer() == nullptr) return false;
            for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
                if (entry.second != nullptr && setup->getItemsLayer()->getRow(entry.second->getSoldierId()) != nullptr) {
                    return true;
                }
            }
            return false;
        },
        SceneSession::kAnswerSeconds);
    walk.frames(5);
    // A hundred of each kind the barracks hold, typed into the rows.
    int typed = 0;
    if (WorldBattleItemsLayer* items = setup->getItemsLayer()) {
        for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
            if (entry.second == nullptr) continue;
            engine::Widget* row = items->getRow(entry.second->getSoldierId());
            auto* field = row != nullptr ? ui_get_child_textfield(row, "TextField_21") : nullptr;
            // A barrack whose soldiers have no row, or a row without the field, is skipped. The
            // count in the line below shows how many were filled, and a setup with none filled is
            // still returned.
            if (field == nullptr) continue;
            field->setString("100");
            // The items layer is told of the new number by hand, as no real typing took place that
            // would raise the event.
            items->onTextFieldEvent(field);
            ++typed;
        }
    }
    walk.say("typed 100 into " + std::to_string(typed) + " of " +
             std::to_string(GameUser::getInstance()->getBarrackDatas().size()) + " troop rows");
    if (setup->canTakeHero() && !setup->isHeroJoined()) setup->changeGeneralJoinedStatus(true);
    walk.frames(2);
    return setup;
}

// Whether the queue's march is of the kind now.
std::function<bool()> marchOfKind(int queueId, int kind) {
    // The two numbers are captured by value, so the returned function may be called after this one
    // has ended. The queue is looked up on each call, which follows a march whose data is replaced
    // by a push.
    return [queueId, kind] {
        const auto march = GameUser::getInstance()->getMarchQueue(queueId);
        return march != nullptr && march->getMarchType() == kind;
    };
}

// The HUD's march list, asked for on opening, once it shows the queue's
// march; null when it does not.
MarchQueueLayer* marchListWith(SceneSession& walk, MainScene* scene, int queueId) {
    scene->showMarchQueueLayer();
    MarchQueueLayer* list = nullptr;
    walk.waitFor(
        [&] {
            // Asked each time round, because the list becomes the top screen only some frames
            // after the call. Until then the cast gives null or the list has no row for the queue
            // yet.
            list = dynamic_cast<MarchQueueLayer*>(walk.topScreen());
            return list != nullptr && list->getRows().count(queueId) != 0;
        },
        SceneSession::kAnswerSeconds);
    // After a wait that ran out, list may point to a list without the row. Returning null for that
    // case lets callers use getRows().at(queueId) without a test of their own.
    return list != nullptr && list->getRows().count(queueId) != 0 ? list : nullptr;
}

// The march setup of a rally on the other city, its waiting time chosen in
// the window over it; null when it did not open.
WorldBattleLayer* rallySetup(SceneSession& walk, MainScene* scene) {
    // The city comes from the data already loaded, so the caller has to bring the map there with
    // worldAt() first; a tile not yet known gives null.
    const std::shared_ptr<TileData> city =
        WorldDataManager::getInstance()->getTileData(TileData::generateId({kOtherCityX, kOtherCityY, 1}));
    WorldBattleLayer* setup = scene->getBattleLayer();
    if (city == nullptr || setup == nullptr) return nullptr;
    // The target is set before the layer is shown, so the setup opens on this city.
    setup->lazyUpdateTileData(city, 1, WorldPoint{kOtherCityX, kOtherCityY, 1});
    scene->showBattleLayer();
    // The waiting time's window comes over the setup a few frames later.
    WorldTeamRallyWindow* rally = nullptr;
    walk.waitFor([&] { return (rally = below<WorldTeamRallyWindow>(scene)) != nullptr; }, 2);
    // No window within the wait is not treated as a failure: setupReady() decides whether there is
    // a setup. When the window does come, its closing is awaited, since it lies over the rows and
    // buttons used next.
    if (rally != nullptr) {
        walk.tapWidget(rally->getRootWidget(), "", "Panel_3");
        walk.tapWidget(rally->getRootWidget(), "", "Button_right");
        walk.waitFor([&] { return below<WorldTeamRallyWindow>(scene) == nullptr; }, 2);
    }
    return setupReady(walk, scene);
}

}  // namespace

// Goes the player's way, from tile to popup to gather button, and differs in that from
// rallySetup(), which fills the setup directly. The failure text is written only when null is
// returned.
WorldBattleLayer* SceneSession::gatherSetup(std::string& failure) {
    if (!worldAt(kIronMineX, kIronMineY)) {
        failure = "the world map did not come";
        return nullptr;
    }
    engine::Widget* popup = tapTile(kIronMineX, kIronMineY);
    if (popup == nullptr) {
        failure = "the iron mine's popup did not open";
        return nullptr;
    }
    // The popup's gather button.
    tapWidget(popup, "", "Panel_bt_icon4");
    WorldBattleLayer* setup = setupReady(*this, scene_);
    if (setup == nullptr) failure = "the march setup did not open";
    return setup;
}

bool SceneSession::gatherMarch() {
    waitForMarchesHome(kPushSeconds);
    // Taken before anything is sent; the end of the step compares the village's iron with it to
    // tell that the load has arrived.
    const int64_t ironBefore = user()->getVillage() != nullptr ? user()->getVillage()->getServerIron() : 0;
    std::string failure;
    WorldBattleLayer* setup = gatherSetup(failure);
    if (setup == nullptr) return record("march-setup", false, failure);
    const int load = setup->getLoad();
    // The button's brightness stands for a march that may be sent. The load and the hero are read
    // now, before the tap takes the setup off the scene.
    bool ok = record("march-setup", setup->getDeployButton()->isBright(),
                     "the march setup for the iron mine: troops filled (load " + std::to_string(load) + ")" +
                         (setup->isHeroJoined() ? ", the hero along" : ""));
    tapOn(setup->getDeployButton());
    std::shared_ptr<MarchQueue> march;
    const bool out = waitFor(
        [&] {
            for (const auto& entry : user()->getMarchQueues()) {
                if (entry.second != nullptr && entry.second->isBusy()) march = entry.second;
            }
            // Waits for two things, a busy queue and the setup gone from the scene. The busy queue
            // found is taken to be this march, which holds because the step waited for the earlier
            // ones to come home.
            return march != nullptr && scene_->getChildByTag(kSetupTag) == nullptr;
        },
        kAnswerSeconds);
    frames(10);
    ok &= record("march-out", out,
                 out ? "sent \"m\": march " + std::to_string(march->getId()) + " on its way to " + at(kIronMineX, kIronMineY)
                     : unanswered("m"));
    // The rest of the step works on the march's id, so there is nothing to go on with.
    if (!out) return false;
    const int queueId = march->getId();
    // The HUD's march list, asked for on opening.
    MarchQueueLayer* list = marchListWith(*this, scene_, queueId);
    const bool listed = list != nullptr;
    frames(3);
    ok &= record("march-list", listed, listed ? "the march list (\"gmq\") shows march " + std::to_string(queueId)
                                               : "the march list did not show the march");
    // Its speed-up: the chooser opens for the march.
    if (listed) {
        // The row is certain to be there, as marchListWith() returned the list only once it had
        // it.
        MarchQueueItemWidget* row = list->getRows().at(queueId);
        tapWidget(row->getRoot(), "", "Button_4");
        frames(2);
        BoostLayer* boost = scene_->getBoostLayer();
        // An open chooser is not enough: it has to hold this very march's queue.
        const bool chooser = boost != nullptr && boost->getQueue() != nullptr && boost->getQueue()->getId() == queueId;
        ok &= record("march-speed-up", chooser,
                     chooser ? "tapped \"speed up\": the chooser opened for march " + std::to_string(queueId)
                             : "the speed-up chooser did not open");
        // Two layers lie over the map now, the chooser and the march list under it, and each call
        // takes away one.
        closeTop();
        closeTop();
    }
    // Arrived and gathering, as the server pushes.
    const bool gathering = waitForPush(marchOfKind(queueId, MarchQueue::Gathering), kPushSeconds);
    // The map is brought back to the mine so that the step's picture shows the troops there.
    worldAt(kIronMineX, kIronMineY);
    frames(5);
    ok &= record("march-gathering", gathering,
                 gathering ? "march " + std::to_string(queueId) + " arrived and gathers at " + at(kIronMineX, kIronMineY)
                           : "march " + std::to_string(queueId) + " never started gathering");
    // Sent home from the march list.
    list = marchListWith(*this, scene_, queueId);
    if (list != nullptr) {
        tapWidget(list->getRows().at(queueId)->getRoot(), "", "Button_2");
        confirmYes();
    }
    // The recall is answered directly, so the shorter wait does; the arrival before it and the way
    // home after it run on the server's time and use waitForPush().
    const bool returning = waitFor(marchOfKind(queueId, MarchQueue::GatherReturn), kAnswerSeconds);
    backToTheCity();
    worldAt(kIronMineX, kIronMineY);
    frames(5);
    ok &= record("march-recalled", returning,
                 returning ? "recalled (\"rt\"): march " + std::to_string(queueId) + " is on its way home"
                           : unanswered("rt"));
    const bool home = waitForPush(
        [&] {
            // An idle queue and a changed amount of iron are both needed, as the march's end and
            // the report with the load need not arrive together. With 1000 before, an idle queue
            // at 1000 keeps waiting and one at 1500 ends the wait.
            auto now = user()->getMarchQueue(queueId);
            return now != nullptr && !now->isBusy() &&
                   static_cast<int64_t>(user()->getVillage()->getServerIron()) != ironBefore;
        },
        kPushSeconds);
    const int64_t ironAfter = user()->getVillage() != nullptr ? user()->getVillage()->getServerIron() : 0;
    frames(5);
    ok &= record("march-home", home,
                 home ? "march " + std::to_string(queueId) + " is home; the gather report brings iron " +
                            std::to_string(ironBefore) + " to " + std::to_string(ironAfter)
                      : "march " + std::to_string(queueId) + " did not come home with its load");
    return ok;
}

bool SceneSession::scoutAndMonster() {
    waitForMarchesHome(kPushSeconds);
    if (!worldAt(kOtherCityX, kOtherCityY)) return record("scout", false, "the world map did not come");
    engine::Widget* popup = tapTile(kOtherCityX, kOtherCityY);
    if (popup == nullptr) return record("scout", false, "the city's popup did not open");
    // Counted before the tap. The scout shows up as one more busy queue, whatever its id.
    const int before = marchesOut();
    // The city popup's scout button, then the scout popup's confirm.
    tapWidget(popup, "Panel_bt_icon2", "Button_21");
    // The scout popup takes the place of the city's popup, so a window being open says nothing;
    // its class has to be the right one.
    waitFor([this] { return dynamic_cast<WorldScoutWindow*>(worldWindow()) != nullptr; }, 2);
    auto* scout = dynamic_cast<WorldScoutWindow*>(worldWindow());
    if (scout != nullptr) tapWidget(scout->getRootWidget(), "", "Button_2");
    const bool scouted = waitFor([&] { return marchesOut() > before; }, kAnswerSeconds);
    frames(5);
    bool ok = record("scout", scout != nullptr && scouted,
                     scouted ? "scouted the city at " + at(kOtherCityX, kOtherCityY) + " (\"s\")"
                             : (scout == nullptr ? std::string("the scout popup did not open") : unanswered("s")));
    // The scout has to be back before the monster is attacked, or its return could cancel out the
    // rise that the next wait looks for.
    waitForMarchesHome(kPushSeconds);
    popup = tapTile(kMonsterX, kMonsterY);
    if (popup == nullptr) return record("monster", false, "the monster's popup did not open") && false;
    const int outBefore = marchesOut();
    tapWidget(popup, "", "Button_50");
    const bool attacked = waitFor([&] { return marchesOut() > outBefore; }, kAnswerSeconds);
    frames(5);
    ok &= record("monster", attacked,
                 attacked ? "attacked the monster at " + at(kMonsterX, kMonsterY) + " (\"m\")" : unanswered("m"));
    return ok;
}

bool SceneSession::rallyAndReinforce() {
    waitForMarchesHome(kPushSeconds);
    bool ok = true;
    // A rally on the other city, its waiting time chosen.
    if (!worldAt(kOtherCityX, kOtherCityY)) return record("rally", false, "the world map did not come");
    WorldBattleLayer* setup = rallySetup(*this, scene_);
    if (setup == nullptr) return record("rally", false, "no march setup for a rally on the city");
    // One variable serves all three marches of this step. It is set again right before each deploy
    // tap, so the marches sent earlier in the step, which may still be out, are part of the
    // baseline.
    int out = marchesOut();
    if (setup != nullptr) tapOn(setup->getDeployButton());
    const bool rallied = waitFor([&] { return marchesOut() > out; }, kAnswerSeconds);
    frames(5);
    ok &= record("rally", rallied,
                 rallied ? "started a rally on the city at " + at(kOtherCityX, kOtherCityY) + " (\"m\")"
                         : unanswered("m"));
    // The alliance's rally joined, from the war the alliance lists.
    // The alliance's wars, as its war screen asks for them ("gawl"); its rally, type 2.
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // Null covers both a list that was never asked for and one without a rally. Of several rallies
    // the first in the map's order is taken.
    auto rallyOfTheAlliance = [alliance]() -> std::shared_ptr<AllianceWarData> {
        const auto wars = alliance->getAllianceWarDatas();
        if (wars == nullptr) return nullptr;
        for (const auto& entry : *wars) {
            if (entry.second != nullptr && entry.second->getType() == 2) return entry.second;
        }
        return nullptr;
    };
    // The server is asked only when no rally is known yet. The wait ends as soon as one is listed,
    // or runs out and leaves war null.
    if (rallyOfTheAlliance() == nullptr) {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceWarList(1, 0);
        waitFor([&] { return rallyOfTheAlliance() != nullptr; }, kAnswerSeconds);
    }
    std::shared_ptr<AllianceWarData> war = rallyOfTheAlliance();
    setup = scene_->getBattleLayer();
    if (war != nullptr && setup != nullptr) {
        setup->lazyUpdateAllianceWarData(war);
        scene_->showBattleLayer();
        setup = setupReady(*this, scene_);
        out = marchesOut();
        if (setup != nullptr) tapOn(setup->getDeployButton());
    }
    // Without a war the wait is skipped, since no march was sent that could raise the count.
    const bool joined = war != nullptr && waitFor([&] { return marchesOut() > out; }, kAnswerSeconds);
    frames(5);
    ok &= record("rally-joined", joined,
                 joined ? "joined the alliance's rally " + std::to_string(war->getId()) + " (\"m\")"
                        : (war == nullptr ? std::string("the alliance lists no rally") : unanswered("m")));
    // An ally's city reinforced.
    setup = scene_->getBattleLayer();
    if (setup != nullptr) {
        // The ally is not tapped on the map: the setup gets the position, the alliance's id and
        // kAlly directly, and again before it is shown.
        setup->lazyUpdateAllianceMember(WorldPoint{kAllyX, kAllyY, 1},
                                        AllianceDataManager::getInstance()->getAllianceId(), kAlly);
        scene_->showBattleLayer();
        setup = setupReady(*this, scene_);
        out = marchesOut();
        if (setup != nullptr) tapOn(setup->getDeployButton());
    }
    const bool reinforced = waitFor([&] { return marchesOut() > out; }, kAnswerSeconds);
    // Shows the ally's city in the step's picture; the result was settled before this.
    worldAt(kAllyX, kAllyY);
    frames(5);
    ok &= record("reinforce", reinforced,
                 reinforced ? "reinforced the ally's city at " + at(kAllyX, kAllyY) + " (\"m\")" : unanswered("m"));
    return ok;
}

bool SceneSession::relocateCity() {
    waitForMarchesHome(kPushSeconds);
    if (!worldAt(kMoveX, kMoveY)) return record("relocate", false, "the world map did not come");
    // The pointer is held through the whole step, and the wait below reads the new position from
    // the same village. The old position is turned into text now, because it is gone once the move
    // succeeds.
    const std::shared_ptr<Village> village = user()->getVillage();
    const std::string from = village != nullptr ? at(village->getX(), village->getY()) : "nowhere";
    engine::Widget* popup = tapTile(kMoveX, kMoveY);
    if (popup == nullptr) return record("relocate", false, "the empty tile's popup did not open");
    // The empty tile's move button, then the move popup's offer.
    tapWidget(popup, "", "Button_21");
    waitFor([this] { return dynamic_cast<WorldMoveCityWindow*>(worldWindow()) != nullptr; }, 2);
    auto* move = dynamic_cast<WorldMoveCityWindow*>(worldWindow());
    if (move != nullptr) {
        engine::Widget* root = move->getRootWidget();
        // The move popup offers one of two ways: Button_22 when it is there and visible, otherwise
        // Panel_3.
        engine::Widget* owned = ui_get_child_widget(root, "Button_22");
        tapWidget(root, "", owned != nullptr && owned->isVisible() ? "Button_22" : "Panel_3");
    }
    const bool moved = waitFor(
        [&] { return village != nullptr && village->getX() == kMoveX && village->getY() == kMoveY; }, kAnswerSeconds);
    // The areas around the new place have to load before the picture is taken.
    waitForTheMap(10);
    frames(10);
    return record("relocate", move != nullptr && moved,
                  moved ? "moved the city from " + from + " to " + at(kMoveX, kMoveY) + " (\"mm\")"
                        : (move == nullptr ? std::string("the move popup did not open") : unanswered("mm")));
}

// ---- The alliance.

bool SceneSession::allianceScreens() {
    backToTheCity();
    // The button for the alliance is looked for from the city, so the mode is changed first and a
    // tutorial window left over the scene is closed.
    toMode(*this, scene_, "Button_13", MainScene::City);
    closeTutorial();
    NewAllianceLayer* home = openAllianceHome();
    frames(5);
    bool ok = record("alliance-home", home != nullptr,
                     home != nullptr ? "tapped \"alliance\": the home of " +
                                           AllianceDataManager::getInstance()->getAllianceId()
                                     : "the alliance's home did not open");
    if (home == nullptr) return false;
    struct Row {
        const char* title;
        const char* step;
    };
    const std::vector<Row> rows = {{"135012", "alliance-members"},
                                   {"135011", "alliance-help"},
                                   {"135007", "alliance-shop"},
                                   {"135013", "alliance-war"}};
    for (const Row& row : rows) {
        // Taken anew for each row. A row that opens something is recognized by a different top
        // screen, so no class has to be named here for each of the lists.
        TouchChainNode* before = topScreen();
        tapHomeRow(home, row.title);
        waitFor([&] { return topScreen() != before; }, 2);
        // Each screen asks for its list first.
        frames(30);
        const bool shown = topScreen() != before && topScreen() != nullptr;
        ok &= record(row.step, shown, shown ? "opened " + topName() + " from the home" : "nothing opened");
        // Closed only when something opened. Otherwise the top screen is still the home, and
        // closing it would leave the remaining rows nothing to be tapped on.
        if (shown) closeTop();
    }
    // The gifts, from the name card.
    TouchChainNode* before = topScreen();
    tapWidget(home->getNameCard(), "", "Button_5");
    waitFor([&] { return topScreen() != before; }, 2);
    frames(30);
    const bool gifts = topScreen() != before && topScreen() != nullptr;
    ok &= record("alliance-gifts", gifts, gifts ? "opened " + topName() + " from the name card" : "nothing opened");
    backToTheCity();
    return ok;
}

// ---- A lost connection while a march is out.

bool SceneSession::dropWhileMarchOut() {
    waitForMarchesHome(kPushSeconds);
    if (!worldAt(kOtherCityX, kOtherCityY)) return record("drop", false, "the world map did not come");
    WorldBattleLayer* setup = rallySetup(*this, scene_);
    if (setup == nullptr) return record("drop", false, "no march setup for a rally on the city");
    tapOn(setup->getDeployButton());
    std::shared_ptr<MarchQueue> march;
    const bool out = waitFor(
        [&] {
            // The busy queue found is the rally just sent, given that the marches before it are
            // home. Its id is kept below and used to look the queue up again after the new login.
            for (const auto& entry : user()->getMarchQueues()) {
                if (entry.second != nullptr && entry.second->isBusy()) march = entry.second;
            }
            return march != nullptr;
        },
        kAnswerSeconds);
    if (!out) return record("drop", false, unanswered("m"));
    frames(5);
    const int queueId = march->getId();
    say("rally " + std::to_string(queueId) + " waits at the city");
    // The rally dismissed from the march list: the server drops the line instead of answering.
    struct Recovery {
        bool lost = false;
        bool recovered = false;
        int maps = 0;
    } recovery;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // What the line's loss and return looked like, for the step's line.
    std::string heard;
    // Five notices can tell of the loss, and any one of them sets the flag. The names heard are
    // joined in the order they came, so the step's line shows what happened on the way.
    for (const char* name : {SFS_CONNECTION_LOST, NETWORK_SFS_CONNECTION_LOST, NETWORK_SFS_CONNECTION_RETRY,
                             APP_WILL_AUTO_RETRY, APP_WILL_AUTO_RECONNECT}) {
        centre.addObserver(
            &recovery,
            [&recovery, &heard, name](const engine::Notice&) {
                recovery.lost = true;
                heard += std::string(heard.empty() ? "" : ", ") + name;
            },
            name);
    }
    for (const char* name : {APP_DID_AUTO_RETRY, APP_DID_AUTO_RECONNECT}) {
        // Only the map asked for after the new login counts.
        centre.addObserver(
            &recovery,
            [&recovery](const engine::Notice&) {
                // Map answers from before the login are thrown away. With two counted before it,
                // the number goes back to 0, and the next answer makes it 1, which is what the
                // later wait looks for.
                recovery.recovered = true;
                recovery.maps = 0;
            },
            name);
    }
    centre.addObserver(
        &recovery, [&recovery](const engine::Notice&) { ++recovery.maps; }, WorldManager::kMapDataUpdate);
    // Declared after recovery and heard, so it goes first and takes all the callbacks above with
    // it before either of them is destroyed.
    const Observing leave(&recovery);
    MarchQueueLayer* list = marchListWith(*this, scene_, queueId);
    if (list != nullptr) {
        tapWidget(list->getRows().at(queueId)->getRoot(), "", "Button_1");
        confirmYes();
    }
    // The recovery: the new login, then the map asked for again.
    const bool recovered = waitForPush([&] { return recovery.recovered; }, 40);
    // Waited for only after a recovery; without one the answer is false at once and the 15 seconds
    // are saved.
    const bool mapAgain = recovered && waitForPush([&] { return recovery.maps > 0; }, 15);
    frames(5);
    // Looked up again by id, because the pointer from before the loss may describe a march the new
    // login has replaced. A queue that is no longer known fails the step just as one still busy
    // does.
    march = user()->getMarchQueue(queueId);
    const bool asTheServerSays = march != nullptr && !march->isBusy();
    backToTheCity();
    worldAt(kOtherCityX, kOtherCityY);
    frames(5);
    // Four things have to hold together: the loss was noticed, the session came back, the map was
    // loaded after that, and the march is idle. The text names each of them separately, so a
    // failure shows which one was missing.
    return record("drop", recovery.lost && recovered && mapAgain && asTheServerSays,
                  std::string(recovery.lost ? "dismissed the rally (\"atd\"): the server dropped the connection (" +
                                                  heard + ")"
                                            : "the connection did not drop") +
                      (recovered ? "; the session came back" : "; no recovery") +
                      (mapAgain ? ", asked for the map again (\"nlm\")" : ", the map not asked for again") +
                      "; march " + std::to_string(queueId) +
                      (march == nullptr ? " unknown" : march->isBusy() ? " still out" : " at home") +
                      ", as the new login says");
}

bool SceneSession::worldAndAlliance() {
    // The order matters: the tile and march steps count on the sample world as listed, with the
    // own city at (256, 500), so the city moves only after them. The lost connection comes last,
    // when no other step depends on the session. Using &= on the results lets every step run even
    // after one has failed.
    bool ok = runStep("world-scroll", &SceneSession::scrollAndZoomTheWorld);
    ok &= runStep("world-tiles", &SceneSession::tileKinds);
    ok &= runStep("bookmark", &SceneSession::bookmarkAddedRenamedRemoved);
    ok &= runStep("march", &SceneSession::gatherMarch);
    ok &= runStep("scout", &SceneSession::scoutAndMonster);
    ok &= runStep("rally", &SceneSession::rallyAndReinforce);
    ok &= runStep("relocate", &SceneSession::relocateCity);
    ok &= runStep("alliance-home", &SceneSession::allianceScreens);
    ok &= runStep("alliance-caravan", &SceneSession::allianceCaravan);
    ok &= runStep("alliance-membership", &SceneSession::allianceMembership);
    ok &= runStep("drop", &SceneSession::dropWhileMarchOut);
    backToTheCity();
    return ok;
}
