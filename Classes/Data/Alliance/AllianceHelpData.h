#pragma once
// The alliance's help requests: one member's queue that the others may help,
// and the server-paged list of them with the player's own help contribution
// of the current period. The server does the counting; each answer brings a
// refreshed page.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceHelpData {
public:
    // The kinds of queue a member asks help for.
    static constexpr int32_t kBuildingQueue = 1;
    static constexpr int32_t kResearchQueue = 2;
    static constexpr int32_t kHospitalQueue = 4;
    static constexpr int32_t kEquipmentForgeQueue = 6;

    struct BuildingQueueContent {
        int32_t buildingId = 0;
        int32_t buildingLevel = 0;
    };
    struct ResearchQueueContent {
        int32_t techId = 0;
        int32_t techLevel = 0;
    };
    struct EquipmentForgeQueueContent {
        int32_t equipmentId = 0;
        int32_t quality = 0;
    };
    struct HospitalQueueContentItem {
        int32_t soldierId = 0;
        int32_t count = 0;
    };
    struct HospitalQueueContent {
        std::vector<HospitalQueueContentItem> items;
    };

    AllianceHelpData() = default;
    virtual ~AllianceHelpData() = default;

    // Every field but the queue content is written on every reading; the
    // content is replaced only when "queue_content" is present (a text that
    // is no JSON object leaves it empty).
    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    // Each getter is meant for its queue type: another type logs an assertion
    // line and still reads. A missing content key gives 0.
    BuildingQueueContent getBuildingQueueContent() const;
    ResearchQueueContent getResearchQueueContent() const;
    // One item per content entry: the key is the soldier id in decimal (0
    // when it is no number), the value the count.
    HospitalQueueContent getHospitalQueueContent() const;
    EquipmentForgeQueueContent getEquipmentForgeQueueContent() const;

    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual std::string getUserId() const;
    virtual void setUserId(std::string userId);
    virtual int32_t getHead() const;
    virtual void setHead(int32_t head);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual int32_t getQueueType() const;
    virtual void setQueueType(int32_t queueType);
    virtual int32_t getQueueId() const;
    virtual void setQueueId(int32_t queueId);
    virtual int32_t getHelp() const;
    virtual void setHelp(int32_t help);
    virtual int32_t getHelpMax() const;
    virtual void setHelpMax(int32_t helpMax);
    virtual int32_t getPrivilege() const;
    virtual void setPrivilege(int32_t privilege);
    // The record's own map, not a copy.
    virtual const engine::ValueMap& getQueueContent() const;
    virtual void setQueueContent(engine::ValueMap content);

private:
    int32_t id_ = 0;
    std::string userId_;
    int32_t head_ = 0;
    std::string nickname_;
    int32_t queueType_ = 0;
    int32_t queueId_ = 0;
    int32_t help_ = 0;
    int32_t helpMax_ = 0;
    int32_t privilege_ = 0;
    engine::ValueMap queueContent_;
};

class AllianceHelpPageData : public PageScrollData<AllianceHelpData> {
public:
    using List = RecordList;

    AllianceHelpPageData();
    ~AllianceHelpPageData() override;

    // The contribution counters (0 when missing), then the page under "list".
    void fromValueMap(const engine::ValueMap& answer) override;
    engine::ValueMap toValueMap() const;

    // Whether a held request of another member still takes help.
    bool hasHelp() const;

    virtual int32_t getContribution() const;
    virtual void setContribution(int32_t contribution);
    virtual int32_t getContributionMax() const;
    virtual void setContributionMax(int32_t contributionMax);
    // Start and end of the period, milliseconds of server time.
    virtual int64_t getContributionStart() const;
    virtual void setContributionStart(int64_t start);
    virtual int64_t getContributionCountdown() const;
    virtual void setContributionCountdown(int64_t countdown);

private:
    int32_t contribution_ = 0;
    int32_t contributionMax_ = 0;
    int64_t contributionStart_ = 0;
    int64_t contributionCountdown_ = 0;
};
