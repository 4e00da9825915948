#pragma once
// A mail as the server sends it, for the typed views: its subtype and its
// parameters as JSON text (or any other value under "params").

#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "base/Value.h"

inline std::shared_ptr<MailData> wireMail(int subType, const engine::Value& params, int id = 1) {
    auto mail = std::make_shared<MailData>();
    mail->fromValueMap({{"id", engine::Value(id)},
                        {"reply_id", engine::Value(id)},
                        {"subtype", engine::Value(subType)},
                        {"params", params}});
    return mail;
}

inline std::shared_ptr<MailData> wireMail(int subType, const char* json, int id = 1) {
    return wireMail(subType, engine::Value(std::string(json)), id);
}
