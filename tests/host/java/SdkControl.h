#pragma once
// Test access to the stand-in platform SDK (com/vantel/common/host/SdkSettings):
// its answers, the record of the calls it received, and store results posted
// through the payment natives from Java threads of their own.

#include <chrono>
#include <string>

class SdkControl {
public:
    SdkControl() = delete;

    // Default answers; the record emptied.
    static void reset();
    static void setStore(bool deviceSupports, bool serviceAvailable, bool connected);
    static void setCodes(const std::string& country, const std::string& language);
    // How startPayment answers (SdkSettings.PURCHASE_*).
    enum PurchaseAnswer { kNone = 0, kSuccess = 1, kError = 2 };
    static void setPurchaseAnswer(PurchaseAnswer answer);
    // Every answering method of the host throws after recording its call.
    static void setFailing(bool on);

    static void postPaymentInitSuccess();
    static void postPaymentSuccess(const std::string& purchaseData, const std::string& signature);
    static void postPaymentError(const std::string& errorData, const std::string& errorCode);
    // Bounded wait until every result thread started so far has ended.
    static bool awaitResults(std::chrono::milliseconds timeout);

    // The calls the native side made ("method(arg,...)"), one per line.
    static std::string calls();
    static void clearRecords();
};
