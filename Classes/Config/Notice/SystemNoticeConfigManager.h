#pragma once
// The templates of the scrolling system notices, by notice id, read from the
// table "notice_des". The table load fills it on its own thread; the notice
// controller and widget look templates up on the GL thread. The map is guarded
// by the manager's own recursive mutex.

#include <memory>
#include <mutex>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "Config/Notice/SystemNoticeDesc.h"
#include "base/RefCounted.h"

using SystemNoticeDescMap = std::unordered_map<int, std::shared_ptr<SystemNoticeDesc>>;

class SystemNoticeConfigManager : public engine::RefCounted {
public:
    static constexpr const char* TABLE_NAME = "notice_des";
    static constexpr const char* OWNER = "SystemNoticeConfigManager";

    // The process-wide manager, made once (thread-safe) and kept until exit.
    static SystemNoticeConfigManager* getInstance();

    ~SystemNoticeConfigManager() override = default;

    // Does nothing.
    bool init();

    // Empties the map, then fills it from "notice_des"; without the table it
    // stays empty. The first description of an id stays.
    void loadSystemNoticeDescs();
    // Null when there is none.
    std::shared_ptr<SystemNoticeDesc> getSystemNoticeDesc(int noticeId);
    // The map itself, unguarded.
    const SystemNoticeDescMap& getSystemNoticeDescs() const;

private:
    SystemNoticeConfigManager() = default;
    void clearDescs();
    void insertRows(const ConfigController::ConfigData& table);

    std::recursive_mutex mutex_;
    SystemNoticeDescMap descs_;
};
