#include "Config/Tutorial/NewTutorialConfig.h"

bool NewTutorialConfig::isInNewUserTutorial() {
    // No lord record exists in the player state yet: never in the tutorial.
    return false;
}
