/*
 * Shows the recruitment setting as a mark on a check box and changes it only once the request is
 * granted. init() copies the setting from the alliance record into open, and a tap sends its
 * opposite. The wait in change ties the answer to that request; a true flag then turns open, the
 * record and the mark together.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"

#include "Constants/StopWatch.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {
constexpr float kPanelBand = 155;
}  // namespace

AllianceManageRecruitLayer* AllianceManageRecruitLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageRecruitLayer());
}

AllianceManageRecruitLayer::~AllianceManageRecruitLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageRecruitLayer::init() {
    StopWatch watch("recuit layer");
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceRecruitUpdated(object); },
        notice::kUiChangeAllianceSettingOk);
    change.setTurning(false);
    // Only the refusal is listed here: onAllianceRecruitUpdated() ends the wait itself, as it
    // first has to see that one was running.
    change.endOn({}, {notice::kUiChangeAllianceSettingError});
    addUIMenu("135105");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    addPoolWidget(this, &pool, recruitPanel, "new/league_main_09_administrate08_1",
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kPanelBand));
    game::ui::setText(recruitPanel, "Label_5", "135105");
    game::ui::setText(recruitPanel, "Label_6", "135106");
    std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance();
    // No record, or a value other than 1, counts as closed.
    open = alliance != nullptr && alliance->getIsOpen() == 1;
    if (ui_get_child_widget(recruitPanel, "Image_4") == nullptr) ENGINE_ASSERT_LOG();
    game::ui::setVisible(recruitPanel, "Image_4", open);
    checkBox = ui_get_child_widget(recruitPanel, "Image_3");
    if (checkBox == nullptr) ENGINE_ASSERT_LOG();
    return true;
}

bool AllianceManageRecruitLayer::onClick(engine::Touch* touch) {
    if (!ui_child_is_clicked(recruitPanel, "Image_3", touch)) return false;
    change.start(checkBox, [this] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doChangeIsOpen(!open);
    });
    return true;
}

void AllianceManageRecruitLayer::onAllianceRecruitUpdated(const engine::Notice& object) {
    // Without a running wait this screen asked for nothing, and turning open would put the mark at
    // odds with the record.
    if (!isVisible() || !change.isWaiting()) return;
    // Ended before the flag is read, so an answer with a false flag frees the box too.
    change.answered();
    if (!alliance_manage::answerFlag(object)) return;
    // With open true the request carried false; a true flag then makes open false, stores 0 and
    // hides Image_4.
    open = !open;
    if (std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance()) alliance->setIsOpen(open ? 1 : 0);
    game::ui::setVisible(recruitPanel, "Image_4", open);
}
