#pragma once
// The server map of the main scene (tag, local z-order and touch-chain
// priority 6): every kingdom as a picture at its place on the kingdom grid
// over a background of whole-screen tiles, a card on every opened kingdom,
// centred on the player's own kingdom. Each showing asks for the kingdom
// list ("gsl") under a spinner; the wait ends on the answer, the refusal of
// its own send (not of a "gsl" sent by other code) or the spinner's time-out. An answer that comes while the map is hidden is
// not drawn, and the next showing asks again. A tap on a kingdom zooms in on
// it and tells the HUD ("ui_enter_server_map_show"); a pan or zoom after the
// next second hides the HUD's widget again. Tiles, pictures and cards are
// reused between layouts, and only those meeting the view (widened by a
// kingdom on each side) are shown: the rest are hidden until a pan or zoom
// brings them in. GL thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Logic/ErrorAnswer.h"

#include "View/ServerMap/NodeGrid.h"
#include "View/ZoomScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Sprite;
class Texture;
class Widget;
}  // namespace engine
class AsyncImageLoader;

class ServerMapLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 6;
    static constexpr const char* kSheetImage = "plist/server-map-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/server-map-0.plist";
    static constexpr const char* kCardLayout = "ui/new/world_map_35_1.csb";
    static constexpr int kRedTag = 3416;
    static constexpr float kTileWidth = 640;
    static constexpr float kTileHeight = 1136;
    // One kingdom (512 x 1024 tiles) covers 500 x 625 points.
    static constexpr float kKingdomWidth = 500;
    static constexpr float kKingdomHeight = 625;

    static ServerMapLayer* create();
    ~ServerMapLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float seconds) override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform, uint32_t parentFlags,
               const engine::NodeFilter& filter) override;

    void updateServerMap();
    void onResourceLoaded(engine::Texture* texture);
    void showServerMap();
    void onServerListUpdate(const engine::Notice& object);
    void initServerMap();
    void showBackground();
    void showServers();
    void showServerWidgets();
    // The content point of a kingdom tile.
    engine::Vec2 getViewPos(float x, float y, int kingdom) const;
    void moveToSelf();
    void onServerMapMoveToSelf(const engine::Notice& object);
    void onServerMapGoTo(const engine::Notice& object);
    void updatePerSecond(float seconds);
    // Shows the tiles, pictures and cards that meet the view and hides the rest.
    void cullToView();

    // The text of a card's name line: the key's text with "(short)name", or
    // one blank without a name.
    static std::string nameLine(const std::string& key, const std::string& shortName, const std::string& name);
    // How long a kingdom has been open, at the server time now (ms).
    static std::string openedTimeText(int64_t activateTime, int64_t serverNow);
    // The picture frame of a kingdom.
    static std::string kingdomFrame(int kingdom, bool enemy);

    // The sheet has been asked for: the map was shown once.
    bool isMapShown() const { return sheetLoader != nullptr; }
    bool isWaitingForList() const { return waitingForList; }
    engine::Node* getBackgroundNode() const { return backgroundNode; }
    engine::Node* getKingdomNode() const { return kingdomNode; }
    engine::Node* getCardNode() const { return cardNode; }
    const std::vector<int>& getKingdoms() const { return kingdoms; }
    const engine::Vec2& getCenterPoint() const { return centerPoint; }
    float getMinScale() const { return minScale; }
    float getMaxScale() const { return maxScale; }

protected:
    ServerMapLayer();

private:
    void endListWait();

    std::shared_ptr<AsyncImageLoader> sheetLoader;
    engine::Node* backgroundNode = nullptr;
    engine::Node* kingdomNode = nullptr;
    engine::Node* cardNode = nullptr;
    std::deque<engine::Sprite*> spareTiles;
    std::deque<engine::Sprite*> spareKingdoms;
    std::deque<engine::Widget*> spareCards;
    NodeGrid tileGrid;
    NodeGrid kingdomGrid;
    NodeGrid cardGrid;
    float minX = 2147483648.0f;
    float maxX = 0;
    float minY = 2147483648.0f;
    float maxY = 0;
    engine::Vec2 centerTile;
    engine::Vec2 centerPoint;
    std::vector<int> kingdoms;
    bool waitingForList = false;
    // The "gsl" the spinner stands for, whose refusal ends the wait.
    error_answer::AwaitedRequests listSend;
};
