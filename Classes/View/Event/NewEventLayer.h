#pragma once
// One score event type in two views under a bar of two tabs: the challenge
// view (the running or announced event of the type) and the history view
// (past events of the type). The frame creates each view when it is first
// shown, switches between them, and makes sure the event sheet and the event
// list ("gei", behind a spinner that ends on the answer, the refusal or after
// 30 s) are in before the challenge view is built.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <functional>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class NewEventHistoryLayer;
class NewEventPersonalChallengeLayer;
namespace engine {
class Button;
class Texture;
class Widget;
}  // namespace engine

class NewEventLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1520;
    static constexpr float kTabBarHeight = 80;

    static NewEventLayer* create();
    ~NewEventLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void setIsForComingEvent(bool coming) { forComingEvent = coming; }
    bool isForComingEvent() const { return forComingEvent; }
    void updateView4Type(int type, bool load);
    void updateHistoryView4Type(int type);
    void loadingResourceFinished(engine::Texture* texture = nullptr);
    void requestEventList();
    void onEventListUpdated(const engine::Notice& object);
    void showChallengeView(int type);
    void showHistoryView(int type);
    void initChallengeView();
    void initHistoryView();

    // The step to run once the event sheet has loaded.
    std::function<void()> onResourceLoaded = [] {};

    int getEventType() const { return eventType; }
    float getContentHeight() const { return contentHeight; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Button* getChallengeTab() const { return challengeTab; }
    engine::Button* getHistoryTab() const { return historyTab; }
    NewEventPersonalChallengeLayer* getChallengeView() const { return challengeView; }
    NewEventHistoryLayer* getHistoryView() const { return historyView; }

protected:
    NewEventLayer() = default;

private:
    WidgetPoolList pool;
    engine::Widget* tabBar = nullptr;
    engine::Button* challengeTab = nullptr;
    engine::Button* historyTab = nullptr;
    engine::Widget* background = nullptr;
    NewEventPersonalChallengeLayer* challengeView = nullptr;
    NewEventHistoryLayer* historyView = nullptr;
    int eventType = 0;
    float contentHeight = 0;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    bool forComingEvent = false;
};
