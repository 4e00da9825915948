/*
 * Renames a captured hero from the answer and, when the rename used the item, queues the events of
 * that use as well. The request side calls noteRequest before its answer comes in; the note waits
 * in a map guarded by a mutex until the answer takes it out. An account reset empties the map.
 */
#include "Logic/Building/Handler/ModifyCaptureHeroNameHandler.h"

#include <map>
#include <mutex>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Building/PrisonDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

namespace {
constexpr int kRenameItemId = 1000045;

std::mutex g_mutex;
// Capture id -> whether its last rename request used the item.
std::map<int, bool> g_requests;

// The notes belong to the account that sent the requests.
void forgetRequests() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_requests.clear();
}

// The note is erased even when the answer decides by itself, so it cannot be matched to a later
// rename. After noteRequest(7, true), an answer for 7 with "use_item" false gives false, and one
// without the key gives true. With neither note nor key the result is false.
bool renameUsedItem(const engine::ValueMap& answer) {
    const int captureId = try_get_int_value(answer, "capture_id", 0);
    bool noted = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto found = g_requests.find(captureId);
        if (found != g_requests.end()) {
            noted = found->second;
            g_requests.erase(found);
        }
    }
    const auto said = answer.find("use_item");
    // A null or container value counts as not said and falls back to the note.
    if (said != answer.end() && !said->second.isNull() && !said->second.isContainer()) return said->second.asBool();
    return noted;
}
}  // namespace

void ModifyCaptureHeroNameHandler::noteRequest(int captureId, bool useItem) {
    // The initializer of a local static runs once, so the reset callback is registered with the
    // first note and not again.
    static const bool emptiedWithTheAccount = [] {
        GameUser::addAccountReset(forgetRequests);
        return true;
    }();
    (void)emptiedWithTheAccount;
    std::lock_guard<std::mutex> lock(g_mutex);
    // A second request for the same id replaces the first one's note.
    g_requests[captureId] = useItem;
}

void ModifyCaptureHeroNameHandler::onError(int, const engine::ValueMap&) {}

void ModifyCaptureHeroNameHandler::onSuccess(const engine::ValueMap& params) {
    if (PrisonDataManager* prison = PrisonDataManager::getInstance()) prison->modifyPrisonerName(params);
    building_answer::post(notice::kBuildingUiCaptureNameChanged, params);
    // This call uses up the note, so it may run just once for an answer.
    if (!renameUsedItem(params)) return;
    building_answer::queueEvents(user_answer::kUseItemOk, engine::Value(engine::ValueMap{{"item_id", kRenameItemId}}),
                                 engine::Value());
}
