#pragma once
// The sender, title and content of the mails the game itself sends. Such a
// mail names a mail template ("mailid") of the table "mail", whose language
// keys give its texts; each function here takes one typed view class T and
// gives "" for a mail that is not of T's subtype, a missing template id or an
// id the table lacks, so the lines then show empty.
//
// GL thread only (the table store is read after it is loaded).

#include <memory>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/Mail/MailDesc.h"
#include "Data/Mail/MailData.h"

inline std::string getMailDescTitle(const MailDesc* desc) { return desc != nullptr ? desc->getTitle() : ""; }
inline std::string getMailDescContent(const MailDesc* desc) { return desc != nullptr ? desc->getContent() : ""; }
inline std::string getMailDescSender(const MailDesc* desc) { return desc != nullptr ? desc->getSender() : ""; }

// The template of the mail's view of class T; null without view or template.
template <typename T>
MailDesc* getMailDesc(const std::shared_ptr<MailData>& mail) {
    const std::shared_ptr<T> view = T::newInstance(mail);
    const ConfigManager* config = ConfigManager::getInstance();
    if (view == nullptr || config == nullptr) return nullptr;
    return config->getMailDesc(view->getMailDescId());
}

template <typename T>
std::string getSystemMailSender(const std::shared_ptr<MailData>& mail) {
    return getMailDescSender(getMailDesc<T>(mail));
}

template <typename T>
std::string getSystemMailTitle(const std::shared_ptr<MailData>& mail) {
    return getMailDescTitle(getMailDesc<T>(mail));
}

template <typename T>
std::string getSystemMailContent(const std::shared_ptr<MailData>& mail) {
    return getMailDescContent(getMailDesc<T>(mail));
}

// The reward content map of a reward mail of kind T; empty for another kind.
template <typename T>
engine::ValueMap getMailRewardContent(const std::shared_ptr<MailData>& mail) {
    const std::shared_ptr<T> view = T::newInstance(mail);
    return view != nullptr ? view->getRewardContent() : engine::ValueMap();
}
