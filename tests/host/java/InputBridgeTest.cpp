// The native text-input bridge through the stand-in host: each operation
// reaches the host's Java class, and the host's edit-box and keyboard events
// come back through the cross-thread queues to the GL-thread observers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Constants/DeviceConstants.h"
#include "DeviceControl.h"
#include "Plugin/InputHelper.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

// Records, on the GL thread, the six input events with their payloads.
class InputEvents {
public:
    // Each registration uses this object as its target, so the destructor can drop all six at
    // once. The callbacks hold the raw `this`, so a copied or moved recorder would not receive
    // events: they would still go to the original object.
    InputEvents() {
        for (const char* name : {UI_KEYBOARD_DID_SHOW, UI_KEYBOARD_DID_HIDE, UI_INPUT_TEXT_UPDATED, UI_INPUT_TEXT_DONE,
                                 UI_INPUT_GOT_FOCUS, UI_INPUT_LOST_FOCUS}) {
            // Each callback captures its own copy of the name, since one list holds the events of
            // all six observers and the name is what tells them apart.
            std::string eventName = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, eventName](const engine::Notice& object) {
                    // The payload is copied, so it can be read after the notice is gone. A notice
                    // without a map is stored as an empty map, and a test sees no difference
                    // between the two.
                    const auto* values = object.map();
                    received.emplace_back(eventName, values != nullptr ? *values : engine::ValueMap());
                },
                name);
        }
    }
    ~InputEvents() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    // Runs the worker pump and the GL-thread drain, as the timers do, until
    // `count` events arrived or the time ran out.
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout) {
        // This thread plays both sides of the queues, so nothing is delivered outside this loop. A
        // whole round runs before the count is checked again, so `received` may end up with more
        // than `count` events. With a count of 0 it returns true without pumping.
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (received.size() < count && std::chrono::steady_clock::now() < deadline) {
            // The worker pump runs before the drain, so an event that it hands on can reach the
            // observers in the same round.
            queue->postNotifications();
            queue->doPostUINotifications();
            if (received.size() < count) std::this_thread::yield();
        }
        // The count decides, not the clock: events that came in during the last round still make
        // this true, even if the deadline passed meanwhile.
        return received.size() >= count;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& event : received) result.push_back(event.first);
        return result;
    }

    std::vector<std::pair<std::string, engine::ValueMap>> received;
};

// An upper bound only. A wait ends as soon as the expected number of events has arrived, so a
// passing test does not spend this time.
constexpr std::chrono::seconds kWait{5};

class InputBridgeTest : public ::testing::Test {
protected:
    // The device state is reached through static calls and so is shared by all tests. It is reset
    // on both sides, so that an open box, a limit or a record left here does not leak into the
    // next test, nor one from elsewhere into this.
    void SetUp() override { DeviceControl::reset(); }
    void TearDown() override { DeviceControl::reset(); }
};

}  // namespace

TEST_F(InputBridgeTest, EveryOperationReachesTheHostWithItsArguments) {
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // Each line is the exact record expected for one call. The text with the accent and the emoji
    // is 6 characters in 10 bytes (three plain letters, a 2-byte letter, a space, a 4-byte
    // character), so a conversion that breaks multi-byte text shows up here.
    const std::vector<Case> cases = {
        {[] { InputHelper::openEditText(); }, "openEditText()"},
        {[] { InputHelper::openEditText("caf\xC3\xA9 \xF0\x9F\x98\x80", 20); }, "openEditText(caf\xC3\xA9 \xF0\x9F\x98\x80,20)"},
        {[] { InputHelper::showEditText(); }, "showEditText()"},
        {[] { InputHelper::hideEditText(); }, "hideEditText()"},
        {[] { InputHelper::setMaxLength(12); }, "setMaxLength(12)"},
        {[] { InputHelper::openKeyboard(); }, "openKeyboard()"},
        {[] { InputHelper::closeKeyboard(); }, "closeKeyboard()"},
        {[] { InputHelper::closeEditText(); }, "closeEditText()"},
        {[] { InputHelper::copyToClipboard("line one\nline two"); }, "copyToClipboard(line one\nline two)"},
    };
    for (const Case& c : cases) {
        // The records are emptied before each call, so the comparison below is with the whole
        // record: an operation that also triggered a second host call would fail.
        DeviceControl::clearRecords();
        c.call();
        EXPECT_EQ(DeviceControl::calls(), c.line);
    }
    // The copy is the last case, so no later call or clearing comes between it and this check.
    EXPECT_EQ(DeviceControl::clipboard(), "line one\nline two");
}

TEST_F(InputBridgeTest, EditBoxStateFollowsTheOperations) {
    // Three emoji with a limit of 2 leave two, which are 8 bytes. In Java each emoji is two UTF-16
    // units, so a limit that counted units would leave only one.
    InputHelper::openEditText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2);
    EXPECT_TRUE(DeviceControl::isEditBoxOpen());
    // The limit counts characters, so a 4-byte one is kept whole.
    EXPECT_EQ(DeviceControl::editBoxText(), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_EQ(DeviceControl::maxLength(), 2);
    // Hiding is not closing: the box comes back with showEditText() alone, without being opened
    // again.
    InputHelper::hideEditText();
    EXPECT_FALSE(DeviceControl::isEditBoxShown());
    InputHelper::showEditText();
    EXPECT_TRUE(DeviceControl::isEditBoxShown());
    InputHelper::closeEditText();
    InputHelper::closeKeyboard();
    EXPECT_FALSE(DeviceControl::isEditBoxOpen());
    EXPECT_FALSE(DeviceControl::isKeyboardOpen());
}

TEST_F(InputBridgeTest, ABoxOpenedWithoutALimitKeepsNoneOfTheLastBoxsOpenOrClosed) {
    // The first box has a limit of 5. Were it carried over, the 33 characters typed into the
    // second box would be cut to "Rider".
    InputHelper::openEditText("", 5);
    InputHelper::closeEditText();
    InputHelper::openEditText();
    ASSERT_TRUE(DeviceControl::typeText("Riders at the ford, who can help?"));
    EXPECT_EQ(DeviceControl::editBoxText(), "Riders at the ford, who can help?");
    // Nor does one opened while the last, with its limit, is still open.
    InputHelper::setMaxLength(6);
    // Here the previous box is still open and has just been given a limit of 6, which would leave
    // "Riders" if the new box took it over.
    InputHelper::openEditText();
    ASSERT_TRUE(DeviceControl::typeText("Riders at the ford"));
    EXPECT_EQ(DeviceControl::editBoxText(), "Riders at the ford");
    InputHelper::closeEditText();
    InputHelper::closeKeyboard();
}

TEST_F(InputBridgeTest, HostEventsReachTheGlThreadObserversInOrderWithTheirArguments) {
    InputEvents events;
    // Set before the box opens, because opening it also brings up the keyboard, and the event for
    // that carries these numbers: keyboard height, screen height, screen width.
    DeviceControl::setKeyboardSize(612, 2400, 1080);
    // The initial text "hi" causes no text event; only typing does. The typed text then replaces
    // it, which is why the update below reads "hi there" and not "hihi there". Its 8 characters
    // fit the limit of 10.
    InputHelper::openEditText("hi", 10);
    ASSERT_TRUE(DeviceControl::typeText("hi there"));
    ASSERT_TRUE(DeviceControl::finishTyping());
    InputHelper::closeEditText();
    InputHelper::closeKeyboard();

    // This has to be an ASSERT: the checks below index `received` up to 5, which is only valid
    // once six events are there.
    ASSERT_TRUE(events.waitForCount(6, kWait)) << DeviceControl::posted();
    // Opening the box gives focus and then the keyboard, typing gives the update, finishing gives
    // the done event, and the two closing calls give one event each. The order of the queue is
    // part of what is tested.
    EXPECT_EQ(events.names(), (std::vector<std::string>{UI_INPUT_GOT_FOCUS, UI_KEYBOARD_DID_SHOW, UI_INPUT_TEXT_UPDATED,
                                                        UI_INPUT_TEXT_DONE, UI_INPUT_LOST_FOCUS, UI_KEYBOARD_DID_HIDE}));
    const engine::ValueMap& shown = events.received[1].second;
    EXPECT_EQ(shown.at(KEYBOARD_HEIGHT_KEY).asDouble(), 612.0);
    EXPECT_EQ(shown.at(KEYBOARD_SCREEN_HEIGHT_KEY).asDouble(), 2400.0);
    EXPECT_EQ(shown.at(KEYBOARD_SCREEN_WIDTH_KEY).asDouble(), 1080.0);
    EXPECT_EQ(events.received[2].second.at(INPUT_TEXT_KEY).asString(), "hi there");
    EXPECT_EQ(events.received[3].second.at(INPUT_TEXT_KEY).asString(), "hi there");
    // The last two events carry no arguments, which the recorder stores as empty maps.
    EXPECT_TRUE(events.received[4].second.empty());
    EXPECT_TRUE(events.received[5].second.empty());
}

TEST_F(InputBridgeTest, TypedTextKeepsItsCharactersAndTheLimit) {
    InputEvents events;
    // Opening posts two events, focus and keyboard, so the typed text is event 2 and the text
    // after the limit change is event 3.
    InputHelper::openEditText("", 5);
    // Quotes, a backslash and 4-byte characters cross the JSON arguments whole;
    // the box keeps five characters.
    ASSERT_TRUE(DeviceControl::typeText("a\"b\\\xF0\x9F\x98\x80xyz"));
    // Lowering the limit on an open box cuts the text it already holds and posts the result. Of
    // the five characters kept so far, the first two remain: the letter and the quote.
    InputHelper::setMaxLength(2);
    ASSERT_TRUE(events.waitForCount(4, kWait)) << DeviceControl::posted();
    EXPECT_EQ(events.received[2].first, UI_INPUT_TEXT_UPDATED);
    EXPECT_EQ(events.received[2].second.at(INPUT_TEXT_KEY).asString(), "a\"b\\\xF0\x9F\x98\x80");
    EXPECT_EQ(events.received[3].second.at(INPUT_TEXT_KEY).asString(), "a\"");
}

TEST_F(InputBridgeTest, ClosingWhatIsClosedPostsNothing) {
    InputEvents events;
    InputHelper::closeEditText();
    InputHelper::closeKeyboard();
    EXPECT_FALSE(DeviceControl::typeText("x"));
    // Opening the keyboard serves as a marker. Events arrive in order, so anything posted by the
    // calls above would stand before it in the list and make the comparison of names fail.
    InputHelper::openKeyboard();
    // The one event that the host posts is the keyboard showing.
    ASSERT_TRUE(events.waitForCount(1, kWait));
    EXPECT_EQ(events.names(), std::vector<std::string>{UI_KEYBOARD_DID_SHOW});
    // The host's own record is searched too, which would also show an event that was posted but
    // has not yet been delivered.
    EXPECT_EQ(DeviceControl::posted().find(UI_INPUT_LOST_FOCUS), std::string::npos);
}
