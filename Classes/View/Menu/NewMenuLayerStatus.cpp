// The HUD's status buttons at the right edge: the city buff button with its
// rotating buff icons, the march info button, the event panel rotating the
// server's events with their countdowns, the alarm button with the kinds of
// incoming marches, and the alliance help button.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/Effect/CityBuffDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BattleDataManager.h"
#include "Controller/BuildingController.h"
#include "Data/Building/SentryAlarmPageData.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/MTNotificationQueue.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/Repeat.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Rotations run for ten days of cycles: as long as any session.
constexpr unsigned int kRotationRepeats = 864000;
// The length of one icon's turn. It has to equal the fade in, hold and fade out in rotate, 1 + 2 +
// 1 seconds; otherwise icons would overlap or leave gaps.
constexpr float kIconSlot = 4.0f;
constexpr float kBuffIconScale = 0.55f;
constexpr float kEventFade = 1.0f;
// With a fade on either side, an event stays for 1 + 5 + 1 = 7 seconds before the next one
// follows.
constexpr float kEventHold = 5.0f;
constexpr int kEventBeforeStart = 2;
constexpr int kEventBeforeEnd = 3;
constexpr float kUnlockGuideDelay = 0.3f;

// The alarm kind of an incoming march: the first of the march tests that
// holds, in this order; 0 when none does.
uint8_t marchAlarmKind(const MarchQueue& march) {
    if (march.isScouting()) return NewMenuLayer::kAlarmScout;
    if (march.isPersonalAttack()) return NewMenuLayer::kAlarmAttack;
    if (march.isTeamAttack()) return NewMenuLayer::kAlarmRallyAttack;
    if (march.isHelping()) return NewMenuLayer::kAlarmReinforce;
    if (march.isResourceHelping()) return NewMenuLayer::kAlarmResourceHelp;
    if (march.isTeamRallyByMember()) return NewMenuLayer::kAlarmRallyReinforce;
    return 0;
}

// Pairs a kind's bit with its icon frame. A kind needs a row in the table below to be drawn:
// updateAlarm builds its icon list from these rows alone.
struct AlarmKind {
    uint8_t bit;
    const char* icon;
};
// Display order.
constexpr AlarmKind kAlarmKinds[] = {
    {NewMenuLayer::kAlarmScout, "wt_scout_icon"},
    {NewMenuLayer::kAlarmAttack, "wt_attack_icon"},
    {NewMenuLayer::kAlarmRallyAttack, "wt_war_icon"},
    {NewMenuLayer::kAlarmReinforce, "wt_reinforce_icon"},
    {NewMenuLayer::kAlarmResourceHelp, "wt_trade_icon"},
    {NewMenuLayer::kAlarmRallyReinforce, "wt_reinforce_rally_icon"},
};

// In milliseconds. Times that the tips give in seconds have to be multiplied by 1000 before they
// are compared with this.
int64_t serverNowMs() {
    return GameUser::correctedNow();
}

// Tells plain values from empty ones and containers, so that the number and flag readers convert
// only what holds a single value.
bool isScalar(const engine::Value& value) {
    const engine::Value::Type type = value.getType();
    return type != engine::Value::Type::NONE && type != engine::Value::Type::VECTOR &&
           type != engine::Value::Type::MAP && type != engine::Value::Type::INT_KEY_MAP;
}

// A missing key, an empty value and a container all read as 0, so a caller that must tell a real 0
// from a missing entry has to look for the key itself.
int64_t int64At(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && isScalar(it->second) ? it->second.asInt64() : 0;
}

// The result points into the given map and is good only as long as that map lives unchanged. Null
// covers both a missing key and a value of another type.
const engine::ValueMap* mapAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap() : nullptr;
}

// As with mapAt, the list still belongs to the given map; showEventPanel takes a copy because its
// rotation outlives the call.
const engine::ValueVector* vectorAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::VECTOR ? &it->second.asValueVector()
                                                                                  : nullptr;
}

// The button's layout into the HUD; the pooled loader's settings and the
// button's own anchor and place.
engine::Widget* loadButton(NewMenuLayer* hud, WidgetPoolList* pool, const char* layout, const engine::Vec2& anchor,
                           const engine::Vec2& position) {
    // Starts as null and is filled by the loader through the argument, so the test after the call
    // tells whether the layout came up.
    engine::Widget* widget = nullptr;
    addPoolWidget(hud, pool, widget, layout, engine::Vec2(0, 0));
    if (widget == nullptr) return nullptr;
    widget->setAnchorPoint(anchor);
    widget->setPosition(position);
    return widget;
}

// Reports under the name initAds, the one method that uses it. A missing child is still returned
// as null.
engine::Widget* child(engine::Widget* root, const char* name, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    engine::Log::check(found != nullptr, name, __FILE__, "initAds", line);
    return found;
}

// The buff, march, alarm and help buttons share one layout; these three flags are what make them
// look different.
void showPanels(engine::Widget* root, bool one, bool two, bool three) {
    game::ui::setVisible(root, "Panel_1", one);
    game::ui::setVisible(root, "Panel_2", two);
    game::ui::setVisible(root, "Panel_3", three);
}

// The named text shows the text, written only when it differs.
void writeText(engine::Widget* root, const char* name, const std::string& text) {
    engine::Text* label = ui_get_child_text(root, name);
    if (label == nullptr) return;
    label->setVisible(true);
    if (label->getString() != text) label->setString(text);
}

// A sprite of the frame "<icon>.png", else of "image/<icon>.epng"; null
// when neither is there.
engine::Sprite* iconSprite(const std::string& icon, bool fileToo) {
    // The loaded frames are tried first. Asking the cache before creating the sprite lets a
    // missing frame fall through to the file or to null.
    if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(icon + ".png") != nullptr) {
        return engine::Sprite::createWithSpriteFrameName(icon + ".png");
    }
    // The buff icons allow the file as a second source; the alarm icons do not.
    if (!fileToo) return nullptr;
    const std::string file = "image/" + icon + ".epng";
    if (!engine::FileUtils::getInstance().isFileExist(file)) return nullptr;
    return engine::Sprite::create(file);
}

// Sprite i waits i slots, then in each cycle of n slots fades in over 1 s,
// holds 2 s and fades out over 1 s.
void rotate(engine::Node* sprite, int index, int count) {
    // Visible but fully transparent, so a sprite that still waits for its first turn does not
    // cover the one now showing.
    sprite->setVisible(true);
    sprite->setOpacity(0);
    // The last delay sits out the other sprites' turns. With 3 sprites a cycle is 4 + 2 * 4 = 12
    // seconds, and the sprites start at 0, 4 and 8 seconds, so that one is shown at a time.
    engine::Action* cycle = engine::Sequence::create(engine::FadeIn::create(1.0f), engine::Delay::create(2.0f),
                                                     engine::FadeOut::create(1.0f),
                                                     engine::Delay::create(static_cast<float>(count - 1) * kIconSlot));
    sprite->runAction(engine::Sequence::create(engine::Delay::create(static_cast<float>(index) * kIconSlot),
                                               engine::Repeat::create(cycle, kRotationRepeats)));
}

// Sprites of a rotation carry consecutive tags from firstTag on. The count has to be that of the
// old set, so callers remove before they replace their stored lists.
void removeTagged(engine::Node* parent, int firstTag, std::size_t count) {
    if (parent == nullptr) return;
    for (std::size_t k = 0; k < count; ++k) parent->removeChildByTag(firstTag + static_cast<int>(k), true);
}

// The titles the player holds in the own kingdom, as its war data last said.
std::vector<int> heldKingdomTitles() {
    std::vector<int> held;
    GameUser* user = GameUser::getInstance();
    WorldDataManager* store = WorldDataManager::getInstance();
    // An empty id has to stop here: it would equal the empty uid of a title nobody holds, and the
    // player would seem to hold it.
    if (user == nullptr || store == nullptr || user->getId().empty()) return held;
    const std::shared_ptr<KingdomWarData> war = store->getKingdomWarData(user->getWorldServerId());
    if (war == nullptr) return held;
    for (const auto& entry : war->getTitles()) {
        if (entry.second != nullptr && entry.second->uid == user->getId()) held.push_back(entry.first);
    }
    return held;
}

}  // namespace

bool NewMenuLayer::isGuideStepDone(int stepId) { return TutorialUIManager::getInstance()->isGuideDone(stepId); }

// Gives null for a name that was never registered; initAds registers the event panel here.
engine::Node* NewMenuLayer::getGuideButton(const std::string& name) const {
    auto it = guideButtons.find(name);
    return it != guideButtons.end() ? it->second : nullptr;
}

// Makes the five buttons, sets their starting look and finds the tutorial's unlock step. A button
// whose layout fails to load leaves a null member, which the update methods test before they do
// anything.
void NewMenuLayer::initAds() {
    const float top = visibleSize.height;
    const engine::Vec2 topLeft(0, 1);
    const engine::Vec2 bottomLeft(0, 0);
    const bool newUser = NewTutorialConfig::isInNewUserTutorial();

    // The anchor is the upper left corner, so y names the top edge: on a visible height of 1136
    // the button hangs down from 861.
    engine::Widget* buff = loadButton(this, &pool, kStatusLayout, topLeft, engine::Vec2(555, top - 275));
    cityBuffPanel = buff;
    if (buff != nullptr) {
        showPanels(buff, true, false, false);
        cityBuffButton = ui_get_child_button(buff, "Button_1");
        engine::Log::check(cityBuffButton != nullptr, "Button_1", __FILE__, __func__, __LINE__);
        buff->setVisible(!newUser);
    }

    // Right under the buff button, not over it: both show on the world map.
    const engine::Vec2 marchAt = buff != nullptr ? engine::Vec2(buff->getPositionX(),
                                                                buff->getPositionY() - buff->getContentSize().height)
                                                 : engine::Vec2(555, top - 355);
    // With a buff button 80 high, the place taken from it is the same as the fixed one used
    // without it, top - 355.
    engine::Widget* march = loadButton(this, &pool, kStatusLayout, topLeft, marchAt);
    marchInfoPanel = march;
    if (march != nullptr) {
        showPanels(march, true, true, false);
        child(march, "Image_icon", __LINE__);
        game::ui::setImage(march, "Image_icon", "armies_icon");
        // Hidden until updateMarchInfo finds a busy march on the world map.
        march->setVisible(false);
    }

    engine::Widget* event = loadButton(this, &pool, kEventLayout, bottomLeft, engine::Vec2(500, 380));
    eventPanel = event;
    if (event != nullptr) {
        // Looked up only to log a name the layout lacks; the update methods find these children
        // again by name.
        for (const char* name : {"Image_gd", "Label_1", "Label_2"}) child(event, name, __LINE__);
        event->setVisible(!newUser);
        guideButtons["event_panel"] = event;
        // Where the standard tutorial lookup finds it.
        guideWidgets["event_panel"] = event;
    }

    engine::Widget* alarm = loadButton(this, &pool, kStatusLayout, bottomLeft, engine::Vec2(555, 315));
    alarmPanel = alarm;
    if (alarm != nullptr) {
        showPanels(alarm, false, true, true);
        // Serves as the picture when there is a single kind of march, and as the model for place
        // and size when several icons rotate.
        alarmIcon = child(alarm, "Image_p", __LINE__);
        alarm->setVisible(false);
    }

    engine::Widget* help = loadButton(this, &pool, kStatusLayout, bottomLeft, engine::Vec2(555, 235));
    allianceHelpPanel = help;
    if (help != nullptr) {
        showPanels(help, false, true, true);
        child(help, "Image_p", __LINE__);
        game::ui::setImage(help, "Image_p", "wt_help_icon");
        help->setVisible(false);
    }

    // The unlock cartoon's step: the first cartoon step named "jiesuo".
    unlockGuideId = 0;
    // Null steps are passed over, and the first match in the container's order ends the search.
    // Without a match the id stays 0, and the question below is asked for 0.
    for (const auto& entry : NewTutorialConfig::getNewTutorialConfigs()) {
        const std::shared_ptr<NewTutorialConfig>& step = entry.second;
        if (step != nullptr && step->getType() == 0 && step->getCartoon() == "jiesuo") {
            unlockGuideId = step->getId();
            break;
        }
    }
    unlockGuideDone = isGuideStepDone(unlockGuideId);
}

// The delay runs as an action of the layer itself, so the step is not yet done when this method
// returns.
void NewMenuLayer::completeUnlockGuide() {
    runAction(engine::Sequence::create(engine::Delay::create(kUnlockGuideDelay), engine::Call::create([this]() {
        // Set before the notice goes out, so a listener that looks at the flag already finds the
        // step done.
        unlockGuideDone = true;
        engine::ValueMap values{{"command", engine::Value("jiesuo")}};
        engine::NotificationCenter::getInstance().postNotification(notice::kGuideWaitingUpdate, &values);
    })));
}

// The buttons are tested in a fixed order and the first hit takes the touch. The answer is true
// even when the controller or scene needed to open the screen is missing.
bool NewMenuLayer::onAdsClicked(engine::Touch* touch) {
    // The panels are kept as plain nodes. The cast gives null for a null pointer as well as for a
    // node that is no widget, and both count as not hit.
    auto hit = [touch](engine::Node* node) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        return widget != nullptr && ui_is_clicked(widget, touch);
    };
    if (hit(cityBuffPanel)) {
        if (ItemController* items = ItemController::getInstance()) items->openCityBuffLayer();
        return true;
    }
    if (hit(eventPanel)) {
        if (MainScene* scene = getMainScene()) scene->showNewEventEntranceLayer();
        return true;
    }
    if (hit(allianceHelpPanel)) {
        if (MainScene* scene = getMainScene()) scene->showNewAllianceHelpLayer();
        return true;
    }
    if (hit(marchInfoPanel)) {
        if (MainScene* scene = getMainScene()) scene->showMarchQueueLayer();
        return true;
    }
    if (hit(alarmPanel)) {
        // The watchtower's screen; nothing without the building.
        if (BuildingController* buildings = BuildingController::getInstance()) buildings->showBuildingLayer(kWatchtowerType);
        return true;
    }
    return false;
}

// ---- City buff.

void NewMenuLayer::updateCityBuff() {
    auto* panel = dynamic_cast<engine::Widget*>(cityBuffPanel);
    if (panel == nullptr || cityBuffButton == nullptr) return;
    // The early return leaves the remembered icons and ids alone, so they still describe the
    // sprites that are in place.
    if (isKingdomOrServerMapMode()) {
        panel->setVisible(false);
        return;
    }
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const int64_t now = serverNowMs();
    const CityBuffDescMap& records = CityBuffDesc::getCityBuffDescs();
    std::vector<int32_t> ids;
    std::map<std::string, std::string> icons;
    // Adds each description record that lists the type among its status ids. With ownId the
    // record's id is noted, otherwise the given one. If records 11 and 12 both list a type, the
    // tips add 11 and 12, while a buff with id 7 adds 7 twice.
    auto addByType = [&](int type, int id, bool ownId) {
        for (const auto& entry : records) {
            const std::shared_ptr<CityBuffDesc>& record = entry.second;
            if (record == nullptr) continue;
            const std::vector<int>& statuses = record->getStatusIds();
            if (std::find(statuses.begin(), statuses.end(), type) == statuses.end()) continue;
            ids.push_back(ownId ? record->getId() : id);
            const std::string icon = record->getIconMain();
            // The name is both key and value, so the map acts as an ordered set: two buffs with
            // the same icon give two ids but one picture.
            icons[icon] = icon;
        }
    };

    const engine::ValueMap& tips = user->getTips();
    // The tips win as soon as they have the key at all. Even an empty or malformed "buff" entry
    // means no buffs from this source, and the effect data is not asked.
    if (tips.count("buff") != 0) {
        if (const engine::ValueVector* list = vectorAt(tips, "buff")) {
            for (const engine::Value& value : *list) {
                if (value.getType() != engine::Value::Type::MAP) continue;
                const engine::ValueMap& entry = value.asValueMap();
                if (entry.count("starttime") == 0 || int64At(entry, "starttime") < 1) continue;
                // The end is in seconds here: 1700000000 becomes 1700000000000 before it is
                // compared. A buff whose end equals the present moment is already over.
                if (entry.count("endtime") == 0 || int64At(entry, "endtime") * 1000 <= now) continue;
                // An entry without a type belongs to no buff.
                if (entry.count("buff_type") == 0) continue;
                addByType(static_cast<int>(int64At(entry, "buff_type")), 0, true);
            }
        }
    } else if (EffectDataManager* effects = EffectDataManager::getInstance()) {
        for (const auto& entry : effects->getCityBuffDatas()) {
            const std::shared_ptr<CityBuffData>& buff = entry.second;
            // These times are compared as they are, in milliseconds, unlike those from the tips.
            if (buff == nullptr || buff->getStartTime() < 1 || buff->getEndTime() <= now) continue;
            addByType(buff->getType(), buff->getId(), false);
        }
    }
    // Titles are added on top of either source. A title's own number goes into the ids, once for
    // each record that carries it.
    for (int title : heldKingdomTitles()) {
        // Records without a title have 0 there.
        if (title == 0) continue;
        for (const auto& entry : records) {
            if (entry.second == nullptr || entry.second->getTitle() != title) continue;
            ids.push_back(title);
            const std::string icon = entry.second->getIconMain();
            icons[icon] = icon;
        }
    }

    // Ids are kept in order, so that equal collections compare equal.
    std::sort(ids.begin(), ids.end());
    engine::Node* parent = cityBuffButton->getParent();
    // With no buff the plain button picture comes back. This branch runs on each call, whether or
    // not anything changed.
    if (icons.empty()) {
        removeTagged(parent, kBuffIconTag, shownBuffIcons.size());
        game::ui::setImage(panel, "Image_icon", "citybuff_icon");
        game::ui::show(panel, "Image_icon");
    } else if (icons != shownBuffIcons || ids != shownBuffIds) {
        // A change is a different ordered set of icons or list of ids, never
        // merely a different sum.
        removeTagged(parent, kBuffIconTag, shownBuffIcons.size());
        engine::Widget* iconView = ui_get_child_widget(panel, "Image_icon");
        if (icons.size() == 1) {
            game::ui::setImage(panel, "Image_icon", icons.begin()->first);
            game::ui::show(panel, "Image_icon");
        } else if (iconView != nullptr) {
            // The picture itself is hidden but goes on serving as the model: the sprites copy its
            // anchor and position and join its parent.
            iconView->setVisible(false);
            const int count = static_cast<int>(icons.size());
            int index = 0;
            for (const auto& icon : icons) {
                engine::Sprite* sprite = iconSprite(icon.first, true);
                // An icon without a picture takes no index, so the tags of the sprites that were
                // made stay consecutive.
                if (sprite == nullptr) continue;
                sprite->setAnchorPoint(iconView->getAnchorPoint());
                sprite->setPosition(iconView->getPosition());
                sprite->setLocalZOrder(kBuffIconTag + index);
                sprite->setTag(kBuffIconTag + index);
                sprite->setScale(kBuffIconScale);
                if (iconView->getParent() != nullptr) iconView->getParent()->addChild(sprite);
                rotate(sprite, index, count);
                ++index;
            }
        }
    }
    // Remembered only after the comparison and the removal above, which both need the previous
    // set. The moved lists must not be read after this.
    shownBuffIcons = std::move(icons);
    shownBuffIds = std::move(ids);
}

// ---- Event panel.

void NewMenuLayer::updateEvent() {
    auto* panel = dynamic_cast<engine::Widget*>(eventPanel);
    if (panel == nullptr) return;
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const engine::ValueMap& tips = user->getTips();
    const engine::ValueVector* list = vectorAt(tips, "event_info_array");
    // Decided on each call, ahead of the rotation test, so that edit mode or a changed view hides
    // the panel even when the tips are the same as before.
    panel->setVisible(canShowVillageTips() && list != nullptr && !inBuildingEditMode);
    if (list == nullptr) return;
    // Tips without "updatetime" never start a rotation.
    const int64_t updated = int64At(tips, "updatetime");
    // Tips already seen only refresh the countdown of the event now showing. If the last stamp was
    // 100, another 100 leaves the rotation running, while 101 starts it over from the first event.
    if (lastEventUpdateTime >= updated) {
        updateEventPanel(*list, eventIndex);
        return;
    }
    lastEventUpdateTime = updated;
    eventIndex = 0;
    // The running sequence ends in a call that starts the next one. Unless it is stopped here, the
    // old chain would go on beside the new one and both would move eventIndex.
    if (engine::Widget* icon = ui_get_child_widget(panel, "Image_gd")) icon->stopAllActions();
    if (engine::Widget* countdown = ui_get_child_widget(panel, "Label_2")) countdown->stopAllActions();
    showEventPanel(*list);
}

// Shows one event and arranges the next, over and over. The list is taken by value because the
// closing call keeps its own copy, which must outlast the tips it came from.
void NewMenuLayer::showEventPanel(engine::ValueVector list) {
    auto* panel = dynamic_cast<engine::Widget*>(eventPanel);
    if (list.empty() || panel == nullptr) return;
    if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= list.size()) eventIndex = 0;
    // Wraps at the end: with 3 events the order is 0, 1, 2, 0. A single event is followed by
    // itself and simply fades again.
    const int next = static_cast<int>((static_cast<std::size_t>(eventIndex) + 1) % list.size());
    const engine::Value& value = list[static_cast<std::size_t>(eventIndex)];
    const int type = value.getType() == engine::Value::Type::MAP
                         ? static_cast<int>(int64At(value.asValueMap(), "event_type"))
                         : 0;
    EventDataManager* events = EventDataManager::getInstance();
    std::shared_ptr<EventInfoData> running = events != nullptr ? events->getEventInfoDataByType(type) : nullptr;
    // An event that is unknown, or has no icon of its own, gets the general one.
    const std::string icon = running != nullptr && !running->getIcon().empty() ? running->getIcon()
                                                                               : std::string("events_solo_icon");
    ImageDownloaderNode::setImage(panel, "Image_gd", icon, "", false);
    if (engine::Widget* image = ui_get_child_widget(panel, "Image_gd")) {
        // The chain hangs on this picture: without it there is no closing call, and the panel does
        // not move on to the next event.
        image->runAction(engine::Sequence::create(
            engine::FadeIn::create(kEventFade), engine::Delay::create(kEventHold), engine::FadeOut::create(kEventFade),
            engine::Call::create([this, next, list]() {
                // The index is moved only after the fade out, so until then updateEvent goes on
                // refreshing the event that is on screen.
                eventIndex = next;
                showEventPanel(list);
            })));
    }
    // Fades in step with the picture but carries no call of its own; a second one would advance
    // the rotation twice.
    if (engine::Widget* countdown = ui_get_child_widget(panel, "Label_2")) {
        countdown->runAction(engine::Sequence::create(engine::FadeIn::create(kEventFade),
                                                      engine::Delay::create(kEventHold),
                                                      engine::FadeOut::create(kEventFade)));
    }
}

// Writes the title and countdown of one event without touching the rotation, so it can be repeated
// as often as the clock needs.
void NewMenuLayer::updateEventPanel(engine::ValueVector list, int index) {
    auto* panel = dynamic_cast<engine::Widget*>(eventPanel);
    // The rotation runs on its own copy of the list, so its index may not fit the list passed
    // here; such an index is ignored.
    if (panel == nullptr || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    const engine::Value& value = list[static_cast<std::size_t>(index)];
    if (value.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& entry = value.asValueMap();
    const int status = static_cast<int>(int64At(entry, "status"));
    // These two statuses show no countdown. A status that is neither here nor among the two tested
    // below leaves both labels as they are.
    if (status == 1 || status == 4) {
        game::ui::hide(panel, "Label_1");
        game::ui::hide(panel, "Label_2");
        return;
    }
    if (status != kEventBeforeStart && status != kEventBeforeEnd) return;
    const bool beforeStart = status == kEventBeforeStart;
    game::ui::setText(panel, "Label_1", beforeStart ? "200510" : "200509");
    engine::Text* countdown = ui_get_child_text(panel, "Label_2");
    if (countdown == nullptr) return;
    // A missing time counts as 0 and reads as already reached.
    const int64_t seconds = int64At(entry, beforeStart ? "starttime" : "endtime");
    const std::string text =
        LanguageConfig::getInstance()->getString(getTimestampDeviationString(seconds * 1000, true));
    countdown->setVisible(true);
    // Red while the event has yet to start, green while it runs towards its end.
    countdown->setTextColor(beforeStart ? engine::Color4B(203, 60, 43, 255) : engine::Color4B(86, 160, 12, 255));
    countdown->setOpacity(255);
    if (countdown->getString() != text) countdown->setString(text);
}

// ---- Alliance help, alarm and march info.

void NewMenuLayer::updateAllianceHelp() {
    auto* panel = dynamic_cast<engine::Widget*>(allianceHelpPanel);
    if (panel == nullptr) return;
    if (isKingdomOrServerMapMode()) {
        panel->setVisible(false);
        return;
    }
    // Without a user the number is 0, which hides the button just as it does for a player outside
    // an alliance.
    GameUser* user = GameUser::getInstance();
    const int waiting = user != nullptr ? user->getAllianceHelpTimes() : 0;
    if (!AllianceDataManager::isMember() || waiting <= 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(!inBuildingEditMode);
    writeText(panel, "Label_nub", num_to_text<int>(waiting));
}

void NewMenuLayer::updateMarchInfo() {
    auto* panel = dynamic_cast<engine::Widget*>(marchInfoPanel);
    if (panel == nullptr) return;
    // The player's marches that are busy and not yet at their end.
    int busy = 0;
    if (GameUser* user = GameUser::getInstance()) {
        const int64_t now = serverNowMs();
        for (const auto& entry : user->getMarchQueues()) {
            // The end time is compared directly in milliseconds. Marches ending at 900, 1000 and
            // 1100, all busy, count as one when the present is 1000.
            if (entry.second != nullptr && entry.second->isBusy() && entry.second->getEndTime() > now) ++busy;
        }
    }
    // All three conditions have to hold; the button has no place on the city view, however many
    // marches are out.
    panel->setVisible(isWorldMapMode() && worldMapAllMenuShown && busy > 0);
    game::ui::setVisible(panel, "Panel_2", busy > 0);
    // The number passes through the text store only when a key of that name exists: it is no key of its own.
    const std::string count = num_to_english_text(busy);
    LanguageConfig* texts = LanguageConfig::getInstance();
    writeText(panel, "Label_nub", texts->hasString(count) ? texts->getString(count) : count);
}

// Takes the number from the tips and the icons from the sentry page. The two can be out of step,
// so each is handled by itself.
void NewMenuLayer::updateAlarm() {
    auto* panel = dynamic_cast<engine::Widget*>(alarmPanel);
    if (panel == nullptr) return;
    if (isKingdomOrServerMapMode()) {
        panel->setVisible(false);
        return;
    }
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    int64_t count = 0;
    if (const engine::ValueMap* tower = mapAt(user->getTips(), "tower")) {
        // Missing entries add 0: 2 hostile and 1 friendly without a clash entry make 3.
        for (const char* key : {"hostile", "friendly", "clash"}) count += int64At(*tower, key);
    }
    // Hiding leaves the icons and their mask in place, so an alarm that returns with the same
    // kinds needs no rebuilding.
    if (count <= 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(!inBuildingEditMode);
    writeText(panel, "Label_nub", num_to_text<int>(num_to_int(static_cast<long long>(count))));

    BattleDataManager* battles = BattleDataManager::getInstance();
    std::shared_ptr<SentryAlarmPageData> page = battles != nullptr ? battles->getSentryAlarmPageData() : nullptr;
    // The number is already up to date at this point; without the page the icons stay as they
    // were.
    if (page == nullptr) return;
    uint8_t kinds = 0;
    for (const std::shared_ptr<MarchQueue>& march : page->getMarchQueue()) {
        if (march == nullptr) continue;
        const uint8_t kind = marchAlarmKind(*march);
        // Marches are merged into a set of bits, so five scouts give one icon. A march that no
        // test knows counts as an attack, so it is never left out of the alarm.
        kinds |= kind != 0 ? kind : kAlarmAttack;
    }
    engine::Node* parent = alarmIcon != nullptr ? alarmIcon->getParent() : nullptr;
    if (kinds == 0) {
        // The old name list gives the count of tags to clear, so it is emptied only afterwards.
        removeTagged(parent, kAlarmIconTag, alarmIconNames.size());
        alarmKinds = 0;
        alarmIconNames.clear();
        return;
    }
    // The same set of kinds keeps its running rotation. Rebuilding on each update would send the
    // icons back to the start of their first fade time and again.
    if (kinds == alarmKinds) return;
    removeTagged(parent, kAlarmIconTag, alarmIconNames.size());
    alarmKinds = kinds;
    alarmIconNames.clear();
    for (const AlarmKind& kind : kAlarmKinds) {
        // Going through the table, not the marches, gives the icons the same order whatever order
        // the marches arrive in.
        if ((kinds & kind.bit) != 0) alarmIconNames.emplace_back(kind.icon);
    }
    if (alarmIcon == nullptr) return;
    if (alarmIconNames.size() == 1) {
        game::ui::setImage(panel, "Image_p", alarmIconNames.front());
        alarmIcon->setVisible(true);
        return;
    }
    // Hidden so that it does not show through the rotating sprites, which still copy its anchor,
    // position and size.
    alarmIcon->setVisible(false);
    const int count2 = static_cast<int>(alarmIconNames.size());
    const engine::Size& size = alarmIcon->getContentSize();
    for (int i = 0; i < count2; ++i) {
        // A kind whose frame is missing is left out of the rotation.
        engine::Sprite* sprite = iconSprite(alarmIconNames[static_cast<std::size_t>(i)], false);
        if (sprite == nullptr || parent == nullptr) continue;
        sprite->setAnchorPoint(alarmIcon->getAnchorPoint());
        sprite->setPosition(alarmIcon->getPosition());
        sprite->setLocalZOrder(kAlarmIconTag + i);
        sprite->setTag(kAlarmIconTag + i);
        parent->addChild(sprite);
        // A copy taken before the size is changed below, since the scale has to come from the
        // frame's natural size. A frame 40 wide in a place 80 wide is scaled by 2; an empty frame
        // is not scaled, which avoids dividing by zero.
        const engine::Size own = sprite->getContentSize();
        if (own.width > 0 && own.height > 0) {
            sprite->setScaleX(size.width / own.width);
            sprite->setScaleY(size.height / own.height);
        }
        sprite->setContentSize(size);
        // The slot follows the kind's place in the list: with scout and attack, the attack icon
        // first appears after 4 seconds.
        rotate(sprite, i, count2);
    }
}

// Announces a successful call for help. A notice without a map, or with a flag that is missing,
// false or a container, is dropped without a message.
void NewMenuLayer::onCallAllianceHelpUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto* values = object.map();
    auto flag = values->find("flag");
    if (flag == values->end() || !isScalar(flag->second) || !flag->second.asBool()) return;
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    if (queue == nullptr) return;
    queue->postUINotification(
        UI_INFO_EVENT,
        new engine::ValueMap{{"name", engine::Value("ui_alliance_call_help_success")}, {"data", engine::Value()}});
}
