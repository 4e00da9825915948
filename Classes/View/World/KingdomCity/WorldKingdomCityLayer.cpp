/*
 * Shows one kingdom's king and titles, always drawn from the stored war data and never from a
 * notice's content. updateInfo stores the kingdom and sends the request; when the war data notice
 * arrives, doUpdateInfo fills the king panel and then passes the same kingdom number to the title
 * table. The panel is hidden until a first fill succeeds. Taps on the panel lead to the king's
 * profile, his city or the rules window.
 */
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"

#include <memory>
#include <new>
#include <string>

#include "Constants/WorldConstants.h"
#include "Constants/ui/image.h"
#include "Controller/ResourceController.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/KingdomCity/KingdomCityScreens.h"
#include "View/World/KingdomCity/WorldKingdomCityTableViewLayer.h"
#include "2d/ShapeNode.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"
#include "ui/Text.h"

namespace {

// Marks the underline among the link's children, so that a later refresh finds it again instead of
// adding another.
constexpr int kLinkUnderlineTag = 1;

// Null when the store does not exist as well as when it has nothing for this kingdom, so callers
// need a single check.
std::shared_ptr<KingdomWarData> warDataOf(int32_t serverId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getKingdomWarData(serverId) : nullptr;
}

}  // namespace

WorldKingdomCityLayer* WorldKingdomCityLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityLayer());
}

WorldKingdomCityLayer::~WorldKingdomCityLayer() {
    // At shutdown the notification center can be gone before this layer, and there is then nothing
    // to unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    // The observer's lambda holds a bare this, so a notice after destruction would call into a
    // dead layer.
    engine::NotificationCenter::getInstance().removeObserver(this, UI_WORLD_KINGDOM_WAR_UPDATED);
}

bool WorldKingdomCityLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("302200");
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    const float height = visible.height;
    const float menu = getUIResourceMenuHeight();

    kingdom_city_screens::addScreenRoot(this, rootWidget, kRootLayout);
    // The y axis points up, so the panel's lower edge is the screen height less the resource menu
    // and the panel itself: with a height of 1280 and a menu of 100 it lies at 1280 - 100 - 410 =
    // 770.
    addWidget(this, kingPanel, kKingPanelLayout, engine::Vec2(0, height - menu - kKingPanelHeight));
    // Hidden until the first data arrive.
    if (kingPanel != nullptr) kingPanel->setVisible(false);

    titleTable = WorldKingdomCityTableViewLayer::create();
    kingdom_city_screens::addTitleTable(this, titleTable);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onKingdomWarUpdate(object); }, UI_WORLD_KINGDOM_WAR_UPDATED);
    return true;
}

void WorldKingdomCityLayer::updateInfo(int32_t kingdom) {
    // Stored before the request goes out, because the refresh that follows the notice looks up the
    // war data by this number.
    serverId = kingdom;
    // "gki" has no answer of its own: the kingdom's push ends the wait, and
    // the spinner's own time-out ends it when none comes.
    RequestingSprite::addRequestingSprite(this, UI_WORLD_KINGDOM_WAR_UPDATED, "", "", "", "", nullptr, [kingdom] {
        if (WorldManager* world = WorldManager::getInstance()) world->doGetKingdomInfo(kingdom);
    });
}

void WorldKingdomCityLayer::onKingdomWarUpdate(const engine::Notice& /*object*/) { doUpdateInfo(); }

// The panel and the table each look up the data themselves, so a missing panel does not keep the
// table from being refreshed.
void WorldKingdomCityLayer::doUpdateInfo() {
    doUpdateKingInfo();
    if (titleTable != nullptr) titleTable->updateTitles(serverId);
}

void WorldKingdomCityLayer::doUpdateKingInfo() {
    const std::shared_ptr<KingdomWarData> data = warDataOf(serverId);
    // Without data the panel keeps its present state: hidden before the first fill, or showing
    // what it last showed.
    if (!data || kingPanel == nullptr) return;
    // The king's alliance's headline is the alliance's own text, scrolled
    // over its label when it is too long for it.
    if (kingHeadline == nullptr) {
        if (engine::Text* label = ui_get_child_text(kingPanel, "Label_text")) {
            kingHeadline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
            // Added to the label's parent, so the headline shares the label's coordinate space and
            // is owned by the node tree; the field is only a plain pointer to it. Later refreshes
            // find it set and just change the text.
            if (kingHeadline != nullptr && label->getParent() != nullptr) label->getParent()->addChild(kingHeadline);
        }
    }
    if (kingHeadline != nullptr) kingHeadline->setText(data->getKingHeadline());

    const bool hasKing = !data->getKingUserId().empty();
    game::ui::setText(kingPanel, "Label_1", "302201", {kingdom_city_screens::kingAllianceText(*data)});
    game::ui::setPlayerHead(kingPanel, "Image_player", data->getKingUserHead());
    // The status decides whether the badge shows and the level which icon it gets, so a king with
    // a level but a status of 0 has no badge.
    if (data->getKingVipStatus() > 0) {
        game::ui::setImage(kingPanel, "Image_vip", ResourceController::getVipRankIcon(data->getKingVipLevel()));
    } else {
        game::ui::setVisible(kingPanel, "Image_vip", false);
    }
    // Raw text, because a nickname is a player's own words and must not be taken for a text key.
    game::ui::setRawText(kingPanel, "Label_2", data->getKingUserNickname());
    game::ui::setText(kingPanel, "Label_3", "302202", {std::to_string(data->getServerId())});
    // Filled even without a king; the link is then hidden below through hasKing.
    game::ui::setText(kingPanel, "Label_4", "302104",
            {std::to_string(data->getKingServerId()), std::to_string(data->getKingX()), std::to_string(data->getKingY())});
    if (auto* link = dynamic_cast<engine::Text*>(game::ui::getWidget(kingPanel, "Label_4"))) {
        link->setVisible(hasKing);
        // Sized to its text, so that only the text is the link, and underlined.
        link->setContentSize(link->getRenderedSize());
        auto* underline = dynamic_cast<engine::ShapeNode*>(link->getChildByTag(kLinkUnderlineTag));
        if (underline == nullptr && (underline = engine::ShapeNode::create()) != nullptr) {
            underline->setTag(kLinkUnderlineTag);
            link->addChild(underline);
        }
        if (underline != nullptr) {
            // The drawing of the last refresh is wiped first, since the text's width changes with
            // its numbers and an old, longer line would otherwise stay visible.
            underline->clear();
            underline->drawLine(engine::Vec2(0, 0), engine::Vec2(link->getRenderedSize().width, 0),
                                engine::Color4F(1, 1, 1, 1));
        }
    }
    game::ui::setButtonText(kingPanel, "Button_1", "B100047");
    game::ui::setText(kingPanel, "Label_5", "302203");
    kingPanel->setVisible(true);
}

// True means the tap is used up. While the request's spinner is up every tap ends here; otherwise
// a tap outside the king panel gives false, and one inside it gives true even when it hits none of
// the three targets or the data are missing.
bool WorldKingdomCityLayer::onClick(engine::Touch* touch) {
    if (RequestingSprite::hasRequestingSprite(this)) return true;
    if (kingPanel == nullptr || !ui_is_clicked(kingPanel, touch)) return false;
    const std::shared_ptr<KingdomWarData> data = warDataOf(serverId);
    if (ui_child_is_clicked(kingPanel, "Image_player", touch)) {
        MainScene* scene = mainScene();
        NewLordInfoLayer* lord = scene != nullptr ? scene->getNewLordInfoLayer() : nullptr;
        if (data && lord != nullptr) {
            // The profile layer gets the king's id before it is shown.
            lord->updateLordInfo(data->getKingUserId());
            scene->showNewLordInfoLayer();
        }
    } else if (ui_child_is_clicked(kingPanel, "Label_4", touch)) {
        WorldController* world = WorldController::getInstance();
        if (data && world != nullptr) {
            // The third part of the point is the king's home server, which can differ from the
            // kingdom on show, so serverId would not do here.
            world->goToTile(WorldPoint{static_cast<float>(data->getKingX()), static_cast<float>(data->getKingY()),
                                       static_cast<float>(data->getKingServerId())});
        }
    } else if (ui_child_button_is_clicked(kingPanel, "Button_1", touch)) {
        if (WorldController* world = WorldController::getInstance()) world->showKingdomCityDetailInfoWindow();
    }
    return true;
}
