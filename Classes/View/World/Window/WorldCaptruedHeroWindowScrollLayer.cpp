/*
 * Requests one player's captives and shows them as rows, newest first. showHeroList keeps the
 * server and user ids and starts wait_; the two notice handlers act only while that wait runs and
 * drop notices that name another player. A matching answer ends the wait, replaces records_ and
 * goes on to refreshUI, while an error ends the wait without building rows. The kept ids tie a
 * broadcast notice to this list, so they are set before the request goes out.
 */
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"

#include <algorithm>
#include <new>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Building/PrisonData.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Building/Handler/GetCaptureListHandler.h"
#include "2d/Sprite.h"
#include "Logic/Notices.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {
constexpr float kViewWidth = 590;
constexpr float kViewHeight = 500;
constexpr float kTopBorder = 125;
constexpr float kBottomBorder = 10;
}  // namespace

WorldCaptruedHeroWindowScrollLayer* WorldCaptruedHeroWindowScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldCaptruedHeroWindowScrollLayer());
}

WorldCaptruedHeroWindowScrollLayer::~WorldCaptruedHeroWindowScrollLayer() {
    // The handler is told to forget a request that is still out, under the same ids it was sent
    // with.
    if (wait_.isWaiting()) GetCaptureListHandler::forgetRequest(serverId_, userId_);
    // The observers added in init capture this, so they must be gone before the object is.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool WorldCaptruedHeroWindowScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCaptureListUpdated(object); },
        notice::kBuildingUiPrisonDataUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCaptureListFailed(object); },
        notice::kBuildingUiPrisonDataFailed);
    // Runs when the wait ends. An answer or a refusal needs nothing more here, as the request is
    // settled by then.
    wait_.setOnEnd([this](RequestWait::End end) {
        // No answer in time or with the connection, or none asked: a later
        // answer is not this list's; it stays empty.
        if (RequestWait::lost(end) || end == RequestWait::End::NotSent)
            GetCaptureListHandler::forgetRequest(serverId_, userId_);
    });
    viewWidth = kViewWidth;
    viewHeight = kViewHeight;
    actualHeight = kViewHeight;
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    // Set again after the borders are laid out, so the list starts with a content height of 500
    // whatever that call left.
    actualHeight = kViewHeight;
    return true;
}

void WorldCaptruedHeroWindowScrollLayer::showHeroList(int serverId, const std::string& userId) {
    // A call during a wait must not change the kept ids: the answer on its way would then fail
    // isMine and leave the spinner turning until the time-out.
    if (wait_.isWaiting()) return;
    serverId_ = serverId;
    userId_ = userId;
    wait_.start(this, [serverId, userId] {
        if (BuildingManager* buildings = BuildingManager::getInstance()) buildings->doGetPrisonData(serverId, userId);
    });
}

bool WorldCaptruedHeroWindowScrollLayer::isMine(const engine::ValueMap& answer) const {
    if (!valuemap_contains_key(answer, "target_uid")) return true;
    // The server id defaults to this list's own, so an answer with just a user id is matched by
    // that alone. With user "42" on server 7 kept, "42" on 7 and "42" without a server match,
    // while "42" on 8 does not.
    return try_get_string_value(answer, "target_uid", "") == userId_ &&
           try_get_int_value(answer, "target_server_id", serverId_) == serverId_;
}

void WorldCaptruedHeroWindowScrollLayer::onCaptureListUpdated(const engine::Notice& object) {
    // Only the answer to this list's own request fills it.
    if (!wait_.isWaiting() || object.empty()) return;
    if (object.map() == nullptr) return;
    const engine::ValueMap& answer = *object.map();
    if (!isMine(answer)) return;
    // Once the wait has ended, a repeated notice fails the isWaiting test above.
    wait_.answered();
    records_.clear();
    forEachValueMapVector(answer, "capture_list", [this](const engine::ValueMap& record) {
        auto prisoner = std::make_shared<PrisonData>();
        prisoner->fromValueMap(record);
        records_.push_back(prisoner);
    });
    refreshUI();
}

void WorldCaptruedHeroWindowScrollLayer::onCaptureListFailed(const engine::Notice& object) {
    if (!wait_.isWaiting()) return;
    // An error without a map names nobody and counts as this list's own, just as isMine treats a
    // map without a user id.
    if (object.map() != nullptr && !isMine(*object.map())) return;
    wait_.refused();
}

void WorldCaptruedHeroWindowScrollLayer::refreshUI() {
    // Existing rows are kept as they are. An answer without captives builds none, so a later one
    // can still fill the list.
    if (!heroRows.empty()) return;
    std::vector<std::shared_ptr<PrisonData>> list = records_;
    // Captives with equal capture times stay in the order they arrived in; sorting a copy leaves
    // records_ in that order too.
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<PrisonData>& a, const std::shared_ptr<PrisonData>& b) {
        return a->getCaptureTime() > b->getCaptureTime();
    });
    // With borders of 125 and 10, y starts at 500 - 125 - 10 = 365, and the rows land at 333, 301,
    // 269 and so on downwards.
    float y = viewHeight - topBorder - bottomBorder;
    int count = 0;
    for (const std::shared_ptr<PrisonData>& prisoner : list) {
        y -= kRowHeight;
        engine::Widget* row = nullptr;
        addPoolWidget(container, &pool_, row, kRowLayout, engine::Vec2(0, y));
        if (row == nullptr) continue;
        // The hero's and the owner's names are players' own text.
        game::ui::setRawText(row, "Label_20", prisoner->getHeroName());
        const std::string alliance = prisoner->getAllianceShortName();
        game::ui::setRawText(row, "Label_21",
                             withShortName(alliance, prisoner->getNickname()));
        ++count;
        if (engine::Widget* stripe = ui_get_child_widget(row, "Image_bg2")) {
            // The first, third and fifth rows show the stripe and those between hide it.
            stripe->setVisible(count % 2 == 1);
        } else {
            ENGINE_ASSERT_LOG();
        }
        heroRows.push_back(row);
    }
    // Three rows give 125 + 10 + 3 * 32 = 231.
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(heroRows.size());
    resize();
}

bool WorldCaptruedHeroWindowScrollLayer::onClick(engine::Touch*) { return false; }
