#pragma once
// Which values of a message are secrets, for every log that shows messages
// (the client's login line and its hosts' and scripted servers' logs): the
// values under the secret keys, at any depth, and the device identifiers of a
// "device_info" map are shown as kMasked. Header only, on the standard
// library alone, so the scripted servers share the client's rule.
// Any thread: constants and functions of their arguments only.

#include <cstddef>

namespace secret_keys {

// Password, pin, signature, device UID, device lock, the e-mail and
// platform id an account is bound to, and every part of a store purchase's
// proof, both stores' (the signed data, the signature or receipt, the token).
inline constexpr const char* kSecrets[] = {"password",          "pin",
                                           "s",                 "uuid",
                                           "device_lock",       "email",
                                           "platform_id",       "gp_iab_signeddata",
                                           "gp_iab_signature",  "purchaseToken",
                                           "ios_iap_signeddata", "ios_iap_signature"};
// The identifiers the platform may add to the device information.
inline constexpr const char* kDeviceIdentifiers[] = {"uuid", "udid", "device_id", "device_uid", "android_id",
                                                     "imei", "idfa", "idfv", "advertising_id", "mac"};
inline constexpr const char* kMasked = "***";

// Whether the key (its bytes and length, not NUL-terminated) is one of the list.
template <std::size_t N>
inline bool listed(const char* const (&keys)[N], const char* key, std::size_t length) {
    for (const char* listedKey : keys) {
        std::size_t at = 0;
        while (at < length && listedKey[at] != '\0' && listedKey[at] == key[at]) ++at;
        if (at == length && listedKey[at] == '\0') return true;
    }
    return false;
}

inline bool isSecret(const char* key, std::size_t length) { return listed(kSecrets, key, length); }
inline bool isDeviceIdentifier(const char* key, std::size_t length) { return listed(kDeviceIdentifiers, key, length); }

}  // namespace secret_keys
