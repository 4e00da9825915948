#pragma once
// The chest windows of a casino event: the basic chest (three boxes) and
// the advanced one (25 boxes in a 5 x 5 grid, 50 in 5 rows of 10 for any
// other mode). While the chest is open for picking a tap on a closed box
// sends the pick ("ccc") under a spinner on that box; the wait ends on the
// answer, its refusal or 30 s, and while one pick waits no other is sent.
// Once the chest is done its claim button sends the claim ("ccr") and the
// window closes. Both redraw from the event's record on every answer.
// GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"

class CasinoDesc;

namespace casino_reward {
// The count shown for a reward line: "%sx" of the count with separators, or
// of para2 x count for an item of view type 16 or 17 with a para2 above 0.
std::string amountText(const RewardContent::RewardInfo& line);
}  // namespace casino_reward

class CasinoAdvanceChestWindow : public AbstractWindowWidget {
public:
    static constexpr int kParticleTag = 999;
    static constexpr int kBombTag = 1001;

    static CasinoAdvanceChestWindow* create();
    ~CasinoAdvanceChestWindow() override;

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    void onCasinoChestChooseUpdate(const engine::Notice& object);
    void onCasinoChestChooseExpire(const engine::Notice& object);
    void updateChest(const std::shared_ptr<CasinoDesc>& casino);
    void showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward);
    void initWindows(const std::shared_ptr<CasinoDesc>& casino);
    void initParticle(engine::Widget* slot);
    void initBombAnimation(engine::Widget* slot);

    const std::vector<engine::Widget*>& getSlots() const { return slots; }
    engine::Widget* getTopPanel() const { return topPanel; }
    engine::Widget* getBottomPanel() const { return bottomPanel; }
    int getChosenIndex() const { return chosenIndex; }

    CasinoAdvanceChestWindow() = default;

protected:
    std::vector<engine::Widget*> slots;
    engine::Widget* topPanel = nullptr;
    engine::Widget* bottomPanel = nullptr;
    int casinoId = 0;
    int chosenIndex = -1;
};

class CasinoBasicChestWindow : public AbstractWindowWidget {
public:
    static CasinoBasicChestWindow* create();
    ~CasinoBasicChestWindow() override;

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    void onCasinoChestChooseUpdate(const engine::Notice& object);
    void onCasinoChestChooseExpire(const engine::Notice& object);
    void updateChest(const std::shared_ptr<CasinoDesc>& casino);
    void showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward);
    void initParticle(engine::Widget* slot);

    engine::Widget* getRoot() const { return root; }

    CasinoBasicChestWindow() = default;

protected:
    engine::Widget* root = nullptr;
    int casinoId = 0;
};
