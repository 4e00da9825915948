/*
 * Turns server pushes into timed notice records and builds the text of each. A push is matched to
 * its table record, then becomes one immediate notice or a series of countdown notices in a list
 * sorted by show time. Readers take the due records from that list, call getNotice for the text
 * and drop them with removeExpiredSystemNotices. Times are in milliseconds, and the list must be
 * sorted again after each addition.
 */
#include "Controller/SystemNoticeController.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Config/LanguageConfig.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Config/Notice/SystemNoticeDesc.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Data/GameUser.h"
#include "core/NotificationCenter.h"

namespace {

// Without a language table the key itself is the text, so callers get something to show.
std::string languageText(const std::string& key) {
    LanguageConfig* language = LanguageConfig::getInstance();
    return language != nullptr ? language->getString(key) : key;
}
}  // namespace

std::string SystemNotice::getNotice() const {
    std::string text = languageText(content);
    // Parameter i replaces the first "{i}" only. The loop stops at the first gap: with three
    // parameters, "{0} and {2}" gets its "{0}" filled, finds no "{1}" and keeps "{2}" as it
    // stands.
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const size_t at = text.find(placeholder);
        if (at == std::string::npos) break;
        // Parameters pass through the language table too, so one may itself be a language key.
        text.replace(at, placeholder.size(), languageText(params[i].asString()));
    }
    return text;
}

std::string SystemCountdownNotice::getNotice() const {
    // Measured from the record's own show time and not from the clock, so the text stays the same
    // if the notice is scrolled late or more than once. Part seconds round up: 59500 ms left reads
    // as 60 seconds.
    const float left = static_cast<float>(targetTime - showTime) / 1000.0f;
    const int64_t seconds = static_cast<int64_t>(std::ceil(left));
    return game::ui::getText(content, std::vector<std::string>{getTimeDiffDeviationString(seconds)});
}

std::string KingdomTitleNotice::getNotice() const {
    // Parameter 0 is the player's name and parameter 1 the title's id. With fewer than two, or an
    // id the table does not hold, the content is returned with its placeholders unfilled.
    if (params.size() < 2) return languageText(content);
    WorldConfigManager* world = WorldConfigManager::getInstance();
    const std::shared_ptr<KingdomWarTitleDesc> title =
        world != nullptr ? world->getKingdomWarTitleDesc(params[1].asInt()) : nullptr;
    if (title == nullptr) return languageText(content);
    // Name and title go in as two arguments: no character of a name can
    // split them.
    return game::ui::getText(content,
                             std::vector<std::string>{languageText(params[0].asString()), languageText(title->getName())});
}

SystemNoticeController* SystemNoticeController::getInstance() {
    return engine::process_instance::once<SystemNoticeController>(
        [] { return new (std::nothrow) SystemNoticeController(); });
}

// The observer added in init captures this, so it has to be removed before the object is gone.
SystemNoticeController::~SystemNoticeController() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool SystemNoticeController::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onSystemNoticeUpdated(object); }, notice::kUiSystemNoticeUpdated);
    return true;
}

// The kind is chosen by the record's id alone; a null record gives the plain kind. Countdown
// notices are not made here but in onSystemNoticeUpdated.
std::shared_ptr<SystemNotice> SystemNoticeController::getSystemNotice(const std::shared_ptr<SystemNoticeDesc>& desc) {
    if (desc != nullptr && desc->getId() == KingdomTitleNotice::kNoticeId) return std::make_shared<KingdomTitleNotice>();
    return std::make_shared<SystemNotice>();
}

void SystemNoticeController::sortNotices() {
    // The sort is stable, so notices with the same show time, such as two pushes handled in the
    // same millisecond, keep their order of arrival. The comparison reads both pointers unchecked,
    // so a null must never enter the list.
    std::stable_sort(notices_.begin(), notices_.end(),
                     [](const std::shared_ptr<SystemNotice>& a, const std::shared_ptr<SystemNotice>& b) {
                         return a->showTime < b->showTime;
                     });
}

void SystemNoticeController::addSystemNotice(std::shared_ptr<SystemNotice> notice) {
    if (notice == nullptr) return;
    notices_.push_back(std::move(notice));
    sortNotices();
}

void SystemNoticeController::removeExpiredSystemNotices(int64_t time) {
    notices_.erase(std::remove_if(notices_.begin(), notices_.end(),
                                  [time](const std::shared_ptr<SystemNotice>& n) { return n->showTime <= time; }),
                   notices_.end());
}

void SystemNoticeController::onSystemNoticeUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& push = *object.map();
    if (!containsKey(push, "notice_id")) return;
    SystemNoticeConfigManager* table = SystemNoticeConfigManager::getInstance();
    const std::shared_ptr<SystemNoticeDesc> desc =
        table != nullptr ? table->getSystemNoticeDesc(try_get_int_value(push, "notice_id", 0)) : nullptr;
    if (desc == nullptr) return;
    LanguageConfig* language = LanguageConfig::getInstance();
    // A notice whose content has no language text is dropped here, before anything is removed, so
    // an earlier countdown of the same id stays in the list.
    if (language == nullptr || !language->hasString(desc->getContent())) return;
    const int id = desc->getId();
    // Table type 0 marks a countdown; any other type is shown at once.
    const bool countdown = desc->getType() == 0;
    if (countdown) {
        // This runs before the checks on status, parameters and target, so a countdown push that
        // fails one of them still clears the old records. Immediate notices skip it and may stand
        // in the list several times under one id.
        notices_.erase(std::remove_if(notices_.begin(), notices_.end(),
                                      [id](const std::shared_ptr<SystemNotice>& n) { return n->noticeId == id; }),
                       notices_.end());
    }
    const int64_t now = GameUser::correctedNow();
    // Static because params may refer to this fallback until the end of the method.
    static const engine::ValueVector kNone;
    const engine::ValueVector& params = try_get_value_vector(push, "notice_params", kNone);
    if (!countdown) {
        std::shared_ptr<SystemNotice> notice = getSystemNotice(desc);
        notice->noticeId = id;
        notice->showTime = now;
        notice->playCount = desc->getNum2();
        notice->content = desc->getContent();
        notice->params = params;
        addSystemNotice(std::move(notice));
        return;
    }
    if (!isBaseType(push, "notice_status") || try_get_int_value(push, "notice_status", 0) <= 0) return;
    if (params.empty()) return;
    // Only the first parameter counts for a countdown: it is the target time as text, compared
    // with the corrected clock in milliseconds.
    const int64_t target = string_to_timestamp(params.front().asString());
    if (target <= now) return;
    const std::vector<int> leads = getIntVectorFromRegex(desc->getDistance());
    bool dueNowGiven = false;
    for (const int lead : leads) {
        // Leads are in seconds. With a target of 12:00, leads 600, 300 and 60 and a push at 11:56,
        // the first would be due at 11:50 and is moved to now, the second (11:55) is skipped, and
        // the third stays at 11:59. The moved one then reads four minutes, as its text counts from
        // the new show time.
        int64_t show = target - static_cast<int64_t>(lead) * 1000;
        if (show <= now) {
            if (dueNowGiven) continue;
            show = now;
            dueNowGiven = true;
        }
        auto notice = std::make_shared<SystemCountdownNotice>();
        notice->noticeId = id;
        notice->targetTime = target;
        notice->showTime = show;
        notice->playCount = desc->getNum2();
        notice->content = desc->getContent();
        notices_.push_back(std::move(notice));
    }
    // The loop appends directly and the list is sorted once here, not once per lead as
    // addSystemNotice would do.
    sortNotices();
}
