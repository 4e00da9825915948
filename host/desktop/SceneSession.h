#pragma once
// The launcher's walk through the main scene once the session holds: the
// city, a few screens opened and closed, the world map and back, a trip to
// the background and back. Each step prints a line and writes the scene's
// dump (NN-step.txt) and picture (NN-step.png) into the output folder.

#include <functional>
#include <string>

class GameApplication;
class MainScene;

class SceneSession {
public:
    // runFrame runs one real-time frame of the launcher.
    SceneSession(std::string outputFolder, std::function<void()> runFrame);

    // The walk on the running main scene, the hooks on the application.
    // False when a step did not end as it should.
    bool run(MainScene* scene, GameApplication& app);

private:
    void frames(int count);
    bool record(MainScene* scene, const std::string& step, bool ok);

    std::string output_;
    std::function<void()> runFrame_;
    int steps_ = 0;
};
