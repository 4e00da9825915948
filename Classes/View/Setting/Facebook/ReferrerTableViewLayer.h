#pragma once
// The referrer tab of the friend invitation screen: a tip row, then one row
// per referrer (portrait, VIP icon, name, stronghold level, mail button).
// The portrait opens the player's profile, the mail button mail writing to
// the player. Nothing provides referrers yet: the list shows its fixed
// content. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "View/InfoRowsTableViewLayer.h"
#include "View/Widget/UIWidget.h"

class InviteTipWidget;

class ReferrerWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/fb_invitation_7_1";

    struct Referrer {
        std::string uid;
        std::string name;
        std::string tag;
        int portrait = 0;
        int vipLevel = 0;
        int strongholdLevel = 0;
        bool showVip = false;
    };
    struct Info {
        int kind = 0;  // 0 tip, 1 referrer
        std::string text;
        Referrer referrer;
    };

    static ReferrerWidget* create();
    ~ReferrerWidget() override;
    bool init() override;

    static Info makeTipInfo(const std::string& text) { return Info{0, text, Referrer()}; }
    static Info makeReferrerInfo(const Referrer& referrer) { return Info{1, "", referrer}; }
    static float getHeight(const Info& info);

    void updateInfo(const Info& info);
    void updateTip();
    void updateReferrer();
    bool onClick(engine::Touch* touch);

    InviteTipWidget* getTip() const { return tipWidget; }
    engine::Widget* getReferrerRoot() const { return referrerRoot; }

    std::function<void(const std::string&)> onHeadClicked = [](const std::string&) {};
    std::function<void(const std::string&, const std::string&)> onMailClicked = [](const std::string&,
                                                                                   const std::string&) {};

protected:
    ReferrerWidget() = default;

private:
    InviteTipWidget* tipWidget = nullptr;
    engine::Widget* referrerRoot = nullptr;
    engine::Widget* headImage = nullptr;
    engine::Widget* mailButton = nullptr;
    Info info;
};

class ReferrerTableViewLayer : public InfoRowsTableViewLayer<ReferrerWidget> {
public:
    static ReferrerTableViewLayer* create();
    ~ReferrerTableViewLayer() override;
    bool init() override;

    void updateReferrers();

    static void onHeadClicked(const std::string& uid);
    static void onMailClicked(const std::string& uid, const std::string& name);

protected:
    ReferrerTableViewLayer() = default;
    void rowFilled(ReferrerWidget* row) override;
};
