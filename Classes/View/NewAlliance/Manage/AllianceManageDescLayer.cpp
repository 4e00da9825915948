/*
 * Supplies the shared text editor with what is particular to the announcement: its text keys, and
 * callbacks that read the text from the record, send it, store an accepted one and close the
 * screen. None of the callbacks captures the layer: the manager and the main scene are looked up
 * when needed, and a null one is skipped.
 */
#include <new>

#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"

#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

AllianceManageDescLayer* AllianceManageDescLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageDescLayer());
}

AllianceManageDescLayer::AllianceManageDescLayer()
    : AllianceManageTextEditorLayer(
          {"135085", "135104", "A200035", [](const AllianceData& alliance) { return alliance.getAnnouncement(); },
           [](const std::string& text) {
               if (AllianceManager* manager = AllianceManager::getInstance()) manager->doChangeAnnouncement(text);
           },
           [](AllianceData& alliance, const std::string& text) { alliance.setAnnouncement(text); },
           [] {
               if (MainScene* scene = mainScene()) scene->closeAllianceManageDescLayer();
           },
           false}) {}

AllianceManageDescLayer::~AllianceManageDescLayer() = default;
