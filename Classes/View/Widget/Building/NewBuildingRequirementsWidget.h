#pragma once
// What a building level or the next level of a technology needs, one row
// each under a title: a free queue (only while every queue is busy), the
// prerequisite buildings and technologies, the items and the resources. A
// row shows a tick when met, else a cross, or a buy button for items and
// resources. The list answers whether the level may be started normally
// (everything but the queue met) and whether it may be finished at once
// (prerequisite buildings and technologies met).
//
// Rows are rebuilt on every update; the header is pooled. The queue row holds
// its queue shared, so a queue replaced in the store meanwhile stays valid.
// GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ResourceType.h"
#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class BuildingConfig;
class BuildingDesc;
class IQueue;
class ItemDesc;
class ResearchQueue;
class ScienceConfig;
class ScienceDesc;

class NewBuildingRequirementsWidget : public UIWidget {
public:
    static constexpr const char* kHeaderLayout = "new/build_new_05_1";
    static constexpr const char* kRowLayout = "new/build_new_06_1";
    static constexpr float kRowHeight = 60;
    static constexpr float kHeaderHeight = 50;
    static const std::map<ResourceType, std::string> RESOURCE_ICONS;

    class Requirement {
    public:
        virtual ~Requirement() = default;
        virtual std::string getIcon() const = 0;
        virtual std::string getDescription() const = 0;
        // The language key of the buy button; empty: no button.
        virtual std::string getButtonText() const { return ""; }
        virtual bool isFullFilled() const = 0;
        virtual bool onClicked(engine::Touch* /*touch*/) { return false; }
        virtual void initItem();
        virtual void updateItem() {}

        void setItemWidget(engine::Widget* widget) { itemWidget = widget; }
        engine::Widget* getItemWidget() const { return itemWidget; }

    protected:
        engine::Widget* itemWidget = nullptr;
    };

    class QueueRequirement : public Requirement {
    public:
        explicit QueueRequirement(std::shared_ptr<IQueue> queue) : queue(std::move(queue)) {}
        std::string getIcon() const override { return "cjUI_16"; }
        std::string getDescription() const override { return ""; }
        bool isFullFilled() const override;
        void initItem() override;
        void updateItem() override;
        const std::shared_ptr<IQueue>& getQueue() const { return queue; }

    private:
        std::shared_ptr<IQueue> queue;
    };

    class PreBuildingRequirement : public Requirement {
    public:
        PreBuildingRequirement(int buildingId, int buildingType, int level);
        std::string getIcon() const override;
        std::string getDescription() const override;
        bool isFullFilled() const override;
        int getBuildingId() const { return buildingId; }

    private:
        std::shared_ptr<BuildingDesc> buildingDesc;
        int buildingId = 0;
        int level = 0;
    };

    class PreTechRequirement : public Requirement {
    public:
        PreTechRequirement(int techId, int level);
        std::string getIcon() const override;
        std::string getDescription() const override;
        bool isFullFilled() const override;

    private:
        ScienceDesc* scienceDesc = nullptr;
        int techId = 0;
        int level = 0;
    };

    class ItemRequirement : public Requirement {
    public:
        ItemRequirement(int itemId, int count);
        std::string getIcon() const override;
        std::string getDescription() const override;
        std::string getButtonText() const override { return "B100180"; }
        bool isFullFilled() const override;
        bool onClicked(engine::Touch* touch) override;
        void initItem() override;

        std::function<void(int, int)> buyCallback;

    private:
        std::shared_ptr<ItemDesc> itemDesc;
        int needCount = 0;
        int ownCount = 0;
    };

    class ResourceRequirement : public Requirement {
    public:
        ResourceRequirement(ResourceType type, double amount) : resourceType(type), amount(amount) {}
        std::string getIcon() const override;
        std::string getDescription() const override;
        std::string getButtonText() const override { return "B100180"; }
        bool isFullFilled() const override;
        bool onClicked(engine::Touch* touch) override;
        void initItem() override;

        std::function<void(ResourceType)> buyCallback;

    private:
        ResourceType resourceType{};
        double amount = 0;
    };

    static NewBuildingRequirementsWidget* create();
    ~NewBuildingRequirementsWidget() override;

    bool init() override;
    void update(float dt) override;

    void updateRequirements(const std::shared_ptr<BuildingConfig>& config);
    void updateRequirements(const ScienceConfig* config);
    bool isFullFillUpgradeRequirements() const;
    bool isFullFillInstantUpgradeRequirements() const;
    virtual bool onClick(engine::Touch* touch);

    std::shared_ptr<Requirement> makeQueueRequirement(const std::shared_ptr<BuildingConfig>& config) const;
    std::shared_ptr<Requirement> makeQueueRequirement(bool idle) const;
    std::shared_ptr<Requirement> makeQueueRequirement(const ScienceConfig* config) const;
    std::shared_ptr<Requirement> makePreBuildingRequirement(int type, int level) const;
    std::shared_ptr<Requirement> makePreTechRequirement(int techId, int level) const;
    std::shared_ptr<Requirement> makeItemRequirement(int itemId, int count) const;
    std::shared_ptr<Requirement> makeResourceRequirement(ResourceType type,
                                                         const std::shared_ptr<BuildingConfig>& config) const;
    std::shared_ptr<Requirement> makeResourceRequirement(ResourceType type, double amount) const;
    void tryAddRequirement(const std::shared_ptr<Requirement>& requirement);
    void clearRequirements();
    void updateRequirementWidgets();

    const std::vector<std::shared_ptr<Requirement>>& getRequirements() const { return requirements; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }

    std::function<void(int, int)> onBuyItemClicked = [](int, int) {};
    std::function<void(ResourceType)> onBuyResourceClicked = [](ResourceType) {};

protected:
    NewBuildingRequirementsWidget() = default;

private:
    engine::Widget* headerWidget = nullptr;
    std::vector<std::shared_ptr<Requirement>> requirements;
    uint64_t frameCounter = 0;
    WidgetPoolList pool;
};

template <typename Derived, typename Base>
bool instanceof(const Base* object) {
    return object != nullptr && dynamic_cast<const Derived*>(object) != nullptr;
}
