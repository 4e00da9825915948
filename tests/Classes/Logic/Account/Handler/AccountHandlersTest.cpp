/*
 * Hands ready-made answers straight to the account handlers and checks what they post and what
 * they leave in the local data. Handlers whose verdict follows "status" share one table, crossed
 * with a table of status values; logout, binding, unbinding and the confirmation push have cases
 * of their own. Each case opens its own AccountNotifications before calling the handler, so it
 * reads just the posts made since then. The handlers and the LocalDataManager are shared by all
 * cases, so the bound accounts are seeded again wherever a case expects them to survive or change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../AccountNotifications.h"
#include "Constants/AccountConstants.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/BindingAccountHandler.h"
#include "Logic/Account/Handler/CheckAccountHandler.h"
#include "Logic/Account/Handler/CheckBindingAccountHandler.h"
#include "Logic/Account/Handler/DeviceLockTurnOffHandler.h"
#include "Logic/Account/Handler/DeviceLockTurnOnHandler.h"
#include "Logic/Account/Handler/DeviceLogoutHandler.h"
#include "Logic/Account/Handler/ModifyPlatformEmailHandler.h"
#include "Logic/Account/Handler/PushRegisterConfirmEmailHandler.h"
#include "Logic/Account/Handler/SetPinCodeExpireHandler.h"
#include "Logic/Account/Handler/SetPinCodeHandler.h"
#include "Logic/Account/Handler/UnBindAccountHandler.h"
#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

LocalDataManager* local() { return LocalDataManager::getInstance(); }

// One row per handler. The handler is held as a function, so the instance is fetched when a test
// calls it and not when the table is built.
struct StatusRuleMember {
    const char* label;
    std::function<std::shared_ptr<ResponseHandler>()> handler;
    const char* ok;
    const char* error;
    // Decides what a "status" holding a map or a list does: with true the handler posts nothing,
    // with false the container counts as 0 and the OK name is posted.
    bool strict;
    // An answer without "status" is an acceptance, so its screen never waits on it.
    bool acceptedWhenAbsent = false;
};

// Members whose verdict follows the answer's "status" alone. The unbinding
// and the pin expiry report a refusal like their neighbours.
const std::vector<StatusRuleMember>& statusRuleMembers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<StatusRuleMember> members = {
        {"ecba", [] { return CheckBindingAccountHandler::getInstance(); }, UI_CHECK_BINDING_ACCOUNT_OK,
         UI_CHECK_BINDING_ACCOUNT_ERROR, false},
        {"echecka", [] { return CheckAccountHandler::getInstance(); }, UI_CHECK_ACCOUNT_OK, UI_CHECK_ACCOUNT_ERROR,
         false},
        {"empe", [] { return ModifyPlatformEmailHandler::getInstance(); }, UI_MODIFY_EMAIL_OK, UI_MODIFY_EMAIL_ERROR,
         false},
        {"espc", [] { return SetPinCodeHandler::getInstance(); }, UI_SET_PIN_CODE_OK, UI_SET_PIN_CODE_ERROR, false},
        {"espet", [] { return SetPinCodeExpireHandler::getInstance(); }, UI_SET_PIN_CODE_EXPIRE_OK,
         UI_SET_PIN_CODE_EXPIRE_ERROR, false, true},
        {"euba", [] { return UnBindAccountHandler::getInstance(); }, UI_UNBIND_ACCOUNT_OK, UI_UNBIND_ACCOUNT_ERROR,
         false, true},
        {"edlon", [] { return DeviceLockTurnOnHandler::getInstance(); }, UI_DEVICE_LOCK_TURN_ON_OK,
         UI_DEVICE_LOCK_TURN_ON_ERROR, true},
        {"edloff", [] { return DeviceLockTurnOffHandler::getInstance(); }, UI_DEVICE_LOCK_TURN_OFF_OK,
         UI_DEVICE_LOCK_TURN_OFF_ERROR, true},
    };
    return members;
}

// OK_IF_LENIENT is not a final verdict: the test turns it into OK or NOTHING by the member's
// strict flag.
enum class Expect { NOTHING, OK, ERROR, OK_IF_LENIENT };

struct StatusCase {
    const char* label;
    // Tells a missing key from a key with an empty value. When false, the status field below is
    // not put into the answer.
    bool present;
    Value status;
    Expect expect;
};

// Refusals cover positive, negative and text values, so a handler that tests for one particular
// code, or for values above 0, fails a row.
const std::vector<StatusCase>& statusCases() {
    static const std::vector<StatusCase> cases = {
        {"absent", false, Value(), Expect::NOTHING},
        {"zero", true, Value(0), Expect::OK},
        {"refused 3", true, Value(3), Expect::ERROR},
        {"refused 1", true, Value(1), Expect::ERROR},
        {"negative", true, Value(-1), Expect::ERROR},
        {"text zero", true, Value("0"), Expect::OK},
        {"text refusal", true, Value("7"), Expect::ERROR},
        // A container reads as 0 under the plain rule; the strict rule ignores it.
        {"map", true, Value(ValueMap{{"a", Value(1)}}), Expect::OK_IF_LENIENT},
        {"list", true, Value(ValueVector{Value(1)}), Expect::OK_IF_LENIENT},
    };
    return cases;
}

// Runs 8 handlers against 9 statuses, 72 answers in all. The trace names the pair, as the failing
// line is the same for all of them.
TEST(AccountHandlers, StatusRuleTable) {
    for (const StatusRuleMember& member : statusRuleMembers()) {
        for (const StatusCase& c : statusCases()) {
            SCOPED_TRACE(std::string(member.label) + " / " + c.label);
            // Must be created inside the inner loop: a collector shared between pairs would still
            // hold the posts of the pair before.
            AccountNotifications notes;
            // The unbinding needs its type; the others ignore the key.
            ValueMap answer{{"binding_type", Value(2)}, {"binding_account", Value("a@b.cd")}};
            if (c.present) answer["status"] = c.status;

            member.handler()->onSuccess(answer);

            Expect expect = c.expect;
            // The absent row starts as NOTHING for everyone and is raised here for the handlers
            // that accept a missing status. "euba" without status expects UI_UNBIND_ACCOUNT_OK,
            // while "ecba" without status expects no post.
            if (!c.present && member.acceptedWhenAbsent) expect = Expect::OK;
            // Settles the container rows. A map as status gives NOTHING for "edlon", which is
            // strict, and OK for "ecba", which is not.
            if (expect == Expect::OK_IF_LENIENT) expect = member.strict ? Expect::NOTHING : Expect::OK;
            if (expect == Expect::NOTHING) {
                EXPECT_TRUE(notes.posted.empty());
                // Leaves before the checks below, which index the first post.
                continue;
            }
            // An ASSERT, since posted[0] does not exist if the handler posted nothing. Comparing
            // the whole list also catches a second, unwanted post.
            ASSERT_EQ(notes.names(), std::vector<std::string>({expect == Expect::OK ? member.ok : member.error}));
            EXPECT_TRUE(notes.posted[0].hasObject);
            // The screen receives the entire answer, including the binding keys that most of these
            // handlers do not use.
            EXPECT_EQ(notes.posted[0].object, answer);
        }
    }
}

// The body looks like an accepted Facebook binding, with status 0, type 4 and an account. An
// onError that fell through to the success path would therefore post an OK name or store "fb".
TEST(AccountHandlers, ErrorResponsesPostNothingOfTheirOwn) {
    AccountNotifications notes;
    const ValueMap answer{{"status", Value(0)}, {"binding_type", Value(4)}, {"binding_account", Value("fb")}};
    for (const StatusRuleMember& member : statusRuleMembers()) {
        // The number passed here varies while the "status" inside the answer stays 0, so even 0 as
        // the error's own number must not count as success.
        for (int status : {0, 300, 400, 500}) member.handler()->onError(status, answer);
    }
    BindingAccountHandler::getInstance()->onError(300, answer);
    DeviceLogoutHandler::getInstance()->onError(300, answer);
    PushRegisterConfirmEmailHandler::getInstance()->onError(300, answer);
    EXPECT_TRUE(notes.posted.empty());
    EXPECT_EQ(local()->getUserBindedFacebook(), "");
}

// Comparing shared pointers compares addresses, so this fails if getInstance builds a new handler
// on each call.
TEST(AccountHandlers, GetInstanceKeepsOneInstance) {
    EXPECT_EQ(CheckAccountHandler::getInstance(), CheckAccountHandler::getInstance());
    EXPECT_EQ(PushRegisterConfirmEmailHandler::getInstance(), PushRegisterConfirmEmailHandler::getInstance());
}

// A missing status counts as accepted here. The two outcomes also differ in what they carry: the
// refusal comes with an object, the acceptance with none.
TEST(AccountHandlers, DeviceLogoutReportsTheVerdict) {
    struct Case {
        const char* label;
        ValueMap answer;
        std::vector<std::string> names;
        bool hasObject;
    };
    const std::vector<Case> cases = {
        {"accepted", {{"status", Value(0)}}, {UI_DEVICE_LOGOUT}, false},
        {"refused", {{"status", Value(2)}}, {UI_DEVICE_LOGOUT_ERROR}, true},
        {"no status", {}, {UI_DEVICE_LOGOUT}, false},
        {"other fields only", {{"device", Value("d-1")}}, {UI_DEVICE_LOGOUT}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AccountNotifications notes;
        DeviceLogoutHandler::getInstance()->onSuccess(c.answer);
        ASSERT_EQ(notes.names(), c.names);
        if (!c.names.empty()) {
            EXPECT_EQ(notes.posted[0].hasObject, c.hasObject);
        }
    }
}

// The status is judged before the fields: 5 reports an error even when type and account are
// missing. With status 0 both fields are needed, or nothing is posted at all. Type 4 stores the
// account as the Facebook id; type 2 is accepted without touching it.
TEST(AccountHandlers, BindingRule) {
    struct Case {
        const char* label;
        ValueMap answer;
        std::vector<std::string> names;
        std::string facebookAfter;
    };
    const std::vector<Case> cases = {
        {"no status", {{"binding_type", Value(4)}, {"binding_account", Value("fb-1")}}, {}, "old"},
        {"refused",
         {{"status", Value(5)}, {"binding_type", Value(4)}, {"binding_account", Value("fb-1")}},
         {UI_BINDING_ACCOUNT_ERROR},
         "old"},
        {"refused without fields", {{"status", Value(5)}}, {UI_BINDING_ACCOUNT_ERROR}, "old"},
        {"e-mail binding stores nothing",
         {{"status", Value(0)}, {"binding_type", Value(2)}, {"binding_account", Value("a@b.cd")}},
         {UI_BINDING_ACCOUNT_OK},
         "old"},
        {"facebook binding stores the id",
         {{"status", Value(0)}, {"binding_type", Value(4)}, {"binding_account", Value("fb-1")}},
         {UI_BINDING_ACCOUNT_OK},
         "fb-1"},
        {"no account", {{"status", Value(0)}, {"binding_type", Value(4)}}, {}, "old"},
        {"no type", {{"status", Value(0)}, {"binding_account", Value("fb-1")}}, {}, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Seeded for each case, because the id stored by the Facebook case would otherwise still
        // be there in the cases after it.
        local()->setUserBindedFacebook("old");
        AccountNotifications notes;
        LogCapture log;
        BindingAccountHandler::getInstance()->onSuccess(c.answer);
        EXPECT_EQ(notes.names(), c.names);
        EXPECT_EQ(local()->getUserBindedFacebook(), c.facebookAfter);
        // Compares two booleans: the log line has to appear when "fb-1" was stored and has to be
        // missing in the other cases.
        EXPECT_EQ(log.contains("bind facebook account success: fb-1"), c.facebookAfter == "fb-1");
        if (!notes.posted.empty()) {
            // Acceptance and refusal both carry the answer itself.
            EXPECT_EQ(notes.posted[0].object, c.answer);
        }
    }
}

// Differs from the binding in that a missing status is an acceptance. The type is still needed:
// status 0 without it posts nothing and keeps the id.
TEST(AccountHandlers, UnbindingForgetsOnlyAnAcceptedFacebookBinding) {
    struct Case {
        const char* label;
        ValueMap answer;
        std::vector<std::string> names;
        std::string facebookAfter;
    };
    const std::vector<Case> cases = {
        {"facebook accepted", {{"status", Value(0)}, {"binding_type", Value(4)}}, {UI_UNBIND_ACCOUNT_OK}, ""},
        {"e-mail accepted", {{"status", Value(0)}, {"binding_type", Value(2)}}, {UI_UNBIND_ACCOUNT_OK}, "fb-1"},
        {"facebook refused", {{"status", Value(9)}, {"binding_type", Value(4)}}, {UI_UNBIND_ACCOUNT_ERROR}, "fb-1"},
        {"no type", {{"status", Value(0)}}, {}, "fb-1"},
        {"no status", {{"binding_type", Value(4)}}, {UI_UNBIND_ACCOUNT_OK}, ""},
        {"no status, e-mail", {{"binding_type", Value(2)}}, {UI_UNBIND_ACCOUNT_OK}, "fb-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An accepted Facebook case clears the id, so each case has to put it back.
        local()->setUserBindedFacebook("fb-1");
        AccountNotifications notes;
        UnBindAccountHandler::getInstance()->onSuccess(c.answer);
        EXPECT_EQ(notes.names(), c.names);
        EXPECT_EQ(local()->getUserBindedFacebook(), c.facebookAfter);
    }
}

// Type 2 goes to the e-mail and type 4 to the Facebook id; type 7 has no place and is passed over.
TEST(AccountHandlers, ConfirmationPushStoresTheBoundAccounts) {
    local()->setUserBindedEmail("old@mail.cd");
    local()->setUserBindedFacebook("old-fb");
    AccountNotifications notes;
    const ValueMap push{{"user_platform", Value(ValueVector{
                                              Value(ValueMap{{"type", Value(2)}, {"platform_id", Value("new@mail.cd")}}),
                                              Value("not a map"),
                                              Value(ValueMap{{"type", Value(7)}, {"platform_id", Value("other")}}),
                                              Value(ValueMap{{"type", Value(4)}, {"platform_id", Value("fb-9")}}),
                                              // Half an element names no account.
                                              Value(ValueMap{{"type", Value(2)}}),
                                              Value(ValueMap{{"platform_id", Value("lost")}}),
                                          })}};

    PushRegisterConfirmEmailHandler::getInstance()->onSuccess(push);

    EXPECT_EQ(local()->getUserBindedEmail(), "new@mail.cd");
    EXPECT_EQ(local()->getUserBindedFacebook(), "fb-9");
    ASSERT_EQ(notes.names(), std::vector<std::string>({UI_PUSH_REGISTER_CONFIRM_EMAIL}));
    // Observers get the name alone and read the accounts from the local data, which is filled by
    // then.
    EXPECT_FALSE(notes.posted[0].hasObject);
}

TEST(AccountHandlers, ConfirmationPushWithoutAListChangesNothingAndStillPosts) {
    const std::vector<ValueMap> pushes = {
        {},
        {{"user_platform", Value("2")}},
        {{"user_platform", Value(ValueMap{{"type", Value(2)}, {"platform_id", Value("x@y.cd")}})}},
        {{"user_platform", Value(ValueVector{})}},
    };
    for (const ValueMap& push : pushes) {
        local()->setUserBindedEmail("old@mail.cd");
        AccountNotifications notes;
        PushRegisterConfirmEmailHandler::getInstance()->onSuccess(push);
        EXPECT_EQ(local()->getUserBindedEmail(), "old@mail.cd");
        EXPECT_EQ(notes.names(), std::vector<std::string>({UI_PUSH_REGISTER_CONFIRM_EMAIL}));
    }
}

TEST(AccountHandlers, AccountNamesHoldingANulAreNotStored) {
    local()->setUserBindedEmail("old@mail.cd");
    local()->setUserBindedFacebook("old-fb");
    // As the server's text reads them: cut at the NUL, each would be stored as a shorter name.
    const Value answers = RapidJSONUtil::getValueFromJsonString(R"([
        {"user_platform": [{"type": 2, "platform_id": "new@mail.cd\u0000x"},
                           {"type": 4, "platform_id": "fb-9\u0000"}]},
        {"status": 0, "binding_type": 4, "binding_account": "fb-2\u0000x"}
    ])");
    // Stops here if the text did not parse, since the lines below index into the list.
    ASSERT_EQ(answers.getType(), Value::Type::VECTOR);
    AccountNotifications notes;
    LogCapture log;

    // Both calls share one collector, so the names are also checked for their order.
    PushRegisterConfirmEmailHandler::getInstance()->onSuccess(answers.asValueVector()[0].asValueMap());
    BindingAccountHandler::getInstance()->onSuccess(answers.asValueVector()[1].asValueMap());

    EXPECT_EQ(local()->getUserBindedEmail(), "old@mail.cd");
    EXPECT_EQ(local()->getUserBindedFacebook(), "old-fb");
    // The binding itself was accepted: its screen hears so.
    EXPECT_EQ(notes.names(), std::vector<std::string>({UI_PUSH_REGISTER_CONFIRM_EMAIL, UI_BINDING_ACCOUNT_OK}));
    // The log line belongs to storing the id and not to the accepted binding, so it must be
    // missing although the OK name was posted.
    EXPECT_FALSE(log.contains("bind facebook account success"));
}

}  // namespace
