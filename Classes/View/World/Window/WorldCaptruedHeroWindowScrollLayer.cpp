#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Building/PrisonData.h"
#include "Logic/Building/BuildingManager.h"
#include "2d/Sprite.h"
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
constexpr int kSpinnerZOrder = 2147473647;
}  // namespace

WorldCaptruedHeroWindowScrollLayer* WorldCaptruedHeroWindowScrollLayer::create() {
    return engine::createAutoreleased<WorldCaptruedHeroWindowScrollLayer>();
}

WorldCaptruedHeroWindowScrollLayer::~WorldCaptruedHeroWindowScrollLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool WorldCaptruedHeroWindowScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](void* object) { onCaptureListUpdated(object); }, "building_ui_prison_data_updated");
    centre.addObserver(this, [this](void* object) { onCaptureListFailed(object); }, "building_ui_prison_data_failed");
    viewWidth = kViewWidth;
    viewHeight = kViewHeight;
    actualHeight = kViewHeight;
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    actualHeight = kViewHeight;
    scheduleUpdate();
    return true;
}

void WorldCaptruedHeroWindowScrollLayer::showHeroList(int serverId, const std::string& userId) {
    if (isRequesting) return;
    isRequesting = true;
    serverId_ = serverId;
    userId_ = userId;
    waited_ = 0;
    if (spinner == nullptr) {
        spinner = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
        if (spinner != nullptr) {
            const engine::Size size = getContentSize();
            spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            spinner->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            spinner->setScaleX(getScaleX());
            spinner->setScaleY(getScaleY());
            spinner->setVisible(true);
            addChild(spinner, kSpinnerZOrder);
        }
    }
    if (BuildingManager* buildings = BuildingManager::getInstance()) buildings->doGetPrisonData(serverId, userId);
}

bool WorldCaptruedHeroWindowScrollLayer::isMine(const engine::ValueMap& answer) const {
    if (!valuemap_contains_key(answer, "target_uid")) return true;
    return try_get_string_value(answer, "target_uid", "") == userId_ &&
           try_get_int_value(answer, "target_server_id", serverId_) == serverId_;
}

void WorldCaptruedHeroWindowScrollLayer::endRequest() {
    isRequesting = false;
    waited_ = 0;
    if (spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
}

void WorldCaptruedHeroWindowScrollLayer::onCaptureListUpdated(void* object) {
    // Only the answer to this list's own request fills it.
    if (!isRequesting || object == nullptr) return;
    const engine::ValueMap& answer = *static_cast<engine::ValueMap*>(object);
    if (!isMine(answer)) return;
    endRequest();
    records_.clear();
    forEachValueMapVector(answer, "capture_list", [this](const engine::ValueMap& record) {
        auto prisoner = std::make_shared<PrisonData>();
        prisoner->fromValueMap(record);
        records_.push_back(prisoner);
    });
    refreshUI();
}

void WorldCaptruedHeroWindowScrollLayer::onCaptureListFailed(void* object) {
    if (!isRequesting) return;
    if (object != nullptr && !isMine(*static_cast<engine::ValueMap*>(object))) return;
    endRequest();
}

void WorldCaptruedHeroWindowScrollLayer::refreshUI() {
    if (!heroRows.empty()) return;
    std::vector<std::shared_ptr<PrisonData>> list = records_;
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<PrisonData>& a, const std::shared_ptr<PrisonData>& b) {
        return a->getCaptureTime() > b->getCaptureTime();
    });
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
                             alliance.empty() ? prisoner->getNickname() : "(" + alliance + ")" + prisoner->getNickname());
        ++count;
        if (engine::Widget* stripe = ui_get_child_widget(row, "Image_bg2")) {
            stripe->setVisible(count % 2 == 1);
        } else {
            ENGINE_ASSERT_LOG();
        }
        heroRows.push_back(row);
    }
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(heroRows.size());
    resize();
}

bool WorldCaptruedHeroWindowScrollLayer::onClick(engine::Touch*) { return false; }

void WorldCaptruedHeroWindowScrollLayer::update(float dt) {
    if (isRequesting && spinner != nullptr) {
        float rotation = spinner->getRotation() + kTurnDegreesPerFrame;
        while (rotation > 360) rotation -= 360;
        spinner->setRotation(rotation);
        waited_ += dt;
        // No answer in time: the wait ends with an empty list.
        if (waited_ >= kWaitSeconds) endRequest();
        return;
    }
    if (!isRequesting && spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
}
