/*
 * Builds one scrolling column of blocks for a score event and keeps its countdown running.
 * refreshView fetches the event from the store and runs the update steps in the order the blocks
 * appear from top to bottom; each step takes its height through place, which lowers the shared
 * cursor and adds to actualHeight. Personal and alliance blocks go through the same fill methods,
 * told apart by a flag, and the alliance ones belong to the kingdom event. After that a timer
 * rewrites the countdown once a second, update locks scrolling when needed, and onClick opens the
 * ranking rewards or the member scores.
 */
#include "View/Event/NewEventPersonalChallengeLayer.h"
#include "View/Event/EventItemRows.h"

#include <algorithm>
#include <new>

#include "Config/Event/ScoreDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/EventController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/Event/EventRankRewardContent.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

using N = NewEventPersonalChallengeLayer::Names;
using L = NewEventPersonalChallengeLayer::Layouts;

// Event types run from 0 to 3 and index the text tables below; these two have branches of their
// own.
constexpr int kAllianceEvent = 1;
constexpr int kKingdomEvent = 3;
constexpr float kMenuBand = 80;
constexpr float kBottomBorder = 150;
// Distance between item rows. Every block height below covers one row already, so n rows add n - 1
// steps.
constexpr float kRowStep = 50;
constexpr float kRuleStep = 52;
constexpr float kButtonBelowRow = 36;

// Texts of one variant of a block, by event type (index 0 to 3) and the
// kingdom event's alliance variant (index 4).
struct StageKeys {
    const char* title;
    const char* text;  // null: left as loaded
    // Only the first three stages have names; fillStageRewards numbers the later ones.
    const char* names[3];
    const char* keyA;
    const char* keyB;
};
constexpr StageKeys kStageKeys[] = {
    {"204108", nullptr, {"204109", "204110", "204111"}, "204112", "204113"},
    {"204206", "204207", {"204208", "204209", "204210"}, "204211", "204212"},
    {"204306", nullptr, {"204307", "204308", "204309"}, "204310", "204311"},
    {"204810", nullptr, {"204811", "204812", "204813"}, "204814", "204815"},
    {"204822", "204823", {"204811", "204812", "204813"}, "204814", "204815"},
};
struct RankKeys {
    const char* title;
    const char* text;
    // True when the text has places for the lowest and highest level, taken from the event's level
    // string.
    bool levelRange;
    const char* topRank;
};
constexpr RankKeys kRankKeys[] = {
    {"204114", "204115", true, "204116"},  {"204213", "204214", false, "204215"},
    {"204312", "204313", true, "204314"},  {"204816", "204817", true, "204818"},
    {"204824", "204825", false, "204818"},
};
// The kingdom event has no entry because updateOverview hides the title for it and so never reads
// the null.
constexpr const char* kOverviewTitles[] = {"204102", "204200", "204300", nullptr};
constexpr const char* kScoreTitles[] = {"204105", "204203", "204303", "204807"};
constexpr const char* kHowToTitles[] = {"204107", "204205", "204305", "204809"};
constexpr const char* kTipsTexts[] = {"204117", "204216", "204315", "204819"};

// Guards the table lookups: a type outside 0 to 3 would read past the arrays, so steps that index
// by type leave early.
bool knownType(int type) { return type >= 0 && type <= kKingdomEvent; }

// The first "%d" of the language text replaced by the number; the text is
// never used as a format.
std::string withNumber(const std::string& key, long long number) {
    std::string text = game::ui::getText(key);
    const std::size_t at = text.find("%d");
    // A text without a placeholder is returned unchanged; replacing at npos would throw.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

void setRaw(engine::Widget* root, const char* name, const std::string& text) {
    game::ui::setRawText(root, name, text);
}

// The first scale factor of a count of d digits.
float digitFactor(std::size_t digits) {
    static constexpr float kFactors[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
    // Without this the subtraction below would wrap around for a count of zero digits.
    if (digits == 0) return 1.0f;
    // Three digits give 0.8; five or more all give 0.6.
    return kFactors[std::min<std::size_t>(digits, 5) - 1];
}

// All or nothing: a list of two targets gives three zeros, and entries after the third are
// ignored.
void threeTargets(const std::vector<int64_t>& targets, int64_t* t0, int64_t* t1, int64_t* t2) {
    const bool three = targets.size() > 2;
    *t0 = three ? targets[0] : 0;
    *t1 = three ? targets[1] : 0;
    *t2 = three ? targets[2] : 0;
}

void resizeHeight(engine::Widget* widget, float height) {
    if (widget != nullptr) widget->setContentSize(engine::Size(widget->getContentSize().width, height));
}

// Only the header's third panel is used here; its texts are set only when
// the panel is found.
engine::Widget* headerPanel(engine::Widget* header) {
    game::ui::hide(header, N::kHeaderOther);
    game::ui::show(header, N::kHeaderPanel);
    game::ui::hide(header, N::kHeaderLast);
    return ui_get_child_widget(header, N::kHeaderPanel);
}

}  // namespace

// Takes one character of the printed number, so '7' gives "multiplier_icon_7.png". The name is
// used as a sprite frame, whose sheet must be loaded before.
std::string getRewardNumIconFileName(char digit) { return std::string("multiplier_icon_") + digit + ".png"; }

NewEventPersonalChallengeLayer* NewEventPersonalChallengeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventPersonalChallengeLayer());
}

NewEventPersonalChallengeLayer::~NewEventPersonalChallengeLayer() = default;

bool NewEventPersonalChallengeLayer::init() {
    if (!ScrollLayer::init()) return false;
    scheduleUpdate();
    // The key names this timer apart from the per-frame update scheduled above.
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, "event_challenge_per_second");
    return true;
}

// Looked up afresh at each use instead of being kept, so timer ticks and taps work on what the
// store holds at that moment. Null when there is no store or no such event; callers must check.
std::shared_ptr<EventInfoData> NewEventPersonalChallengeLayer::getEventData() const {
    EventDataManager* store = EventDataManager::getInstance();
    if (store == nullptr) return nullptr;
    return forComingEvent ? store->getComingEventInfoDataByType(eventType) : store->getEventInfoDataByType(eventType);
}

void NewEventPersonalChallengeLayer::refreshView(int type) {
    eventType = type;
    const std::shared_ptr<EventInfoData> event = getEventData();
    if (event == nullptr) return;
    // Item copies of an earlier fill go first, or the new ones would lie on top of them.
    recycleCopiedItems();
    initScrollView();
    updateKingdomDesc(event);
    updateOverview(event);
    updateHowTo(event);
    updateStageReward(event);
    updateRankReward(event);
    updateBottomTips(event);
    updateAllianceOverview(event);
    // Rewards and scores of an alliance need a membership; without one the kingdom event shows
    // just the invitation made by updateAllianceOverview.
    if (AllianceDataManager::isMember()) {
        updateAllianceStageReward(event);
        updateAllianceRankReward(event);
        updateAllianceBottomTips(event);
        updateAllianceMembers(event);
    }
    // Fills the countdown now that the overview blocks exist; otherwise they would show the
    // layout's text until the first tick.
    updatePerSecond(1.0f);
    // Comes last, when actualHeight holds the sum of the blocks placed above.
    resize();
}

void NewEventPersonalChallengeLayer::initScrollView() {
    layOutBetweenBorders(getUIResourceMenuHeight() + kMenuBand, kBottomBorder);
    // The cursor starts at the height between the borders: a view of 1000 with borders of 180 and
    // 150 starts at 670.
    cursor = viewHeight - topBorder - bottomBorder;
}

// The cursor is the y of the lower edge of what is placed so far. From 670, place(380) leaves 290,
// and the block is then put at y 290. Both values must change together, so heights are taken only
// through here.
void NewEventPersonalChallengeLayer::place(float height) {
    cursor -= height;
    actualHeight += height;
}

void NewEventPersonalChallengeLayer::updateKingdomDesc(const std::shared_ptr<EventInfoData>& event) {
    if (eventType != kKingdomEvent || kingdomDesc != nullptr || container == nullptr) return;
    place(380);
    addWidget(container, kingdomDesc, L::kKingdomDesc, engine::Vec2(0, cursor));
    if (kingdomDesc == nullptr) return;
    game::ui::setText(kingdomDesc, N::kKingdomTitle, "204800");
    game::ui::setText(kingdomDesc, N::kKingdomTop, "204801");
    const std::vector<int>& kingdoms = event->getKingdoms();
    // Both sides need a kingdom; with fewer than two numbers the two texts stay as loaded.
    if (kingdoms.size() > 1) {
        setRaw(kingdomDesc, N::kKingdomLeft, withNumber("204802", kingdoms[0]));
        setRaw(kingdomDesc, N::kKingdomRight, withNumber("204802", kingdoms[1]));
    }
    game::ui::setText(kingdomDesc, N::kKingdomDown2, "204803");
    game::ui::setMultiLineText(kingdomDesc, N::kKingdomDown1, "204804", false, false);
}

// Shared by the personal and the alliance overview, which differ in the score and target list
// passed in. The block must not be null.
void NewEventPersonalChallengeLayer::fillOverview(engine::Widget* block, const std::shared_ptr<EventInfoData>& event,
                                                  int64_t score, const std::vector<int64_t>& targets) {
    ImageDownloaderNode::setImage(block, N::kEventIcon, event->getIcon(), "events_solo_icon", false);
    int64_t t0 = 0, t1 = 0, t2 = 0;
    threeTargets(targets, &t0, &t1, &t2);
    // An announced event has no score to show yet, so both score texts read "?", while the targets
    // below are shown as numbers.
    const std::string shown = forComingEvent ? "?" : toThousandSeparatorString(static_cast<long long>(score));
    setRaw(block, N::kScore, shown);
    setRaw(block, N::kBarScore, shown);
    setRaw(block, N::kTarget0, toThousandSeparatorString(static_cast<long long>(t0)));
    setRaw(block, N::kTarget1, toThousandSeparatorString(static_cast<long long>(t1)));
    setRaw(block, N::kTarget2, toThousandSeparatorString(static_cast<long long>(t2)));
    // The bar follows the score also for an announced event.
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(block, N::kBar)) {
        // The bar counts from 0 to 100, so the fraction is scaled: 0.5 becomes 50.
        bar->setPercent(caculatePercent(score, t0, t1, t2) * 100);
    } else {
        ENGINE_ASSERT_LOG();
    }
}

void NewEventPersonalChallengeLayer::updateOverview(const std::shared_ptr<EventInfoData>& event) {
    if (container == nullptr || !knownType(eventType)) return;
    addWidget(container, overview, L::kOverview, engine::Vec2(0, 0));
    // The kingdom event hides the title and its back below, so its block takes 72 less, 178
    // instead of 250.
    place(eventType == kKingdomEvent ? 250 - 72 : 250);
    if (overview == nullptr) return;
    overview->setPosition(engine::Vec2(0, cursor));
    const bool titled = eventType != kKingdomEvent;
    game::ui::setVisible(overview, N::kOverviewBack, titled);
    game::ui::setVisible(overview, N::kOverviewTitle, titled);
    if (titled) game::ui::setText(overview, N::kOverviewTitle, kOverviewTitles[eventType]);
    game::ui::setText(overview, N::kScoreTitle, kScoreTitles[eventType]);
    // In an alliance event the alliance's score counts towards the targets, in the others the
    // player's own.
    const int64_t score = event->getType() == kAllianceEvent ? event->getMyAllianceScore() : event->getMyScore();
    fillOverview(overview, event, score, event->getTargetScores());
}

void NewEventPersonalChallengeLayer::updateHowTo(const std::shared_ptr<EventInfoData>& event) {
    if (container == nullptr || !knownType(eventType)) return;
    addWidget(container, howTo, L::kHowTo, engine::Vec2(0, 0));
    if (howTo == nullptr) return;
    // Uses the cursor before place moves it: 105 covers the title and the first rule, and further
    // rules hang below the block's origin.
    howTo->setPosition(engine::Vec2(0, cursor - 105));
    const EventInfoData::ScoreDescs& descs = event->getScoreDescs();
    const std::size_t n = descs.size();
    // Four rules take 105 + 3 * 52 = 261. The test for zero matters because n is unsigned and n -
    // 1 would wrap.
    place(105 + static_cast<float>(n > 0 ? n - 1 : 0) * kRuleStep);
    game::ui::setText(howTo, N::kHowToTitle, kHowToTitles[eventType]);
    engine::Widget* row = ui_get_child_widget(howTo, N::kHowToRow);
    if (row == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    auto fill = [](engine::Widget* target, const std::shared_ptr<ScoreDesc>& desc) {
        // A missing description leaves the row's texts as loaded.
        if (desc == nullptr) return;
        LanguageDownloaderNode::setText(target, N::kRuleName, desc->getName(), desc->getName(), false);
        game::ui::setRawText(target, N::kRulePoints, toThousandSeparatorString(static_cast<long long>(desc->getPoint())));
    };
    // The layout's own row serves the first rule; the others are clones of it.
    if (n >= 1) fill(row, descs[0]);
    for (std::size_t i = 1; i < n; ++i) {
        if (row->getParent() == nullptr) break;
        engine::Widget* copy = widget_clone(row);
        if (copy == nullptr) continue;
        // Counted from the first row by index, so with that row at 200 the next ones are at 148
        // and 96, and a clone that fails leaves a gap without moving the rest.
        copy->setPositionY(row->getPositionY() - kRuleStep * static_cast<float>(i));
        row->getParent()->addChild(copy);
        fill(copy, descs[i]);
    }
}

void NewEventPersonalChallengeLayer::updateStageReward(const std::shared_ptr<EventInfoData>& event) {
    fillStageRewards(event, false);
}

void NewEventPersonalChallengeLayer::updateAllianceStageReward(const std::shared_ptr<EventInfoData>& event) {
    fillStageRewards(event, true);
}

// Header, texts, score, targets, rewards and row list are all chosen by the alliance flag. The
// stage rows then follow one another down the column, each as tall as its list of items.
void NewEventPersonalChallengeLayer::fillStageRewards(const std::shared_ptr<EventInfoData>& event, bool alliance) {
    if (container == nullptr || !knownType(eventType)) return;
    // A reference to the member pointer, so the widget that addWidget makes is stored in the right
    // field.
    engine::Widget*& header = alliance ? allianceStageRewardHeader : stageRewardHeader;
    if (alliance) {
        if (eventType != kKingdomEvent || header != nullptr) return;
        place(110);
        addWidget(container, header, L::kHeader, engine::Vec2(0, cursor));
    } else {
        addWidget(container, header, L::kHeader, engine::Vec2(0, 0));
        if (header != nullptr) header->setPositionY(cursor - 110);
        // The header hangs 110 below the cursor for every type, but only the alliance event has a
        // text under its title and needs it all. The others take 55, which lets the first stage
        // row move up.
        place(eventType == kAllianceEvent ? 110 : 55);
    }
    engine::Widget* panel = headerPanel(header);
    if (panel == nullptr) return;
    // Index 4 is the alliance variant; the personal blocks go by event type.
    const StageKeys& keys = kStageKeys[alliance ? 4 : eventType];
    game::ui::setText(panel, N::kHeaderTitle, keys.title);
    if (keys.text != nullptr) {
        if (alliance) {
            game::ui::setMultiLineText(panel, N::kHeaderText, keys.text, false, false);
        } else {
            game::ui::setText(panel, N::kHeaderText, keys.text);
        }
    }
    int64_t score = 0;
    if (alliance) {
        score = event->getMyKingdomAllianceScore();
    } else {
        score = event->getType() == kAllianceEvent ? event->getMyAllianceScore() : event->getMyScore();
    }
    const std::vector<int64_t>& targets = alliance ? event->getAllianceTargetScores() : event->getTargetScores();
    int64_t t0 = 0, t1 = 0, t2 = 0;
    threeTargets(targets, &t0, &t1, &t2);
    // The number of stages reached by this score, as fillStageItem compares it with the stage
    // index.
    const int phase = getEventPhrase(score, t0, t1, t2);

    const EventInfoData::RewardContents& rewards =
        alliance ? event->getAllianceRewardContents() : event->getRewardContents();
    std::vector<engine::Widget*>& rows = alliance ? allianceStageRows : stageRows;
    const std::size_t first = rows.size();
    // Grown before the loop because row below is a reference into the vector; growing it inside
    // the loop could leave that reference dangling.
    rows.resize(first + rewards.size(), nullptr);
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        engine::Widget*& row = rows[first + j];
        addWidget(container, row, L::kStageRow, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        // Lists of more than three stages name the later ones by their number.
        if (j < 3) {
            game::ui::setText(row, N::kStageName, keys.names[j]);
        } else {
            setRaw(row, N::kStageName, std::to_string(j + 1));
        }
        game::ui::setText(row, N::kStageKeyA, keys.keyA);
        game::ui::setText(row, N::kStageKeyB, keys.keyB);
        // 105 is the height of a row with one item; the row's origin stays there while more items
        // extend below it.
        row->setPositionY(cursor - 105);
        row->setVisible(true);
        const std::shared_ptr<RewardContent>& reward = rewards[j];
        if (reward == nullptr) continue;
        const std::vector<RewardContent::ItemInfo> items = reward->getItemInfos();
        // Three items give 105 + 2 * 50 = 205. The back is stretched to the same height that is
        // taken from the column.
        const float height = 105 + static_cast<float>(items.empty() ? 0 : items.size() - 1) * kRowStep;
        resizeHeight(ui_get_child_widget(row, N::kStageBack), height);
        place(height);
        // Gap to the next stage.
        place(10);
        engine::Widget* templateItem = ui_get_child_widget(row, N::kItemRow);
        if (templateItem == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // The template only serves for cloning and stays hidden; each copy is made visible by
        // itself.
        templateItem->setVisible(false);
        // Starts one step too high so that the first subtraction lands on the template's place:
        // with the template at 40, y goes from 90 to 40, then to -10.
        float y = templateItem->getPositionY() + kRowStep;
        for (const RewardContent::ItemInfo& item : items) {
            engine::Widget* copy = copyItem(templateItem);
            if (copy == nullptr) continue;
            copy->setVisible(true);
            // Lowered only after the copy succeeded, so a failed copy takes up no row.
            y -= kRowStep;
            copy->setPositionY(y);
            fillStageItem(copy, item.id, item.nums, static_cast<int>(j), phase, targets);
        }
    }
}

// Draws the count as a row of digit images, then pushes icon and name aside to make room. It moves
// them relative to where they are, so it must run once on a fresh copy.
void NewEventPersonalChallengeLayer::fillStageItem(engine::Widget* copy, int id, int count, int stage, int phase,
                                                   const std::vector<int64_t>& targets) {
    const std::string digits = std::to_string(count);
    auto* first = dynamic_cast<engine::ImageView*>(ui_get_child_widget(copy, N::kDigit));
    if (first == nullptr) return;
    first->loadTexture(getRewardNumIconFileName(digits[0]), engine::TextureResType::Plist);
    // Longer counts get smaller digits. Scaling comes before cloning, so the clones take over the
    // reduced scale.
    first->setScale(first->getScale() * digitFactor(digits.size()));
    float width = 0;
    for (std::size_t l = 1; l < digits.size(); ++l) {
        auto* clone = dynamic_cast<engine::ImageView*>(first->clone());
        if (clone == nullptr) continue;
        // The image is set before the width is read below, since digits may differ in width.
        clone->loadTexture(getRewardNumIconFileName(digits[l]), engine::TextureResType::Plist);
        copy->addChild(clone);
        width += clone->getContentSize().width * clone->getScaleX();
        // For 250 with digits 20 wide, the 5 sits 20 and the 0 sits 40 to the right of the 2; icon
        // and name then move by 40 too.
        clone->setPositionX(first->getPositionX() + width);
    }
    event_item_rows::showItem(copy, N::kItemIcon, N::kItemName, id);
    for (const char* name : {N::kItemIcon, N::kItemName}) {
        if (engine::Widget* moved = ui_get_child_widget(copy, name)) moved->setPositionX(moved->getPositionX() + width);
    }
    // The same condition as in threeTargets: a list of fewer than three targets counts as none,
    // and the text stays as loaded.
    if (targets.size() > 2 && stage >= 0 && static_cast<std::size_t>(stage) < targets.size()) {
        setRaw(copy, N::kStageTarget, toThousandSeparatorString(static_cast<long long>(targets[stage])));
    }
    // Stages count from 0, so a phase of 2 marks stages 0 and 1 as reached and stage 2 as open.
    game::ui::setVisible(copy, N::kReached, stage < phase);
    game::ui::setVisible(copy, N::kNotReached, stage >= phase);
}

void NewEventPersonalChallengeLayer::updateRankReward(const std::shared_ptr<EventInfoData>& event) {
    fillRankRewards(event, false);
}

void NewEventPersonalChallengeLayer::updateAllianceRankReward(const std::shared_ptr<EventInfoData>& event) {
    fillRankRewards(event, true);
}

// Shows the rewards of first place only; the button under them leads to those of all ranks, as
// onClick handles.
void NewEventPersonalChallengeLayer::fillRankRewards(const std::shared_ptr<EventInfoData>& event, bool alliance) {
    if (container == nullptr || !knownType(eventType)) return;
    engine::Widget*& header = alliance ? allianceRankRewardHeader : rankRewardHeader;
    engine::Widget*& body = alliance ? allianceRankRewardBody : rankRewardBody;
    if (alliance && (eventType != kKingdomEvent || header != nullptr)) return;
    place(110);
    addWidget(container, header, L::kHeader, engine::Vec2(0, cursor));
    if (alliance) addWidget(container, body, L::kRankBody, engine::Vec2(0, 0));
    engine::Widget* panel = headerPanel(header);
    if (panel == nullptr) return;
    const RankKeys& keys = kRankKeys[alliance ? 4 : eventType];
    game::ui::setText(panel, N::kHeaderTitle, keys.title);
    // A level string such as "5|10" gives 5 and 10 for the text. Fewer than two numbers, or a
    // variant without a range, falls through to the plain text.
    const std::vector<int> range = keys.levelRange ? getIntVectorFromString(event->getLevel(), "|") : std::vector<int>{};
    if (range.size() >= 2) {
        game::ui::setMultiLineText(
            panel, N::kHeaderText,
            game::ui::getText(keys.text, std::vector<std::string>{std::to_string(range[0]), std::to_string(range[1])}), false, true);
    } else {
        game::ui::setMultiLineText(panel, N::kHeaderText, keys.text, false, false);
    }

    if (!alliance) addWidget(container, body, L::kRankBody, engine::Vec2(0, 0));
    if (body == nullptr) return;
    std::vector<RewardContent::ItemInfo> items;
    const EventRankRewardContents& brackets =
        alliance ? event->getAllianceRankRewardContents() : event->getRankRewardContents();
    for (const std::shared_ptr<EventRankRewardContent>& bracket : brackets) {
        // Takes the first bracket that contains rank 1, be it 1 to 1 or 1 to 10. If there is none,
        // or it has no reward, items stays empty and the block keeps its base height.
        if (bracket != nullptr && bracket->getMin() <= 1 && 1 <= bracket->getMax()) {
            setRaw(body, N::kRankTitle, withNumber(keys.topRank, 1));
            if (const std::shared_ptr<RewardContent> reward = bracket->getReward()) items = reward->getItemInfos();
            break;
        }
    }
    const std::size_t n = items.size();
    body->setPositionY(cursor - 180);
    // 180 includes the first item: four items give 180 + 3 * 50 = 330.
    const float height = 180 + static_cast<float>(n > 0 ? n - 1 : 0) * kRowStep;
    resizeHeight(ui_get_child_widget(body, N::kBodyBack), height);
    place(height);
    engine::Widget* templateItem = ui_get_child_widget(body, N::kItemRow);
    float y = 0;
    if (templateItem == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        templateItem->setVisible(false);
        // One step above the template, as in fillStageRewards; after the loop y is the place of
        // the last copy, which the button needs.
        y = templateItem->getPositionY() + kRowStep;
        for (const RewardContent::ItemInfo& item : items) {
            engine::Widget* copy = copyItem(templateItem);
            if (copy == nullptr) continue;
            copy->setVisible(true);
            y -= kRowStep;
            copy->setPositionY(y);
            event_item_rows::showRewardItem(copy, N::kItemIcon, N::kRowName, N::kRowCount, item.id,
                                            toThousandSeparatorString(item.nums));
        }
    }
    engine::Button* button = ui_get_child_button(body, N::kBodyButton);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    game::ui::setButtonText(button, "B100067");
    // With the template at 60 and three items the last copy is at -40 and the button at -76.
    // Without items the button stays where the layout has it.
    if (n > 0 && templateItem != nullptr) button->setPositionY(y - kButtonBelowRow);
}

void NewEventPersonalChallengeLayer::updateBottomTips(const std::shared_ptr<EventInfoData>& /*event*/) {
    if (container == nullptr || !knownType(eventType)) return;
    place(90);
    addWidget(container, tips, L::kTips, engine::Vec2(0, cursor));
    game::ui::setMultiLineText(tips, N::kTipsText, kTipsTexts[eventType], false, false);
}

void NewEventPersonalChallengeLayer::updateAllianceOverview(const std::shared_ptr<EventInfoData>& event) {
    if (eventType != kKingdomEvent || container == nullptr) return;
    // Players without an alliance get the invitation in place of the alliance overview, and
    // refreshView adds no further alliance blocks for them.
    if (!AllianceDataManager::isMember()) {
        place(155);
        addWidget(container, allianceInvitation, L::kInvitation, engine::Vec2(0, cursor));
        if (allianceInvitation == nullptr) return;
        game::ui::setText(allianceInvitation, N::kInviteTop, "204820");
        ImageDownloaderNode::setImage(allianceInvitation, N::kInviteIcon, event->getIcon(), "events_solo_icon", false);
        game::ui::setText(allianceInvitation, N::kInviteText, "204829");
        return;
    }
    place(250);
    addWidget(container, allianceOverview, L::kOverview, engine::Vec2(0, cursor));
    if (allianceOverview == nullptr) return;
    game::ui::setText(allianceOverview, N::kOverviewTitle, "204820");
    game::ui::setText(allianceOverview, N::kScoreTitle, "204820");
    // The same event's second score and target list: those of the player's alliance instead of the
    // player.
    fillOverview(allianceOverview, event, event->getMyKingdomAllianceScore(), event->getAllianceTargetScores());
}

void NewEventPersonalChallengeLayer::updateAllianceBottomTips(const std::shared_ptr<EventInfoData>& /*event*/) {
    if (eventType != kKingdomEvent || container == nullptr) return;
    place(90);
    addWidget(container, allianceTips, L::kTips, engine::Vec2(0, cursor));
    game::ui::setMultiLineText(allianceTips, N::kTipsText, "204826", false, false);
}

// Relies on refreshView to call it for alliance members only. It applies to the two event types
// with alliance scores.
void NewEventPersonalChallengeLayer::updateAllianceMembers(const std::shared_ptr<EventInfoData>& event) {
    if ((eventType != kAllianceEvent && eventType != kKingdomEvent) || container == nullptr) return;
    if (memberHeader != nullptr || memberBody != nullptr) return;
    place(110);
    addWidget(container, memberHeader, L::kHeader, engine::Vec2(0, cursor));
    if (engine::Widget* panel = headerPanel(memberHeader)) {
        const bool kingdom = eventType == kKingdomEvent;
        game::ui::setText(panel, N::kHeaderTitle, kingdom ? "204827" : "204217");
        game::ui::setMultiLineText(panel, N::kHeaderText, kingdom ? "204828" : "204218", false, false);
    }
    place(130);
    addWidget(container, memberBody, L::kMemberBody, engine::Vec2(0, cursor));
    if (memberBody == nullptr) return;
    engine::Widget* templateItem = ui_get_child_widget(memberBody, N::kItemRow);
    // Hidden before the list is read, so an empty list shows no sample row.
    if (templateItem != nullptr) templateItem->setVisible(false);
    memberButton = ui_get_child_button(memberBody, N::kBodyButton);
    if (memberButton != nullptr) {
        memberButton->setVisible(true);
        game::ui::setButtonText(memberButton, "B100068");
    } else {
        ENGINE_ASSERT_LOG();
    }
    const std::vector<EventMemberScore> members = event->getMemberScores();
    const std::size_t n = members.size();
    const float extra = static_cast<float>(n > 0 ? n - 1 : 0) * kRowStep;
    // The body was placed with 130 for one row; the rest is taken here, after its position is set,
    // so that further rows hang below its origin. Five members add 200, and the back becomes 330
    // high.
    place(extra);
    resizeHeight(ui_get_child_widget(memberBody, N::kBodyBack), extra + 130);
    if (templateItem == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    float y = templateItem->getPositionY() + kRowStep;
    for (const EventMemberScore& member : members) {
        if (templateItem->getParent() == nullptr) break;
        // Lowered before copying, unlike in the reward lists: a failed copy leaves its line empty
        // and the next member keeps the place due to it.
        y -= kRowStep;
        engine::Widget* copy = copyItem(templateItem);
        if (copy == nullptr) continue;
        copy->setPositionY(y);
        copy->setVisible(true);
        // Names are shown as written, never looked up.
        game::ui::setRawText(copy, N::kRowName, member.nickname);
        setRaw(copy, N::kRowCount, toThousandSeparatorString(static_cast<long long>(member.score)));
        game::ui::setAlliancePrivilegeImage(copy, N::kItemIcon, member.privilege);
    }
    if (n > 0 && memberButton != nullptr) memberButton->setPositionY(y - kButtonBelowRow);
}

// Each copy is recorded in copiedItems, which is how recycleCopiedItems finds it again; copies
// made past this method would survive a refresh.
engine::Widget* NewEventPersonalChallengeLayer::copyItem(engine::Widget* item) {
    return event_item_rows::copyBeside(item, copiedItems);
}

void NewEventPersonalChallengeLayer::recycleCopiedItems() { event_item_rows::removeCopies(copiedItems); }

void NewEventPersonalChallengeLayer::setCountdown(engine::Widget* block, int status, int countdown) {
    // The overviews may not exist: the alliance one is missing for a player without an alliance,
    // yet the timer passes it in for every kingdom event.
    if (block == nullptr) return;
    setRaw(block, N::kCountdown, getTimeDiffDeviationString(countdown));
    // updatePerSecond lets through status 2 and 3 only, so the second text stands for 3.
    game::ui::setText(block, N::kCountdownTitle, status == 2 ? "204103" : "204104");
}

void NewEventPersonalChallengeLayer::updatePerSecond(float /*dt*/) {
    const std::shared_ptr<EventInfoData> event = getEventData();
    if (event == nullptr) return;
    const int status = event->getStatus();
    if (status != 2 && status != 3) return;
    const int countdown = event->getCountdownTime();
    // Once the time is up the last text stays, instead of a zero or negative time being shown.
    if (countdown <= 0) return;
    setCountdown(overview, status, countdown);
    if (event->getType() == kKingdomEvent) setCountdown(allianceOverview, status, countdown);
}

// Runs every frame, so the list is locked as soon as an enforced tutorial or a child window is up
// and freed again when it goes; otherwise a drag meant for those could scroll the column behind.
void NewEventPersonalChallengeLayer::update(float /*dt*/) {
    MainScene* scene = UIManager::getInstance() != nullptr ? mainScene() : nullptr;
    if (scene == nullptr || scrollView == nullptr) return;
    scrollView->setTouchEnabled(!NewTutorialConfig::isInEnforcedTutorial() && !scene->isChildWindowShowing());
}

bool NewEventPersonalChallengeLayer::onClick(engine::Touch* touch) {
    // The ranking button is asked through its body, which exists only after a refresh; the
    // alliance variant's button is not part of this test.
    if (rankRewardBody != nullptr && rankRewardBody->isVisible() &&
        ui_child_button_is_clicked(rankRewardBody, N::kBodyButton, touch)) {
        const std::shared_ptr<EventInfoData> event = getEventData();
        // The event may have left the store since the block was filled; the tap then counts as
        // unhandled.
        if (event == nullptr) return false;
        if (EventController* events = EventController::getInstance()) {
            events->showAllRankRewardInfoWindow(event->getEventId());
        }
        return true;
    }
    // Set only when the member block was built, so for other events and players this test is
    // skipped.
    if (memberButton != nullptr && ui_button_is_clicked(memberButton, touch)) {
        MainScene* scene = UIManager::getInstance() != nullptr ? mainScene() : nullptr;
        if (scene == nullptr) return true;
        if (NewEventAllianceMemberLayer* members = scene->getNewEventAllianceMemberLayer()) {
            // The window is given the event type before it is shown, so it opens on the right
            // scores.
            members->updateAllianceMember(eventType);
        }
        scene->showNewEventAllianceMemberLayer();
        return true;
    }
    return false;
}

// Tells the tutorial which rectangle of the screen to point at. A step limited to an area can name
// one of two blocks here; in all other cases the base class answers.
bool NewEventPersonalChallengeLayer::getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* index) {
    TutorialUIManager* tutorials = TutorialUIManager::getInstance();
    const std::shared_ptr<NewTutorialConfig> step = tutorials != nullptr ? tutorials->getNewTutorialConfig() : nullptr;
    if (step != nullptr && step->isViewAreaLimit() && position != nullptr && size != nullptr && index != nullptr) {
        const std::vector<std::string> parts = getStringVectorFromRegex(step->getArea());
        engine::Widget* target = nullptr;
        // The second part of the area names the block: "event_up" the overview, "event_down" the
        // scoring rules. Either may still be null, and then the base class decides.
        if (parts.size() >= 2 && parts[1] == "event_up") target = overview;
        if (parts.size() >= 2 && parts[1] == "event_down") target = howTo;
        if (target != nullptr) {
            *size = engine::Size(target->getContentSize().width * target->getScaleX(),
                                 target->getContentSize().height * target->getScaleY());
            // The world position is that of the anchor, while the caller gets the lower left
            // corner: a block of 200 by 100 anchored in its middle at (300, 400) gives (200, 350).
            const engine::Vec2 world = target->getWorldPosition();
            const engine::Vec2 anchor = target->getAnchorPoint();
            *position = engine::Vec2(world.x - anchor.x * size->width, world.y - anchor.y * size->height);
            *index = 0;
            return true;
        }
    }
    return TouchChainNode::getUIButtonInfo(position, size, index);
}
