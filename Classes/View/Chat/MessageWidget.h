/*
 * Fills a list row from a record and the size of its text. updateMessage picks the look by sender,
 * makes sure its layout is attached, fills it and gives the other look's layout back, so one cell
 * can be reused for any record. Two numbers drive the geometry: W, the bubble width, and E, the
 * height beyond a one-line row, by which the parts are moved up or stretched. Layout pointers
 * double as state: null means that look is not attached, and attach and recycleWidget are what
 * change them.
 */
#pragma once
// One row of a message list over a record reached through R, a shared
// pointer to the record type (a chat message, or a comment through its
// adapters): the player's own message (bubble right), another player's
// (bubble left, with a translated-from line while its translation shows) or a
// system message (fixed head, title from the text key in its nickname). An
// alliance recruiting card takes the bubble's place in the first two looks.
//
// The caller passes the text size measured beforehand (ChatUIManager); the
// widget never measures. A look's layout is taken from the widget pool once
// and kept while the look stays; leaving the scene gives all layouts back.
// A player's own words (names, texts) are shown as written, never looked up.
//
// GL thread only.

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Plugin/RapidJSONUtil.h"
#include "View/Chat/ChatUIManager.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace message_cell {

inline constexpr const char* kMyLayout = "new/mail_letter_detail_03_1";
inline constexpr const char* kUserLayout = "new/mail_letter_detail_02_1";
inline constexpr const char* kCardLayout = "new/league_news_03_1";
inline constexpr const char* kSystemHead = "lord_corvane_head";
inline constexpr const char* kTranslatedFromKey = "202205";
inline constexpr float kCellWidth = 640;
inline constexpr float kLayoutWidth = 590;
// The height of a row whose text fits one line; everything taller is this plus extraHeight.
inline constexpr float kBaseHeight = 115;
inline constexpr float kLineHeight = 32;
inline constexpr float kTranslatedLine = 24;
inline constexpr float kMinBubble = 70;
inline constexpr float kMaxBubble = 440;
// Equal to the width ChatUIManager wraps at when measuring. If the two differ, lines break
// elsewhere and the measured height no longer fits the text.
inline constexpr float kTextWidth = 410;

// The bubble width for a text width, the translated-from line's width taking
// the text's place when the text is narrower (hint 0: no line).
inline float bubbleWidth(float textWidth, float hint) {
    // A text 20 wide gives 55, raised to 70; one 410 wide gives 445, cut to 440. With a hint of
    // 120, a text 50 wide gets a bubble of 155.
    const float w = hint > 0 && textWidth < hint ? hint : textWidth;
    return std::min(kMaxBubble, std::max(kMinBubble, w + 35));
}
inline float extraHeight(float textHeight, bool translatedLine) {
    // Text lower than one line adds nothing, so a row never shrinks below its base. A text 96 high
    // with the translated-from line gives 64 + 24 = 88.
    return (textHeight >= kLineHeight ? textHeight - kLineHeight : 0) + (translatedLine ? kTranslatedLine : 0);
}
// The translated-from line's text width plus its margin.
inline float translatedLineHint() {
    // Before the cache has measured the line this is just the margin of 20, so it is never a sign
    // that there is no line; callers pass 0 for that.
    ChatUIManager* cache = ChatUIManager::getInstance();
    return (cache != nullptr ? cache->getTranslateDescWidth() : 0) + 20;
}
// Accepts null, so the result of child() can be passed straight in, and leaves a node alone that
// is already in place.
inline void setY(engine::Node* node, float y) {
    if (node != nullptr && node->getPositionY() != y) node->setPositionY(y);
}
// The named child, logged when the layout lacks it.
inline engine::Widget* child(engine::Widget* layout, const char* name) {
    engine::Widget* found = ui_get_child_widget(layout, name);
    if (found == nullptr) ENGINE_ASSERT_LOG();
    return found;
}
// The first element of the card's JSON array when it is a non-empty object.
inline bool cardParams(const std::string& json, engine::ValueMap* out) {
    // On false, out is left untouched. An empty string, an object at the top, an empty array and
    // an array starting with an empty object all end in false.
    if (json.empty()) return false;
    const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(json);
    if (parsed.getType() != engine::Value::Type::VECTOR || parsed.asValueVector().empty()) return false;
    const engine::Value& first = parsed.asValueVector().front();
    if (first.getType() != engine::Value::Type::MAP || first.asValueMap().empty()) return false;
    *out = first.asValueMap();
    return true;
}

}  // namespace message_cell

// R must convert to bool, be default-constructible and lead through -> to the record's getters.
// The filling methods work on the record handed to them, not on the stored one, so a subclass may
// keep something else, such as an id.
template <typename R>
class MessageWidget : public engine::Widget {
public:
    ~MessageWidget() override = default;

    static MessageWidget* create() { return engine::initAutoreleased(new (std::nothrow) MessageWidget()); }

    bool init() override {
        if (!engine::Widget::init()) return false;
        // The size of an empty one-line row until sizeCell sets the real one. With the anchor at
        // the lower left corner, x and y of the layouts count from there.
        setContentSize(engine::Size(message_cell::kCellWidth, message_cell::kBaseHeight));
        setAnchorPoint(engine::Vec2(0, 0));
        setPosition(engine::Vec2(0, 0));
        setVisible(true);
        return true;
    }
    // Layouts are returned before the base class exits. Afterwards the three slots are null, so a
    // row that comes back needs updateMessage to show anything again.
    void onExit() override {
        recycleWidget(&myMessageWidget);
        recycleWidget(&userMessageWidget);
        recycleWidget(&allianceCardWidget);
        engine::Widget::onExit();
    }

    // updateMessage stores the record through this method, so an override decides what is kept;
    // getMessageData has to be overridden to match.
    virtual void setMessageData(R record) { message = record; }
    virtual R getMessageData() { return message; }

    // The row height a list reserves for a text height.
    static float getWidgetHeight(float textHeight, bool translated) {
        // Must give the same height as sizeCell, kBaseHeight plus extraHeight, or rows overlap or
        // leave gaps in the list. A text 96 high gives 179, or 203 with the translated-from line;
        // a card stored as 130 high gives 213.
        const float base = textHeight < message_cell::kLineHeight
                               ? message_cell::kBaseHeight
                               : textHeight - message_cell::kLineHeight + message_cell::kBaseHeight;
        return base + (translated ? message_cell::kTranslatedLine : 0);
    }

    void updateMessage(const R& record, float w, float h) {
        setMessageData(record);
        // An empty record is stored, but the layouts stay as they are.
        if (!record) return;
        // The sender is compared first, so only records with another user's id can take the system
        // look.
        if (record->getUID() == GameUser::getInstance()->getId()) {
            initMyDialogue();
            updateMyMessage(record, w, h);
            // A reused cell may still carry the other side's layout from its previous record;
            // without this both looks would show at once.
            recycleWidget(&userMessageWidget);
        } else {
            initUserDialogue();
            if (record->isSystemMessage()) {
                updateSystemMessage(record, w, h);
            } else {
                updateUserMessage(record, w, h);
            }
            // The system and the other player's look share userMessageWidget, so either one only
            // has to drop the own look.
            recycleWidget(&myMessageWidget);
        }
    }

    engine::Widget* getMyMessageWidget() const { return myMessageWidget; }
    engine::Widget* getUserMessageWidget() const { return userMessageWidget; }
    engine::Widget* getAllianceCardWidget() const { return allianceCardWidget; }
    engine::Text* getMessageText() const { return messageText; }

    void initMyDialogue() {
        // attach is true only for a newly added layout, so the position is set once. The width is
        // the one the layout has on leaving the pool; 590 gives x = 30, leaving 20 free at the
        // right edge.
        if (attach(&myMessageWidget, message_cell::kMyLayout, 500)) {
            myMessageWidget->setPosition(engine::Vec2(
                static_cast<float>(640.0 - static_cast<double>(myMessageWidget->getContentSize().width) - 20.0), 0));
        }
    }
    void initUserDialogue() {
        if (attach(&userMessageWidget, message_cell::kUserLayout, 500)) userMessageWidget->setPosition(engine::Vec2(20, 0));
    }
    // One z step above the two looks, so the card draws over them. showCard sets its place.
    void initAllianceCard() { attach(&allianceCardWidget, message_cell::kCardLayout, 501); }

    void updateMyMessage(const R& record, float w, float h) {
        // Does nothing when updateMessage has already attached the layout; it makes the method
        // usable on its own and tries once more if the first attempt failed.
        initMyDialogue();
        if (myMessageWidget == nullptr) return;
        myMessageWidget->setVisible(true);
        myMessageWidget->setDataIndex(static_cast<int64_t>(record->getId()));
        initMyMessage(record, myMessageWidget, record->getTime(), record->getVIPStatus(), record->getVIP(),
                      WorldController::getPlayerIcon(record),
                      withShortName(record->getAllianceShortName(), record->getNickname()),
                      record->getMessage(), w, h);
    }
    void updateUserMessage(const R& record, float w, float h) {
        initUserDialogue();
        if (userMessageWidget == nullptr) return;
        userMessageWidget->setVisible(true);
        userMessageWidget->setDataIndex(static_cast<int64_t>(record->getId()));
        // Text and language are chosen together: an empty language tells initUserMessage to leave
        // out the translated-from line. The caller's w and h have to belong to the same text,
        // original or translated.
        const bool translated = record->canShowTranslatedMessage();
        initUserMessage(record, userMessageWidget, record->getTime(), record->getVIPStatus(), record->getVIP(),
                        WorldController::getPlayerIcon(record),
                        withShortName(record->getAllianceShortName(), record->getNickname()),
                        translated ? record->getTranslatedMessage() : record->getMessage(),
                        translated ? record->getLanguage() : std::string(), w, h);
    }
    void updateSystemMessage(const R& record, float w, float h) {
        initUserDialogue();
        if (userMessageWidget == nullptr) return;
        userMessageWidget->setVisible(true);
        userMessageWidget->setDataIndex(static_cast<int64_t>(record->getId()));
        // The nickname goes in as a text key, without an alliance name in front, and the message
        // is used even if a translation exists.
        initSystemMessage(userMessageWidget, record->getTime(), record->getNickname(), record->getMessage(), w, h);
    }

    void initMyMessage(const R& record, engine::Widget* layout, int64_t time, int vipStatus, int vip,
                       const std::string& head, const std::string& sender, const std::string& text, float w,
                       float h) {
        // The own look has no translated-from line, hence hint 0. For a text of 200 by 64, W is
        // 235 and E is 32: the row is 147 high, the bubble 235 by 97, the group at x 280 and the
        // time at 205.
        const float W = message_cell::bubbleWidth(w, 0);
        const float E = message_cell::extraHeight(h, false);
        layoutCommon(layout, E, E + 66, vipStatus, vip, sender, head, text, h);
        message_cell::setY(message_cell::child(layout, "Image_2"), E + 56);
        engine::Widget* group = message_cell::child(layout, "Panel_9");
        // The group's x and W always add up to 515, so a wider bubble moves the group further
        // left.
        if (group != nullptr && group->getPosition() != engine::Vec2(515 - W, 0)) group->setPosition(engine::Vec2(515 - W, 0));
        if (engine::Widget* bubble = message_cell::child(layout, "Image_4")) bubble->setContentSize(engine::Size(W, E + 65));
        engine::Widget* timeText = message_cell::child(layout, "Label_6");
        showTime(layout, time);
        if (timeText != nullptr) timeText->setPositionX(440 - W);
        showCard(record, group, engine::Vec2(92, 0));
        // Has to follow setPositionX above, which places the time for a bubble. Anchored at its
        // right end, the time of a card ends at x 60 however long it is.
        if (record->isAllianceCard() && timeText != nullptr) {
            timeText->setAnchorPoint(engine::Vec2(1, 0));
            timeText->setPosition(engine::Vec2(60, 0));
        }
    }
    void initUserMessage(const R& record, engine::Widget* layout, int64_t time, int vipStatus, int vip,
                         const std::string& head, const std::string& sender, const std::string& text,
                         const std::string& language, float w, float h) {
        const bool line = !language.empty();
        const float D = message_cell::translatedLineHint();
        // The hint counts only when the line is shown. With a measured line of 180, D is 200; a
        // text 100 wide then gets a bubble of 235 instead of 135.
        const float W = message_cell::bubbleWidth(w, line ? D : 0);
        const float E = message_cell::extraHeight(h, line);
        layoutCommon(layout, E, E + 80, vipStatus, vip, sender, head, text, h);
        // A system message shown earlier in this layout turned these two images on and Image_4
        // off; all three are set back here and below.
        game::ui::setVisible(layout, "Image_corvane", false);
        game::ui::setVisible(layout, "Image_sysytem", false);
        engine::Widget* group = message_cell::child(layout, "Panel_9");
        if (engine::Widget* bubble = message_cell::child(layout, "Image_4")) {
            bubble->setVisible(true);
            bubble->setContentSize(engine::Size(W, E + 65));
        }
        showTime(layout, time);
        // The time sits to the right of the bubble and moves with its width.
        if (engine::Widget* timeText = message_cell::child(layout, "Label_6")) timeText->setPositionX(W + 85);
        if (engine::Widget* from = message_cell::child(layout, "Label_8")) {
            if (line) {
                // Only the first two characters of the language code are shown, so "zh-Hans"
                // becomes "zh"; a shorter code is used whole.
                game::ui::setText(layout, "Label_8", message_cell::kTranslatedFromKey, std::vector<std::string>{language.substr(0, 2)});
                // The line is pushed towards the bubble's right side but never starts left of 20.
                // With D = 200, a bubble of 235 puts it at 35 and one of 335 at 135.
                from->setPositionX(W - D > 20 ? W - D : 20);
            } else {
                from->setVisible(false);
            }
        }
        showCard(record, group, engine::Vec2(108, 0));
    }
    void initSystemMessage(engine::Widget* layout, int64_t time, const std::string& titleKey, const std::string& text,
                           float w, float h) {
        // No record is passed in: a system message has neither a card nor a translated-from line,
        // so both its width and height come from the text alone.
        const float W = message_cell::bubbleWidth(w, 0);
        const float E = message_cell::extraHeight(h, false);
        sizeCell(layout, E);
        if (engine::Widget* vipLabel = message_cell::child(layout, "Label_1vip")) {
            vipLabel->setVisible(false);
            message_cell::setY(vipLabel, E + 80);
        }
        game::ui::setVisible(layout, "Image_vip", false);
        // Image_sysytem is this look's bubble; it is sized below in place of Image_4, which is
        // hidden.
        game::ui::setVisible(layout, "Image_sysytem", true);
        if (engine::Widget* corvane = message_cell::child(layout, "Image_corvane")) {
            corvane->setVisible(true);
            message_cell::setY(corvane, E + 56);
        }
        // The title is a text key the server names; the text is the system's own.
        writeSender(layout, LanguageConfig::getInstance()->getString(titleKey), E + 66);
        game::ui::setImage(layout, "Image_3", message_cell::kSystemHead);
        message_cell::setY(message_cell::child(layout, "Image_3"), E + 56);
        if (engine::Widget* panel = message_cell::child(layout, "Panel_2")) {
            panel->setVisible(true);
            panel->setContentSize(engine::Size(panel->getContentSize().width, E + 95));
        }
        game::ui::setVisible(layout, "Image_4", false);
        if (engine::Widget* bubble = message_cell::child(layout, "Image_sysytem")) bubble->setContentSize(engine::Size(W, E + 65));
        // Must come before placeText, which works on the text found here.
        initText(layout, "Label_7", text);
        placeText(E, h);
        showTime(layout, time);
        if (engine::Widget* timeText = message_cell::child(layout, "Label_6")) timeText->setPositionX(W + 85);
        game::ui::setVisible(layout, "Label_8", false);
        // The cell may have shown a recruiting card before; it would otherwise stay on top of this
        // message.
        recycleWidget(&allianceCardWidget);
    }

    void initText(engine::Widget* layout, const std::string& name, const std::string& text) {
        // Looked up on each fill, because the layout may have changed since the last one. A failed
        // lookup leaves null, and placeText then does nothing.
        messageText = ui_get_child_text(layout, name);
        if (messageText == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        // Font and size must match kTextFont and kTextFontSize in ChatUIManager, with which the
        // height was measured; otherwise the text outgrows its row or leaves it half empty.
        messageText->setFontName("Thonburi");
        messageText->setFontSize(24);
        // The text takes no touches itself, so a tap on the words is left to whatever handles the
        // row.
        messageText->setEnabled(false);
        messageText->setTouchEnabled(false);
        messageText->setSwallowTouches(false);
        messageText->setTextHorizontalAlignment(engine::HAlign::Left);
        messageText->setTextVerticalAlignment(engine::VAlign::Top);
        // Lets long runs without spaces, as in Chinese or a long word, wrap inside the text width.
        messageText->setLineBreakWithoutSpaces(true);
        messageText->setVisible(true);
        messageText->setString(game::ui::removeEscapeChars(text));
    }

    void updateAllianceCard(const R& record) {
        initAllianceCard();
        engine::ValueMap card;
        // The card is attached before its parameters are read. When they can't be used, the method
        // ends here and the card's parts stay as they are.
        if (allianceCardWidget == nullptr || !message_cell::cardParams(record->getLocalParams(), &card)) return;
        engine::Widget* root = allianceCardWidget;
        // Keys absent from the parameters fall back to 0 or an empty string, here and below, so a
        // partial card still fills every part.
        updateAllianceFlag(root, "Image_flag_bg1", try_get_int_value(card, "banner1", 0), "Image_flag_bg2",
                           try_get_int_value(card, "banner2", 0), "Image_flag_icon", try_get_int_value(card, "banner3", 0));
        const std::string shortName = try_get_string_value(card, "short_name", "");
        const std::string name = try_get_string_value(card, "name", "");
        if (ui_get_child_text(root, "Label_14_4") == nullptr) ENGINE_ASSERT_LOG();
        // Names go through setRawText, since a player could pick a name that is also a text key;
        // the lines with a fixed wording use setText with a key and parameters.
        game::ui::setRawText(root, "Label_14_4", withShortName(shortName, name));
        game::ui::setText(root, "Label_name", "136905",
                          std::vector<std::string>{try_get_string_value(card, "leader_nickname", "")});
        game::ui::setText(root, "Label_people", "136907",
                          std::vector<std::string>{std::to_string(try_get_int_value(card, "member", 0)),
                                                   std::to_string(try_get_int_value(card, "member_max", 0))});
        game::ui::setRawText(root, "Label_power", toThousandSeparatorString(try_get_longlong_value(card, "power", 0)));
        game::ui::setText(root, "Label_gift", "136908",
                          std::vector<std::string>{std::to_string(try_get_int_value(card, "gift_level", 0))});
        game::ui::setRawText(root, "Label_kills", toThousandSeparatorString(try_get_longlong_value(card, "kills", 0)));
        // A language code with a text of its own shows that text.
        game::ui::setText(root, "Label_en", try_get_string_value(card, "language", ""));
    }

    // Takes the slot's address so that it can null the member itself, which lets attach fill it
    // again. Calling it on an empty slot does nothing.
    void recycleWidget(engine::Widget** slot) {
        if (*slot == nullptr) return;
        engine::Widget* layout = *slot;
        *slot = nullptr;
        // The pool gets the layout while this cell is still its parent, so that leaving the parent
        // is not what drops the last reference. Without a pool the layout is simply removed.
        if (UIPoolManager* pool = UIPoolManager::getInstance()) pool->recycleWidget(layout);
        layout->removeFromParent();
    }

    MessageWidget() = default;

protected:
    // A subclass has to override this, as ChatTableCellWidget does, or its clones would be plain
    // MessageWidgets.
    engine::Widget* createCloneInstance() const override { return create(); }

private:
    bool attach(engine::Widget** slot, const char* name, int zOrder) {
        // False means either that the slot was already filled or that no layout could be had;
        // callers tell the two apart by checking the slot for null.
        if (*slot != nullptr) return false;
        UIPoolManager* pool = UIPoolManager::getInstance();
        engine::Widget* layout = pool != nullptr ? pool->getWidget(name) : nullptr;
        if (layout == nullptr) {
            ENGINE_ASSERT_LOG();
            return false;
        }
        addChild(layout);
        // A layout from the pool may have served another cell, so anchor, position, order and
        // visibility are set anew.
        layout->setAnchorPoint(engine::Vec2(0, 0));
        layout->setPosition(engine::Vec2(0, 0));
        layout->setLocalZOrder(zOrder);
        layout->setVisible(true);
        *slot = layout;
        return true;
    }
    void sizeCell(engine::Widget* layout, float E) {
        // The cell and its layout get the same height; only the widths differ, 640 and 590.
        setContentSize(engine::Size(message_cell::kCellWidth, E + message_cell::kBaseHeight));
        layout->setContentSize(engine::Size(message_cell::kLayoutWidth, E + message_cell::kBaseHeight));
    }
    void writeSender(engine::Widget* layout, const std::string& text, float y) {
        engine::Text* sender = ui_get_child_text(layout, "Label_5");
        if (sender == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        sender->setVisible(true);
        // Setting an unchanged string is skipped, which spares work when a row is refreshed with
        // the same sender.
        if (sender->getString() != text) sender->setString(text);
        message_cell::setY(sender, y);
    }
    void placeText(float E, float h) {
        if (messageText == nullptr) return;
        message_cell::setY(messageText, E + 51);
        // The box is at least one line high: a text measured at 20 gets 32, one at 96 keeps 96.
        messageText->setContentSize(engine::Size(message_cell::kTextWidth, std::max(h, message_cell::kLineHeight)));
    }
    // The parts the own and the other player's looks share.
    void layoutCommon(engine::Widget* layout, float E, float vipY, int vipStatus, int vip, const std::string& sender,
                      const std::string& head, const std::string& text, float h) {
        sizeCell(layout, E);
        if (engine::Widget* vipLabel = message_cell::child(layout, "Label_1vip")) {
            vipLabel->setVisible(false);
            message_cell::setY(vipLabel, vipY);
        }
        if (engine::Widget* badge = message_cell::child(layout, "Image_vip")) {
            // The icon is looked up only for an active status; otherwise the badge is hidden and
            // its old image doesn't matter.
            badge->setVisible(vipStatus > 0);
            if (vipStatus > 0) game::ui::setImage(layout, "Image_vip", ResourceController::getVipRankIcon(vip));
        }
        writeSender(layout, sender, E + 66);
        game::ui::setImage(layout, "Image_3", head);
        message_cell::setY(message_cell::child(layout, "Image_3"), E + 56);
        if (engine::Widget* panel = message_cell::child(layout, "Panel_2")) {
            panel->setVisible(true);
            // Always 20 less than the row height, which is E + 115.
            panel->setContentSize(engine::Size(panel->getContentSize().width, E + 95));
        }
        initText(layout, "Label_7", text);
        placeText(E, h);
    }
    void showTime(engine::Widget* layout, int64_t time) {
        // The interval is worked out when the row is filled; nothing in this class refreshes it
        // later.
        game::ui::setRawText(layout, "Label_6", ui_get_time_interval_string(time));
    }
    void showCard(const R& record, engine::Widget* group, const engine::Vec2& at) {
        const bool card = record->isAllianceCard();
        // Bubble group and card exclude each other; the group is shown again when a reused cell
        // goes from a card to a text.
        if (group != nullptr) group->setVisible(!card);
        if (!card) {
            recycleWidget(&allianceCardWidget);
            return;
        }
        initAllianceCard();
        // Set on each fill, because the same card stays attached when the cell changes between the
        // own look, x 92, and the other player's, x 108.
        if (allianceCardWidget != nullptr) allianceCardWidget->setPosition(at);
        updateAllianceCard(record);
    }

    // Plain pointers to child nodes, kept alive by the node tree and not by this class; they must
    // be nulled whenever a layout leaves the cell.
    engine::Widget* myMessageWidget = nullptr;
    engine::Widget* userMessageWidget = nullptr;
    engine::Widget* allianceCardWidget = nullptr;
    // Points into the look filled last.
    engine::Text* messageText = nullptr;
    R message{};
};
