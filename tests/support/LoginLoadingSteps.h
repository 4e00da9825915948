#pragma once
// The connection supervision's own loading steps in the analytics' recent
// events, in order: the login request and the login's end.

#include <string>
#include <vector>

#include "Constants/SessionConstants.h"
#include "Plugin/Kivo/VUVIVO.h"

inline std::vector<std::string> loginLoadingSteps() {
    std::vector<std::string> steps;
    for (const VUVIVO::LoggedEvent& event : VUVIVO::getInstance()->getRecentEvents()) {
        if (event.name == "loading" &&
            (event.cause1 == LOADING_STEP_LOGIN_REQUEST || event.cause1 == LOADING_STEP_LOGIN_FINISH)) {
            steps.push_back(event.cause1);
        }
    }
    return steps;
}
