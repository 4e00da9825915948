#pragma once
// Which values of a message are secrets, for every log that shows messages
// (the client's login line and its hosts' and scripted servers' logs): the
// values under the secret keys, at any depth, and the device identifiers of a
// "device_info" map are shown as kMasked. Header only, without dependencies,
// so the scripted servers share the client's rule.

namespace secret_keys {

// Password, pin, signature, device UID, device lock, and the e-mail and
// platform id an account is bound to.
inline constexpr const char* kSecrets[] = {"password", "pin", "s", "uuid", "device_lock", "email", "platform_id"};
// The identifiers the platform may add to the device information.
inline constexpr const char* kDeviceIdentifiers[] = {"uuid", "udid", "device_id", "device_uid", "android_id",
                                                     "imei", "idfa", "idfv", "advertising_id", "mac"};
inline constexpr const char* kMasked = "***";

inline bool isSecret(const char* key, unsigned long length) {
    for (const char* secret : kSecrets) {
        unsigned long at = 0;
        while (at < length && secret[at] != '\0' && secret[at] == key[at]) ++at;
        if (at == length && secret[at] == '\0') return true;
    }
    return false;
}

inline bool isDeviceIdentifier(const char* key, unsigned long length) {
    for (const char* identifier : kDeviceIdentifiers) {
        unsigned long at = 0;
        while (at < length && identifier[at] != '\0' && identifier[at] == key[at]) ++at;
        if (at == length && identifier[at] == '\0') return true;
    }
    return false;
}

}  // namespace secret_keys
