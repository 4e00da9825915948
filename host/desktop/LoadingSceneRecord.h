#pragma once
// The launcher's side of the loading scene: it starts the session on a new
// loading scene (which creates the singletons and controllers and starts the
// load), and writes a dump (loading-NN.txt) and a picture (loading-NN.png) of
// the scene the first frame its bar shows 40 % and 98 % into the folder named
// by KC_LOADING_SCENE_OUTPUT (nothing is written without it). GL thread; the
// pictures' files are written beside it, and are all there once it is gone.

#include <string>
#include <thread>
#include <vector>

class LoadingSceneRecord {
public:
    static constexpr const char* kOutputVariable = "KC_LOADING_SCENE_OUTPUT";

    // The folder from the environment.
    LoadingSceneRecord();
    // Waits for the pictures' writes and says which failed.
    ~LoadingSceneRecord();
    LoadingSceneRecord(const LoadingSceneRecord&) = delete;
    LoadingSceneRecord& operator=(const LoadingSceneRecord&) = delete;

    // A new loading scene as the running scene.
    static void startLoadingScene();

    // Checked after every frame of the loading road.
    void frame();

private:
    void record(int percent);

    std::string output_;
    int next_ = 0;
    std::vector<std::thread> writers_;
};
