#pragma once
// One analytics game event (a name, its values and three free cause texts) and
// its two wire forms: the parameters of the game-server request "glog" and the
// JSON object posted over HTTP. Stateless apart from the event itself.
// Any thread: a value; an event is used by one thread at a time.

#include <string>

#include "base/Value.h"

class AnalyticsEvent {
public:
    // Fewer entries than this are padded with empty texts.
    static constexpr int kMinimumValueCount = 30;
    // The game-server form's key prefix.
    static constexpr const char* kServerKeyPrefix = "c_";

    // What the HTTP form carries besides the event.
    struct DeviceContext {
        std::string uuid;
        std::string language;
        std::string region;
        int channel = 0;
        std::string clientVersion;
        std::string appVersion;
    };

    AnalyticsEvent(std::string name, const engine::ValueMap& values, std::string cause1, std::string cause2,
                   std::string cause3);

    const std::string& getName() const { return name_; }
    const engine::ValueMap& getValues() const { return values_; }
    const std::string& getCause1() const { return cause1_; }
    const std::string& getCause2() const { return cause2_; }
    const std::string& getCause3() const { return cause3_; }

    // One text per entry in byte order of the keys (scalars as their text form,
    // maps and lists as their JSON text, integer-keyed maps nothing), padded
    // with empty texts up to kMinimumValueCount entries counted.
    engine::ValueVector getValuesList() const;
    // {"key": "c_" + name, "cause1".."cause3", "values"}.
    engine::ValueMap getServerParams() const;
    // {"key": name, causes, "values", "server_id": 0, "uuid", "language",
    // "region", "channel", "cv", "app_version"} as compact JSON.
    std::string getHttpBody(const DeviceContext& context) const;

private:
    std::string name_;
    engine::ValueMap values_;
    std::string cause1_;
    std::string cause2_;
    std::string cause3_;
};
