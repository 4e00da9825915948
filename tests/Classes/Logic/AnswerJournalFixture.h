#pragma once
// Answers handed to the response dispatcher under their codes, as the
// network delivers them, and a journal of what the handlers posted: the
// notifications on the engine's centre in order, then the info and sound
// events queued for the GL thread's next drain ("info:NAME", "sound:NAME"),
// each with its object.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

struct SeenAnswerPost {
    std::string name;
    bool hasObject = false;
    engine::ValueMap object;
};

class AnswerJournalFixture : public StageTest {
protected:
    void watch(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    SeenAnswerPost seen{name, !object.empty(),
                                        object.map() != nullptr ? *object.map() : engine::ValueMap()};
                    // An event is journalled under the name it carries.
                    if (name == "ui_info_event" || name == "ui_sound_event") {
                        seen.name = (name == "ui_info_event" ? "info:" : "sound:") +
                                    seen.object.at("name").asString();
                    }
                    posts.push_back(seen);
                },
                name);
        }
    }
    // Queued events of earlier tests dropped, then the events watched.
    void SetUp() override {
        StageTest::SetUp();
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        watch({"ui_info_event", "ui_sound_event"});
    }
    void TearDown() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    // The answer dispatched under its code, as the network thread takes it;
    // its handler reads it in the next GL frame.
    static void dispatch(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
    }
    // A GL frame, in which the answers dispatched since are read, and a drain.
    void readAnswers() {
        step(1.0f / 60);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    // The answer dispatched under its code, then a GL frame and a drain.
    void answer(const std::string& code, const engine::ValueMap& params) {
        dispatch(code, params);
        readAnswers();
    }
    // The answers dispatched in order, then read in one GL frame.
    void answersInOneFrame(const std::vector<std::pair<std::string, engine::ValueMap>>& answers) {
        for (const auto& [code, params] : answers) dispatch(code, params);
        readAnswers();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const SeenAnswerPost& p : posts) result.push_back(p.name);
        return result;
    }
    const SeenAnswerPost* find(const std::string& name) const {
        for (const SeenAnswerPost& p : posts) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }

    std::vector<SeenAnswerPost> posts;
};
