#include "SdkControl.h"

#include "HostStaticCall.h"
#include "JvmHost.h"

namespace {

constexpr const char* kSettings = "com/vantel/common/host/SdkSettings";

}  // namespace

void SdkControl::reset() { JvmHost::callStaticVoid(kSettings, "reset", "()V"); }

void SdkControl::setStore(bool deviceSupports, bool serviceAvailable, bool connected) {
    JvmHost::callStaticVoid(kSettings, "setStore", "(ZZZ)V", static_cast<jboolean>(deviceSupports),
                            static_cast<jboolean>(serviceAvailable), static_cast<jboolean>(connected));
}

void SdkControl::setCodes(const std::string& country, const std::string& language) {
    HostStaticCall::withTexts(kSettings, "setCodes", country, language);
}

void SdkControl::setPurchaseAnswer(PurchaseAnswer answer) {
    JvmHost::callStaticVoid(kSettings, "setPurchaseAnswer", "(I)V", static_cast<jint>(answer));
}

void SdkControl::setFailing(bool on) {
    JvmHost::callStaticVoid(kSettings, "setFailing", "(Z)V", static_cast<jboolean>(on));
}

void SdkControl::postPaymentInitSuccess() { JvmHost::callStaticVoid(kSettings, "postPaymentInitSuccess", "()V"); }

void SdkControl::postPaymentSuccess(const std::string& purchaseData, const std::string& signature) {
    HostStaticCall::withTexts(kSettings, "postPaymentSuccess", purchaseData, signature);
}

void SdkControl::postPaymentError(const std::string& errorData, const std::string& errorCode) {
    HostStaticCall::withTexts(kSettings, "postPaymentError", errorData, errorCode);
}

bool SdkControl::awaitResults(std::chrono::milliseconds timeout) {
    return HostStaticCall::waitFor(kSettings, "awaitResults", timeout);
}

std::string SdkControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }

void SdkControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }
