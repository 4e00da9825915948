// A host whose device and input classes have none of the methods: every
// wrapper logs its line and answers its default, and the facades give their
// defaults on top of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "MissingMethodHarness.h"
#include "Plugin/AndroidInputHelper.h"
#include "Plugin/DeviceAndroidUtil.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/InputHelper.h"

namespace {

// An empty fixture gives these tests their own suite name; the stub class loader and expectEach
// come from the harness.
class MissingDeviceMethodsTest : public MissingMethodHarness {};

}  // namespace

TEST_F(MissingDeviceMethodsTest, DeviceWrappersLogTheirLineAndAnswerTheDefault) {
    // The void wrappers have no answer to compare, so their lambdas return true and the log line
    // alone is judged. The line carries the Java method's name, which can differ from the
    // wrapper's: java_getModel logs getDeviceModel.
    expectEach({
        {[] { return java_getDeviceUUID().empty(); }, "jni: no method: getDeviceUUID"},
        {[] { java_setDeviceUUID("uid"); return true; }, "jni: no method: setDeviceUUID"},
        {[] { return java_getModel().empty(); }, "jni: no method: getDeviceModel"},
        {[] { return java_getDeviceInfo().empty(); }, "jni: no method: getDeviceInfo"},
        {[] { java_exitGame(); return true; }, "jni: no method: exitGame"},
        {[] { return java_getLocalHour() == 0; }, "jni: no method: getLocalHour"},
    });
}

TEST_F(MissingDeviceMethodsTest, InputWrappersLogTheirLineAndDoNothing) {
    // Both openEditText overloads expect the same line, since it names the Java method without its
    // parameters.
    expectEach({
        {[] { java_showEditText(); return true; }, "jni: no method: showEditText"},
        {[] { java_hideEditText(); return true; }, "jni: no method: hideEditText"},
        {[] { java_openEditText(); return true; }, "jni: no method: openEditText"},
        {[] { java_openEditText("text", 8); return true; }, "jni: no method: openEditText"},
        {[] { java_closeEditText(); return true; }, "jni: no method: closeEditText"},
        {[] { java_openKeyboard(); return true; }, "jni: no method: openKeyboard"},
        {[] { java_closeKeyboard(); return true; }, "jni: no method: closeKeyboard"},
        {[] { java_copyToClipboard("text"); return true; }, "jni: no method: copyToClipboard"},
        {[] { java_setMaxLength(8); return true; }, "jni: no method: setMaxLength"},
    });
}

TEST_F(MissingDeviceMethodsTest, FacadesGiveTheirDefaults) {
    DeviceUtil device;
    device.init();
    // The level comes first because its first call must still ask the host and log, which also
    // shows that init has not settled it already. Lines logged by init itself are not compared, as
    // each case starts its own capture.
    expectEach({
        {[&] { return device.getPerformanceLevel() == 1; }, "jni: no method: getDeviceInfo"},
        {[&] { return device.getDeviceModel().empty(); }, "jni: no method: getDeviceModel"},
        {[&] {
             // The map starts with one entry: clearing it would give size 0, adding a key to it
             // size 2.
             engine::ValueMap info{{"kept", engine::Value(1)}};
             device.getDeviceInfo(&info);
             return info.size() == 1;
         },
         "jni: no method: getDeviceInfo"},
        {[&] { return device.getLocalHour() == 0; }, "jni: no method: getLocalHour"},
        {[] { InputHelper::closeEditText(); return true; }, "jni: no method: closeEditText"},
        {[] { InputHelper::copyToClipboard("x"); return true; }, "jni: no method: copyToClipboard"},
    });
    // A missing host makes the level known as 1: it is not asked again.
    LogCapture log;
    EXPECT_EQ(device.getPerformanceLevel(), 1);
    // Asking the host again would log the getDeviceInfo line once more, so an empty capture shows
    // that the 1 was kept in device.
    EXPECT_TRUE(log.lines().empty());
}
