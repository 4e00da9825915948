/*
 * Turns plain War and March structs into the value maps the server would send and feeds them to
 * the AllianceDataManager singleton, where war screens can find them. SetUp comes first, since it
 * tells the manager which alliance and member the player is. A test then holds its wars and
 * marches, moves the clock as needed and reads the screen back by widget name. The static readers
 * look under a given root widget, while params reads the requests from the recording transport of
 * the stage.
 */
#pragma once
// A running scene on a 640 x 1136 view with the shipped layouts and English
// texts, a manual clock, the player "lord-7" of alliance "a1", a recording
// transport for the requests sent and the waiting frame. Wars and member
// marches are written into the alliance data as the server hands them out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../AllianceSceneStage.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "Touches.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace war_test {

using alliance_stage::kPlayer;
using alliance_stage::kStartMs;
using alliance_stage::kViewHeight;
using alliance_stage::kViewWidth;

// Serves both as the player's alliance in SetUp and as the default attacker alliance of a War, so
// a war left at its defaults is one the player's own side started. Set attackerAlliance to another
// id for a war from outside.
inline constexpr const char* kAlliance = "a1";

// One war as the war list gives it.
struct War {
    // The id has no default, so each test names it. Braces fill the fields in the order declared
    // here: War{7, kStartMs + 5000} is war 7 ending five seconds after the start. Moving a field
    // changes what such calls mean.
    int id;
    int64_t end = kStartMs + 60000;
    std::string attackerAlliance = kAlliance;
    int type = 2;
    std::string attackerShort = "AB";
    std::string attacker = "Ann";
    std::string defenderShort = "";
    std::string defender = "Bob";
    int x = 100;
    int y = 200;
    int64_t start = kStartMs;
    // Left empty, the "slots" key is missing from the map altogether; it is not sent as an empty
    // list.
    engine::ValueVector slots = {};
    std::string defenderUid = "foe";
};

// One member march of a war's detail.
struct March {
    int id;
    std::string uid;
    int marchType = 15;
    engine::ValueMap content = {{"1001", 100}};
    int64_t start = kStartMs;
    int64_t end = kStartMs + 10000;
    int queueId = 0;
};

class WarStage : public alliance_stage::SceneStage {
protected:
    WarStage() : SceneStage("war") {}
    // The member record carries the same alliance id the manager is set to, which ties the player
    // to that alliance.
    void SetUp() override {
        SceneStage::SetUp();
        AllianceDataManager::getInstance()->setAllianceId(kAlliance);
        AllianceDataManager::getInstance()->addMemberInfo({{"alliance_id", kAlliance}, {"uid", kPlayer}});
    }
    // Steps no frame, so a test that waits for scheduled work runs one afterwards.
    static void advance(int64_t ms) { engine::Clock::advance(ms); }

    // Totals, maxima, server and attacker uid are the same for each war: 1200 of 5000 troops
    // attack and 300 of 4000 defend. The times are cast to long long because int64_t is a
    // different type on some platforms.
    static engine::ValueMap warMap(const War& w) {
        engine::ValueMap map{{"id", w.id},
                             {"type", w.type},
                             {"starttime", engine::Value(static_cast<long long>(w.start))},
                             {"endtime", engine::Value(static_cast<long long>(w.end))},
                             {"x", w.x},
                             {"y", w.y},
                             {"server_id", 3},
                             {"att_uid", "leader"},
                             {"att_alliance_id", w.attackerAlliance},
                             {"att_alliance_shortname", w.attackerShort},
                             {"att_nickname", w.attacker},
                             {"att_troops_total", 1200},
                             {"att_troops_max", 5000},
                             {"def_uid", w.defenderUid},
                             {"def_alliance_shortname", w.defenderShort},
                             {"def_nickname", w.defender},
                             {"def_troops_total", 300},
                             {"def_troops_max", 4000}};
        if (!w.slots.empty()) map["slots"] = w.slots;
        return map;
    }
    static void holdWars(const std::vector<War>& wars) {
        engine::ValueVector list;
        for (const War& w : wars) list.push_back(engine::Value(warMap(w)));
        AllianceDataManager::getInstance()->addAllianceWarDatas(list);
    }
    // The nickname is the uid with "@" in front, so "u1" shows as "@u1" and a test can tell which
    // of the two a label took.
    static void holdMarches(int warId, const std::vector<March>& marches) {
        engine::ValueVector list;
        for (const March& m : marches) {
            list.push_back(engine::ValueMap{{"id", m.id},
                                            {"uid", m.uid},
                                            {"nickname", "@" + m.uid},
                                            {"march_type", m.marchType},
                                            {"march_content", m.content},
                                            {"starttime", engine::Value(static_cast<long long>(m.start))},
                                            {"endtime", engine::Value(static_cast<long long>(m.end))},
                                            {"queueid", m.queueId}});
        }
        // The marches go in as page 0 with item_count equal to their number; the 20 per page is
        // only stated, and a longer vector is not split.
        AllianceDataManager::getInstance()->getWarDetailPageData().fromValueMap(
            {{"page", 0}, {"per_page_limit", 20}, {"item_count", static_cast<int>(marches.size())},
             {"warid", warId}, {"queue_list", list}});
    }

    // A missing label yields text such as "<missing Label_1>", so a comparison fails with the name
    // in its message, even one that expects an empty string.
    static std::string text(engine::Widget* root, const char* name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<missing " + std::string(name) + ">";
    }
    // Shown with every ancestor up to the root.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Node* node = ui_get_child_widget(root, name);
        if (node == nullptr) return false;
        // Ends at the parent of root, so root's own visibility counts but that of the scene above
        // it does not. A root without a parent ends the walk at null.
        for (; node != nullptr && node != root->getParent(); node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    // False stands for a dimmed button and for a missing one alike.
    static bool bright(engine::Widget* root, const char* name) {
        engine::Button* button = ui_get_child_button(root, name);
        return button != nullptr && button->isBright();
    }

    // Request i, counted from 0 in sending order, must already have been sent. The result is a
    // copy and outlives later sends.
    engine::ValueMap params(std::size_t i) const { return transport_.sent()[i].getParams(); }
    engine::Touch* touchOn(engine::Node* node) { return touches_.onNode(node); }

};

}  // namespace war_test
