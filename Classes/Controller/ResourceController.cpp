#include "Controller/ResourceController.h"

std::string ResourceController::getAlliancePrivilegeIcon(int rank) {
    if (rank < 1 || rank > 5) rank = 1;
    return "icon_rank_" + std::to_string(rank);
}
