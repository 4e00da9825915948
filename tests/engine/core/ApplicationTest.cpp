/*
 * Checks that an application is the current instance while it lives, and that run calls the
 * attribute hook and then the launch hook, once each. The subclass logs a letter per hook, so one
 * string shows both order and count.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GlView.h"
#include "platform/Application.h"

namespace {

class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(bool launchResult) : launchResult_(launchResult) {}
    bool applicationDidFinishLaunching() override {
        calls += 'L';
        return launchResult_;
    }
    void initGLContextAttrs() override {
        calls += 'G';
        engine::GLContextAttrs attrs;
        attrs.depth = 16;
        engine::GlView::setGLContextAttrs(attrs);
    }
    std::string calls;

private:
    bool launchResult_;
};

}  // namespace

TEST(ApplicationTest, RunRecordsAttributesThenLaunchesOnce) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        RecordingApplication app(true);
        EXPECT_EQ(engine::Application::getInstance(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.calls, "GL");
        EXPECT_EQ(engine::GlView::getGLContextAttrs().depth, 16);
    }
    // The scope's end cleared the instance, so a second application can be built.
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    RecordingApplication failing(false);
    EXPECT_EQ(failing.run(), 1);
    // The failed launch is not tried again; its result is repeated.
    EXPECT_EQ(failing.run(), 1);
    EXPECT_EQ(failing.calls, "GL");
}
