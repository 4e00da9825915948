#pragma once
// The friend invitation screen of test builds: the invitation tab (tips and
// the three steps) and the referrer tab, under a tab bar, with a bottom bar.
// The two lists are built once the item sheet has loaded; a screen closed
// before that builds none. No invitation is sent from here. Made by create()
// (null when init fails) and opened on top. GL thread only.

#include <memory>
#include <vector>

#include "View/Setting/Facebook/InviteInfoWidget.h"
#include "View/InfoRowsTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Texture;
}
class AsyncImageLoader;
class ReferrerTableViewLayer;

class InviteInfoTableViewLayer : public InfoRowsTableViewLayer<InviteInfoWidget> {
public:
    static InviteInfoTableViewLayer* create();
    ~InviteInfoTableViewLayer() override;
    bool init() override;

    void updateInfos();

protected:
    InviteInfoTableViewLayer() = default;
};

class FacebookInviteLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/item-citybuff-0.plist";

    static FacebookInviteLayer* create();
    ~FacebookInviteLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Starts the sheet's load once.
    void updateInvite();
    void loadingResourceFinished(engine::Texture* texture);
    void setTabName(engine::Widget* tab, const char* key);
    void updateTab();

    int getSelectedTab() const { return selectedTab; }
    InviteInfoTableViewLayer* getInviteList() const { return inviteList; }
    ReferrerTableViewLayer* getReferrerList() const { return referrerList; }
    engine::Widget* getHeader() const { return headerWidget; }
    engine::Widget* getBottomBar() const { return bottomWidget; }
    bool isLoading() const { return sheetLoader != nullptr; }

protected:
    FacebookInviteLayer() = default;

private:
    void showLists();

    InviteInfoTableViewLayer* inviteList = nullptr;
    ReferrerTableViewLayer* referrerList = nullptr;
    engine::Widget* frameWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* inviteTab = nullptr;
    engine::Widget* referrerTab = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::Widget* bottomButton = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    int selectedTab = 0;
};
