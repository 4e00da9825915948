/*
 * Turns a support request into one static Java call that takes three strings. Both member
 * operations write the tags as JSON text, fetch the player's name and the device UID, and go
 * through a free function that adds the Java method name before callRequest makes the call.
 */
#include "Plugin/HelpshiftAndroidSDK.h"

#include "Data/GameUser.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/RapidJSONUtil.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kHelpshiftClass = "com/vantel/common/sdk/HelpshiftSDK";
// JNI finds a method by name and descriptor together, so the Java methods must take three strings
// and return void, and callRequest must pass exactly three texts.
constexpr const char* kRequestSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// One request: the method differs, the three texts do not.
void callRequest(const char* method, const std::string& userName, const std::string& deviceUID,
                 const std::string& tagsJson) {
    JniHelper::StaticCall call(kHelpshiftClass, method, kRequestSignature);
    call.callVoid(call.text(userName), call.text(deviceUID), call.text(tagsJson));
}

std::string playerName() {
    // Without a user the request still goes out, with an empty name.
    const auto& user = GameUser::getInstance();
    return user != nullptr ? user->getUserName() : std::string();
}

std::string deviceUID() {
    const auto& device = DeviceUtil::getInstance();
    // A missing device object likewise gives an empty UID and does not stop the request.
    return device ? device->getDeviceUID() : std::string();
}

}  // namespace

void HelpshiftAndroidSDK::showConversation(const std::vector<std::string>& tags) {
    std::string json = tagsToJson(tags);
    java_helpshiftsdk_showConversation(playerName(), deviceUID(), json);
}

void HelpshiftAndroidSDK::showFAQs(const std::vector<std::string>& tags) {
    std::string json = tagsToJson(tags);
    java_helpshiftsdk_showFAQs(playerName(), deviceUID(), json);
}

std::string HelpshiftAndroidSDK::tagsToJson(const std::vector<std::string>& tags) {
    engine::ValueVector list;
    list.reserve(tags.size());
    // Tags "a" and "b" become the single text ["a","b"].
    for (const std::string& tag : tags) list.emplace_back(tag);
    return RapidJSONUtil::getJsonString(list);
}

void java_helpshiftsdk_showConversation(const std::string& userName, const std::string& deviceUID,
                                        const std::string& tagsJson) {
    callRequest("showConversation", userName, deviceUID, tagsJson);
}

void java_helpshiftsdk_showFAQs(const std::string& userName, const std::string& deviceUID,
                                const std::string& tagsJson) {
    callRequest("showFAQs", userName, deviceUID, tagsJson);
}
