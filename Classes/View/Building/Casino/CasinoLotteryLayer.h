#pragma once
// The casino's lottery: an animated figure in front of an animated
// background; a tap in the draw area draws for chips or a free draw ("cre")
// while the figure attacks, and the reward slides into a column of nine
// slots. A counter fills the chest of the current mode, whose window opens
// once the counter reaches the event's maximum. The mode button switches
// between the basic and the advanced mode. While the figure attacks, a reward
// slides or a request waits (until its answer, its refusal or 30 s) the
// screen takes no draw and no mode switch.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/TouchChainMiddleLayer.h"
#include "base/Geometry.h"
#include "core/Notice.h"

class RewardContent;
namespace engine {
class Node;
class SkeletonNode;
class Widget;
}  // namespace engine

class CasinoLotteryLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kFigureTag = 3088;
    static constexpr int kFigureOrder = 501;
    static constexpr int kBackgroundTag = 3077;
    static constexpr int kBackgroundOrder = 1;
    static constexpr int kCloneTag = 3099;
    static constexpr int kCloneOrder = 500;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kChipPurchaseKind = 8;

    static CasinoLotteryLayer* create();
    ~CasinoLotteryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The casino this screen plays; the opener calls it after the screen shows.
    void updateCasino(int casinoId);
    int getCasinoId() const { return casinoId; }
    // -1 until the first redraw, so the first one that finds data draws.
    int getLastChipCount() const { return lastChipCount; }

    bool requestReward(bool free);
    // Sends the chest's claim and waits for it on the screen (its window
    // closes), which blocks another request meanwhile; a refusal or a
    // time-out shows the chest again so the claim can be made again. False,
    // and nothing sent, while another request of the screen waits.
    bool claimChest();
    void updatePerSecond();
    void showChestWindow();
    void updateCasinoAttack(float delta);
    void updateCasinoReward(float delta);
    void onCasinoRewardUpdate(const engine::Notice& object);
    void onUICasinoModeSwitchConfirm(const engine::Notice& object);
    void onUICasinoModeOpenConfirm(const engine::Notice& object);
    void onCasinoModeChange(const engine::Notice& object);
    void onAttackAnimationStop(const engine::Notice& object);
    void onCasinoChestRewardUpdate(const engine::Notice& object);
    void onCasinoChestClaimLost(const engine::Notice& object);
    void onCasinoAdvanceChestAnimation(const engine::Notice& object);
    void onAttackResourceUpdate(const engine::Notice& object);
    void onBackgroundResourceUpdate(const engine::Notice& object);

    // The figure and the background, from the downloaded files or the packaged defaults.
    void initArmature();
    void initArmature(const std::string& name);
    void initBackgroundArmature();
    void initBackgroundArmature(const std::string& name);
    void playAttackAnimation();
    void playIdleAnimation();
    void playChangeModeAnimation();
    void updateRewards();
    void updateRewardAnimation();
    void updateBasicChestRewardAnimation();
    void updateAdvanceChestRewardAnimation();
    void showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward);

    // Attacking, a reward sliding, or a request waiting.
    bool isBusy() const;
    bool isAttacking() const { return attacking; }
    bool isRewardAnimating() const { return rewardAnimating; }
    engine::Widget* getTopBar() const { return topBar; }
    engine::Widget* getMainPanel() const { return mainPanel; }
    engine::Node* getSpinnerHost() const { return spinnerHost; }
    engine::SkeletonNode* getFigure() const { return figure; }
    engine::SkeletonNode* getBackground() const { return background; }
    const engine::Rect& getDrawArea() const { return drawArea; }
    const std::vector<engine::Vec2>& getSlotPositions() const { return slotPositions; }
    const std::vector<std::shared_ptr<RewardContent>>& getRewards() const { return rewards; }
    engine::Widget* getSlot(int n) const;

protected:
    CasinoLotteryLayer() = default;

    void loadTopBar();
    // A slot at the start point or a slot position, moving to another in 0.5 s.
    void slide(engine::Widget* slot, const engine::Vec2& from, const engine::Vec2& to);
    engine::Vec2 slotPosition(int n) const;
    engine::Widget* makeClone();
    void startRewardTimer();
    void stopRewardTimer();

    engine::Widget* topBar = nullptr;
    engine::Widget* mainPanel = nullptr;
    int casinoId = 0;
    engine::SkeletonNode* background = nullptr;
    engine::SkeletonNode* figure = nullptr;
    engine::Node* spinnerHost = nullptr;
    engine::Rect drawArea;
    bool attacking = false;
    float rewardTimer = 0;
    bool rewardAnimating = false;
    std::vector<engine::Vec2> slotPositions;
    std::vector<std::shared_ptr<RewardContent>> rewards;
    int chestRewardCount = 0;
    int lastChipCount = -1;
};
