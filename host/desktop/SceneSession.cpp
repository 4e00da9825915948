/*
 * Plays a scripted walk through the running game: it finds buildings and buttons, taps them, runs
 * frames until the game's own state shows the server's answer, and writes a line for the step with
 * optional dumps and pictures. run() calls the steps in order through runStep(); a step usually
 * starts at backToTheCity(), works through the tap and wait helpers and ends in record(). The
 * helpers share scene_, which the exit notice clears; oneFrame() then throws, so no step goes on
 * with pointers into a scene that has gone. The upgrade steps hand the old level and the builder's
 * id on through members, so their order matters.
 */
#include "SceneSession.h"
#include "SceneSessionPopups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/World/WorldDataManager.h"
#include "GameApplication.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/BuildingManager.h"
#include "ScreenCheck.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/Barrack/TrainingSelectLayer.h"
#include "View/Building/Barrack/TrapSelectLayer.h"
#include "View/Building/Construction/BuildingConstructionItemsLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/Wall/NewBuildingWallLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/BoostTableViewLayer.h"
#include "View/Common/BoostTableViewWidget.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/UIManager.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Node.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

engine::GlView* glView() { return engine::Director::getInstance().getGlView(); }

BuildingDataManager* cityData() { return BuildingDataManager::getInstance(); }

// Minutes and seconds of a span in milliseconds.
std::string span(int64_t millis) {
    // An end already passed gives a negative span, shown as 0:00. Otherwise 125000 ms is 125 s and
    // reads 2:05; minutes are not folded into hours, so eight hours read 480:00.
    if (millis < 0) millis = 0;
    const int64_t seconds = millis / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Milliseconds to the queue's end by the game's corrected clock, 0 without a queue. The result is
// negative once the end has passed; span() takes care of that when it is printed.
int64_t remaining(const std::shared_ptr<BuildingQueue>& queue) {
    return queue != nullptr ? queue->getEndTime() - GameUser::correctedNow() : 0;
}

// Keeps a node alive across the frames of a wait: a lost connection or an
// answer may close its screen meanwhile.
template <typename T>
class Held {
public:
    // Takes one reference for the life of this object, given back in the destructor. That also
    // covers a step left by an exception from oneFrame(). Null is allowed, so a step can hold the
    // result of a cast before it checks it.
    explicit Held(T* node) : node_(node) {
        if (node_ != nullptr) node_->retain();
    }
    ~Held() {
        if (node_ != nullptr) node_->release();
    }
    // A copy would release the node a second time for a single retain.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    T* node_;
};

// A touch at a design point, for the hit tests of the map's sprites.
class ProbeTouch {
public:
    explicit ProbeTouch(const engine::Vec2& at) {
        // The same conversion tapAt() uses, so the hit test asks about the very place where the
        // tap would land.
        const engine::ViewPoint frame = glView()->framePointFromDesign(at);
        touch_.setTouchInfo(0, at, engine::Vec2(frame.x, frame.y));
    }
    engine::Touch* get() { return &touch_; }

private:
    engine::Touch touch_;
};

// How many of the city's sprites claim a tap at the design point, and
// whether the target is one of them.
int claimants(VillageLayer* city, const engine::Vec2& at, engine::Node* target, bool& targetClaims) {
    // The caller needs both answers: a count of 1 alone could be a neighbour's claim, and the
    // target's claim alone could be shared with a sprite that lies over it.
    ProbeTouch probe(at);
    int count = 0;
    targetClaims = false;
    for (const auto& entry : city->getShapeSprites()) {
        if (entry.second->isVisible() && entry.second->onGuideClick(probe.get())) {
            ++count;
            targetClaims |= entry.second == target;
        }
    }
    for (const auto& entry : city->getBuildingSprites()) {
        if (entry.second->isClicked(probe.get())) {
            ++count;
            targetClaims |= entry.second == target;
        }
    }
    for (const auto& entry : city->getLotSprites()) {
        if (entry.second->isVisible() && entry.second->isClicked(probe.get())) {
            // A lot under its own building counts as the building.
            if (entry.second == target) {
                targetClaims = true;
                ++count;
            } else if (entry.second->isEmpty()) {
                // An occupied lot that is not the target adds nothing to the count. Otherwise a
                // building and the lot beneath it would make two claims, and no point on the
                // building would look free.
                ++count;
            }
        }
    }
    return count;
}

using scene_session::shownOnPopup;

std::string noticeText(const engine::Notice& object) {
    // A notice without a map has no text; the observer then keeps the notice's name alone.
    if (object.map() == nullptr) return std::string();
    const engine::ValueMap& map = *object.map();
    // The first key present wins, so a notice with both "text" and "error_code" is logged by its
    // text.
    for (const char* key : {"text", "message", "error_code", "name"}) {
        auto found = map.find(key);
        if (found != map.end()) return found->second.asString();
    }
    return std::string();
}

}  // namespace

SceneSession::SceneSession(Settings settings, MainScene* scene) : settings_(std::move(settings)), scene_(scene) {
    // The observers are registered under observer_ as their common key, which lets the destructor
    // take them off with one call. Their closures hold this, so the registrations must not outlive
    // the session.
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : {UI_ERROR_MESSAGE, LOGIC_ERROR_MESSAGE}) {
        centre.addObserver(
            observer_.get(),
            [this, name](const engine::Notice& object) {
                const std::string text = noticeText(object);
                // The list only grows. backToTheCity() remembers its length, and unanswered()
                // compares against that to tell a refusal during the step from an older notice.
                notices_.push_back(std::string(name) + (text.empty() ? "" : ": " + text));
                say(std::string("notice ") + notices_.back());
            },
            name);
    }
    // The game's word that its main scene has gone: whatever takes its place
    // (even at its address) is the game's next main scene, not this one.
    centre.addObserver(
        observer_.get(), [this](const engine::Notice&) { scene_ = nullptr; }, APP_DID_EXIT_MAIN_SCENE);
    if (!settings_.outputFolder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(settings_.outputFolder, ignored);
    }
}

SceneSession::~SceneSession() {
    // The session may be destroyed after the notification centre at the end of the process, so the
    // centre is asked for only while it still exists.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(observer_.get());
    }
}

// ---- Frames, taps and records.

void SceneSession::oneFrame() {
    // The frame runs first, since it is inside it that the game may send the exit notice which
    // clears scene_. While followMainScene() is waiting, a null scene_ is expected, and the frame
    // returns normally instead of starting a second follow inside the first.
    settings_.frame();
    if (scene_ != nullptr || awaitingScene_) return;
    // The game let the main scene go under the step (a reload): the step
    // ends here, before it reads anything it held of that scene.
    throw SceneLeft{followMainScene(kReloadSeconds)};
}

void SceneSession::frames(int count) {
    // Can throw SceneLeft from any of the frames, so code after a call to frames() may rely on
    // scene_ being the scene it had before.
    for (int i = 0; i < count; ++i) oneFrame();
}

bool SceneSession::framesUntil(const std::function<bool()>& condition, float seconds) {
    // Waits are counted in frames, not by a clock: 2 s at 0.25 s a frame is 8 frames. A wait
    // shorter than one frame, such as 0.1 s here, gives 0 and is raised to 1.
    const int bound = std::max(1, static_cast<int>(seconds / settings_.secondsPerFrame));
    for (int i = 0; i < bound; ++i) {
        // Checked before the frame, so a condition that already holds costs no frame.
        if (condition()) return true;
        oneFrame();
    }
    // The last frame may have brought the change, so the condition is asked once more after the
    // loop.
    return condition();
}

// Waits for the game's next main scene and lets it settle. The result tells how many new scenes
// came and whether the last one stayed; runStep() chooses from it between going on and ending the
// walk.
SceneSession::Followed SceneSession::followMainScene(float seconds) {
    engine::Director& director = engine::Director::getInstance();
    const auto running = [&director]() -> MainScene* {
        MainScene* now = UIManager::getInstance() != nullptr ? UIManager::getInstance()->getMainScene() : nullptr;
        // A scene counts only when the director runs it and both its bottom bar and its city
        // exist, as the steps reach for these without waiting for them.
        const bool ready = now != nullptr && director.getRunningScene() == now &&
                           now->getMenuBottomLayer() != nullptr && now->getVillageLayer() != nullptr;
        return ready ? now : nullptr;
    };
    // Tells oneFrame() not to throw during this wait. The earlier value is put back before
    // returning, so later frames watch for a lost scene again.
    const bool awaiting = std::exchange(awaitingScene_, true);
    // One bound for the whole wait, the settling frames among it: a game that
    // keeps replacing its main scene ends the wait as one that runs none.
    int left = std::max(1, static_cast<int>(seconds / settings_.secondsPerFrame));
    Followed followed;
    const MainScene* last = nullptr;
    for (;;) {
        MainScene* now = running();
        for (; now == nullptr && left > 0; --left) {
            oneFrame();
            now = running();
        }
        if (now == nullptr) break;
        // Counts a change of scene, not a pass of the loop, so coming round again with the same
        // scene still running adds nothing.
        if (now != last) ++followed.came;
        last = now;
        scene_ = now;
        // Settled before the walk goes on; the exit notice clears scene_ when
        // this one goes too, and the newest is followed in what is left.
        for (int i = 0; i < kSettleFrames && scene_ != nullptr; ++i, --left) oneFrame();
        followed.settled = scene_ != nullptr;
        // Ends when the scene outlived its settling frames or the budget is used up. The settling
        // loop can take left below zero, hence the test for zero or less.
        if (followed.settled || left <= 0) break;
    }
    awaitingScene_ = awaiting;
    return followed;
}

// Runs one step and turns the loss of the main scene into a failed line. SceneLeft unwinds the
// body from whatever wait it was in, so a step needs no checks of its own for a scene that
// vanished.
bool SceneSession::runStep(const std::string& name, const std::function<bool()>& body) {
    Followed followed;
    try {
        return body();
    } catch (const SceneLeft& left) {
        followed = left.followed;
    }
    // The step counts as failed even though the game recovered, because its remaining taps and
    // checks did not run. Returning false instead of throwing lets run() go on to the next step.
    if (followed.settled) {
        return record(name, false, "the main scene was replaced during the step; the walk goes on in the new one");
    }
    char within[32];
    std::snprintf(within, sizeof within, "%g s", static_cast<double>(kReloadSeconds));
    // A game that kept replacing its main scene is told apart from one that ran none.
    std::string came = "no new one came within " + std::string(within);
    if (followed.came == 1) came = "1 new one came within " + std::string(within) + " and did not settle";
    if (followed.came > 1) {
        came = std::to_string(followed.came) + " new ones came within " + within + " and none settled";
    }
    record(name, false, "the main scene was replaced during the step and " + came + "; the walk ends");
    // With no settled main scene the following steps have nothing to tap, so this leaves run()
    // altogether.
    throw WalkEnded{};
}

bool SceneSession::runStep(const std::string& name, bool (SceneSession::*body)()) {
    return runStep(name, [this, body] { return (this->*body)(); });
}

// Like framesUntil(), but a wait that runs out is also noted for the step's line. A step whose
// outcome is fine can therefore still show that something it waited for did not come.
bool SceneSession::waitFor(const std::function<bool()>& condition, float seconds, const char* what) {
    if (framesUntil(condition, seconds)) return true;
    gaveUp(seconds, what);
    return false;
}

bool SceneSession::tipShowing() const {
    PopupLayer* popups = scene_ != nullptr ? scene_->getPopupLayer() : nullptr;
    engine::Widget* tip = popups != nullptr ? popups->getMessageWindow() : nullptr;
    // The window's visibility is not enough: a tip counts as showing only while actions still run
    // on it.
    return tip != nullptr && tip->isVisible() && tip->getNumberOfRunningActions() > 0;
}

std::string SceneSession::tipText() const {
    if (!tipShowing()) return std::string();
    const auto* text = dynamic_cast<const engine::Text*>(
        ui_get_child_widget(scene_->getPopupLayer()->getMessageWindow(), PopupLayer::kMessageText));
    return text != nullptr ? text->getString() : std::string();
}

// True when the preview has no request under way, is not turning its page and stands on the given
// channel. A missing bar, widget or page view gives false, so a wait on this runs to its bound
// instead of reading a null.
bool SceneSession::chatPreviewAtRest(int channel) const {
    MenuBottomLayer* bar = scene_->getMenuBottomLayer();
    const MenuBottomWidget* bottom = bar != nullptr ? bar->getBottomWidget() : nullptr;
    const engine::PageView* pages = bottom != nullptr ? bottom->getChatPageView() : nullptr;
    return pages != nullptr && !bottom->isRequestingChat() && !pages->isTurning() &&
           pages->getCurrentPageIndex() == channel;
}

void SceneSession::gaveUp(float seconds, const char* what) {
    char after[32];
    std::snprintf(after, sizeof after, "%g s", static_cast<double>(seconds));
    // Collected here and printed by the next record(), which empties the list. A wait without a
    // name reads "a wait of 2 s".
    gaveUp_.push_back(what != nullptr ? std::string(what) + " (" + after + ")" : std::string("a wait of ") + after);
}

void SceneSession::tapAt(float x, float y) {
    glView()->tap(glView()->framePointFromDesign(engine::Vec2(x, y)));
    // A frame runs after the tap, so the caller looks at the game's state with the tap behind it.
    frames(1);
}

bool SceneSession::tapOn(engine::Node* node) { return tapRepeatedly(node, 1); }

// Taps the middle of the node, in design space turned into frame space. False only means there was
// no node; it says nothing about whether the tap had an effect.
bool SceneSession::tapRepeatedly(engine::Node* node, int count) {
    if (node == nullptr) return false;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const engine::ViewPoint frame = glView()->framePointFromDesign(at);
    // The point is worked out once before the loop and the node is not touched again, since the
    // first tap may already close its screen. No frame runs between the taps, so they all fall
    // before the same frame.
    for (int i = 0; i < count; ++i) glView()->tap(frame);
    frames(1);
    return true;
}

bool SceneSession::tapWidget(engine::Widget* root, const std::string& panel, const std::string& name) {
    if (root == nullptr) return false;
    // An empty panel name searches from the root itself. With a panel, the search is limited to
    // its children, which matters as button names repeat between panels: "Button_12" is used under
    // both "Panel_4" and "Panel_5" of the bottom bar.
    engine::Widget* parent = panel.empty() ? root : ui_get_child_widget(root, panel);
    engine::Widget* widget = parent != nullptr ? ui_get_child_widget(parent, name) : nullptr;
    // The missing name is logged here, so steps can ignore the result and let their later check of
    // the game's state fail.
    if (widget == nullptr) {
        say("no widget " + (panel.empty() ? name : panel + "/" + name));
        return false;
    }
    return tapOn(widget);
}

std::string SceneSession::topName() const {
    TouchChainNode* top = topScreen();
    return top != nullptr ? engine::typeName(top) : std::string("no screen");
}

TouchChainNode* SceneSession::topScreen() const {
    // The last visible node of the screens' priority wins, so the order of the scene's added nodes
    // decides what is on top. Null means the plain city or map.
    TouchChainNode* top = nullptr;
    for (TouchChainNode* node : scene_->getAddedNodes()) {
        if (node != nullptr && node->isVisible() && isUILayerPriority(node->getTouchChainPriority())) top = node;
    }
    return top;
}

void SceneSession::say(const std::string& text) {
    std::printf("session:      %s\n", text.c_str());
    std::fflush(stdout);
}

// Ends a step: settles the picture, checks the screen, writes the files and prints the line. It
// hands ok back unchanged so steps can return the call directly. The waits inside run frames, so
// this too can throw SceneLeft.
bool SceneSession::record(const std::string& step, bool ok, const std::string& outcome) {
    ++steps_;
    // Numbers the files in the order of the walk; the third record, for a step "speed-up", writes
    // 03-speed-up.txt. Each call counts, so a step that records twice gets two numbers.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", steps_);
    std::string picture;
    std::vector<screen_check::Finding> findings;
    // Without a main scene the line alone tells the step.
    if (scene_ != nullptr) {
        // A tip that an earlier step brought and that still shows is out of this
        // step's picture, as a player's next screen comes after it.
        if (!tipAtLastPicture_.empty() && tipText() == tipAtLastPicture_) waitFor([this] { return !tipShowing(); }, 10);
        // A window that flips or zooms in is pictured once it has opened, as a
        // player reads it (the timed message's flip takes 0.3 s).
        waitFor([this] { return screen_check::windowsOpening(scene_).empty(); }, 2, "the windows to open");
        // The screen as a player sees it: texts inside their boxes, none over another or a control, no empty
        // button, no text key, no window off the middle.
        findings = screen_check::checkScene(scene_);
    }
    if (scene_ != nullptr && !settings_.outputFolder.empty()) {
        const std::string base = settings_.outputFolder + "/" + prefix + step;
        std::ofstream(base + ".txt") << scene_->dump();
        // Empty when the check found nothing.
        std::ofstream(base + ".check.txt") << screen_check::describe(findings);
        // Pictures can be switched off on their own; the dump and the check's text are still
        // written. A failed picture only adds its reason to the line and leaves the outcome alone.
        if (settings_.pictures) {
            const engine::ScenePictureResult drawn = engine::writeScenePicture(scene_, base + ".png");
            if (!drawn.written) picture = " (no picture: " + drawn.error + ")";
        }
    }
    // Remembered so the next record() can tell this old tip from a new one. Only the same text is
    // waited out; a different tip belongs to the next step and stays in its picture.
    tipAtLastPicture_ = tipText();
    std::string where = "no main scene";
    if (scene_ != nullptr) {
        int screens = 0;
        for (TouchChainNode* node : scene_->getAddedNodes()) {
            if (node != nullptr && node->isVisible() && isUILayerPriority(node->getTouchChainPriority())) ++screens;
        }
        static const char* const kModes[] = {"city", "world", "kingdom map", "server map"};
        // The mode's number is the index into the names above, so the table has to keep the order
        // of the scene modes. A number outside 0 to 3 prints "?".
        const int mode = static_cast<int>(scene_->getSceneMode());
        where = std::string(mode >= 0 && mode < 4 ? kModes[mode] : "?") + ", " + std::to_string(screens) + " screen" +
                (screens == 1 ? "" : "s") + " open";
    }
    std::string waits;
    for (const std::string& wait : gaveUp_) waits += (waits.empty() ? "; gave up waiting for " : ", ") + wait;
    // Emptied once printed, otherwise the next step's line would carry this step's waits.
    gaveUp_.clear();
    std::printf("session: %s%s: %s%s%s [%s]%s\n", prefix, step.c_str(), outcome.c_str(), waits.c_str(),
                ok ? "" : " -- NOT AS EXPECTED", where.c_str(), picture.c_str());
    // Findings are reported beside the outcome and do not change ok: a step can be as expected and
    // still list faults of its screen.
    if (!findings.empty()) {
        const std::string where = settings_.outputFolder.empty() ? "" : " (" + std::string(prefix) + step + ".check.txt)";
        std::printf("session: %s%s: the screen check found %zu fault%s%s\n", prefix, step.c_str(), findings.size(),
                    findings.size() == 1 ? "" : "s", where.c_str());
    }
    std::fflush(stdout);
    return ok;
}

std::string SceneSession::unanswered(const std::string& code) const {
    // Any notice since the last backToTheCity() is taken as the refusal, and the newest one is
    // quoted. Without one, the line says that no answer came.
    if (notices_.size() > noticesAtStart_) return "\"" + code + "\" refused (" + notices_.back() + ")";
    return "no answer to \"" + code + "\"";
}

void SceneSession::backToTheCity() {
    // Sets the mark for unanswered(), so notices that came before this step are not blamed on it.
    noticesAtStart_ = notices_.size();
    // An alert on the window host is read and closed with its button.
    if (auto* alert = shownOnPopup<CommonAlertWindowWidget>(scene_)) {
        say("an alert showed; closed with its button");
        tapOn(alert->getOkButton());
    }
    // The back key until no screen is left.
    for (int i = 0; i < 10 && scene_->hasUILayers(); ++i) scene_->closeTopUILayer();
    frames(2);
}

bool SceneSession::closeTop() {
    TouchChainNode* top = topScreen();
    // Nothing open counts as closed, which lets steps call this once more than needed.
    if (top == nullptr) return true;
    // The back key.
    scene_->closeTopUILayer();
    frames(3);
    // Compares the top screen before and after and not the number of screens: with a form over a
    // list, closing the form leaves the list on top and gives true.
    return topScreen() != top;
}

bool SceneSession::confirmYes() {
    // The window gets up to 2 s to appear. When it does not, the time-out also shows up in the
    // step's line through gaveUp().
    if (!waitFor([this] { return shownOnPopup<CommonConfirmWindowWidget>(scene_) != nullptr; }, 2)) {
        say("no confirmation window");
        return false;
    }
    // Looked up afresh after the wait, as the frames in between may have replaced the window.
    return tapOn(shownOnPopup<CommonConfirmWindowWidget>(scene_)->getRightButton());
}

// ---- The map.

std::shared_ptr<Building> SceneSession::buildingOfType(int type) {
    BuildingDataManager* city = cityData();
    if (city == nullptr) return nullptr;
    std::shared_ptr<Building> found;
    for (const auto& entry : city->getBuildings()) {
        const std::shared_ptr<Building>& b = entry.second;
        // Entries without data and buildings with status -1 are passed over, so a step does not
        // pick one of those to tap.
        if (b == nullptr || b->getItemId() != type || b->getStatus() == -1) continue;
        // The lowest id wins when a type stands more than once. Later steps thus find the same
        // building again, whatever order the city's container has.
        if (found == nullptr || b->getId() < found->getId()) found = b;
    }
    return found;
}

// Taps a sprite of the city at a point that belongs to it alone. For each candidate point it moves
// the city, runs a frame, then tests the margins and the claims. False when the target has no
// parent or no point passes; the city has then been moved, but nothing was tapped.
bool SceneSession::tapMapPoint(engine::Node* target) {
    VillageLayer* city = scene_->getVillageLayer();
    if (city == nullptr || target == nullptr || target->getParent() == nullptr) return false;
    // The city takes no tap while the last tapped building or lot still flashes.
    waitFor([city] { return !city->hasEffect(); }, 2);
    const engine::Size size = target->getContentSize();
    // Points on the picture, lower body first (where the building stands),
    // the first one that only the target claims.
    static const float kPoints[][2] = {{0.5f, 0.3f}, {0.5f, 0.4f}, {0.5f, 0.2f}, {0.35f, 0.3f},
                                       {0.65f, 0.3f}, {0.5f, 0.5f}, {0.4f, 0.45f}, {0.6f, 0.45f}};
    // Then a grid over the picture, for a building its neighbours overlap.
    std::vector<engine::Vec2> points;
    // The points are fractions of the picture's size: on a 200 by 100 picture, (0.5, 0.3) is (100,
    // 30). The eight chosen points come first, then the grid's 81 from 0.1 to 0.9, so a crowded
    // building is tried at 89 places at most.
    for (const auto& point : kPoints) points.emplace_back(point[0], point[1]);
    for (int row = 1; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) points.emplace_back(column / 10.0f, row / 10.0f);
    }
    for (const engine::Vec2& point : points) {
        const engine::Vec2 local(size.width * point.x, size.height * point.y);
        const engine::Vec2 onCity =
            city->getCityNode()->convertToNodeSpace(target->convertToWorldSpace(local));
        // The city brought under the finger, as the player drags it.
        city->centerMoveTo(onCity, false);
        // The move has to be in effect before the point is measured, and the frame also lets the
        // city update its sprites.
        frames(1);
        // Converted again because the city has just moved under the screen; the position from
        // before the move would be out of date.
        const engine::Vec2 at = target->convertToWorldSpace(local);
        // Clear of the HUD's parts at the top, the sides and the bottom.
        const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
        // Such a point is skipped even if the target claims it there, since a HUD part could take
        // the tap first. The next candidate brings the city to another place.
        if (at.x < kMapMargin || at.x > screen.width - kMapMargin || at.y < kMapBottom ||
            at.y > screen.height - kMapTop) {
            continue;
        }
        bool claims = false;
        // Exactly one claim, and it is the target's. With two claims the game's own order of
        // sprites would decide which of them opens.
        if (claimants(city, at, target, claims) == 1 && claims) {
            tapAt(at.x, at.y);
            return true;
        }
    }
    return false;
}

// Opens a building's screen as a tap on the map does and returns it, or null when there was no
// point to tap or the right screen did not come in time. The caller must not keep the result
// across the closing of that screen.
NewBuildingLayer* SceneSession::openBuilding(int buildingId) {
    VillageLayer* city = scene_->getVillageLayer();
    if (city == nullptr) return nullptr;
    engine::Node* target = nullptr;
    const auto sprite = city->getBuildingSprites().find(buildingId);
    if (sprite != city->getBuildingSprites().end()) {
        target = sprite->second;
    } else if (const std::shared_ptr<Building> building = cityData()->getBuilding(buildingId)) {
        // The wall stands as pieces; any one of them opens it.
        for (const auto& entry : city->getShapeSprites()) {
            const auto row = BuildingConfigManager::getInstance()->getBuildingShapeDesc(
                static_cast<int>(entry.second->getDataIndex()));
            if (row != nullptr && row->getBuildingItemId() == building->getItemId() && entry.second->isVisible()) {
                target = entry.second;
                break;
            }
        }
    }
    // The target is still null when neither a sprite nor a visible piece was found; tapMapPoint()
    // answers false for that, so both cases end here.
    if (!tapMapPoint(target)) {
        say("no point of building " + std::to_string(buildingId) + " to tap");
        return nullptr;
    }
    NewBuildingLayer* screen = nullptr;
    waitFor(
        [&] {
            screen = dynamic_cast<NewBuildingLayer*>(topScreen());
            // The id is compared as well, so the screen of another building does not end the wait.
            return screen != nullptr && screen->getBuildingId() == buildingId;
        },
        kFlashSeconds);
    // The wait's own result is not used, so the last screen seen is tested again; it may be null
    // or belong to another building.
    return screen != nullptr && screen->getBuildingId() == buildingId ? screen : nullptr;
}

// ---- The steps.

bool SceneSession::city() {
    frames(5);
    const std::shared_ptr<Building> stronghold = buildingOfType(kStrongholdType);
    // The walk starts from a plain city: city mode, no screen open, a stronghold in the data and a
    // village layer to tap on.
    const bool ok = scene_->getSceneMode() == MainScene::City && !scene_->hasUILayers() && stronghold != nullptr &&
                    scene_->getVillageLayer() != nullptr;
    return record("city", ok,
                  "the city of " + std::to_string(cityData()->getBuildings().size()) + " buildings, stronghold level " +
                      std::to_string(stronghold != nullptr ? stronghold->getLevel() : 0));
}

bool SceneSession::upgradeStronghold() {
    backToTheCity();
    const std::shared_ptr<Building> stronghold = buildingOfType(kStrongholdType);
    if (stronghold == nullptr) return record("upgrade-stronghold", false, "no stronghold");
    const int level = stronghold->getLevel();
    // Left for upgradeFinished(), which needs the level before the upgrade and the builder that
    // took it. The id is cleared first, so an upgrade that never starts leaves no builder of an
    // earlier one behind.
    upgradedFrom_ = level;
    upgradeQueueId_ = 0;
    NewBuildingLayer* screen = openBuilding(stronghold->getId());
    if (screen == nullptr) return record("upgrade-stronghold", false, "the stronghold's screen did not open");
    say("tapped the stronghold: its screen opened");
    // The result is not looked at: if the button is missing, the upgrade screen does not come to
    // the top and the cast below reports it.
    tapWidget(screen->getFrameWidget(), "", NewBuildingLayer::Names::kUpgradeButton);
    auto* upgrade = dynamic_cast<NewBuildingUpgradeLayer*>(topScreen());
    if (upgrade == nullptr) {
        return record("upgrade-stronghold", false, "the requirement screen did not open (on top: " + topName() + ")");
    }
    say("tapped \"upgrade\": the requirement screen opened for building " +
        std::to_string(upgrade->getCommandWidget()->getBuildingDataId()));
    // The requirement screen's upgrade command; at the level that ends the
    // beginner's protection the warning comes first.
    const std::shared_ptr<DataConfig> shield = ConfigManager::getInstance()->getDataConfig("shield_new");
    // With a table value of 6 the warning is expected at level 5, where the upgrade leads to 6.
    // Without the table no warning is expected. Knowing this beforehand saves confirmYes() from
    // waiting 2 s for a window that does not come.
    const bool warned = shield != nullptr && level == static_cast<int>(shield->getValue(1)) - 1;
    tapWidget(upgrade->getCommandWidget()->getCommandWidget(), "Panel_button", "Button_15");
    if (warned) {
        say("the protection warning came up: confirmed");
        confirmYes();
    }
    // The building's own state is the proof of the answer, since the tap alone only shows that the
    // command was sent.
    const bool answered = waitFor([&] { return stronghold->isUpgrading(); }, kAnswerSeconds);
    frames(2);
    const std::shared_ptr<BuildingQueue> queue = cityData()->getBuildingQueue(stronghold->getQueueId());
    // Read only after the answer, when the building has its builder.
    if (answered) upgradeQueueId_ = stronghold->getQueueId();
    // A screen still open counts against the step even when the server accepted the upgrade.
    return record("upgrade-stronghold", answered && !scene_->hasUILayers(),
                  answered ? "sent \"bu\"; the server took it: level " + std::to_string(level) + " to " +
                                 std::to_string(level + 1) + ", builder " + std::to_string(stronghold->getQueueId()) +
                                 ", " + span(remaining(queue)) + " left"
                           : unanswered("bu"));
}

// Finds the chooser's row for an item, or null while it is not among the visible ones. Rows come
// and go as the list fills again, so the waits call this on each check instead of keeping a row
// from earlier.
BoostTableViewWidget* SceneSession::boostRow(BoostLayer* chooser, int itemId) {
    if (chooser == nullptr || chooser->getListLayer() == nullptr) return nullptr;
    for (const auto& [index, widget] : chooser->getListLayer()->getVisibleItems()) {
        auto* row = dynamic_cast<BoostTableViewWidget*>(widget);
        if (row != nullptr && row->getItemId() == itemId) return row;
    }
    return nullptr;
}

// Shortens the running upgrade in two rounds: one item whose effect is measured exactly, then a
// bought one that covers the rest. It needs the upgrade started by upgradeStronghold() and leaves
// the end of it to upgradeFinished().
bool SceneSession::speedUpStronghold() {
    backToTheCity();
    const std::shared_ptr<Building> stronghold = buildingOfType(kStrongholdType);
    if (stronghold == nullptr || !stronghold->isUpgrading()) {
        return record("speed-up", false, "the stronghold is not upgrading");
    }
    const std::shared_ptr<BuildingQueue> queue = cityData()->getBuildingQueue(stronghold->getQueueId());
    const int64_t before = remaining(queue);
    NewBuildingLayer* screen = openBuilding(stronghold->getId());
    if (screen == nullptr) return record("speed-up", false, "the stronghold's screen did not open");
    // A member's first tap on a running upgrade asks the alliance for help;
    // the speed-up comes once the server has taken the call.
    if (queue != nullptr && queue->canHelp()) {
        // The same button first asks for help and later opens the chooser, so it is tapped twice
        // in this step. The second tap must wait until the queue no longer offers help, or it
        // would be another call for help.
        tapWidget(screen->getFrameWidget(), "", NewBuildingLayer::Names::kUpgradeButton);
        if (!waitFor([&] { return !queue->canHelp(); }, kAnswerSeconds)) {
            return record("speed-up", false, unanswered("cah"));
        }
        frames(2);
        say("tapped \"help\": the alliance was asked for help (\"cah\") on builder " + std::to_string(queue->getId()));
    }
    tapWidget(screen->getFrameWidget(), "", NewBuildingLayer::Names::kUpgradeButton);
    auto* boost = dynamic_cast<BoostLayer*>(topScreen());
    if (boost == nullptr || boost->getQueue() == nullptr) {
        return record("speed-up", false, "the speed-up chooser did not open");
    }
    say("tapped \"speed up\" (" + span(before) + " left): the chooser opened for builder " +
        std::to_string(boost->getQueue()->getId()));
    // The chooser lists its items once the bag ("gil") has come; the row of
    // the item takes the tap.
    BoostTableViewWidget* row = nullptr;
    waitFor(
        [&] {
            row = boostRow(boost, kSpeedUpItemId);
            // The row alone is not enough: its button must also be bright before the item can be
            // used.
            return row != nullptr && row->getActionButton() != nullptr && row->getActionButton()->isBright();
        },
        kAnswerSeconds);
    if (row == nullptr || row->getActionButton() == nullptr) {
        // Twice, for the chooser and for the stronghold's screen below it.
        closeTop();
        closeTop();
        return record("speed-up", false, "the chooser listed no row of item " + std::to_string(kSpeedUpItemId));
    }
    // Taken right before the tap, because the proof of the answer is that the end moves to an
    // earlier time than this.
    const int64_t endBefore = queue != nullptr ? queue->getEndTime() : 0;
    tapOn(row->getActionButton());
    say("tapped \"use\" on the row of item " + std::to_string(kSpeedUpItemId));
    // A null queue can never satisfy the condition, so past the check below the queue is known to
    // exist and is used without further tests.
    const bool answered =
        waitFor([&] { return queue != nullptr && queue->getEndTime() < endBefore; }, kAnswerSeconds);
    if (!answered) {
        backToTheCity();
        return record("speed-up", false, "the queue did not move after \"ui\"");
    }
    // The item takes its own time off the end the server gave, no more.
    const int64_t endAfter = queue->getEndTime();
    const std::shared_ptr<ItemConfig> minute = ItemConfig::getItemConfig(kSpeedUpItemId);
    // The item's value is in seconds and the queue's times are in milliseconds: a value of 60
    // gives 60000. Without the item's config this is 0, and as the end did move, the comparison
    // below fails the step.
    const int64_t taken = minute != nullptr ? static_cast<int64_t>(minute->getPara3()) * 1000 : 0;
    say("used item " + std::to_string(kSpeedUpItemId) + " (\"ui\"): the end " + span(endBefore - endAfter) +
        " sooner, " + span(remaining(queue)) + " left");
    // Exact to the millisecond. An end that moved further or less far than the item's own time
    // fails, even though the upgrade did get shorter.
    if (endBefore - endAfter != taken) {
        backToTheCity();
        return record("speed-up", false,
                      "the item took " + span(endBefore - endAfter) + " off the end, not its " + span(taken));
    }
    // What is left is beyond anything the bag holds: the eight hours' item,
    // not owned, is bought with gems and used from its row, once the list
    // has filled again with the bag the server pushed.
    BoostTableViewWidget* finish = nullptr;
    waitFor(
        [&] {
            finish = boostRow(boost, kFinishItemId);
            // The request's spinner on the button marks a row that still waits for the answer to
            // the first item, so a tap is held back until it has gone.
            return finish != nullptr && finish->getActionButton() != nullptr &&
                   !RequestingSprite::hasRequestingSprite(finish->getActionButton());
        },
        kAnswerSeconds);
    if (finish == nullptr || finish->getActionButton() == nullptr) {
        backToTheCity();
        return record("speed-up", false, "the chooser listed no row of item " + std::to_string(kFinishItemId));
    }
    // Told apart from a missing row: here the row is present, but its button still carries the
    // spinner after the full wait.
    if (RequestingSprite::hasRequestingSprite(finish->getActionButton())) {
        backToTheCity();
        return record("speed-up", false, "the chooser's rows still wait after the answer to \"ui\"");
    }
    tapOn(finish->getActionButton());
    // Gives the confirmation window time to open before the next line looks for it; looking at
    // once could take a late window for none.
    frames(2);
    // The price asks for a confirmation by the player's gem setting: the
    // sample's default takes a small price at once.
    const bool asked = shownOnPopup<CommonConfirmWindowWidget>(scene_) != nullptr;
    if (asked) tapOn(shownOnPopup<CommonConfirmWindowWidget>(scene_)->getRightButton());
    say("tapped \"buy and use\" on the row of item " + std::to_string(kFinishItemId) +
        (asked ? ": the price confirmed" : ": bought at once, as the gem setting takes a small price"));
    // Eight hours are more than the upgrade has left: the answer ends it now,
    // or the queue panel has already had it finished.
    const bool ended = waitFor(
        [&] { return !queue->isBusy() || queue->getEndTime() <= GameUser::correctedNow(); }, kAnswerSeconds);
    // Closes the chooser and the building's screen, and moves the notice mark forward.
    // upgradeFinished() does not set the mark itself, so its "bc" refusal is judged from here on.
    backToTheCity();
    return record("speed-up", ended,
                  ended ? "bought and used item " + std::to_string(kFinishItemId) +
                              " (\"bi\"): the upgrade's time is up"
                        : "the queue did not move after \"bi\"");
}

// Taps nothing and only waits for the game to finish the upgrade by itself, then compares with the
// level and builder that upgradeStronghold() left.
bool SceneSession::upgradeFinished() {
    const std::shared_ptr<Building> stronghold = buildingOfType(kStrongholdType);
    if (stronghold == nullptr) return record("upgrade-finished", false, "no stronghold");
    // The builder the upgrade took: the stronghold lets go of it at the end.
    const int queueId = upgradeQueueId_;
    // The shared pointer keeps the queue for the idle check after the wait. With id 0, from an
    // upgrade that never started, the result depends on whether the city knows such a queue; null
    // fails the step.
    const std::shared_ptr<BuildingQueue> queue = cityData()->getBuildingQueue(queueId);
    // The queue panel asks for the end of a builder whose time is up ("bc").
    const bool finished =
        waitFor([&] { return !stronghold->isUpgrading() && stronghold->getLevel() > upgradedFrom_; }, kAnswerSeconds);
    frames(2);
    // The stronghold's new level is not enough for success: its builder must be idle again and no
    // screen may have opened.
    return record("upgrade-finished", finished && queue != nullptr && !queue->isBusy() && !scene_->hasUILayers(),
                  finished ? "the queue panel asked for the end (\"bc\"): the stronghold stands at level " +
                                 std::to_string(stronghold->getLevel()) + "; builder " + std::to_string(queueId) +
                                 " is idle"
                           : unanswered("bc"));
}

bool SceneSession::construct() {
    backToTheCity();
    VillageLayer* city = scene_->getVillageLayer();
    if (city == nullptr) return record("construct", false, "no city");
    std::vector<int> ids;
    for (const auto& entry : city->getLotSprites()) ids.push_back(entry.first);
    // Lowest id first, so the choice of lot does not depend on the order of the container.
    std::sort(ids.begin(), ids.end());
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    // Counted before building, as success asks for exactly one building more.
    const std::size_t before = cityData()->getBuildings().size();
    for (int id : ids) {
        BuildingPositionSprite* lot = city->getLotSprites().at(id);
        const auto row = tables->getBuildingPosition(id);
        // Lock 0 is a closed lot.
        if (lot == nullptr || row == nullptr || !lot->isEmpty() || row->getLock() == 0 ||
            !BuildingPositionSprite::canBuildBuildingOnPosition(row)) {
            continue;
        }
        // A lot with no free point on the screen is passed over for the next; only when no lot is
        // left does the step fail.
        if (!tapMapPoint(lot)) continue;
        if (!waitFor([&] { return dynamic_cast<BuildingConstructionListLayer*>(topScreen()) != nullptr; },
                     kFlashSeconds)) {
            return record("construct", false, "lot " + std::to_string(id) + " opened no construction list");
        }
        auto* list = dynamic_cast<BuildingConstructionListLayer*>(topScreen());
        BuildingConstructionItemsLayer* items = list != nullptr ? list->getItemsLayer() : nullptr;
        // The first open row, the lot's usual type before any other.
        const int usual = row->getOutside() != 0 ? kOutsideBuildingType : kInsideBuildingType;
        int type = 0;
        engine::Widget* typeRow = nullptr;
        if (items != nullptr) {
            for (const auto& item : items->getRows()) {
                if (!BuildingConstructionItemsLayer::isBuidingUnlocked(item.buildingType)) continue;
                // The first unlocked row is kept as a fallback and replaced only by the usual
                // type. With unlocked types 3, 7 and 5 and a usual type of 7, the choice goes from
                // 3 to 7 and 5 does not change it.
                if (typeRow == nullptr || item.buildingType == usual) {
                    type = item.buildingType;
                    typeRow = item.row;
                }
            }
        }
        if (typeRow == nullptr) {
            say("empty lot " + std::to_string(id) + " lists nothing to build");
            // The list has to go before the next lot is tried, or it would take the tap meant for
            // the map.
            closeTop();
            continue;
        }
        say("tapped empty lot " + std::to_string(id) + ": the construction list opened with " +
            std::to_string(items->getRows().size()) + " rows; tapping building type " + std::to_string(type));
        tapWidget(typeRow, "", "Button_2");
        // Waits for the form by its type on top of the list; the cast below then relies on the
        // same screen still being there.
        if (!waitFor([&] { return dynamic_cast<NewBuildingUpgradeLayer*>(topScreen()) != nullptr; }, kFlashSeconds)) {
            return record("construct", false, "the row of type " + std::to_string(type) + " opened no construction form");
        }
        // The form's construction command.
        auto* construction = dynamic_cast<NewBuildingUpgradeLayer*>(topScreen());
        tapWidget(construction->getCommandWidget()->getCommandWidget(), "Panel_button", "Button_15");
        std::shared_ptr<Building> built;
        const bool answered = waitFor(
            [&] {
                for (const auto& entry : cityData()->getBuildings()) {
                    // The new building's id is not known beforehand, so it is recognised by the
                    // lot it stands on.
                    if (entry.second != nullptr && entry.second->getPos() == id) built = entry.second;
                }
                return built != nullptr;
            },
            kAnswerSeconds);
        // The form, then the list.
        closeTop();
        closeTop();
        // The count is compared after both screens are closed. A building on the lot without
        // exactly one more in the city does not pass.
        return record("construct", answered && cityData()->getBuildings().size() == before + 1,
                      answered ? "sent \"bnc\"; building " + std::to_string(built->getId()) + " of type " +
                                     std::to_string(built->getItemId()) + " goes up on lot " + std::to_string(id)
                               : unanswered("bnc"));
    }
    return record("construct", false, "no empty lot to build on");
}

bool SceneSession::trainSoldiers() {
    backToTheCity();
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Building> barracks = buildingOfType(kBarracksType);
    if (barracks == nullptr) return record("train", false, "no barracks");
    NewBuildingLayer* screen = openBuilding(barracks->getId());
    auto* child = screen != nullptr ? dynamic_cast<NewBuildingBarrackLayer*>(screen->getChildLayer()) : nullptr;
    // The child is used in conditions that run across many frames, during which its screen may
    // close; this reference keeps the pointer good until the step returns.
    const Held<NewBuildingBarrackLayer> heldChild(child);
    if (child == nullptr) {
        return record("train", false, "the barracks' screen did not open (on top: " + topName() + ")");
    }
    // The soldiers' sheet loads before the list fills.
    waitFor([&] { return !child->isLoadingPlist() && !child->getSoldierItems().empty(); }, 2);
    say("tapped the barracks: " + std::to_string(child->getSoldierItems().size()) + " soldier kinds");
    std::shared_ptr<TrainingQueue> queue = user->getDefaultTrainingQueue();
    if (queue != nullptr && queue->isBusy()) {
        // The order of the sample city runs for years: cancelled first.
        engine::Widget* bar = child->getQueueBarWidget();
        tapWidget(bar, "Panel_1", "Button_4");
        confirmYes();
        // The order is over when the queue itself says so, not when the window closes. The step
        // stops if that does not happen, since a busy barracks would make the new order's result
        // unclear.
        const bool idle = waitFor([&] { return !queue->isBusy(); }, kAnswerSeconds);
        say(idle ? "cancelled the running order (\"cst\"): the queue is idle"
                 : "the running order did not end after \"cst\"");
        if (!idle) return record("train", false, "the running order could not be cancelled");
    }
    if (child->getSoldierItems().empty() || child->getBarrackDatas().empty()) {
        return record("train", false, "no soldier kind to train");
    }
    // The first data entry and the first item tapped below are taken as the same soldier, so this
    // relies on both lists having the same order.
    const std::shared_ptr<BarrackData> kind = child->getBarrackDatas().front();
    const int owned = kind->getSoldierNums();
    tapOn(child->getSoldierItems().front());
    TrainingSelectLayer* chooser = child->getTrainingSelectLayer();
    const Held<TrainingSelectLayer> heldChooser(chooser);
    if (chooser == nullptr || !chooser->isVisible()) return record("train", false, "the training chooser did not open");
    say("tapped soldier " + std::to_string(kind->getSoldierId()) + ": the chooser offers up to " +
        std::to_string(chooser->getMaxCount()));
    // Read before the tap: the answer can close the chooser, and the count is also needed to
    // recognise the order in the queue.
    const int count = chooser->getSelectedCount();
    tapWidget(chooser->getRootWidget(), "Panel_39", "Button_41");
    // Sampled right after the tap's frame to see whether the spinner came up. It only adds words
    // to the line and does not decide the outcome.
    const bool waiting = chooser->isWaiting();
    const bool answered = waitFor(
        [&] {
            // The answer starts the order sent (not one a new login brings); the
            // chooser gives its button back or closes.
            std::shared_ptr<TrainingQueue> now = user->getDefaultTrainingQueue();
            // The soldier and the number must match what was sent, and the chooser must have given
            // up its spinner or gone. A busy queue with another order keeps the wait going.
            return now != nullptr && now->isBusy() && now->getSoldierId() == kind->getSoldierId() &&
                   now->getSoldierNums() == count && (!chooser->isWaiting() || !chooser->isVisible());
        },
        kAnswerSeconds);
    // Fetched again because the answer may have put a new queue object in place. It is read
    // without a check only in the answered case, where the wait has just seen it.
    std::shared_ptr<TrainingQueue> now = user->getDefaultTrainingQueue();
    const std::string outcome =
        answered ? "sent \"st\" for " + std::to_string(count) + " of soldier " + std::to_string(kind->getSoldierId()) +
                       " (" + std::to_string(owned) + " owned)" + (waiting ? " under the spinner" : "") +
                       "; the barracks trains " + std::to_string(now->getSoldierNums()) +
                       (chooser->isVisible() ? "" : ", the chooser closed")
                 : std::string(unanswered("st")) + (chooser->isWaiting() ? " (the chooser still waits)" : "") +
                       (now != nullptr && now->isBusy() ? "" : " (the barracks is idle)");
    // The barracks' screen with its new order.
    const bool ok = record("train", answered, outcome);
    // Closed after record(), so that the picture still shows the barracks; the same order is kept
    // for the wall and the hospital.
    closeTop();
    return ok;
}

bool SceneSession::buildTraps() {
    backToTheCity();
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Building> wall = buildingOfType(kWallType);
    if (wall == nullptr) return record("traps", false, "no wall");
    NewBuildingLayer* screen = openBuilding(wall->getId());
    auto* child = screen != nullptr ? dynamic_cast<NewBuildingWallLayer*>(screen->getChildLayer()) : nullptr;
    // Held for the whole step, as in trainSoldiers(): the lists and the chooser are reached
    // through this layer while frames run.
    const Held<NewBuildingWallLayer> heldChild(child);
    if (child == nullptr) return record("traps", false, "the wall's screen did not open (on top: " + topName() + ")");
    waitFor([&] { return !child->getItemWidgets().empty(); }, 2);
    say("tapped the wall: " + std::to_string(child->getTrapList().size()) + " trap kinds");
    if (child->getItemWidgets().empty() || child->getTrapList().empty()) return record("traps", false, "no trap kind");
    // Data and widgets are both taken from the front, so the trap named in the log is the one
    // tapped only while the two lists share an order.
    const std::shared_ptr<TrapData> kind = child->getTrapList().front();
    tapOn(child->getItemWidgets().front());
    TrapSelectLayer* chooser = child->getTrapSelectLayer();
    const Held<TrapSelectLayer> heldChooser(chooser);
    if (chooser == nullptr || !chooser->isVisible()) return record("traps", false, "the trap chooser did not open");
    say("tapped trap " + std::to_string(kind->getTrapId()) + ": the chooser offers up to " +
        std::to_string(chooser->getMaxCount()));
    const int count = chooser->getSelectedCount();
    tapWidget(chooser->getRootWidget(), "Panel_39", "Button_41");
    const bool answered = waitFor(
        [&] {
            std::shared_ptr<TrapQueue> queue = user->getDefaultTrapQueue();
            // Finished when the wall's queue runs and the chooser either dropped its spinner or
            // closed; waiting for the queue alone could picture the screen halfway through the
            // answer.
            return queue != nullptr && queue->isBusy() && (!chooser->isWaiting() || !chooser->isVisible());
        },
        kAnswerSeconds);
    const std::string outcome = answered ? "sent \"tt\" for " + std::to_string(count) + " of trap " +
                                               std::to_string(kind->getTrapId()) + "; the wall builds " +
                                               std::to_string(user->getDefaultTrapQueue()->getTrapNums())
                                         : unanswered("tt");
    // The wall's screen with its new batch.
    const bool ok = record("traps", answered, outcome);
    closeTop();
    return ok;
}

bool SceneSession::heal() {
    backToTheCity();
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Building> hospital = buildingOfType(kHospitalType);
    if (hospital == nullptr) return record("heal", false, "no hospital");
    NewBuildingLayer* screen = openBuilding(hospital->getId());
    auto* child = screen != nullptr ? dynamic_cast<NewBuildingHospitalLayer*>(screen->getChildLayer()) : nullptr;
    // Keeps the layer for the waits below, which ask it for its state on each frame and may
    // outlast its screen.
    const Held<NewBuildingHospitalLayer> heldChild(child);
    if (child == nullptr) {
        return record("heal", false, "the hospital's screen did not open (on top: " + topName() + ")");
    }
    using Waiting = NewBuildingHospitalLayer::Waiting;
    // The screen asks for the hospital's data ("op") before it shows anything.
    const bool shown = waitFor([&] { return child->getWaiting() == Waiting::None && !child->isLoadingPlist(); },
                               kAnswerSeconds);
    // Nothing on this screen is usable before its data has come, so the step ends here instead of
    // tapping an empty list.
    if (!shown) return record("heal", false, "no answer to \"op\"");
    say("tapped the hospital: " + std::to_string(user->getHospitalData()->getInjuredCount()) + " wounded of " +
        std::to_string(child->getInjuredSoldiers().size()) + " kinds");
    std::shared_ptr<HospitalQueue> queue = user->getHospitalQueue();
    if (queue != nullptr && queue->isBusy()) {
        // The sample's healing runs for years: cancelled first.
        tapWidget(child->getQueueBarWidget(), "", NewBuildingHospitalLayer::Names::kCancelButton);
        confirmYes();
        // Both must hold: the queue idle and the screen no longer waiting. Otherwise the next taps
        // could meet a screen that is still busy with the cancel.
        const bool idle = waitFor([&] { return !queue->isBusy() && child->getWaiting() == Waiting::None; },
                                  kAnswerSeconds);
        say(idle ? "cancelled the running healing (\"csr\"): " +
                       std::to_string(user->getHospitalData()->getInjuredCount()) + " wounded wait"
                 : "the running healing did not end after \"csr\"");
        if (!idle) return record("heal", false, "the running healing could not be cancelled");
    }
    engine::Widget* actions = child->getActionPanelWidget();
    tapWidget(actions, "", NewBuildingHospitalLayer::Names::kAutoSelectButton);
    // Read before the heal command is sent, since the answer changes what the screen plans.
    const int planned = child->getPlanCuringCount();
    say("tapped \"select\": the plan heals " + std::to_string(planned));
    // An empty plan would send nothing to wait for, and the wait would end as a missing answer
    // instead of the true reason.
    if (planned < 1) return record("heal", false, "nothing to heal");
    tapWidget(actions, "", NewBuildingHospitalLayer::Names::kHealButton);
    // Taken directly after the tap, because an answer in the following frames clears the state.
    // Used only for the wording of the line.
    const bool waiting = child->getWaiting() == Waiting::Heal;
    const bool answered = waitFor(
        [&] { return user->getHospitalQueue()->isBusy() && child->getWaiting() == Waiting::None; }, kAnswerSeconds);
    // The first branch reads the queue after the wait has just found it busy, so the total printed
    // is that of the new healing.
    const std::string outcome =
        answered ? "sent \"sr\" for " + std::to_string(planned) + (waiting ? " under the spinner" : "") +
                       "; the hospital heals " + std::to_string(user->getHospitalQueue()->getHealingTotal()) +
                       ", " + std::to_string(user->getHospitalData()->getInjuredCount()) + " wounded left"
                 : unanswered("sr");
    // The hospital's screen with its new healing.
    const bool ok = record("heal", answered, outcome);
    closeTop();
    return ok;
}

bool SceneSession::hudScreens() {
    backToTheCity();
    MenuBottomLayer* bar = scene_->getMenuBottomLayer();
    engine::Widget* root = bar != nullptr && bar->getBottomWidget() != nullptr ? bar->getBottomWidget()->getRootWidget()
                                                                                : nullptr;
    if (root == nullptr) return record("hud", false, "no bottom bar");
    struct Tab {
        const char* button;
        const char* what;
    };
    const std::vector<Tab> tabs = {
        {"Button_11", "items"}, {"Button_12", "alliance"}, {"Button_13", "mail"}, {"Button_14", "more"}};
    bool ok = true;
    std::string opened;
    // A tab that fails does not stop the loop; the others are still tried and the result is
    // gathered in ok.
    for (const Tab& tab : tabs) {
        tapWidget(root, "Panel_5", tab.button);
        frames(2);
        const bool shown = topScreen() != nullptr;
        const std::string name = topName();
        // The back key must lead to the plain city. A tab that leaves a second screen behind
        // counts as not closed.
        const bool closed = shown && closeTop() && !scene_->hasUILayers();
        say(std::string("tapped \"") + tab.what + "\": " + (shown ? name + " opened" : "nothing opened") +
            (closed ? ", closed by the back key" : ""));
        // Both halves are required for each tab: a screen that opens but does not close fails the
        // step just as one that stays away.
        ok &= shown && closed;
        if (shown) opened += std::string(opened.empty() ? "" : ", ") + tab.what + " (" + name + ")";
    }
    return record("hud", ok, "opened and closed " + (opened.empty() ? std::string("nothing") : opened));
}

bool SceneSession::worldAndBack() {
    backToTheCity();
    MenuBottomLayer* bar = scene_->getMenuBottomLayer();
    // Fetched once and used for the way out and the way back. If it is null, tapWidget() does
    // nothing and the scene mode checks below report the failure.
    engine::Widget* root = bar != nullptr && bar->getBottomWidget() != nullptr ? bar->getBottomWidget()->getRootWidget()
                                                                                : nullptr;
    tapWidget(root, "Panel_4", "Button_12");
    waitFor([this] { return scene_->getSceneMode() == MainScene::World; }, 2);
    waitForTheMap(10);
    frames(5);
    WorldMapLayer* world = scene_->getWorldMapLayer();
    bool ok = record("world", scene_->getSceneMode() == MainScene::World && world != nullptr && world->isVisible(),
                     "tapped \"world\": the world map around the city");
    // Runs from the world map and is expected to end there as well, because the "city" button
    // tapped next is the world's way back.
    if (settings_.kingdomMap) ok &= kingdomMapAndPin();
    tapWidget(root, "Panel_4", "Button_13");
    waitFor([this] { return scene_->getSceneMode() == MainScene::City; }, 2);
    frames(5);
    // Recorded even when the world part failed, so the line shows whether the walk is back in the
    // city for the steps that follow.
    ok &= record("city-again", scene_->getSceneMode() == MainScene::City, "tapped \"city\": back in the city");
    return ok;
}

bool SceneSession::waitForTheMap(float seconds) {
    // The map's answer in and every tile and march drawn: the content is
    // drawn under a per-frame budget, so a picture taken at once shows part.
    return waitFor(
        [this] {
            WorldMapLayer* world = scene_->getWorldMapLayer();
            WorldMapBackgroundLayer* background = world != nullptr ? world->getBackgroundLayer() : nullptr;
            // Without a background there is no map yet, so this is not ready. The three layers
            // below are treated the other way round: one that does not exist has nothing left to
            // load.
            if (background == nullptr) return false;
            WorldMapCarmackLayer* ring = background->getCarmackLayer();
            WorldMapDataAreaLayer* content = background->getDataAreaLayer();
            WorldMapAnimationLayer* marches = background->getAnimationLayer();
            return (ring == nullptr || !ring->isRequesting()) && (content == nullptr || !content->hasUpdateTask()) &&
                   (marches == nullptr || !marches->hasUpdateTask());
        },
        seconds);
}

bool SceneSession::kingdomMapAndPin() {
    // Switched directly, not by a tap. The wait below then asks for the mode, a visible layer, its
    // loaded sheet and at least one pin, since any of these can come later than the mode.
    scene_->switchToKingdomMapMode();
    KingdomMapLayer* kingdom = nullptr;
    waitFor(
        [this, &kingdom] {
            kingdom = scene_->getKingdomMapLayer();
            return scene_->getSceneMode() == MainScene::KingdomMap && kingdom != nullptr && kingdom->isVisible() &&
                   kingdom->isSheetLoaded() && !kingdom->getPins().empty();
        },
        3);
    // The bookmarks' pins are off until the player switches them on in the
    // HUD's legend (its fourth row). The row lies under the chat bar, so the
    // switch is thrown as the legend's tap throws it; a tap there would reach
    // the map below and zoom into the world.
    NewMenuLayer* hud = scene_->getMenuLayer();
    // Only switched when off: the call toggles, so calling it with the pins already shown would
    // hide them.
    if (kingdom != nullptr && hud != nullptr && !kingdom->isPinTypeShown(KingdomMapLayer::Bookmark)) {
        hud->togglePinType(KingdomMapLayer::Bookmark, ui_get_child_widget(hud->getKingdomMenu(), "Panel_4"));
        frames(2);
        say(std::string("switched the bookmarks' pins on: ") +
            (kingdom->isPinTypeShown(KingdomMapLayer::Bookmark) ? "shown" : "still off"));
    }
    // The map opens with a zoom; the picture waits for its end.
    waitFor([kingdom] { return kingdom == nullptr || kingdom->getNumberOfRunningActions() == 0; }, 2);
    frames(2);
    const size_t pins = kingdom != nullptr ? kingdom->getPins().size() : 0;
    const size_t bookmarks = WorldDataManager::getInstance()->getTileMapBookmarks().size();
    // The player's own city carries the topmost pin.
    engine::Sprite* own = nullptr;
    if (kingdom != nullptr) {
        for (const auto& entry : kingdom->getPins()) {
            // Strictly greater, so of several pins at the same height the first one met stays.
            if (own == nullptr || entry.second->getLocalZOrder() > own->getLocalZOrder()) own = entry.second;
        }
    }
    bool ok = record("kingdom-map", scene_->getSceneMode() == MainScene::KingdomMap && own != nullptr,
                     "the kingdom map with " + std::to_string(pins) + " pin" + (pins == 1 ? "" : "s") +
                         " (the city and the bookmarks; " + std::to_string(bookmarks) + " bookmark" +
                         (bookmarks == 1 ? "" : "s") + " kept)");
    // The failure is already in the line above; without a pin there is nothing to tap, and the
    // world part is left out.
    if (own == nullptr) return false;
    // Worked out before the tap, as the tap leaves the kingdom map and the pin should not be read
    // after that.
    const engine::Vec2 tile = KingdomMapLayer::getMapPosition(own->getPosition());
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    tapOn(own);
    waitFor([this] { return scene_->getSceneMode() == MainScene::World; }, 3);
    waitForTheMap(10);
    frames(5);
    WorldMapLayer* world = scene_->getWorldMapLayer();
    // Without a world layer the centre is a default point; the check of world in the record keeps
    // that from passing by chance.
    const WorldPoint centre = world != nullptr ? world->getScreenCenterCoordinate() : WorldPoint{};
    // One tile of play on each axis, as the pin's tile is cut to whole numbers: for a tile of
    // 100.6 the target is 100, so a centre of 101 passes and 101.5 does not.
    const bool there = std::abs(centre.x - static_cast<float>(x)) <= 1 && std::abs(centre.y - static_cast<float>(y)) <= 1;
    ok &= record("world-at-pin", scene_->getSceneMode() == MainScene::World && world != nullptr && there,
                 "tapped the city's pin (" + std::to_string(x) + ", " + std::to_string(y) +
                     "): the world map there, centred on " + std::to_string(static_cast<int>(centre.x)) + ", " +
                     std::to_string(static_cast<int>(centre.y)));
    return ok;
}

bool SceneSession::backgroundAndForeground(GameApplication& app) {
    app.applicationDidEnterBackground();
    // The launcher's frame function is still called while the game is in the background; the test
    // is that the director itself reports no animation.
    frames(10);
    bool ok = record("background", !engine::Director::getInstance().isAnimating(),
                     "the game went to the background: the frame loop stopped");
    app.applicationWillEnterForeground();
    frames(10);
    // The same scene pointer proves that the return did not bring a reload; a loop that runs again
    // in a new main scene would not pass.
    ok &= record("foreground",
                 engine::Director::getInstance().isAnimating() && UIManager::getInstance()->getMainScene() == scene_,
                 "back in the foreground: the loop runs, the same main scene");
    return ok;
}

bool SceneSession::run(GameApplication& app) {
    try {
        // Each runStep() call stands on the right of &=, which evaluates it whatever ok holds, so
        // a failed step does not keep the later ones from running. The three upgrade steps must
        // stay in this order, as each starts from what the one before left in the game.
        bool ok = runStep("city", &SceneSession::city);
        ok &= runStep("upgrade-stronghold", &SceneSession::upgradeStronghold);
        ok &= runStep("speed-up", &SceneSession::speedUpStronghold);
        ok &= runStep("upgrade-finished", &SceneSession::upgradeFinished);
        ok &= runStep("construct", &SceneSession::construct);
        ok &= runStep("train", &SceneSession::trainSoldiers);
        ok &= runStep("traps", &SceneSession::buildTraps);
        // The optional parts are left out entirely when their setting is off: they print no line
        // and do not affect the result.
        if (settings_.heal) ok &= runStep("heal", &SceneSession::heal);
        ok &= runStep("hud", &SceneSession::hudScreens);
        ok &= runStep("world", &SceneSession::worldAndBack);
        ok &= runStep("background", [this, &app] { return backgroundAndForeground(app); });
        if (settings_.worldAndAlliance) ok &= runStep("world-and-alliance", &SceneSession::worldAndAlliance);
        if (settings_.mailChatQuestsAndEvents) {
            ok &= runStep("mail-chat-quests-and-events", &SceneSession::mailChatQuestsAndEvents);
        }
        if (settings_.lordSmithyResearchAndItems) {
            ok &= runStep("lord-smithy-research-and-items", &SceneSession::lordSmithyResearchAndItems);
        }
        if (settings_.shopSettingsAndNewAccount) {
            ok &= runStep("shop-settings-and-new-account", &SceneSession::shopSettingsAndNewAccount);
        }
        return ok;
    } catch (const WalkEnded&) {
    } catch (const SceneLeft&) {
        // Gone again while the last step's line was written.
        say("the main scene was replaced again; the walk ends");
    }
    // Reached only when the walk was cut short, which counts as a failure however well the earlier
    // steps went.
    return false;
}
