#pragma once
// The picker of a mail's recipient: two tabs, the members of the player's
// alliance and the mail contacts, each a list of lords of which one can be
// ticked; the confirm button hands the ticked lord (user id, name) to the
// compose screen and closes. While a list waits for its answer the picker
// takes no tap.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1080 and removes it when closed. The compose screen calls updateLords with
// show type 1, then MainScene::showMailAddLordLayer. GL thread only.

#include <string>
#include <utility>
#include <vector>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class MailAddLordTableViewLayer;

class MailAddLordLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kTabLayout = "new/mail_letter_view_06_1";
    static constexpr float kTabBarHeight = 90;
    static constexpr float kListBottom = 80;

    struct Names {
        static constexpr const char* kTitle = "Label_5";    // "131604"
        static constexpr const char* kBack = "Button_3";
        static constexpr const char* kConfirm = "Button_12";
        static constexpr const char* kMembersTab = "Panel_5";   // "131603"
        static constexpr const char* kContactsTab = "Panel_6";  // "131604"
        static constexpr const char* kTabOff = "Image_9";
        static constexpr const char* kTabOn = "Image_8";
        static constexpr const char* kTabText = "Label_10";
    };

    static MailAddLordLayer* create();
    ~MailAddLordLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Shows the list of the type (1 members, 2 contacts; any other none).
    void updateLords(int type);
    // The ticked lord of the shown list, as (user id, name); none without one.
    std::vector<std::pair<std::string, std::string>> getSelectLordIdVector() const;

    // The list shown: 1 the alliance members, 2 the contacts, 0 none yet.
    int getShowType() const { return showType; }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getTabBar() const { return tabBar; }
    MailAddLordTableViewLayer* getMembersList() const { return membersList; }
    MailAddLordTableViewLayer* getContactsList() const { return contactsList; }

protected:
    MailAddLordLayer() = default;

private:
    MailAddLordTableViewLayer* addList(int zOrder, bool visible);
    void selectTab(bool members);

    int showType = 0;
    engine::Widget* header = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* tabBar = nullptr;
    MailAddLordTableViewLayer* membersList = nullptr;
    MailAddLordTableViewLayer* contactsList = nullptr;
};
