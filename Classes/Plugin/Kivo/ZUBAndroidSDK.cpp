/*
 * Turns each platform operation into a static Java call in two layers. The class methods adapt
 * their arguments, and the java_ functions at the end bind each operation to a Java class, method
 * name and signature. Value maps become JSON and amounts become text on the way, so only strings
 * are passed to Java. The message keys, the nickname answer and the empty start and end hooks are
 * settled here without a Java call.
 */
#include "Plugin/Kivo/ZUBAndroidSDK.h"

#include <locale>
#include <sstream>

#include "Plugin/RapidJSONUtil.h"
#include "core/ProcessInstance.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kVuvivoClass = "com/vantel/common/sdk/VUVIVO";
// Takes the purchase and the three store checks; the other calls go to the class above.
constexpr const char* kPayClass = "com/vantel/common/sdk/PaySDK";

// JNI descriptors: parameter types in parentheses, then the return type (V is void, Z is boolean).
// Java finds a method by name and descriptor together, so each must match the Java declaration
// exactly. The digit is the number of String parameters.
constexpr const char* kVoid0 = "()V";
constexpr const char* kVoid1 = "(Ljava/lang/String;)V";
constexpr const char* kVoid2 = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kVoid4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kBool0 = "()Z";
constexpr const char* kString0 = "()Ljava/lang/String;";

// Every text becomes one Java string argument, in order.
template <typename... Texts>
void callVoid(const char* classPath, const char* method, const char* signature, const Texts&... texts) {
    JniHelper::StaticCall call(classPath, method, signature);
    // Expands to one text() per argument, so callers must pass as many texts as the signature has
    // String parameters. With kVoid2 and two texts it becomes call.callVoid(call.text(a),
    // call.text(b)); with kVoid0 and none, call.callVoid().
    call.callVoid(call.text(texts)...);
}

bool callBoolean(const char* classPath, const char* method) {
    return JniHelper::StaticCall(classPath, method, kBool0).callBoolean();
}

std::string callString(const char* classPath, const char* method) {
    return JniHelper::StaticCall(classPath, method, kString0).callString();
}

}  // namespace

std::shared_ptr<ZUBAndroidSDK> ZUBAndroidSDK::getInstance() {
    // Never destroyed: the facade that holds it lives until exit too, and
    // shares the one instance, which owns itself.
    ZUBAndroidSDK* made = engine::process_instance::once<ZUBAndroidSDK>(
        [] { return new (std::nothrow) ZUBAndroidSDK(); }, engine::process_instance::nothingToReset);
    // The nothrow allocation reports failure as null, which callers receive as an empty pointer.
    if (made == nullptr) return nullptr;
    // Each call makes a separate control block, so use_count covers only copies of that one
    // result. The deleter must stay empty: a real one would destroy the instance when the first
    // such group ends, while other holders still point to it.
    return std::shared_ptr<ZUBAndroidSDK>(made, [](ZUBAndroidSDK*) {});
}

void ZUBAndroidSDK::init() {}

void ZUBAndroidSDK::startPayment(std::string packId, std::string productId, std::string giftPushId,
                                 std::string deviceUID) {
    // All four are strings, so swapping two would still compile and still match the Java
    // signature; keep this order.
    java_vuvivo_startPayment(packId, productId, giftPushId, deviceUID);
}

bool ZUBAndroidSDK::isDeviceSupports() { return java_vuvivo_isDeviceSupports(); }
bool ZUBAndroidSDK::isServiceAvailable() { return java_vuvivo_isServiceAvailable(); }
bool ZUBAndroidSDK::isConnected() { return java_vuvivo_isConnected(); }
std::string ZUBAndroidSDK::deviceNotSupportedString() { return kDeviceNotSupportedKey; }
std::string ZUBAndroidSDK::serviceNotAvailableString() { return kServiceNotAvailableKey; }
std::string ZUBAndroidSDK::notConnectedString() { return kNotConnectedKey; }
std::string ZUBAndroidSDK::getCountryCode() { return java_getCountryCode(); }
std::string ZUBAndroidSDK::getLanguageCode() { return java_getLanguageCode(); }
void ZUBAndroidSDK::openUrl(std::string url) { java_vuvivo_openUrl(url); }

void ZUBAndroidSDK::getGameNickname(VUVIVO::GetGameNicknameCallback callback) {
    // The callback runs on the caller's thread before this method returns; an empty one is
    // skipped.
    if (callback) callback(VUVIVO::GetGameNicknameResult::NotSupported, engine::ValueMap());
}

void ZUBAndroidSDK::logEvent(const std::string& eventName) { java_vuvivo_logEvent(eventName); }

void ZUBAndroidSDK::logEvent(const std::string& eventName, const engine::ValueMap& values) {
    java_vuvivo_logEvent(eventName, RapidJSONUtil::getJsonString(values));
}

void ZUBAndroidSDK::logTimedEvent(const std::string& eventName) { java_vuvivo_logTimedEvent(eventName); }

void ZUBAndroidSDK::logTimedEvent(const std::string& eventName, const engine::ValueMap& values) {
    java_vuvivo_logTimedEvent(eventName, RapidJSONUtil::getJsonString(values));
}

void ZUBAndroidSDK::endTimedEvent(const std::string& eventName) { java_vuvivo_endTimedEvent(eventName); }

void ZUBAndroidSDK::logAppsFlyerEvent(const std::string& eventName, const std::string& value) {
    java_vuvivo_logAppsFlyerEventWithString(eventName, value);
}

void ZUBAndroidSDK::logAppsFlyerEvent(const std::string& eventName, const engine::ValueMap& values) {
    java_vuvivo_logAppsFlyerEventWithJSON(eventName, RapidJSONUtil::getJsonString(values));
}

std::string ZUBAndroidSDK::formatAmount(double amount) {
    std::ostringstream text;
    // A new stream takes the global locale, which could write 4,99 or group digits; the classic
    // locale always uses a point and no grouping.
    text.imbue(std::locale::classic());
    // Default formatting keeps six significant digits and drops trailing zeros: 12345.678 becomes
    // 12345.7 and 5.50 becomes 5.5.
    text << amount;
    return text.str();
}

void ZUBAndroidSDK::logFacebookPurchase(double amount, const std::string& currency) {
    java_vuvivo_logFacebookPurchase(formatAmount(amount), currency);
}

std::string ZUBAndroidSDK::getAppsFlyerConversionJSON() { return java_getAppsFlyerConversionJSON(); }
std::string ZUBAndroidSDK::getAppsFlyerAppOpenJSON() { return java_getAppsFlyerAppOpenJSON(); }
void ZUBAndroidSDK::initWhenAppStarts() {}
void ZUBAndroidSDK::exitWhenAppEnds() {}
void ZUBAndroidSDK::initWhenGameStarted() { java_vuvivo_initWhenGameStarted(); }
void ZUBAndroidSDK::doUpdate() { java_vuvivo_doUpdate(); }

void java_vuvivo_startPayment(const std::string& packId, const std::string& productId,
                              const std::string& giftPushId, const std::string& deviceUID) {
    callVoid(kPayClass, "startPayment", kVoid4, packId, productId, giftPushId, deviceUID);
}

// A failed call reads as false, so callers cannot tell it from a real "no" given by Java. The same
// holds for the next two checks.
bool java_vuvivo_isConnected() { return callBoolean(kPayClass, "isConnected"); }
bool java_vuvivo_isDeviceSupports() { return callBoolean(kPayClass, "isDeviceSupports"); }
bool java_vuvivo_isServiceAvailable() { return callBoolean(kPayClass, "isServiceAvailable"); }
void java_vuvivo_initWhenGameStarted() { callVoid(kVuvivoClass, "initWhenGameStarted", kVoid0); }
void java_vuvivo_doUpdate() { callVoid(kVuvivoClass, "doUpdate", kVoid0); }
void java_vuvivo_openUrl(const std::string& url) { callVoid(kVuvivoClass, "openUrl", kVoid1, url); }

void java_vuvivo_logEvent(const std::string& eventName) {
    callVoid(kVuvivoClass, "logEvent", kVoid1, eventName);
}

// Shares its Java name with the one-String form; the descriptor alone selects the overload.
void java_vuvivo_logEvent(const std::string& eventName, const std::string& json) {
    callVoid(kVuvivoClass, "logEvent", kVoid2, eventName, json);
}

void java_vuvivo_logTimedEvent(const std::string& eventName) {
    callVoid(kVuvivoClass, "logTimedEvent", kVoid1, eventName);
}

void java_vuvivo_logTimedEvent(const std::string& eventName, const std::string& json) {
    callVoid(kVuvivoClass, "logTimedEvent", kVoid2, eventName, json);
}

void java_vuvivo_endTimedEvent(const std::string& eventName) {
    callVoid(kVuvivoClass, "endTimedEvent", kVoid1, eventName);
}

void java_vuvivo_logAppsFlyerEventWithString(const std::string& eventName, const std::string& value) {
    callVoid(kVuvivoClass, "logAppsFlyerEventWithString", kVoid2, eventName, value);
}

// Has its own Java name because the plain string form also takes two Strings, and Java cannot
// overload on identical parameter types.
void java_vuvivo_logAppsFlyerEventWithJSON(const std::string& eventName, const std::string& json) {
    callVoid(kVuvivoClass, "logAppsFlyerEventWithJSON", kVoid2, eventName, json);
}

void java_vuvivo_logFacebookPurchase(const std::string& amount, const std::string& currency) {
    callVoid(kVuvivoClass, "logFacebookPurchase", kVoid2, amount, currency);
}

std::string java_getCountryCode() { return callString(kVuvivoClass, "getCountryCode"); }
std::string java_getLanguageCode() { return callString(kVuvivoClass, "getLanguageCode"); }
// The Java names of this and the next call are shorter than the C++ ones. A failed call gives
// empty text, which is not valid JSON, so check for it before parsing.
std::string java_getAppsFlyerConversionJSON() { return callString(kVuvivoClass, "getConversionJSON"); }
std::string java_getAppsFlyerAppOpenJSON() { return callString(kVuvivoClass, "getAppOpenJSON"); }
