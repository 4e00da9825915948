/*
 * Shows one captive and keeps his figures current without holding on to his record:
 * setDataAndUpdate() stores his id, uid and owner's nickname, and later reads go back to
 * PrisonDataManager by uid. Drawing waits for the image sheet, whose callback builds the jail and
 * then calls refreshView() to fill the panels. After that update() drives two rhythms, the
 * countdown text about once a second and the bar on even frames, both gated by shownCaptive().
 * Taps go out through onClick(), and the answers come back as notices that close or redraw the
 * screen.
 */
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"

#include <cmath>
#include <new>

#include "2d/Call.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Data/Building/PrisonData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Names and titles pair up by index, and onClick() relies on the same order. Index 3, for example,
// is "Button_4" with title "B100088", and a tap on buttons[3] starts the release. Reordering one
// table alone would put a title on the wrong action.
constexpr const char* kButtonNames[5] = {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5"};
constexpr const char* kButtonTitles[5] = {"B100048", "B100087", "B100128", "B100088", "B100134"};

// A missing child is logged, but a null root is not, so callers may pass a panel that failed to
// load and just test the result.
engine::Widget* child(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr && root != nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// The cast also filters out null, so a button absent from the layout is skipped here.
void title(engine::Widget* button, const char* key) {
    if (auto* b = dynamic_cast<engine::Button*>(button)) {
        b->setVisible(true);
        b->setTitleText(game::ui::getText(key));
    }
}

}  // namespace

NewBuildingPrisonInfoLayer* NewBuildingPrisonInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingPrisonInfoLayer());
}

NewBuildingPrisonInfoLayer::~NewBuildingPrisonInfoLayer() {
    // At shutdown the centre can go before this layer does, so it is fetched only while it still
    // exists. The observers capture a raw this and have to be removed before the object is gone.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool NewBuildingPrisonInfoLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("N101500");
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onCaptureReleased(object); }, notice::kBuildingUiCaptureReleased);
    center.addObserver(
        this, [this](const engine::Notice& object) { onCaptureExeuted(object); }, notice::kBuildingUiCaptureExecuted);
    center.addObserver(
        this, [this](const engine::Notice& object) { onCaptureNameChanged(object); },
        notice::kBuildingUiCaptureNameChanged);
    // Its spinner stands still while a release or an execution is asked for.
    wait.setTurning(false);
    // These two error notices end the wait on a refusal. A success ends it through answered() in
    // the capture handlers below.
    wait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});

    addPoolWidget(this, &pool, infoPanel, kInfoLayout, engine::Vec2(0, 0));
    if (infoPanel != nullptr) {
        infoPanel->setVisible(false);
        infoPanel->setAnchorPoint(engine::Vec2(0, 0));
        // With a visible height of 960 and a menu height of 100, the panel's bottom edge lands at
        // 960 - 100 - 42 - 10 = 808.
        infoPanel->setPositionY(visibleSize.height - getUIResourceMenuHeight() - 42 - 10);
        // Hidden until there is a captive to show. refreshView() brings back "Label_font2" and
        // "ProgressBar_2"; "ProgressBar_1" stays hidden.
        for (const char* hidden : {"ProgressBar_2", "ProgressBar_1", "Label_font2"}) {
            if (engine::Widget* widget = child(infoPanel, hidden)) widget->setVisible(false);
        }
    }
    // Without an info panel the buttons are placed from the top of the screen instead.
    const float infoY = infoPanel != nullptr ? infoPanel->getPositionY() : visibleSize.height;
    addPoolWidget(this, &pool, buttonPanel, kButtonLayout, engine::Vec2(0, 0));
    if (buttonPanel != nullptr) {
        // Anchored at its top left corner, so the panel hangs down from the given point: with
        // infoY at 808 its top edge is at 708.
        buttonPanel->setAnchorPoint(engine::Vec2(0, 1));
        buttonPanel->setPosition(engine::Vec2(20, infoY - 100));
        for (int i = 0; i < 5; ++i) {
            buttons[i] = child(buttonPanel, kButtonNames[i]);
            title(buttons[i], kButtonTitles[i]);
        }
    }
    addPoolWidget(this, &pool, namePanel, kNameLayout, engine::Vec2(0, 0));
    if (namePanel != nullptr) {
        namePanel->setAnchorPoint(engine::Vec2(0, 0));
        namePanel->setPositionY(150);
        renameButton = child(namePanel, "Button_name");
        title(renameButton, "B100082");
        if (engine::Widget* font = child(namePanel, "Panel_font")) font->setVisible(false);
    }
    jailDrawn = false;
    // This sets sheetLoading, so a captive handed over before the sheet is ready is stored and not
    // yet drawn.
    tryLoadingPlist();
    scheduleUpdate();
    return true;
}

// Index 0 is the rename button and 1 to 5 map to buttons[0] to buttons[4]; other values give null.
engine::Widget* NewBuildingPrisonInfoLayer::getButton(int index) const {
    if (index >= 1 && index <= 5) return buttons[index - 1];
    return index == 0 ? renameButton : nullptr;
}

void NewBuildingPrisonInfoLayer::tryLoadingPlist() {
    if (!sheetLoader) {
        sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture*) { loadingResourceFinished(); });
    }
    sheetLoading = true;
}

// The flag is cleared first, so a later setDataAndUpdate() draws at once. If no captive has been
// set yet, refreshView() finds an empty uid and returns, which lets data and sheet arrive in
// either order.
void NewBuildingPrisonInfoLayer::loadingResourceFinished() {
    sheetLoading = false;
    drawJail();
    refreshView();
}

// A null captive leaves the former one in place. The stored id goes into the requests, the uid
// into lookups, and the nickname into the mail's receiver.
void NewBuildingPrisonInfoLayer::setDataAndUpdate(std::shared_ptr<PrisonData> captive) {
    if (captive == nullptr) return;
    captureId = captive->getId();
    captureUid = captive->getCaptureUid();
    ownerNickname = captive->getNickname();
    if (!sheetLoading) refreshView();
}

std::shared_ptr<PrisonData> NewBuildingPrisonInfoLayer::getPrisonData() const {
    return captureUid.empty() ? nullptr : PrisonDataManager::getInstance()->getPrisonData(captureUid);
}

// The common gate of both periodic updates. The info panel stays hidden until refreshView() has
// found a status 0 captive, so ticks before that change nothing.
std::shared_ptr<PrisonData> NewBuildingPrisonInfoLayer::shownCaptive() const {
    if (infoPanel == nullptr || !infoPanel->isVisible()) return nullptr;
    std::shared_ptr<PrisonData> captive = getPrisonData();
    return captive != nullptr && captive->getStatus() == 0 ? captive : nullptr;
}

void NewBuildingPrisonInfoLayer::drawJail() {
    // Keeps a repeated call from stacking a second jail on the layer.
    if (jailDrawn) return;
    addHeroJail(this);
    jailDrawn = true;
}

// The picture is replaced rather than changed. The pointer is cleared along with the removal, so
// it does not dangle between the old picture and the new one.
void NewBuildingPrisonInfoLayer::updateLordInfo(int head) {
    if (lordPicture != nullptr) {
        lordPicture->removeFromParent();
        lordPicture = nullptr;
    }
    lordPicture = HeroImageWidget::create();
    if (lordPicture == nullptr) return;
    // Between the jail's background (497) and its bars (499).
    lordPicture->showHeroImage(head, getUIResourceMenuHeight(), 248);
    addChild(lordPicture, 498);
}

void NewBuildingPrisonInfoLayer::refreshView() {
    const std::shared_ptr<PrisonData> captive = getPrisonData();
    // A captive who is gone or has left status 0 leaves the last drawn view as it is.
    if (captive == nullptr || captive->getStatus() != 0) return;
    updateLordInfo(captive->getHead());
    if (infoPanel != nullptr) {
        infoPanel->setVisible(true);
        game::ui::setVisible(infoPanel, "Label_font2", true);
        if (auto* bar = dynamic_cast<engine::LoadingBar*>(child(infoPanel, "ProgressBar_2"))) {
            bar->setVisible(true);
            bar->setPercent(0);
        }
    }
    if (engine::Widget* font = child(namePanel, "Panel_font")) {
        font->setVisible(true);
        // Names as written: each fills its own placeholder.
        game::ui::setRawText(font, "Label_font1",
                 game::ui::getText("141207", std::vector<std::string>{captive->getHeroName(),
                                                                      toThousandSeparatorString(captive->getLevel())}));
        const std::string shortName = captive->getAllianceShortName();
        const std::string owner = withShortName(shortName, captive->getNickname());
        game::ui::setRawText(font, "Label_font3", game::ui::getText("141201", std::vector<std::string>{owner}));
    }
    // Fills the countdown now instead of at the next tick. It may also close the screen, when the
    // release time has already run out.
    updatePerSecond();
}

void NewBuildingPrisonInfoLayer::update(float dt) {
    ++frameCount;
    if (perSecond.add(dt)) updatePerSecond();
    if (frameCount % 2 == 0) updateProgress();
}

void NewBuildingPrisonInfoLayer::close() {
    // close() is also reached from the countdown, with no answer having come, so it ends a pending
    // wait itself.
    wait.cancel();
    if (MainScene* scene = mainScene()) scene->closeNewBuildingPrisonInfoLayer();
}

void NewBuildingPrisonInfoLayer::updatePerSecond() {
    const std::shared_ptr<PrisonData> captive = shownCaptive();
    if (captive == nullptr) return;
    const int remaining = captive->getDiffTime(0);
    const int total = captive->getTotalTime(0);
    // A spent countdown closes the screen only for a captive showing a release time. With 0 of
    // 3600 seconds remaining and isShowReleaseTime() false, the code goes on and refreshes the
    // texts.
    if ((remaining < 1 || total < 1) && captive->isShowReleaseTime()) {
        close();
        return;
    }
    game::ui::setRawText(infoPanel, "Label_font2", LanguageConfig::getInstance()->getString(getTimeDiffDeviationString(remaining)));
    // Brightness doubles as the permission to tap: onClick() ignores a button that is not bright,
    // so this line opens and shuts the execute action.
    if (auto* execute = dynamic_cast<engine::Button*>(buttons[4])) execute->setBright(captive->canExecute());
    // The execution text takes precedence if both times are to be shown.
    if (captive->isShowExecuteTime()) {
        game::ui::setRawText(infoPanel, "Label_font1", game::ui::getText("141205"));
    } else if (captive->isShowReleaseTime()) {
        game::ui::setRawText(infoPanel, "Label_font1", game::ui::getText("141204"));
    } else {
        game::ui::setVisible(infoPanel, "Label_font1", false);
    }
}

void NewBuildingPrisonInfoLayer::updateProgress() {
    const std::shared_ptr<PrisonData> captive = shownCaptive();
    if (captive == nullptr) return;
    const int remaining = captive->getDiffTime(0);
    const int total = captive->getTotalTime(0);
    // Guards the division below, and leaves the bar where it was once the time is up.
    if (remaining <= 0 || total <= 0) return;
    // The bar fills as time passes: 900 of 3600 seconds remaining gives (1 - 0.25) * 100 = 75. The
    // cast to double matters, as integer division would give 0 until the very start of the
    // countdown.
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(child(infoPanel, "ProgressBar_2")))
        bar->setPercent(static_cast<float>((1.0 - static_cast<double>(remaining) / total) * 100.0));
}

// Returns true when one of the six buttons took the tap, even if its action could not go ahead,
// and false otherwise.
bool NewBuildingPrisonInfoLayer::onClick(engine::Touch* touch) {
    auto hit = [touch](engine::Widget* button) {
        auto* b = dynamic_cast<engine::Button*>(button);
        return b != nullptr && b->isBright() && ui_button_is_clicked(button, touch);
    };
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // Copied so that callbacks running later act on the captive shown at the time of the tap.
    const int id = captureId;
    if (hit(buttons[0])) {
        HeroController::getInstance()->openLordSkillLayer(captureUid);
    } else if (hit(buttons[1])) {
        HeroController::getInstance()->openHeroInfoLayer(captureUid);
    } else if (hit(buttons[2])) {
        MainScene* scene = mainScene();
        MailWriteLayer* mail = scene != nullptr ? scene->getMailWriteLayer() : nullptr;
        if (mail != nullptr) {
            mail->setReceiveLordInfo({{captureUid, ownerNickname}});
            scene->showMailWriteLayer();
        }
    } else if (hit(buttons[3])) {
        // A second tap during a pending request is swallowed, so no further confirmation opens.
        if (wait.isWaiting()) return true;
        // Two delays lie between the tap and the request, the scheduler's and the player's
        // decision, and the screen may close during either. Hence both callbacks are guarded by
        // life.
        scheduler.runOnGlThread(life.guard([this, id] {
            WindowController::getInstance()->showAlertWindow(
                "A200090", game::ui::getText("A200091"), engine::Call::create(life.guard([this, id] {
                    wait.start(this, [id] { BuildingManager::getInstance()->releaseCapture(id); });
                })),
                "B100033");
        }));
    } else if (hit(buttons[4])) {
        wait.start(this, [id] { BuildingManager::getInstance()->executeCapture(id); });
    } else if (hit(renameButton)) {
        // These callbacks capture the id and not this, so they can run after the screen has closed
        // without a guard.
        NewAlliancePopupLayer::showUseItemConfirm(kRenameItemId, [id] {
            const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(kRenameItemId);
            const std::shared_ptr<ItemConfig> rule = ItemConfig::getItemConfig(kRenameItemId);
            // Goes on with at least one item owned, or else with enough coins for its price,
            // fractions dropped: a price of 100.9 asks for 100. A missing config counts as a price
            // of 0.
            if ((owned == nullptr || owned->getCount() < 1) &&
                !hasEnoughCoins(rule != nullptr ? static_cast<int>(std::trunc(rule->getPrice())) : 0))
                return;
            engine::Director::getInstance().getScheduler().runOnGlThread([id] {
                MainScene* scene = mainScene();
                ChangeNameLayer* rename = scene != nullptr ? scene->getChangeNameLayer() : nullptr;
                if (rename == nullptr) return;
                // Mode and target are set before the layer is shown, so it opens on this captive.
                rename->setMode(ChangeNameLayer::CAPTIVE);
                rename->setTargetId(id);
                scene->showChangeNameLayer();
            });
        });
    } else {
        return false;
    }
    return true;
}

void NewBuildingPrisonInfoLayer::onCaptureReleased(const engine::Notice&) {
    wait.answered();
    close();
}

void NewBuildingPrisonInfoLayer::onCaptureExeuted(const engine::Notice&) {
    wait.answered();
    close();
}

// A rename keeps the screen open; refreshView() reads the captive again and so picks up his new
// name.
void NewBuildingPrisonInfoLayer::onCaptureNameChanged(const engine::Notice&) {
    wait.answered();
    refreshView();
}
