#pragma once
// The timed quests of one kind (daily, alliance or VIP): a title bar counting
// down to the next refresh of the lists, the kind's description, the list
// and a bottom bar with an info and a refresh button. fetchAndUpdate asks for
// the lists ("gdql") behind a spinner, under the one pace and wait of the
// lists (DailyListRequests), which every screen showing them shares: the
// spinner stands until the answer, the refusal of that request, the end of
// its connection or 30 s, also over a request another screen sent first.
// While the screen's own request waits neither the kind nor the request
// changes. A refresh time that has passed asks again at the back-off while
// the answers leave it past. The countdown shows from the answer on.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added and keeps it until it is closed. GL thread only.

#include <cstdint>
#include <optional>

#include "Constants/ui/widget_util.h"
#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class TickTaskListLayer;
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class TickTaskLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1430;
    static constexpr float kTitleBarHeight = 64;
    static constexpr float kListGap = 16;

    struct Names {
        static constexpr const char* kTitle = "Label_3";        // title bar: "150300"
        static constexpr const char* kCountdown = "Label_4";    // title bar: time to the refresh
        static constexpr const char* kDescription = "Label_3";  // description block: the kind's text
        static constexpr const char* kDescriptionBack = "Image_2";
        static constexpr const char* kHiddenPanel = "Panel_4";  // bottom bar
        static constexpr const char* kButtonPanel = "Panel_5";  // bottom bar: the two buttons
        static constexpr const char* kInfo = "Button_3";
        static constexpr const char* kRefresh = "Button_4";
    };

    // The kind's top-menu title, description, refresh item and speed-up title.
    struct KindTexts {
        const char* title = nullptr;
        const char* description = nullptr;
        int refreshItem = 0;
        const char* boostTitle = nullptr;
    };
    // Null for a kind outside daily, alliance and VIP.
    static const KindTexts* textsOf(int kind);

    static TickTaskLayer* create();
    ~TickTaskLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;

    void fetchAndUpdate(int kind);
    void updateMenu();
    void onTickTaskListUpdated(const engine::Notice& sender);
    void refreshView();
    void schedulePerSecond();

    int getKind() const { return kind; }
    bool isWaiting() const;
    engine::Sprite* getSpinner() const;
    TickTaskListLayer* getListLayer() const { return listLayer; }
    engine::Widget* getTitleBar() const { return titleBar; }
    engine::Widget* getDescriptionBlock() const { return descriptionBlock; }
    engine::Widget* getInfoButton() const { return infoButton; }
    engine::Widget* getRefreshButton() const { return refreshButton; }
    float getTopOffset() const { return topOffset; }

protected:
    TickTaskLayer() = default;

    // The once-a-second step of the frame update: schedulePerSecond.
    virtual void updatePerSecond();

private:
    void refreshWithItem();
    // The title bar's countdown to the list's refresh time ("00:00:00" once past).
    void showCountdown();

    WidgetPoolList pool;
    engine::Widget* background = nullptr;
    engine::Widget* titleBar = nullptr;
    engine::Widget* descriptionBlock = nullptr;
    engine::Widget* bottomBar = nullptr;
    engine::Widget* infoButton = nullptr;
    engine::Widget* refreshButton = nullptr;
    TickTaskListLayer* listLayer = nullptr;
    int kind = 0;
    float topOffset = 0;
    // The description block's height as laid out, before any text.
    float blockBaseHeight = 0;
    float labelBaseHeight = 0;
    // Starts full: the first frame runs the per-second step.
    SecondTicker perSecond{SecondTicker::Rule::AtLeastOne};
};
