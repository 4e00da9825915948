#pragma once
// Alliance answers handed to the response dispatcher under their codes, as
// the network delivers them, through the registrations the alliance manager
// made; a journal of what was posted: the notifications on the engine's
// centre in order, then the info and sound events queued for the GL
// thread's next drain ("info:NAME", "sound:NAME"), each with its object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

struct SeenAlliancePost {
    std::string name;
    bool hasObject = false;
    engine::ValueMap object;
};

class AllianceAnswerFixture : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }

    // Journals the names, and the info and sound events under the name they carry.
    void watch(const std::vector<std::string>& names) {
        std::vector<std::string> all = names;
        all.push_back("ui_info_event");
        all.push_back("ui_sound_event");
        for (const std::string& name : all) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](void* object) {
                    SeenAlliancePost seen{name, object != nullptr,
                                          object != nullptr ? *static_cast<engine::ValueMap*>(object)
                                                            : engine::ValueMap()};
                    if (name == "ui_info_event" || name == "ui_sound_event") {
                        seen.name = (name == "ui_info_event" ? "info:" : "sound:") +
                                    seen.object.at("name").asString();
                    }
                    posts.push_back(seen);
                },
                name);
        }
    }

    // The answer dispatched under its code, then a GL frame and a drain.
    void answer(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const SeenAlliancePost& p : posts) result.push_back(p.name);
        return result;
    }
    const SeenAlliancePost* find(const std::string& name) const {
        for (const SeenAlliancePost& p : posts) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }

    std::vector<SeenAlliancePost> posts;
};
