#pragma once
// The application object the host drives. The launch hook sets the engine up
// and shows the loading scene; the background hook tells the game server the
// client went away ("rb"), stops the frame loop and pauses the sound; the
// foreground hook restarts the loop and either tells the server the client
// is back ("rf") or, when the main scene finished its set-up 1000 ms ago or
// less (or never), throws the session away and restarts through a new
// loading scene.
//
// GL thread only.

#include <cstdint>

#include "platform/Application.h"

class GameApplication : public engine::Application {
public:
    // A main scene finished this long ago or less counts as not set up.
    static constexpr int64_t kResumeAfterMillis = 1000;

    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
