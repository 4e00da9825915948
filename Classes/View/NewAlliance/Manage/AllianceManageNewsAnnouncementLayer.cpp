/*
 * Fits the shared text editor to the news announcement by handing its base class text keys and
 * small functions that read, send and store the text and close the screen. The editing itself
 * stays in the base.
 */
#include <new>

#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"

#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

AllianceManageNewsAnnouncementLayer* AllianceManageNewsAnnouncementLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageNewsAnnouncementLayer());
}

// The values in braces are matched by position, so their order has to follow the base's
// declaration.
AllianceManageNewsAnnouncementLayer::AllianceManageNewsAnnouncementLayer()
    : AllianceManageTextEditorLayer(
          {"137200", "137201", "W30009", [](const AllianceData& alliance) { return alliance.getNewsAnnouncement(); },
           [](const std::string& text) {
               if (AllianceManager* manager = AllianceManager::getInstance()) manager->doChangeNewsAnnouncement(text);
           },
           [](AllianceData& alliance, const std::string& text) { alliance.setNewsAnnouncement(text); },
           [] {
               if (MainScene* scene = mainScene()) scene->closeAllianceManageNewsAnnouncementLayer();
           },
           true}) {}

AllianceManageNewsAnnouncementLayer::~AllianceManageNewsAnnouncementLayer() = default;
