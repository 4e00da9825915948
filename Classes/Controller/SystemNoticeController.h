#pragma once
// The kingdom-wide notices that scroll across the top of the HUD. Each push
// of the server ("ui_system_notice_updated", the parameters of "pn") becomes
// one or more timed records in a list kept in order of the moment each is
// due: an immediate notice due now, or a countdown's notices, one per lead
// time before its target (those already passed give one notice due now).
// A countdown push first removes the earlier notices of its id, so a push
// without a status cancels the countdown. The HUD's notice strip takes the
// due ones, scrolls their texts and removes them. GL thread only.
//
// Use: for (auto& n : SystemNoticeController::getInstance()->getSystemNotices()) n->getNotice();

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class SystemNoticeDesc;

class SystemNotice {
public:
    virtual ~SystemNotice() = default;
    // The content's language text with "{0}", "{1}", ... filled in order
    // from the parameters' texts, up to the first placeholder missing.
    virtual std::string getNotice() const;

    int noticeId = 0;
    int64_t showTime = 0;
    int playCount = 0;
    std::string content;
    engine::ValueVector params;
};

// The time from the show time to the target in "{0}" of the content.
class SystemCountdownNotice : public SystemNotice {
public:
    std::string getNotice() const override;

    int64_t targetTime = 0;
};

// A kingdom title granted: the player's name in "{0}", the title's name in
// "{1}"; each stays whole whatever it holds.
class KingdomTitleNotice : public SystemNotice {
public:
    static constexpr int kNoticeId = 31205;
    std::string getNotice() const override;
};

class SystemNoticeController : public engine::RefCounted {
public:
    using Notices = std::vector<std::shared_ptr<SystemNotice>>;

    // Made once on first call (then init); null only when it could not be
    // allocated.
    static SystemNoticeController* getInstance();

    ~SystemNoticeController() override;
    SystemNoticeController(const SystemNoticeController&) = delete;
    SystemNoticeController& operator=(const SystemNoticeController&) = delete;

    bool init();
    void onSystemNoticeUpdated(const engine::Notice& object);
    // An empty record of the kind that suits the table record.
    static std::shared_ptr<SystemNotice> getSystemNotice(const std::shared_ptr<SystemNoticeDesc>& desc);
    const Notices& getSystemNotices() const { return notices_; }
    // Every notice due at or before the time, the order of the rest kept.
    void removeExpiredSystemNotices(int64_t time);
    // Adds a record in its place by show time.
    void addSystemNotice(std::shared_ptr<SystemNotice> notice);

private:
    SystemNoticeController() = default;
    void sortNotices();

    Notices notices_;
};
