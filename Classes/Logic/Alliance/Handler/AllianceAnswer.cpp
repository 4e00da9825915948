#include "Logic/Alliance/Handler/AllianceAnswer.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"

namespace alliance_answer {

void storeMembership(const engine::ValueMap& answer) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return;
    if (isValueMap(answer, "alliance_info")) data->addAlianceData(answer.at("alliance_info").asValueMap());
    if (isValueMap(answer, "alliance_member_info")) data->addMemberInfo(answer.at("alliance_member_info").asValueMap());
}

std::shared_ptr<AllianceData> ownAllianceRecord(AllianceDataManager& data, const engine::ValueMap& alliance) {
    std::shared_ptr<AllianceData> own = data.getAllianceData();
    if (own != nullptr && !own->getId().empty()) {
        own->fromValueMap(alliance);
        return own;
    }
    const std::string id = try_get_string_value(alliance, "id", "");
    if (id.empty()) return nullptr;
    data.addAlianceData(alliance);
    return data.getAllianceData(id);
}

bool readCommentPage(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "list")) return false;
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->getCommentPageData().fromValueMap(answer);
    return true;
}

void readGuidePage(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "alliance_guide_list")) return;
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
        data->getAllianceGuidePageData().fromValueMap(answer);
    }
}

}  // namespace alliance_answer
