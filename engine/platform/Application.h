#pragma once
// The application object the host drives: it creates one, then calls the GL
// attributes hook, the launch hook once, and the background and foreground
// hooks on every trip away and back. All hooks run on the GL thread.

namespace engine {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The application alive in the process; null when there is none.
    static Application* getInstance();

    // Launch hook: sets up the engine and shows the first scene.
    virtual bool applicationDidFinishLaunching();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
    // Records the surface attributes (GlView::setGLContextAttrs); the base
    // records the default set.
    virtual void initGLContextAttrs();

    // For the launcher: the GL attributes hook, then the launch hook, once.
    // Later calls return the first result. 0 when the launch hook succeeded.
    int run();
    bool hasLaunched() const { return launched_; }

private:
    bool launched_ = false;
    int result_ = 0;
};

}  // namespace engine
