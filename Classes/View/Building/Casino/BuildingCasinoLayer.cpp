/*
 * Lists casino events as rows and keeps the countdowns of timed ones running. The data takes a
 * fixed path: updateBuilding loads the sprite sheet, the loader's callback sends the request, and
 * the answer's notification makes doUpdateCasino rebuild the rows from the shared event list. A
 * row remembers its event only by id, in its tag, and looks the event up again on each tick and
 * tap. That way it works with the current event data, and an event no longer found is skipped.
 */
#include "View/Building/Casino/BuildingCasinoLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "Config/Casino/CasinoDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Building/CasinoCommands.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kRowLayout = "casino_main_1_1";
constexpr float kBottomBorder = 150;
constexpr int kMaskOrder = 9998;
constexpr int kRowOrder = 500;

// Type 0 marks an event without a time limit, which shows no countdown and counts as started
// whatever its status.
bool isTimed(const CasinoDesc& casino) { return casino.getType() != 0; }
bool notStarted(const CasinoDesc& casino) { return isTimed(casino) && casino.getStatus() != 0; }

}  // namespace

CasinoEventWidget* CasinoEventWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) CasinoEventWidget());
}

CasinoEventWidget::~CasinoEventWidget() = default;

bool CasinoEventWidget::init() {
    if (!UIWidget::init()) return false;
    root = game::ui::createWidget(this, kRowLayout, engine::Vec2(0, 0));
    if (root != nullptr) setContentSize(root->getContentSize());
    // Ticks once a second, to match a countdown shown in whole seconds.
    schedule([this](float delta) { updatePerSecond(delta); }, 1.0f, "casino_event_second");
    return true;
}

void CasinoEventWidget::updateWidget(const std::shared_ptr<CasinoDesc>& casino) {
    if (casino == nullptr) return;
    // The tag must hold the event's id, because updatePerSecond and onClick find the event through
    // it.
    setTag(casino->getId());
    if (root == nullptr) return;
    LanguageDownloaderNode::setText(root, "Label_top", casino->getName(), casino->getName(), false);
    LanguageDownloaderNode::setText(root, "Label_tips", casino->getDescription(), casino->getDescription(), true);
    game::ui::setImage(root, "Image_a", casino->getImage());
    game::ui::setButtonText(root, "Button_ok", "B100273");
    // Only dims the button; onClick checks the same condition itself before it opens anything.
    game::ui::setBright(root, "Button_ok", !notStarted(*casino));
    game::ui::setVisible(root, "Image_3", isTimed(*casino));
    game::ui::setVisible(root, "Label_time", isTimed(*casino));
    updateWidgetStatus(casino);
}

void CasinoEventWidget::updatePerSecond(float /*delta*/) {
    if (std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(getTag())) updateWidgetStatus(casino);
}

void CasinoEventWidget::updateWidgetStatus(const std::shared_ptr<CasinoDesc>& casino) {
    if (casino == nullptr || !isTimed(*casino) || root == nullptr) return;
    const bool waiting = casino->getStatus() != 0;
    // A waiting event counts down to its start, a running one to its end, each with its own text.
    const int64_t until = waiting ? casino->getStartTime() : casino->getEndTime();
    // The times are in milliseconds and the division drops the rest: an end at 90500 and a ready
    // time of 30000 leave 60 seconds.
    const int64_t seconds = (until - casino->getReadyTime()) / 1000;
    ui_set_text_with_arg_1(root, "Label_time", waiting ? "205300" : "205301", getTimeDiffDeviationString(seconds));
}

bool CasinoEventWidget::onClick(engine::Touch* touch) {
    if (root == nullptr || !ui_child_button_is_clicked(root, "Button_ok", touch)) return false;
    const std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(getTag());
    // The tap hit the button, so it counts as handled even when the event is gone or has not
    // started; no other row gets it.
    if (casino == nullptr || notStarted(*casino)) return true;
    if (MainScene* scene = mainScene()) scene->showCasinoLotteryLayer(getTag());
    return true;
}

BuildingCasinoLayer* BuildingCasinoLayer::create() { return buildingChildLayerCreate<BuildingCasinoLayer>(); }

BuildingCasinoLayer::~BuildingCasinoLayer() {
    // The observer added in init captures this layer, so it has to be removed before the layer is
    // destroyed.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    sheetLoader.reset();
    std::vector<CasinoEventWidget*>().swap(rows);
}

bool BuildingCasinoLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), kBottomBorder);
    resize();
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    // Made once here and handed to every request, which uses it for the time of the wait.
    mask = screen_parts::addMask(this, engine::Size(visible.width, visible.height), kMaskOrder);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onCasinoUpdated(object); }, casino_command::INFO.notification);
    return true;
}

void BuildingCasinoLayer::updateBuilding(std::shared_ptr<Building> /*building*/) {
    // An existing loader means the sheet was already asked for, so later calls go straight to the
    // request. On the first call the request waits for the loader's callback, because the rows may
    // need pictures from the sheet.
    if (sheetLoader != nullptr) {
        doRequestCasino();
        return;
    }
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void BuildingCasinoLayer::onResourceLoaded(engine::Texture* /*texture*/) { doRequestCasino(); }

void BuildingCasinoLayer::doRequestCasino() {
    // The same request is not sent again while its answer is awaited.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    RequestingSprite::addRequestingSprite(this, casino_command::INFO.notification, "", LOGIC_ERROR_MESSAGE, "", "",
                                          mask, [] { BuildingManager::getInstance()->doGetCasinoInfo(); });
}

void BuildingCasinoLayer::onCasinoUpdated(const engine::Notice& /*object*/) { doUpdateCasino(); }

// Throws away all rows and builds them again from the shared list, so added, removed and reordered
// events need no matching. With the cursor at 610 and rows 180 high, the first row lies at 430 and
// the second at 250, and actualHeight grows by 360.
void BuildingCasinoLayer::doUpdateCasino() {
    const CasinoDescList casinos = CasinoDesc::getCasinoDescs();
    actualHeight = topBorder + bottomBorder;
    float y = viewHeight - topBorder - bottomBorder;
    // The old rows leave the container before the list of pointers is emptied, since that list is
    // the way to reach them.
    for (CasinoEventWidget* row : rows) row->removeFromParent();
    std::vector<CasinoEventWidget*>().swap(rows);
    for (const std::shared_ptr<CasinoDesc>& casino : casinos) {
        CasinoEventWidget* row = CasinoEventWidget::create();
        if (row == nullptr) continue;
        row->updateWidget(casino);
        row->setLocalZOrder(kRowOrder);
        // With the lower left corner as anchor, y is the row's lower edge, which is why the height
        // is subtracted before the row is placed.
        row->setAnchorPoint(engine::Vec2(0, 0));
        const float height = row->getContentSize().height;
        y -= height;
        actualHeight += height;
        row->setPosition(engine::Vec2(0, y));
        if (container != nullptr) container->addChild(row);
        rows.push_back(row);
    }
    resize();
}

bool BuildingCasinoLayer::onClick(engine::Touch* touch) {
    // The first row that handles the tap ends the search; false means that no row's button was
    // hit.
    for (CasinoEventWidget* row : rows) {
        if (row->onClick(touch)) return true;
    }
    return false;
}
