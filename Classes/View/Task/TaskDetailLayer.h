#pragma once
// One main quest in full: its hint, icon and wrapped description, its rewards
// (experience, power, diamonds, gold, stone, wood, iron, food and items) and a
// claim button in a fixed bottom bar, bright when the quest can be claimed.
// The first updateTask of a screen object waits for the two sprite sheets and
// then draws the last quest asked for. A claim is sent once; its success
// returns to the refreshed quest screen and closes this one; its refusal or
// 30 s without an answer frees the button, and nothing is opened later.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Quest/QuestData.h"
#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImagesLoader;
class MainScene;
class RewardContent;

// The scrolled content of the detail screen.
class TaskDetailInfoLayer : public ScrollLayer {
public:
    static constexpr const char* kHintLayout = "new/mission_new_21_1";
    static constexpr const char* kDescriptionLayout = "new/mission_new_12_1";
    static constexpr const char* kRewardFrameLayout = "new/mission_new_14_1";
    static constexpr const char* kRewardRowLayout = "new/mission_new_15_1";
    static constexpr const char* kBottomBarLayout = "new/mission_new_06_1";
    static constexpr float kBottomBorder = 245;
    static constexpr float kRewardRowHeight = 52;

    struct Names {
        static constexpr const char* kHint = "Label_4";         // hint header: the quest's hint
        static constexpr const char* kIcon = "Image_4";         // description: the quest's icon
        static constexpr const char* kDescription = "Label_5";  // description: wrapped text
        static constexpr const char* kRewardTitle = "Label_4";  // reward frame: title "150201"
        static constexpr const char* kRewardBack = "Image_3";   // reward frame: rows' background
        static constexpr const char* kRewardIcon = "Image_5";   // reward row: icon
        static constexpr const char* kRewardName = "Label_8";   // reward row: name
        static constexpr const char* kRewardCount = "Label_9";  // reward row: amount
        static constexpr const char* kRewardRule = "Image_7";   // reward row: rule under all but the last
        static constexpr const char* kGreyPanel = "Panel_5";    // bottom bar: hidden panel
        static constexpr const char* kClaimPanel = "Panel_4";   // bottom bar: the claim panel
        static constexpr const char* kClaim = "Button_3";       // claim panel: the claim button
    };

    // One reward line: icon, name key and amount (64-bit, as the power is).
    struct RewardLine {
        std::string icon;
        std::string name;
        int64_t amount = 0;
    };
    static std::vector<RewardLine> rewardLines(const std::shared_ptr<RewardContent>& reward);

    static TaskDetailInfoLayer* create();
    ~TaskDetailInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateTask(const std::shared_ptr<QuestData>& quest);
    void resetRewardItems();
    void onTaskInfoUpdated(const engine::Notice& sender);
    void onClaimButtonClicked(int questId);

    int getQuestId() const { return questId; }
    bool isClaiming() const { return claim.isWaiting(); }
    bool isClaimable() const { return claimable; }
    engine::Widget* getClaimButton() const { return claimButton; }
    engine::Widget* getDescriptionPanel() const { return descriptionPanel; }
    engine::Widget* getRewardFrame() const { return rewardFrame; }
    engine::Widget* getHintHeader() const { return hintHeader; }
    const std::vector<engine::Widget*>& getRewardRows() const { return rewardRows; }

protected:
    TaskDetailInfoLayer() = default;

private:
    WidgetPoolList pool;
    engine::Widget* hintHeader = nullptr;
    engine::Widget* descriptionPanel = nullptr;
    engine::Widget* rewardFrame = nullptr;
    engine::Widget* bottomBar = nullptr;
    engine::Widget* claimButton = nullptr;
    int questId = 0;
    bool claimable = false;
    // No spinner: the claim button only ignores taps while the claim is out.
    RequestWait claim;
    std::vector<engine::Widget*> rewardRows;
    engine::Size labelSize;
};

class TaskDetailLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 200;

    static TaskDetailLayer* create();
    ~TaskDetailLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateTask(const std::shared_ptr<QuestData>& quest);
    void tryLoadingPlist();
    void loadingResourceFinished();
    void initInfoLayer();

    // The pending action: run once the sheets have loaded; each updateTask
    // before then replaces it.
    std::function<void()> onResourceLoaded = [] {};
    MainScene* getMainScene();

    TaskDetailInfoLayer* getInfoLayer() const { return infoLayer; }
    bool areSheetsLoaded() const { return sheetsLoaded; }

protected:
    TaskDetailLayer() = default;

private:
    TaskDetailInfoLayer* infoLayer = nullptr;
    engine::Widget* background = nullptr;
    std::shared_ptr<AsyncImagesLoader> sheetLoader;
    bool sheetsLoaded = false;
};
