/*
 * Draws the kingdoms as three stacked layers in a zoomable view: background tiles, pictures and
 * cards. The first showing loads the sprite sheet; then showServerMap builds the layers once, lays
 * the background from the records at hand and asks for the list. The answer runs showBackground,
 * showServers and showServerWidgets in that order, because the first one fills the kingdom list
 * and the centre from which the other two place their nodes. Each layout takes over the nodes of
 * the last one, removes what is left and refills its grid. Before each visible draw and each tap
 * the grids hide what lies far from the view.
 */
#include "View/ServerMap/ServerMapLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/TextMetrics.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/RedHighLightTo.h"
#include "View/ServerMapRedSprite.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "base/SaturatingMath.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kBackgroundFrame = "server_bg.png";
constexpr const char* kFont = "Thonburi";
constexpr const char* kPerSecondKey = "server_map_per_second";
// Times are counted in seconds with a month of 30 days and a year of 12 such months, 360 days, so
// they drift from the calendar.
constexpr double kYear = 31104000;
constexpr double kMonth = 2592000;
constexpr double kDay = 86400;

// Gives null when there is no store, so callers test the record before reading it.
std::shared_ptr<WorldServerData> kingdomRecord(int kingdom) {
    WorldDataManager* world = WorldDataManager::getInstance();
    return world != nullptr ? world->getWorldServerData(kingdom) : nullptr;
}

// Without the controller every tile becomes (0, 0), which puts all kingdoms on one point instead
// of failing.
engine::Vec2 allServerTile(float x, float y, int kingdom) {
    WorldCrossServerController* cross = WorldCrossServerController::getInstance();
    if (cross == nullptr) return engine::Vec2(0, 0);
    return cross->getAllServerTile(WorldPoint{x, y, static_cast<float>(kingdom)});
}

int64_t serverNow() {
    return GameUser::correctedNow();
}

engine::Text* cardText(engine::Widget* card, const char* name) { return ui_get_child_text(card, name); }

// A name line cut to its first line, "..." where cut.
void setNameLine(engine::Widget* card, const char* label, const std::string& key, const std::string& shortName,
                 const std::string& name) {
    engine::Text* text = cardText(card, label);
    if (text == nullptr) return;
    text->setLineBreakWithoutSpaces(false);
    // The font is set before the cut is measured, since the style handed to the measuring comes
    // from this text.
    text->setFontName(kFont);
    const std::string line = ServerMapLayer::nameLine(key, shortName, name);
    const std::string cut = engine::TextMetrics::firstLineWithEllipsis(line, text->getTextStyle(),
                                                                        text->getContentSize().height, "...", 17);
    // A reused card whose line is unchanged keeps its string and is not set again.
    if (text->getString() != cut) text->setString(cut);
    text->setVisible(true);
}

}  // namespace

ServerMapLayer* ServerMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) ServerMapLayer()); }

ServerMapLayer::ServerMapLayer() = default;

// The observers registered in init capture this layer, so they must go with it or a later notice
// would call into a destroyed object.
ServerMapLayer::~ServerMapLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool ServerMapLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    // One tile is only a starting size and the scales of 1 only starting limits: showBackground
    // works out the real ones once the kingdoms are known.
    contentSize = engine::Size(kTileWidth, kTileHeight);
    topBorder = getUIResourceMenuHeight();
    bottomBorder = 150;
    minScale = 1.0f;
    maxScale = 1.0f;
    initZoomScrollLayer();
    changeScaleTo(1.0f, false);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onServerListUpdate(object); }, UI_GET_SERVER_LIST_OK);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onServerMapMoveToSelf(object); }, UI_SERVER_MAP_MOVE_TO_SELF);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onServerMapGoTo(object); }, UI_SERVER_MAP_GO_TO);
    // A list that never came or was refused is asked for at the next showing.
    centre.addObserver(
        this, [this](const engine::Notice&) { endListWait(); }, UI_GET_SERVER_LIST_EXPIRE);
    for (const char* error : {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR}) {
        centre.addObserver(
            this,
            [this](const engine::Notice& object) {
                // The same notices also report failures of other requests, so the answer is
                // matched with this layer's own send before the wait ends.
                if (waitingForList && listSend.endedBy(object)) endListWait();
            },
            error);
    }
    scheduleUpdate();
    return true;
}

// The loader doubles as the mark that the sheet has been asked for: the first call creates it and
// the map follows from its callback, while later calls go straight to showServerMap.
void ServerMapLayer::updateServerMap() {
    if (sheetLoader != nullptr) {
        showServerMap();
        return;
    }
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void ServerMapLayer::onResourceLoaded(engine::Texture* /*texture*/) { showServerMap(); }

void ServerMapLayer::showServerMap() {
    // A showing during a wait does nothing, so only one list request is open at a time.
    if (waitingForList) return;
    waitingForList = true;
    initServerMap();
    // The background is laid now from the kingdoms already stored, so there is something to see
    // behind the spinner; the answer lays it again.
    showBackground();
    listSend.clear();
    RequestingSprite::addRequestingSprite(this, UI_GET_SERVER_LIST_OK, "", LOGIC_ERROR_MESSAGE, "",
                                          UI_GET_SERVER_LIST_EXPIRE, nullptr, [this] {
        listSend.send([] {
            if (WorldManager* world = WorldManager::getInstance()) world->doGetServerList();
        });
    });
}

void ServerMapLayer::endListWait() {
    waitingForList = false;
    RequestingSprite::removeRequestingSprite(this);
}

void ServerMapLayer::onServerListUpdate(const engine::Notice& /*object*/) {
    if (!waitingForList) return;
    if (!isVisible()) {
        // Not drawn while hidden: the next showing asks again.
        endListWait();
        return;
    }
    // The wait is over before the layout starts, so a second answer finds the flag down and does
    // not lay the map out again.
    waitingForList = false;
    showBackground();
    showServers();
    showServerWidgets();
    moveToSelf();
}

void ServerMapLayer::initServerMap() {
    // The background node marks the layers as built, so repeated showings keep the same three
    // nodes and their children.
    if (backgroundNode != nullptr || mapView == nullptr) return;
    const engine::Size size(kTileWidth, kTileHeight);
    backgroundNode = engine::Node::create();
    backgroundNode->setContentSize(size);
    // The z-orders 400, 401 and 402 keep the tiles under the pictures and the pictures under the
    // cards.
    mapView->addChild(backgroundNode, 400);
    if (engine::Sprite* tile = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
        tile->setAnchorPoint(engine::Vec2(0, 0));
        tile->setPosition(engine::Vec2(0, 0));
        tile->setContentSize(size);
        backgroundNode->addChild(tile);
    }
    kingdomNode = engine::Node::create();
    kingdomNode->setContentSize(size);
    mapView->addChild(kingdomNode, 401);
    cardNode = engine::Node::create();
    cardNode->setContentSize(size);
    cardNode->setAnchorPoint(engine::Vec2(0, 0));
    cardNode->setPosition(engine::Vec2(0, 0));
    mapView->addChild(cardNode, 402);
}

void ServerMapLayer::showBackground() {
    if (backgroundNode == nullptr) return;
    // The current tiles are gathered first and reused in order. Those left over are removed only
    // after the walk over the children, as removing them during it would change the list being
    // walked.
    spareTiles.clear();
    for (engine::Node* child : backgroundNode->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) spareTiles.push_back(sprite);
    }
    // One element of value 1: kingdom 1 heads the list even when the store has no record of it, so
    // there is always a kingdom to lay out.
    kingdoms.assign(1, 1);
    if (WorldDataManager* world = WorldDataManager::getInstance()) {
        std::vector<int> listed;
        for (const auto& [id, record] : world->getWorldServerDatas()) {
            if (record != nullptr) listed.push_back(id);
        }
        // The store keeps no order: lay them out by id.
        std::sort(listed.begin(), listed.end());
        kingdoms.insert(kingdoms.end(), listed.begin(), listed.end());
    }
    for (int k : kingdoms) {
        // The four outermost tiles of a kingdom are enough to find the area it covers. The bounds
        // are members that are not reset here, so from one layout to the next they can only widen.
        for (const engine::Vec2& corner : {allServerTile(0, 0, k), allServerTile(0, 1023, k), allServerTile(511, 0, k),
                                           allServerTile(511, 1023, k)}) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
    }
    centerTile = allServerTile(256, 512, 1);
    // The farther side decides, which keeps kingdom 1 in the middle. 256 tiles are half a kingdom,
    // and that many halves on both sides make as many whole kingdoms across. With the farther side
    // 700 tiles away, 700 / 256 rounds up to 3, giving 1500 points; 1500 / 640 rounds up to 3
    // columns, so the content is 1920 wide.
    const double width = std::ceil(std::max(maxX - centerTile.x, centerTile.x - minX) / 256.0) * kKingdomWidth;
    const double height = std::ceil(std::max(maxY - centerTile.y, centerTile.y - minY) / 512.0) * kKingdomHeight;
    const int columns = std::max(1, static_cast<int>(std::ceil(width / kTileWidth)));
    const int rows = std::max(1, static_cast<int>(std::ceil(height / kTileHeight)));
    contentSize = engine::Size(kTileWidth * columns, kTileHeight * rows);
    // 320 and 568 are half a tile's width and height, so this is the middle of the content: 3
    // columns and 2 rows give (960, 1136).
    centerPoint = engine::Vec2(320.0f * columns, 568.0f * rows);
    setContentSize(contentSize);
    if (mapView != nullptr) mapView->setContentSize(contentSize);
    for (engine::Node* node : {backgroundNode, kingdomNode, cardNode}) {
        if (node != nullptr) node->setContentSize(contentSize);
    }
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    // The smaller ratio makes at least 1050 by 1875 points fit at the lowest zoom, and the larger
    // one below lets at most 750 by 1250 show at the highest. A visible size of 640 by 1136 gives
    // about 0.606 and 0.909.
    minScale = static_cast<float>(std::min(visible.width / 1050.0, visible.height / 1875.0));
    maxScale = static_cast<float>(std::max(visible.width / 750.0, visible.height / 1250.0));
    if (mapView != nullptr) {
        mapView->setMinScale(minScale);
        mapView->setMaxScale(maxScale);
        mapView->setZoomScale(minScale);
    }
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            engine::Sprite* tile = nullptr;
            if (!spareTiles.empty()) {
                tile = spareTiles.front();
                spareTiles.pop_front();
            } else {
                tile = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
                // A frame that cannot be made leaves a gap in the background, and the remaining
                // tiles are still laid.
                if (tile == nullptr) continue;
                backgroundNode->addChild(tile);
            }
            tile->setAnchorPoint(engine::Vec2(0, 0));
            tile->setPosition(engine::Vec2(kTileWidth * i, kTileHeight * j));
            tile->setContentSize(engine::Size(kTileWidth, kTileHeight));
        }
    }
    for (engine::Sprite* tile : spareTiles) tile->removeFromParent();
    spareTiles.clear();
    // The grid keeps the boxes it was given, so it is refilled after the tiles have their final
    // places and the surplus ones are gone; otherwise it would cull by old positions and hold on
    // to removed tiles.
    tileGrid.clear();
    for (engine::Node* tile : backgroundNode->getChildren()) tileGrid.add(tile, tile->getBoundingBox());
    cullToView();
}

// Kingdom 1 keeps its own picture even when it is an enemy. The others cycle through five pictures
// by number: 7 % 5 + 1 gives server_3.png, and 10 gives server_1.png.
std::string ServerMapLayer::kingdomFrame(int kingdom, bool enemy) {
    if (kingdom == 1) return "server_0.png";
    if (enemy) return "server_7.png";
    char name[32];
    std::snprintf(name, sizeof name, "server_%d.png", kingdom % 5 + 1);
    return name;
}

// Places one picture for each entry of the kingdom list, with a pulsing red copy on top for an
// enemy. It must follow showBackground, which sets the list and the centre.
void ServerMapLayer::showServers() {
    if (kingdomNode == nullptr) return;
    spareKingdoms.clear();
    for (engine::Node* child : kingdomNode->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) spareKingdoms.push_back(sprite);
    }
    for (int k : kingdoms) {
        const std::shared_ptr<WorldServerData> record = kingdomRecord(k);
        const bool enemy = record != nullptr && record->isEnemy();
        const std::string frame = kingdomFrame(k, enemy);
        engine::Sprite* picture = nullptr;
        if (!spareKingdoms.empty()) {
            picture = spareKingdoms.front();
            spareKingdoms.pop_front();
        } else {
            picture = engine::Sprite::createWithSpriteFrameName(frame);
            // An empty sprite stands in when the frame cannot be made, so the kingdom still has a
            // node at its place.
            if (picture == nullptr) picture = engine::Sprite::create();
            if (picture == nullptr) continue;
            kingdomNode->addChild(picture);
        }
        // A reused picture may have belonged to another kingdom, so its frame, place and tag are
        // all set again, and any red copy it carried is taken off below.
        picture->setSpriteFrame(frame);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        picture->setPosition(getViewPos(256, 512, k));
        // The tag carries the kingdom number; onClick reads it to learn which kingdom was hit.
        picture->setTag(k);
        while (engine::Node* red = picture->getChildByTag(kRedTag)) red->removeFromParent();
        if (!enemy) continue;
        // The copy takes the frame the picture has now, so it has to be made after the frame is
        // set.
        ServerMapRedSprite* red = ServerMapRedSprite::createWithSpriteFrame(picture->getSpriteFrame());
        if (red == nullptr) continue;
        red->setTag(kRedTag);
        picture->addChild(red);
        red->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size size = picture->getContentSize();
        red->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        red->setContentSize(size);
        red->setVisible(true);
        red->runAction(engine::RepeatForever::create(
            engine::Sequence::create(RedHighLightTo::create(1.0f, true), RedHighLightTo::create(1.0f, false))));
    }
    for (engine::Sprite* picture : spareKingdoms) picture->removeFromParent();
    spareKingdoms.clear();
    kingdomGrid.clear();
    for (engine::Node* picture : kingdomNode->getChildren()) kingdomGrid.add(picture, picture->getBoundingBox());
    cullToView();
}

std::string ServerMapLayer::nameLine(const std::string& key, const std::string& shortName, const std::string& name) {
    // Names are shown as written: they fill the text, never looked up.
    const std::string value = name.empty() ? " " : "(" + shortName + ")" + name;
    return game::ui::getText(key, std::vector<std::string>{value});
}

// Both times are in milliseconds. Full years and months are counted and the rest is rounded up to
// days, so a day just begun counts: 400 days become 1 year, 1 month and 10 days. The comparisons
// are strict, so exactly 30 days still reads as 30 days and not as a month. The saturating
// subtraction keeps extreme times from overflowing.
std::string ServerMapLayer::openedTimeText(int64_t activateTime, int64_t now) {
    const double e = static_cast<double>(engine::saturatingSub(now, activateTime)) / 1000.0;
    if (e > kYear) {
        const double years = std::floor(e / kYear);
        const double months = std::floor((e - kYear * years) / kMonth);
        const double days = std::ceil((e - kYear * years - kMonth * months) / kDay);
        return game::ui::getText("302614", std::vector<std::string>{std::to_string(static_cast<int64_t>(years)),
                                                                    std::to_string(static_cast<int64_t>(months)),
                                                                    std::to_string(static_cast<int64_t>(days))});
    }
    if (e > kMonth) {
        const double months = std::floor(e / kMonth);
        const double days = std::ceil((e - kMonth * months) / kDay);
        return game::ui::getText("302613", std::vector<std::string>{std::to_string(static_cast<int64_t>(months)),
                                                                    std::to_string(static_cast<int64_t>(days))});
    }
    const double days = std::ceil(e / kDay);
    return game::ui::getText("302612", std::vector<std::string>{std::to_string(static_cast<int64_t>(days))});
}

// Fills one card for each opened kingdom, so there may be fewer cards than pictures. It reads the
// list and centre set by showBackground and reuses cards the way showServers reuses pictures.
void ServerMapLayer::showServerWidgets() {
    if (cardNode == nullptr) return;
    spareCards.clear();
    for (engine::Node* child : cardNode->getChildren()) {
        if (auto* card = dynamic_cast<engine::Widget*>(child)) spareCards.push_back(card);
    }
    GameUser* user = GameUser::getInstance();
    const int own = user != nullptr ? user->getWorldServerId() : 0;
    for (int k : kingdoms) {
        const std::shared_ptr<WorldServerData> record = kingdomRecord(k);
        // This test comes before a spare card is taken, so a skipped kingdom uses none up.
        if (record == nullptr || !record->isOpened()) continue;
        engine::Widget* card = nullptr;
        if (!spareCards.empty()) {
            card = spareCards.front();
            spareCards.pop_front();
        } else {
            addPlainWidget(cardNode, card, kCardLayout);
            if (card == nullptr) continue;
        }
        card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Vec2 centre = getViewPos(256, 512, k);
        // The card's middle sits 65 points right of the kingdom's centre and 170 below it, as y
        // grows upwards here.
        card->setPosition(engine::Vec2(centre.x + 65, centre.y - 170));
        for (const char* name :
             {"Label_s1", "Label_s2", "Label_tips1", "Label_le", "Label_name", "Label_time", "Label_people"}) {
            if (engine::Text* text = cardText(card, name)) text->setFontName(kFont);
        }
        game::ui::hide(card, "Label_s1");
        game::ui::setText(card, "Label_s2", "302600", {std::to_string(k)});
        game::ui::setText(card, "Label_tips1", record->isEnemy() ? "302602" : "302601");
        setNameLine(card, "Label_le", "302603", record->getKingAllianceShortName(), record->getKingAllianceName());
        setNameLine(card, "Label_name", "302604", record->getKingAllianceShortName(), record->getKingUserNickname());
        game::ui::setText(card, "Label_time", "302605", {openedTimeText(record->getActivateTime(), serverNow())});
        switch (record->getPopulation()) {
            case 0: game::ui::setText(card, "Label_people", "302608"); break;
            case 1: game::ui::setText(card, "Label_people", "302607"); break;
            case 2: game::ui::setText(card, "Label_people", "302606"); break;
            default: break;
        }
        const bool mine = own == k;
        // Both are set either way, because a reused card may have been the player's own kingdom in
        // the last layout.
        game::ui::setVisible(card, "Image_icon", mine);
        game::ui::setVisible(card, "Label_you", mine);
        if (mine) game::ui::setText(card, "Label_you", "302609");
    }
    for (engine::Widget* card : spareCards) card->removeFromParent();
    spareCards.clear();
    cardGrid.clear();
    for (engine::Node* card : cardNode->getChildren()) cardGrid.add(card, card->getBoundingBox());
    cullToView();
}

// Turns the view's rectangle into each layer's space, widens it and lets the grid show what meets
// it. Hidden nodes stay children of their layer, so the layouts can still find and reuse them.
void ServerMapLayer::cullToView() {
    if (mapView == nullptr || mapView->getContainer() == nullptr) return;
    const engine::Size view = mapView->getViewSize();
    // The view in the content's space, then in each layer's.
    const engine::Rect inContent =
        mapView->getContainer()->getParentToNodeTransform().apply(engine::Rect(0, 0, view.width, view.height));
    const std::pair<engine::Node*, NodeGrid*> layers[] = {
        {backgroundNode, &tileGrid}, {kingdomNode, &kingdomGrid}, {cardNode, &cardGrid}};
    for (const auto& [layer, grid] : layers) {
        if (layer == nullptr || grid->size() == 0) continue;
        engine::Rect area = layer->getParentToNodeTransform().apply(inContent);
        // The origin moves back by one kingdom and the size grows by two, which adds one on each
        // side. At a zoom of 0.5, a view of 640 by 1136 covers 1280 by 2272 points and becomes
        // 2280 by 3522.
        area.origin.x -= kKingdomWidth;
        area.origin.y -= kKingdomHeight;
        area.size.width += 2 * kKingdomWidth;
        area.size.height += 2 * kKingdomHeight;
        grid->showOnly(area);
    }
}

void ServerMapLayer::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                           uint32_t parentFlags, const engine::NodeFilter& filter) {
    // Pans and zooms of the frame are done: draw only what they show.
    if (isVisible()) cullToView();
    // The culling has to come first, as this call draws the children by the visibility they have
    // now.
    ZoomScrollLayer::visit(renderer, parentTransform, parentFlags, filter);
}

// Measures the tile's distance from the centre tile and scales it to points. Tile y grows
// downwards and content y upwards, hence the minus. With the centre point at (960, 1136), a tile
// 512 to the right and 1024 further down lands on (1460, 511). The result holds only until
// showBackground next changes the centre.
engine::Vec2 ServerMapLayer::getViewPos(float x, float y, int kingdom) const {
    const engine::Vec2 tile = allServerTile(x, y, kingdom);
    const double px = centerPoint.x + (static_cast<double>(tile.x) - centerTile.x) * kKingdomWidth / 512.0;
    const double py = centerPoint.y - (static_cast<double>(tile.y) - centerTile.y) * kKingdomHeight / 1024.0;
    return engine::Vec2(static_cast<float>(px), static_cast<float>(py));
}

void ServerMapLayer::moveToSelf() {
    if (mapView == nullptr) return;
    // A scroll still slowing down would carry the map on past the point it is now centred on, so
    // it is stopped first.
    mapView->unscheduleDeaccelerateScrolling();
    GameUser* user = GameUser::getInstance();
    centerMoveTo(getViewPos(256, 512, user != nullptr ? user->getWorldServerId() : 0), false);
}

void ServerMapLayer::onServerMapMoveToSelf(const engine::Notice& /*object*/) {
    if (isVisible()) moveToSelf();
}

void ServerMapLayer::onServerMapGoTo(const engine::Notice& object) {
    if (object.map() == nullptr || mapView == nullptr) return;
    // A notice without an id counts as kingdom 0. The number is not checked here; the go-to window
    // tests it before posting.
    const int kingdom = try_get_int_value(*object.map(), "id", 0);
    mapView->unscheduleDeaccelerateScrolling();
    centerMoveTo(getViewPos(256, 512, kingdom), false);
}

// Finds the picture under the touch and answers for its kingdom. It returns false only when no
// picture is hit or there is nothing to test, and true for every hit, even one that moves nothing.
bool ServerMapLayer::onClick(engine::Touch* touch) {
    if (kingdomNode == nullptr || touch == nullptr) return false;
    // The pictures under the view as it is now, drawn already or to be drawn.
    cullToView();
    engine::Node* hit = nullptr;
    for (engine::Node* child : kingdomNode->getChildren()) {
        // Hidden pictures are passed over, which is why the culling above must match the current
        // view. Where pictures overlap, the first child in order wins.
        if (child == nullptr || !child->isVisible()) continue;
        const engine::Vec2 point = child->convertToNodeSpaceAR(touch->getLocation());
        const engine::Rect rect = ui_get_rect(child);
        if (point.x >= rect.origin.x && point.x <= rect.origin.x + rect.size.width && point.y >= rect.origin.y &&
            point.y <= rect.origin.y + rect.size.height) {
            hit = child;
            break;
        }
    }
    if (hit == nullptr) return false;
    const int kingdom = hit->getTag();
    // Kingdom 1 only brings up an alert: the map neither moves nor zooms, and the HUD is not told.
    if (kingdom == 1) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W10006", "W40004", nullptr, "B100033");
        }
        return true;
    }
    // A picture whose kingdom has no record takes the tap without any effect.
    if (kingdomRecord(kingdom) == nullptr || mapView == nullptr) return true;
    mapView->unscheduleDeaccelerateScrolling();
    // Running actions and the slowing scroll are both stopped, so neither works against the zoom
    // and move that follow.
    mapView->stopAllActions();
    changeScaleTo(maxScale, false);
    centerMoveTo(getViewPos(256, 512, kingdom), false);
    engine::ValueMap shown{{"id", engine::Value(kingdom)}};
    engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_SHOW, &shown);
    // The per-frame update hides the HUD's widget whenever the map moves or scales, so it pauses
    // for a second; otherwise the jump made by this tap could hide what was just shown.
    unscheduleUpdate();
    schedule([this](float seconds) { updatePerSecond(seconds); }, 1.0f, kPerSecondKey);
    return true;
}

// Posts the hide notice on every frame of a pan or zoom, not just the first, so whoever listens
// must cope with repeats.
void ServerMapLayer::update(float /*seconds*/) {
    if (isScaling() || isMoving())
        engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_HIDE, nullptr);
}

// Runs once for each tap that zooms in: it resumes the per-frame update and then drops its own
// timer, which would otherwise fire every second.
void ServerMapLayer::updatePerSecond(float /*seconds*/) {
    scheduleUpdate();
    unschedule(kPerSecondKey);
}
