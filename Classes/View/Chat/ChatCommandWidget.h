/*
 * Builds the list of commands for one record and runs the one that is tapped. The update methods
 * all go through fill, which copies entries out of commandMap, and then initCommand, which sorts
 * them, puts them on the layout's rows and stores each command id in its button. onClick goes the
 * other way, from button to id to action. The Copy and OtherInfo actions lead back into fill with
 * a second-level list, while go-to-map and translate travel through the notification centre. init
 * must have filled commandMap before the first update.
 */
#pragma once
// The command menu over a tapped message or comment: go to the tile named in
// the text, translate or show the untranslated text, copy, and the sender's
// player actions (mail, profile, block or unblock, invite into the alliance).
// One template over the record type T holds all behaviour; an instance says
// only how to find its record again. The menu never keeps the record: it
// looks it up when a command runs, so a record gone from the data makes the
// command do nothing.
//
// The owner creates it once, hidden, as its child (local z-order 9999), sets
// the translate callback, calls updateCommand on each tap on a record, shows
// it, and passes every touch to onClick while it is visible.
//
// GL thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/ui/shown_name.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/World/WorldPoint.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/InputHelper.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/UIPoolManager.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/Button.h"
#include "ui/Widget.h"

// One entry of the menu. commandMap holds the patterns; every list gets copies of them, so
// changing an entry in commands does not reach the map.
struct ChatCommandInfo {
    // The number also gives the order in the menu, because initCommand sorts by it: 0 comes first
    // and Cancel, with 100, comes last. The same number is stored as the button's data index, so
    // values must stay unique and each one used in a list needs an entry in commandMap.
    enum CommandId : int32_t {
        GoToWorldMap = 0,
        Translate = 1,
        Copy = 2,
        OtherInfo = 3,
        Disabled10 = 10,
        Mail = 11,
        Profile = 12,
        Block = 13,
        Disabled14 = 14,
        InviteToAlliance = 15,
        CopyNickname = 20,
        CopyMessage = 21,
        Cancel = 100,
    };

    // These defaults are what commandMap[id] would produce for an id that initCommandMap does not
    // register: a Cancel entry with no title key and no action.
    CommandId id = Cancel;
    std::string textKey;
    // Changes only the look of the button. A dull entry does nothing because its action is empty,
    // not because of this flag.
    bool bright = true;
    std::function<void()> action;
};

namespace chat_command {

inline constexpr const char* kLayout = "new/mail_letter_view_09_1";
inline constexpr const char* kGoToWorldMap = "ui_chat_go_to_world_map";
inline constexpr const char* kTranslate = "ui_chat_translate";
inline constexpr const char* kBlacklistUpdated = "ui_chat_blacklist_updated";
inline constexpr const char* kBlockFailed = "ui_chat_block_user_failed";
// Rows Panel_10 to Panel_16 leave room for seven entries. The longest list, the player actions
// with the invitation, has exactly seven, so an eighth entry needs another row in the layout and a
// new limit here.
inline constexpr int kFirstRow = 10;
inline constexpr int kLastRow = 16;
inline constexpr float kRowHeight = 77;
inline constexpr float kFrameHeight = 86;
inline constexpr int32_t kInvitePrivilege = 1601;

// The menu's height for n entries.
inline float menuHeight(std::size_t n) { return kRowHeight * static_cast<float>(n) + kFrameHeight; }

// Ignores case, so "System" and "SYSTEM" both match. The uid is taken by value because it is
// lowered in place. The unsigned char parameter keeps bytes above 127 from reaching tolower as
// negative numbers, which would be undefined behaviour.
inline bool isSystemSender(std::string uid) {
    std::transform(uid.begin(), uid.end(), uid.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return uid == "system";
}

// Three things must hold: the player is in an alliance, the sender is in none (an empty alliance
// id), and the player's own member record is there and has the privilege. A null member record
// counts as no right to invite.
inline bool canInvite(const std::string& senderAllianceId) {
    if (!AllianceDataManager::isMember() || !senderAllianceId.empty()) return false;
    const std::shared_ptr<AllianceMemberInfo>& member = AllianceDataManager::getInstance()->getMemberInfo();
    return member && member->hasPrivilege(kInvitePrivilege);
}

inline void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name, nullptr); }

// Work that must follow the current touch runs on a later frame.
inline void later(std::function<void()> task) {
    // The task runs after the caller has returned, so it must own copies of what it needs or look
    // it up again; a reference to a local would dangle.
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(task));
}

}  // namespace chat_command

template <typename T>
class AbstractChatCommandWidget : public engine::Widget {
public:
    using Command = ChatCommandInfo;

    AbstractChatCommandWidget() = default;
    // The observers' lambdas capture this, so they have to be removed before the widget is gone.
    // When the centre itself has already been torn down there is nothing left to remove them from.
    ~AbstractChatCommandWidget() override {
        if (!engine::NotificationCenter::isInstanceGone()) {
            engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
            centre.removeObserver(this, chat_command::kGoToWorldMap);
            centre.removeObserver(this, chat_command::kTranslate);
        }
    }

    // While this is empty, onTranslate returns early and the menu stays open.
    std::function<void(T&)> translateCallback;

    // Fails when the pool cannot supply the layout. The command map and the observers are set up
    // after that check, so a widget that failed here has neither.
    bool init() override {
        if (!engine::Widget::init()) return false;
        UIPoolManager* pool = UIPoolManager::getInstance();
        layoutRoot = pool != nullptr ? pool->getWidget(chat_command::kLayout) : nullptr;
        if (layoutRoot == nullptr) return false;
        layoutRoot->setAnchorPoint(engine::Vec2(0, 0));
        layoutRoot->setPosition(engine::Vec2(0, 0));
        layoutRoot->setLocalZOrder(500);
        layoutRoot->setVisible(true);
        // Taps are the owner's hit tests: the buttons' own touch handling
        // would swallow the touch before the screen sees it.
        layoutRoot->setEnabled(false);
        layoutRoot->setTouchEnabled(false);
        addChild(layoutRoot);
        setContentSize(layoutRoot->getContentSize());
        setAnchorPoint(engine::Vec2(0, 0));
        setPosition(engine::Vec2(0, 0));
        setVisible(true);
        initCommandMap();
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        centre.addObserver(
            this, [this](const engine::Notice& object) { onGoToWorldMap(object); }, chat_command::kGoToWorldMap);
        centre.addObserver(
            this, [this](const engine::Notice& object) { onTranslate(object); }, chat_command::kTranslate);
        return true;
    }

    // True means that a command's button took the tap, even if its action is empty, as for the two
    // dull entries; those leave the menu open. False means that no command was hit, and ChatLayer
    // answers that by hiding the menu.
    virtual bool onClick(engine::Touch* touch) {
        if (!ui_is_clicked(this, touch)) return false;
        for (engine::Button* button : commandButtons) {
            if (!ui_is_clicked(button, touch)) continue;
            // The data index is the command id written by initCommand, so the lookup does not
            // depend on which row the button stands in.
            const auto found = commandMap.find(static_cast<int>(button->getDataIndex()));
            if (found == commandMap.end()) return false;
            // A copy: the action may rebuild the lists this loop walks.
            const Command command = found->second;
            if (command.action) command.action();
            return true;
        }
        return false;
    }

    // Callers keep the returned pointer in a local, which holds the record alive while a command
    // works on it. They must test it for null before use.
    virtual std::shared_ptr<T> getMessageData() = 0;

    virtual void onGoToWorldMap(const engine::Notice& /*object*/) {
        // A zero point means that no tile was found in the text.
        if (isZero(coordinate)) return;
        if (WorldController* world = WorldController::getInstance()) world->goToWorldMapFromUI(coordinate);
    }
    virtual void onTranslate(const engine::Notice& /*object*/) {
        // Every menu hears the command; only the one shown was tapped.
        if (!translateCallback || !isVisible()) return;
        const std::shared_ptr<T> record = getMessageData();
        if (!record) return;
        // Once the menu is hidden, a further translate notice stops at the visibility test above.
        setVisible(false);
        translateCallback(*record);
    }

    // The second argument of fill is the menu kind: 0 for the player's own record, 1 for another
    // sender's, 2 for another sender's with a translation, and 3 for both second-level lists.
    // initCommand tests only for 3.
    virtual void updateSelf(T& record) { fill(record, 0, {Command::Copy, Command::Cancel}); }
    virtual void updateOther(T& record) {
        if (chat_command::isSystemSender(record.getUID())) {
            fill(record, 1, {Command::Copy, Command::Cancel});
        } else {
            fill(record, 1, {Command::Copy, Command::OtherInfo, Command::Cancel});
        }
    }
    virtual void updateOtherWithTranslate(T& record) {
        fill(record, 2, {Command::Translate, Command::Copy, Command::OtherInfo, Command::Cancel});
    }
    virtual void updateOtherInfo(T& record) {
        std::vector<Command::CommandId> ids = {Command::Disabled10, Command::Mail,       Command::Profile,
                                               Command::Block,      Command::Disabled14, Command::Cancel};
        // The invitation is added behind Cancel here, but the sort in initCommand puts id 15
        // before id 100, so Cancel still ends the list.
        if (chat_command::canInvite(record.getAllianceId())) ids.push_back(Command::InviteToAlliance);
        fill(record, 3, ids);
    }
    virtual void updateCopy(T& record) {
        fill(record, 3, {Command::CopyNickname, Command::CopyMessage, Command::Cancel});
    }

    // Turns commands into visible rows, and the order of steps matters. The go-to-map entry must
    // be in before the sort and the count, all rows are hidden before the needed ones are shown
    // again, and commandButtons is refilled so that onClick tests only the buttons of the current
    // list.
    virtual void initCommand(T& record) {
        // The point is reset for every list. Second-level lists do not search the text for a tile,
        // so the go-to-map entry can appear on the first level only, which also keeps the player
        // actions within their seven rows.
        coordinate = WorldPoint();
        if (menuKind != 3) coordinate = WorldController::getCoordinate(record.getMessage());
        if (!isZero(coordinate)) commands.push_back(commandMap[Command::GoToWorldMap]);
        std::sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) { return a.id < b.id; });
        engine::Widget* panel = ui_get_child_widget(layoutRoot, "Panel_1");
        if (panel == nullptr) {
            engine::Log::error("initCommand: the menu layout has no Panel_1");
        }
        for (int k = chat_command::kFirstRow; k <= chat_command::kLastRow; ++k) {
            engine::Widget* row = ui_get_child_widget(panel, "Panel_" + std::to_string(k));
            if (row == nullptr) {
                engine::Log::error("initCommand: the menu layout has no row %d", k);
                continue;
            }
            row->setVisible(false);
        }
        if (commands.empty()) return;
        const std::size_t n = commands.size();
        // The list is set against the last row. With 4 entries r starts at 16 + 1 - 4 = 13, so
        // Panel_13 to Panel_16 are used; with 7 entries it starts at 10.
        int r = chat_command::kLastRow + 1 - static_cast<int>(n);
        commandButtons.clear();
        for (const Command& command : commands) {
            // r moves on even when a row is missing, so the entries behind it keep their own rows.
            // The entry without a row gets no button and cannot be tapped.
            engine::Widget* row = ui_get_child_widget(panel, "Panel_" + std::to_string(r++));
            if (row == nullptr) continue;
            row->setVisible(true);
            engine::Button* button = ui_get_child_button(row, "Button_3");
            if (button == nullptr) continue;
            button->setDataIndex(command.id);
            button->setTitleText(titleOf(command, record));
            button->setBright(command.bright);
            commandButtons.push_back(button);
        }
        // With 4 entries the height is 77 * 4 + 86 = 394. The widget takes this size along with
        // its layout, because onClick tests the touch against the widget before it looks at any
        // button.
        const engine::Size size(getContentSize().width, chat_command::menuHeight(n));
        setContentSize(size);
        layoutRoot->setContentSize(size);
        if (panel != nullptr) {
            panel->setContentSize(size);
            panel->setVisible(true);
        }
        engine::Widget* image = ui_get_child_widget(layoutRoot, "Image_3");
        if (image == nullptr) {
            engine::Log::error("initCommand: the menu layout has no Image_3");
        } else {
            image->setContentSize(size);
            image->setVisible(true);
        }
    }

    int getMenuKind() const { return menuKind; }
    const std::vector<Command>& getCommands() const { return commands; }
    const std::vector<engine::Button*>& getCommandButtons() const { return commandButtons; }
    const WorldPoint& getCoordinateValue() const { return coordinate; }
    engine::Widget* getLayoutRoot() const { return layoutRoot; }

protected:
    // Chooses the first-level list for a record.
    void chooseList(T& record, bool own) {
        // The order of these tests decides the list. The player's own record gets no translate
        // entry even if a translation exists, and a translated record gets the translate list even
        // from a system sender, because only updateOther checks for one.
        if (own) {
            updateSelf(record);
        } else if (record.hasTranslatedMessage()) {
            updateOtherWithTranslate(record);
        } else {
            updateOther(record);
        }
    }

    engine::Widget* layoutRoot = nullptr;
    int menuKind = 1;
    std::vector<engine::Button*> commandButtons;
    // Filled once by init and looked up by command id. Several actions capture this, so copies of
    // the entries must not be run after the widget is gone.
    std::unordered_map<int, Command> commandMap;
    std::vector<Command> commands;
    WorldPoint coordinate;

private:
    // One part other than zero is enough to make a real point: x 0, y 5, z 0 counts as a tile.
    static bool isZero(const WorldPoint& point) { return point.x == 0 && point.y == 0 && point.z == 0; }

    // Each list is built here. The kind has to be set before initCommand reads it, and the old
    // entries must go first or the new list would be added to them.
    void fill(T& record, int kind, const std::vector<Command::CommandId>& ids) {
        menuKind = kind;
        std::vector<Command>().swap(commands);
        for (Command::CommandId id : ids) commands.push_back(commandMap[id]);
        initCommand(record);
    }

    // Titles are worked out when the list is built, so a change in the translation or blacklist
    // state shows only once a list is built again.
    std::string titleOf(const Command& command, T& record) const {
        LanguageConfig* language = LanguageConfig::getInstance();
        switch (command.id) {
            case Command::GoToWorldMap:
                // The arguments go in as z, x, y rather than x, y, z; the text with this key has
                // to place them in that order.
                return ui_get_string_with_arg_3("900306", toThousandSeparatorString(static_cast<int>(coordinate.z)),
                                                toThousandSeparatorString(static_cast<int>(coordinate.x)),
                                                toThousandSeparatorString(static_cast<int>(coordinate.y)));
            case Command::Translate:
                // Both must hold for the first key: a translation exists and it is the text now
                // being shown. A translation that exists but is switched off gives the second key.
                return language->getString(record.hasTranslatedMessage() && record.showTranslatedMessage() ? "B100148"
                                                                                                         : "B100147");
            case Command::OtherInfo:
                // The sender's own name, shown as written.
                return record.getNickname();
            case Command::Block: {
                GameUser* user = GameUser::getInstance();
                return language->getString(user != nullptr && user->isInBlacklist(record.getUID()) ? "B100154"
                                                                                                    : "B100173");
            }
            default:
                return language->getString(command.textKey);
        }
    }

    void hide() { setVisible(false); }

    // The actions fetch the record when they run, not here, because at init no record has been
    // chosen yet.
    void initCommandMap() {
        using C = Command;
        const auto add = [this](C::CommandId id, const char* key, bool bright, std::function<void()> action) {
            commandMap[id] = C{id, key, bright, std::move(action)};
        };
        // Posts a notice instead of calling onGoToWorldMap, so the lambda needs no this; the
        // observer added in init brings the command back to the widget.
        add(C::GoToWorldMap, "", true, [] { chat_command::post(chat_command::kGoToWorldMap); });
        add(C::Translate, "B100147", true, [] {
            chat_command::post(chat_command::kTranslate);
            chat_command::post(notice::kUiChatTranslateStatusChanged);
        });
        // The menu stays open: its list is replaced by the second-level one. The local record
        // pointer lasts until updateCopy has finished with the reference.
        add(C::Copy, "B100149", true, [this] {
            if (std::shared_ptr<T> record = getMessageData()) updateCopy(*record);
        });
        add(C::OtherInfo, "", true, [this] {
            if (std::shared_ptr<T> record = getMessageData()) updateOtherInfo(*record);
        });
        add(C::Disabled10, "B100170", false, [] {});
        add(C::Mail, "B100171", true, [this] { writeMail(); });
        add(C::Profile, "B100172", true, [this] { showProfile(); });
        add(C::Block, "B100173", true, [this] { blockOrUnblock(); });
        add(C::Disabled14, "B100174", false, [] {});
        add(C::InviteToAlliance, "B100175", true, [this] {
            std::shared_ptr<T> record = getMessageData();
            // The record is tested before hide, so when it is gone the menu stays open. The copy,
            // mail and profile commands keep the same order.
            if (!record) return;
            hide();
            if (AllianceManager* manager = AllianceManager::getInstance()) manager->doInviteAllianceMember(record->getUID());
        });
        add(C::CopyNickname, "B100168", true, [this] {
            std::shared_ptr<T> record = getMessageData();
            if (!record) return;
            hide();
            InputHelper::copyToClipboard(record->getNickname());
        });
        add(C::CopyMessage, "B100169", true, [this] {
            std::shared_ptr<T> record = getMessageData();
            if (!record) return;
            hide();
            InputHelper::copyToClipboard(record->canShowTranslatedMessage() ? record->getTranslatedMessage()
                                                                            : record->getMessage());
        });
        add(C::Cancel, "B100034", true, [this] { hide(); });
    }

    // Closes the chat first and opens the letter on a later frame. The id and nickname are copied
    // into the task, which therefore needs neither this menu nor the record. The main scene is
    // fetched again there, as it may have changed or gone by then.
    void writeMail() {
        std::shared_ptr<T> record = getMessageData();
        if (!record) return;
        hide();
        const std::string id = record->getUID();
        const std::string nickname = record->getNickname();
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        scene->closeChatLayer();
        chat_command::later([id, nickname] {
            MainScene* current = mainScene();
            MailWriteLayer* write = current != nullptr ? current->getMailWriteLayer() : nullptr;
            if (write == nullptr) return;
            write->setReceiveLordInfo({{id, nickname}});
            current->showMailWriteLayer();
        });
    }

    void showProfile() {
        std::shared_ptr<T> record = getMessageData();
        if (!record) return;
        hide();
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        // The profile is given its player before the layer is shown.
        if (NewLordInfoLayer* profile = scene->getNewLordInfoLayer()) profile->updateLordInfo(record->getUID());
        scene->showNewLordInfoLayer();
    }

    // The send under a spinner on the popup layer until the blacklist's answer.
    static void awaitBlacklist(const std::function<void()>& send) {
        MainScene* scene = mainScene();
        engine::Node* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
        RequestingSprite::addRequestingSprite(popup, UserManager::kBlacklistUpdated, chat_command::kBlacklistUpdated,
                                              "", "", "", nullptr, send);
    }

    // Takes one of two ways. A sender already on the blacklist is removed without a question;
    // anyone else is added only after a confirm window. Unlike the other player actions it does
    // not hide the menu: ChatLayer does that when it hears kBlacklistUpdated or kBlockFailed.
    void blockOrUnblock() {
        std::shared_ptr<T> record = getMessageData();
        if (!record) return;
        const std::string uid = record->getUID();
        GameUser* user = GameUser::getInstance();
        UserManager* manager = UserManager::getInstance();
        if (user != nullptr && user->isInBlacklist(uid)) {
            // Removal needs the value that getBlacklistId gives for the player, whereas adding
            // takes the uid itself.
            const auto entry = user->getBlacklistId(uid);
            awaitBlacklist([manager, entry] {
                if (manager != nullptr) manager->doDeleteBlacklistInfo({entry});
            });
            return;
        }
        const std::string shortName = record->getAllianceShortName();
        const std::string name = withShortName(shortName, record->getNickname());
        // Runs when the player confirms, which can be long after the tap. It holds its own copy of
        // uid and does not capture this, so it does not depend on the menu still being there.
        auto* confirm = engine::Call::create([record, uid] {
            GameUser* player = GameUser::getInstance();
            // The limit is tested on confirming, not when the window opens, so it reflects the
            // list at that moment. With a full list no request is sent; an alert is shown instead,
            // and its call posts kBlockFailed.
            if (player != nullptr && player->isBlacklistFull()) {
                if (WindowController* windows = WindowController::getInstance()) {
                    windows->showAlertWindow("A600012", "A600013",
                                             engine::Call::create([] { chat_command::post(chat_command::kBlockFailed); }),
                                             "B100033");
                }
                return;
            }
            awaitBlacklist([uid] {
                if (UserManager* users = UserManager::getInstance()) users->doAddBlacklist(uid);
            });
        });
        CommonConfirmWindowWidget* window = CommonConfirmWindowWidget::create(
            "A600002", ui_get_string_with_arg_1("A600003", name), confirm, nullptr, "B100033", "B100034", nullptr);
        if (window == nullptr) return;
        if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
    }
};

// The menu over a world or alliance message. The channel is part of the key, because it decides
// which of the two stores the message id is looked up in.
class ChatCommandWidget : public AbstractChatCommandWidget<MessageData> {
public:
    static ChatCommandWidget* create();
    ChatCommandWidget() = default;
    ~ChatCommandWidget() override = default;

    // Keeps the channel and the message's id, then picks the first-level list.
    void updateCommand(int channel, MessageData& message);
    std::shared_ptr<MessageData> getMessageData() override;

    int getChannel() const { return channel; }
    int64_t getMessageId() const { return messageId; }

private:
    int channel = 0;
    int64_t messageId = 0;
};

// The menu over a comment of a conversation. It remembers the comment's
// sender and id, and the session key the comment is stored under (the wall's
// player; the sender when no key was given), and finds the comment there
// again when a command runs.
class UserCommentCommandWidget : public AbstractChatCommandWidget<UserComment> {
public:
    static UserCommentCommandWidget* create();
    UserCommentCommandWidget() = default;
    ~UserCommentCommandWidget() override = default;

    // Own comment: copy, close; translated: translate, copy, sender, close;
    // a "system" sender: copy, close; any other: copy, sender, close.
    void updateCommand(UserComment& comment, const std::string& sessionKey = std::string());
    std::shared_ptr<UserComment> getMessageData() override;

    const std::string& getSenderUid() const { return senderUid; }
    int getCommentId() const { return commentId; }
    const std::string& getSessionKey() const { return sessionKey; }

private:
    std::string senderUid;
    int commentId = 0;
    std::string sessionKey;
};
