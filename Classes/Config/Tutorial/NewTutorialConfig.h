#pragma once
// The new-user tutorial's table. For now only the question the analytics ask:
// is the player still in the new-user tutorial. Without a lord record (the
// player state holds none yet) the answer is false.

class NewTutorialConfig {
public:
    NewTutorialConfig() = delete;

    static bool isInNewUserTutorial();
};
