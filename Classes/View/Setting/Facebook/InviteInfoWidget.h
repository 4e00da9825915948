#pragma once
// The rows of the friend invitation screen: a tip (a wrapped text in a frame
// that grows with it), the three invitation steps with an invite button, or
// the title, descriptions and reward lines of one invitation config. A row
// keeps the child of its current kind and drops the others. Tip heights are
// measured once per text key. GL thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class InviteTipWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/fb_invitation_2_1";

    static InviteTipWidget* create();
    ~InviteTipWidget() override;
    bool init() override;
    void updateTip(const std::string& textKey);
    // Measured with a widget never shown, then kept for the key.
    static float getHeight(const std::string& textKey);

protected:
    InviteTipWidget() = default;

private:
    engine::Widget* rootWidget = nullptr;
    engine::Widget* textLabel = nullptr;
    engine::Size labelSize;
    engine::Size rootSize;
    float panelHeight = 0;
    float backgroundHeight = 0;
};

class InviteStepsWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/fb_invitation_3_1";

    static InviteStepsWidget* create();
    ~InviteStepsWidget() override;
    bool init() override;
    static float getHeight() { return 350; }
    bool onClick(engine::Touch* touch);

    std::function<void()> onInviteClicked = [] {};

protected:
    InviteStepsWidget() = default;

private:
    engine::Widget* rootWidget = nullptr;
    engine::Widget* inviteButton = nullptr;
};

class InviteRewardWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/fb_invitation_4_1";
    static constexpr const char* kLineLayout = "new/fb_invitation_5_1";

    static InviteRewardWidget* create();
    ~InviteRewardWidget() override;
    bool init() override;
    // 240 and 56 a line; 0 without a config or its reward.
    static float getHeight(int inviteConfigId);
    void updateReward(int inviteConfigId);
    void updateRewardItem(engine::Widget* line, const RewardContent::RewardInfo& reward);

    const std::vector<engine::Widget*>& getLines() const { return lines; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    InviteRewardWidget() = default;

private:
    engine::Widget* rootWidget = nullptr;
    std::vector<engine::Widget*> lines;
    engine::Size rootSize;
};

class InviteInfoWidget : public UIWidget {
public:
    struct Info {
        int kind = 0;  // 0 tip, 1 steps, 2 reward
        std::string text;
        int inviteConfigId = 0;
    };

    static InviteInfoWidget* create();
    ~InviteInfoWidget() override;
    bool init() override;

    static Info makeTipInfo(const std::string& textKey) { return Info{0, textKey, 0}; }
    static Info makeStepsInfo() { return Info{1, "", 0}; }
    static Info makeRewardInfo(int inviteConfigId) { return Info{2, "", inviteConfigId}; }
    static float getHeight(const Info& info);

    void updateInfo(const Info& info);
    bool onClick(engine::Touch* touch);

    InviteTipWidget* getTip() const { return tipWidget; }
    InviteStepsWidget* getSteps() const { return stepsWidget; }
    InviteRewardWidget* getReward() const { return rewardWidget; }

    std::function<void()> onInviteClicked = [] {};

protected:
    InviteInfoWidget() = default;

private:
    template <typename T>
    void tryRemoveWidget(T** slot);

    InviteRewardWidget* rewardWidget = nullptr;
    InviteStepsWidget* stepsWidget = nullptr;
    InviteTipWidget* tipWidget = nullptr;
    Info info;
};
