#include "Controller/AllianceController.h"

#include <algorithm>

#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/Building.h"

int AllianceController::getMarchingMax(const std::shared_ptr<AllianceWarData>& war) {
    int capacity = Building::getMarchingMax();
    if (war) {
        if (war->isTeamRally()) {
            capacity = std::min(capacity, war->getAttackerTroopsMax() - war->getAttackerTroopsTotal());
        } else if (war->isTeamDefense()) {
            capacity = std::min(capacity, war->getDefenderTroopsMax() - war->getDefenderTroopsTotal());
        }
    }
    return std::max(capacity, 0);
}
