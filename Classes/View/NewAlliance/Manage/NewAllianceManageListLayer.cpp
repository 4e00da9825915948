/*
 * Fills a scrolling menu with alliance management entries and opens the matching screen when a row
 * is tapped. Setup first records every entry with its privilege, text, icon and action, then
 * creates rows for those the member's privileges allow. Each entry points at a slot in rowSlots
 * that receives its row widget, and tap handling reads the same slot. Privileges are checked both
 * when rows are built and again at each tap.
 */
#include <new>

#include "View/NewAlliance/Manage/NewAllianceManageListLayer.h"

#include "Constants/GameLookupUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceMember.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

// The action with the main scene; without one the tap does nothing.
std::function<void()> opener(void (MainScene::*open)()) {
    // The scene is looked up at every tap instead of being captured, so the stored action holds no
    // scene pointer that could go stale.
    return [open] {
        if (MainScene* scene = mainScene()) (scene->*open)();
    };
}

std::string ownAllianceId() {
    std::shared_ptr<AllianceMemberInfo> member = alliance_manage::membership();
    // Without a membership record the id is an empty string.
    return member != nullptr ? member->getAllianceId() : std::string();
}

void openOwnProfile() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // A profile layer that already exists is given the current alliance id before it is shown;
    // when there is none, only the show call below is made.
    if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
        profile->updateAllianceProfile(ownAllianceId());
    }
    scene->showAllianceManageProfileLayer();
}

void openTransfer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Works as in openOwnProfile(): an existing layer has its members updated first, so that it
    // does not come up with an earlier list.
    if (AllianceManageTransferLayer* transfer = scene->getAllianceManageTransferLayer()) {
        transfer->updateMembers(ownAllianceId());
    }
    scene->showAllianceManageTransferLayer();
}

// A king of his own kingdom may not dismiss his alliance.
void openDismiss() {
    if (WorldController::isKing()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W500030", "W500031", nullptr, "B100033");
        }
        // The return stands outside the window check, so a king is stopped even when no alert can
        // be shown.
        return;
    }
    if (MainScene* scene = mainScene()) scene->showAllianceManageDismissLayer();
}

}  // namespace

NewAllianceManageListLayer* NewAllianceManageListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceManageListLayer());
}

NewAllianceManageListLayer::~NewAllianceManageListLayer() = default;

bool NewAllianceManageListLayer::holds(int32_t privilegeId) { return alliance_manage::holds(privilegeId); }

bool NewAllianceManageListLayer::init() {
    if (!ScrollLayer::init()) return false;
    // Must precede initItems(), which places the rows from viewHeight and the two borders.
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    if (container != nullptr) {
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    // Entries keep raw pointers into rowSlots, so its storage must not move while they exist, and
    // it needs a slot for every add() below plus the one that may be skipped.
    engine::Widget** slot = rowSlots.data();
    auto add = [this, &slot](int32_t privilege, const char* key, const char* icon, std::function<void()> select) {
        entries.push_back({slot++, privilege, key, icon, std::move(select)});
    };
    add(1601, "135078", "invite_icon", opener(&MainScene::showNewAllianceInvitationLayer));
    add(1612, "135079", "search_icon", opener(&MainScene::showAllianceBlacklistSearchLayer));
    add(1612, "135080", "friend_icon", opener(&MainScene::showAllianceBlacklistLayer));
    add(0, "135081", "alliance_icon", opener(&MainScene::showAllianceManageRankLayer));
    add(0, "135082", "manage_icon", openOwnProfile);
    add(1607, "135083", "chat_translate_gold_icon", opener(&MainScene::showAllianceManageLanguageLayer));
    add(1614, "135084", "alliance_icon", opener(&MainScene::showAllianceManageInfoLayer));
    add(1611, "135085", "comments_icon", opener(&MainScene::showAllianceManageDescLayer));
    if (isNewAllianceNewsAnnouncement()) {
        add(1616, "137200", "league_news_icon", opener(&MainScene::showAllianceManageNewsAnnouncementLayer));
    } else {
        // Uses up the slot of the absent news entry, so later entries keep the same slots either
        // way: the "135086" entry gets index 9 in both cases.
        ++slot;
    }
    add(1608, "135086", "open_alliance_icon", opener(&MainScene::showAllianceManageRecruitLayer));
    add(1613, "135087", "alliance_symbol_icon", opener(&MainScene::showAllianceManageFlagLayer));
    add(1605, "135088", "star_icon", openTransfer);
    add(1610, "135089", "kill_icon", openDismiss);
    initItems();
    // The height can only be worked out after initItems(), because rows the member may not use are
    // not in rowWidgets. resize() then follows the new height.
    actualHeight = topBorder + bottomBorder + kRowHeight * static_cast<float>(rowWidgets.size());
    resize();
    return true;
}

void NewAllianceManageListLayer::initItems() {
    // Rows are stacked downwards from the top. With viewHeight 1000, borders of 100 and 50 and a
    // row height of 80, y starts at 850, so the first row lies at 770 and the second at 690. Rows
    // already built lower the start: with two of them it is 690, and the next row goes to 610.
    float y = viewHeight - topBorder - bottomBorder - kRowHeight * static_cast<float>(rowWidgets.size());
    for (AllianceManageListItem& entry : entries) {
        // Skipped entries do not move y, so a forbidden entry leaves no gap. A filled slot is
        // skipped too, which keeps a repeated call from building the same row twice.
        if (!holds(entry.privilegeId) || *entry.rowSlot != nullptr) continue;
        y -= kRowHeight;
        addWidget(container, *entry.rowSlot, kRowLayout, engine::Vec2(0, y));
        engine::Widget* row = *entry.rowSlot;
        if (row == nullptr) continue;
        rowWidgets.push_back(row);
        if (ui_get_child_text(row, "Label_5") == nullptr) {
            ENGINE_ASSERT_LOG();
        } else {
            game::ui::setText(row, "Label_5", entry.textKey);
        }
        game::ui::setImage(row, "Image_4", entry.iconName);
    }
}

bool NewAllianceManageListLayer::onClick(engine::Touch* touch) {
    for (const AllianceManageListItem& entry : entries) {
        // The privilege is asked for again because it may have changed since the row was built; a
        // row whose privilege is gone stays visible but no longer reacts.
        if (!entry.onSelect || !holds(entry.privilegeId)) continue;
        if (!ui_is_clicked(*entry.rowSlot, touch)) continue;
        entry.onSelect();
        return true;
    }
    return false;
}
