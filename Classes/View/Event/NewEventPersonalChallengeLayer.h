#pragma once
// The challenge view of the event screen: one scrolling page about the
// running (or announced) event of one type. From the top: the kingdom
// description (kingdom event), the overview (icon, countdown, own score,
// three targets, bar), the scoring rules, the stage and rank rewards, a tips
// text, and the alliance part (the kingdom event's alliance overview or its
// invitation; for players in an alliance the alliance stage and rank rewards,
// the alliance tips and the member block). The rank rewards' button opens
// the all-ranks reward window, the member block's button the member scores.
//
// The event screen creates it once, sets the announced flag and calls
// refreshView once; the page is built from the event record of that moment
// and afterwards only its countdowns follow the store, every second, also
// while hidden. It sends no request and observes nothing. Owned by the scene
// graph once added; GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"

class EventInfoData;
namespace engine {
class Button;
class Touch;
class Widget;
}  // namespace engine

// The digit image of one decimal digit of a reward count:
// "multiplier_icon_%c.png".
std::string getRewardNumIconFileName(char digit);

class NewEventPersonalChallengeLayer : public ScrollLayer {
public:
    // Layouts of the page's blocks.
    struct Layouts {
        static constexpr const char* kKingdomDesc = "new/event_new_17_1";
        static constexpr const char* kOverview = "new/event_new_04_1";
        static constexpr const char* kHowTo = "new/event_new_05_1";
        static constexpr const char* kHeader = "new/event_new_06_1";
        static constexpr const char* kStageRow = "new/event_new_07_1";
        static constexpr const char* kRankBody = "new/event_new_08_1";
        static constexpr const char* kMemberBody = "new/event_new_11_1";
        static constexpr const char* kTips = "new/event_new_16_1";
        static constexpr const char* kInvitation = "new/event_new_21_1";
    };
    // Named children the blocks fill, by layout.
    struct Names {
        // Kingdom description.
        static constexpr const char* kKingdomTitle = "Label_t";
        static constexpr const char* kKingdomTop = "Label_top";
        static constexpr const char* kKingdomLeft = "Label_left";    // first kingdom
        static constexpr const char* kKingdomRight = "Label_right";  // second kingdom
        static constexpr const char* kKingdomDown2 = "Label_down2";
        static constexpr const char* kKingdomDown1 = "Label_down1";  // multi-line
        // Overview.
        static constexpr const char* kOverviewBack = "Image_bg1";  // hidden for the kingdom event
        static constexpr const char* kOverviewTitle = "Label_1";   // hidden for the kingdom event
        static constexpr const char* kCountdownTitle = "Label_3";
        static constexpr const char* kCountdown = "Label_4";
        static constexpr const char* kScoreTitle = "Label_5";
        static constexpr const char* kScore = "Label_6";
        static constexpr const char* kBarScore = "Label_15";
        static constexpr const char* kTarget0 = "Label_11";
        static constexpr const char* kTarget1 = "Label_12";
        static constexpr const char* kTarget2 = "Label_13";
        static constexpr const char* kBar = "ProgressBar_4";
        static constexpr const char* kEventIcon = "Image_event";
        // Scoring rules.
        static constexpr const char* kHowToTitle = "Label_11";
        static constexpr const char* kHowToRow = "Panel_2";  // row template
        static constexpr const char* kRuleName = "Label_20";
        static constexpr const char* kRulePoints = "Label_21";
        // Block header: only its third panel is used here.
        static constexpr const char* kHeaderOther = "Panel_2";
        static constexpr const char* kHeaderPanel = "Panel_3";
        static constexpr const char* kHeaderLast = "Panel_4";
        static constexpr const char* kHeaderTitle = "Label_1";
        static constexpr const char* kHeaderText = "Label_2";
        // Stage row and its item rows.
        static constexpr const char* kStageName = "Label_1";
        static constexpr const char* kStageKeyA = "Label_3";
        static constexpr const char* kStageKeyB = "Label_2";
        static constexpr const char* kStageBack = "Image_2";
        static constexpr const char* kItemRow = "Panel_10";  // item template (rank and member rows too)
        static constexpr const char* kDigit = "Image_16";
        static constexpr const char* kItemIcon = "Image_icon";
        static constexpr const char* kItemName = "Label_name";
        static constexpr const char* kStageTarget = "Label_sl";
        static constexpr const char* kReached = "Image_r";
        static constexpr const char* kNotReached = "Image_w";
        // Rank body and member body.
        static constexpr const char* kRankTitle = "Label_1";
        static constexpr const char* kBodyBack = "Image_bg";
        static constexpr const char* kRowName = "Label_3";
        static constexpr const char* kRowCount = "Label_4";
        static constexpr const char* kBodyButton = "Button_down";
        // Tips and invitation.
        static constexpr const char* kTipsText = "Label_text";
        static constexpr const char* kInviteTop = "Label_top";
        static constexpr const char* kInviteIcon = "Image_icon";
        static constexpr const char* kInviteText = "Label_text";
    };

    static NewEventPersonalChallengeLayer* create();
    ~NewEventPersonalChallengeLayer() override;

    bool init() override;
    void update(float dt) override;
    bool getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* index) override;
    bool onClick(engine::Touch* touch) override;

    void setIsForComingEvent(bool coming) { forComingEvent = coming; }
    bool isForComingEvent() const { return forComingEvent; }
    // The announced event of the type when the flag is set, else the running one.
    std::shared_ptr<EventInfoData> getEventData() const;
    // Builds the page; without a record of the type the page keeps what it held.
    void refreshView(int type);
    void initScrollView();

    void updateKingdomDesc(const std::shared_ptr<EventInfoData>& event);
    void updateOverview(const std::shared_ptr<EventInfoData>& event);
    void updateHowTo(const std::shared_ptr<EventInfoData>& event);
    void updateStageReward(const std::shared_ptr<EventInfoData>& event);
    void updateRankReward(const std::shared_ptr<EventInfoData>& event);
    void updateBottomTips(const std::shared_ptr<EventInfoData>& event);
    void updateAllianceOverview(const std::shared_ptr<EventInfoData>& event);
    void updateAllianceStageReward(const std::shared_ptr<EventInfoData>& event);
    void updateAllianceRankReward(const std::shared_ptr<EventInfoData>& event);
    void updateAllianceBottomTips(const std::shared_ptr<EventInfoData>& event);
    void updateAllianceMembers(const std::shared_ptr<EventInfoData>& event);

    // A copy of the template in its parent, removed by the next recycle;
    // null when the template has no parent.
    engine::Widget* copyItem(engine::Widget* item);
    void recycleCopiedItems();
    void updatePerSecond(float dt);

    int getEventType() const { return eventType; }
    float getCursor() const { return cursor; }
    engine::Widget* getKingdomDesc() const { return kingdomDesc; }
    engine::Widget* getOverview() const { return overview; }
    engine::Widget* getHowTo() const { return howTo; }
    engine::Widget* getStageRewardHeader() const { return stageRewardHeader; }
    const std::vector<engine::Widget*>& getStageRows() const { return stageRows; }
    engine::Widget* getRankRewardHeader() const { return rankRewardHeader; }
    engine::Widget* getRankRewardBody() const { return rankRewardBody; }
    engine::Widget* getTips() const { return tips; }
    engine::Widget* getAllianceOverview() const { return allianceOverview; }
    engine::Widget* getAllianceInvitation() const { return allianceInvitation; }
    engine::Widget* getAllianceStageRewardHeader() const { return allianceStageRewardHeader; }
    const std::vector<engine::Widget*>& getAllianceStageRows() const { return allianceStageRows; }
    engine::Widget* getAllianceRankRewardHeader() const { return allianceRankRewardHeader; }
    engine::Widget* getAllianceRankRewardBody() const { return allianceRankRewardBody; }
    engine::Widget* getAllianceTips() const { return allianceTips; }
    engine::Widget* getMemberHeader() const { return memberHeader; }
    engine::Widget* getMemberBody() const { return memberBody; }
    engine::Button* getMemberButton() const { return memberButton; }
    const std::vector<engine::Widget*>& getCopiedItems() const { return copiedItems; }

protected:
    NewEventPersonalChallengeLayer() = default;

private:
    // cursor -= h, actual height += h.
    void place(float height);
    void fillOverview(engine::Widget* block, const std::shared_ptr<EventInfoData>& event, int64_t score,
                      const std::vector<int64_t>& targets);
    void fillStageRewards(const std::shared_ptr<EventInfoData>& event, bool alliance);
    void fillStageItem(engine::Widget* copy, int id, int count, int stage, int phase,
                       const std::vector<int64_t>& targets);
    void fillRankRewards(const std::shared_ptr<EventInfoData>& event, bool alliance);
    void setCountdown(engine::Widget* block, int status, int countdown);

    engine::Widget* kingdomDesc = nullptr;
    engine::Widget* overview = nullptr;
    engine::Widget* howTo = nullptr;
    engine::Widget* stageRewardHeader = nullptr;
    std::vector<engine::Widget*> stageRows;
    engine::Widget* rankRewardHeader = nullptr;
    engine::Widget* rankRewardBody = nullptr;
    engine::Widget* tips = nullptr;
    engine::Widget* allianceOverview = nullptr;
    engine::Widget* allianceInvitation = nullptr;
    engine::Widget* allianceStageRewardHeader = nullptr;
    std::vector<engine::Widget*> allianceStageRows;
    engine::Widget* allianceRankRewardHeader = nullptr;
    engine::Widget* allianceRankRewardBody = nullptr;
    engine::Widget* allianceTips = nullptr;
    engine::Widget* memberHeader = nullptr;
    engine::Widget* memberBody = nullptr;
    engine::Button* memberButton = nullptr;
    std::vector<engine::Widget*> copiedItems;
    int eventType = 0;
    float cursor = 0;
    bool forComingEvent = false;
};
