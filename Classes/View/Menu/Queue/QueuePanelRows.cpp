// The rows of the queue panel, rebuilt from the data stores on every pass.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Function/FunctionDesc.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/ui/text.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/IQueue.h"
#include "Data/Queue/QueueTime.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "View/Menu/Queue/QueuePanelSizes.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "base/SaturatingMath.h"

namespace {

// Used only for the idle rows: without an academy there is no idle or locked research row, and
// without barracks no idle training row. Running rows do not depend on them.
constexpr int kAcademy = 100100;
constexpr int kBarracks = 100400;
// Once the player has one of these effects, the matching locked row is no longer offered.
constexpr int kSecondBuilderEffect = 4;
constexpr int kSecondResearchEffect = 17;

// The fields every queue row shares.
QueueInfo baseRow(const IQueue& queue, int type, std::string contentKey, std::string icon) {
    // Name, texts, action and button keep their defaults. A row whose builder sets no action
    // therefore stays ColorNone and is drawn with the plain look.
    QueueInfo row;
    row.type = type;
    row.queueId = queue.getId();
    row.contentKey = std::move(contentKey);
    row.icon = std::move(icon);
    row.startTime = queue.getStartTime();
    row.endTime = queue.getEndTime();
    row.reducedTime = queue.getReducedTime();
    return row;
}

// Colour and button key are set together, because updateQueue picks the pictures by the one and
// shows the button only if the other is not empty.
void setAction(QueueInfo& row, int colorType, const char* buttonKey) {
    row.colorType = colorType;
    row.buttonKey = buttonKey;
}

// The plain look of a queue that is idle: its own name, no alternation, no button.
void setIdle(QueueInfo& row, const char* nameKey) {
    row.colorType = QueueInfo::ColorNone;
    row.nameKey = nameKey;
    // The builders fill in the running texts before they find the queue idle, so these have to be
    // dropped again.
    row.nameTexts.clear();
    row.buttonKey.clear();
}

// The language text of the key with its placeholders filled, each argument shown whole.
std::string compose(const std::string& key, const std::vector<std::string>& args) {
    return game::ui::getText(key, args);
}

// A missing effect manager counts as not having the effect, which lets a locked row appear.
bool hasEffect(int effectId) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    return effects != nullptr && effects->hasEffectData(effectId);
}

}  // namespace

// Names the row after the building under work, then picks one action. If the building or its
// description is not found, the name stays unset but the action is still chosen.
QueueInfo QueuePanelWidget::getQueueInfo(BuildingQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::BuildingRow, std::to_string(queue.getBuildingId()), "build_icon");
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(queue.getBuildingId()) : nullptr;
    const std::shared_ptr<BuildingDesc> desc =
        building ? BuildingConfigManager::getInstance()->getBuildingDesc(building->getItemId()) : nullptr;
    if (building && desc) {
        // With status 2 the name carries the next level: a building at level 4 reads 5. In any
        // other status it reads its present level.
        const int level = building->getLevel() + (building->getStatus() == 2 ? 1 : 0);
        const std::string composed = compose("140403", {std::to_string(level), game::ui::getText(desc->getName())});
        row.nameKey = building->getStatus() == 3 ? "140402" : "140400";
        row.nameTexts = {row.nameKey, composed};
    }
    // The order is the priority: a free finish wins over asking for help, and help over a
    // speed-up. ColorFree also moves the row to the top of the list.
    if (queue.canFree()) {
        setAction(row, QueueInfo::ColorFree, "B100007");
    } else if (queue.canHelp()) {
        setAction(row, QueueInfo::ColorHelp, "B100008");
    } else if (queue.canSpeedup()) {
        setAction(row, QueueInfo::ColorSpeedup, "B100002");
    } else if (queue.isAvailableAndIdle()) {
        setIdle(row, "140422");
    }
    return row;
}

// Works like the builder's row, but without a free finish. The content key is the tech, so the
// name restarts when the same queue takes up another one.
QueueInfo QueuePanelWidget::getQueueInfo(ResearchQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::ResearchRow, std::to_string(queue.getTechId()), "research_icon");
    std::string composed;
    if (const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(queue.getTechId())) {
        const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(queue.getTechId());
        // The level being researched: a tech at level 3 reads 4, and one with no record yet reads
        // 1.
        const int level = tech ? tech->getLevel() + 1 : 1;
        composed = compose("140403", {std::to_string(level), game::ui::getText(desc->getName())});
    }
    row.nameKey = "140409";
    // Two entries are set even if no description was found, because updateQueue alternates only a
    // list of exactly two and draws no name for other non-empty sizes.
    row.nameTexts = {"140409", composed};
    if (queue.canHelp()) {
        setAction(row, QueueInfo::ColorHelp, "B100008");
    } else if (queue.canSpeedup()) {
        setAction(row, QueueInfo::ColorSpeedup, "B100002");
    } else if (queue.isAvailableAndIdle()) {
        setIdle(row, "140423");
    }
    return row;
}

// Has no idle look, since doUpdateQueueInfo asks for this row only while the forge is busy and
// before its end.
QueueInfo QueuePanelWidget::getQueueInfo(EquipmentForgeQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::ForgeRow, std::to_string(queue.getEquipmentId()), "crafting_icon");
    const std::shared_ptr<EquipmentConfig> equipment = EquipmentConfig::getEquipmentConfig(queue.getEquipmentId());
    row.nameKey = "140401";
    row.nameTexts = {"140401", equipment ? game::ui::getText(equipment->getName()) : std::string()};
    if (queue.canHelp()) {
        setAction(row, QueueInfo::ColorHelp, "B100008");
    } else if (queue.canSpeedup()) {
        setAction(row, QueueInfo::ColorSpeedup, "B100002");
    }
    return row;
}

// Offers a speed-up or the idle look, never help or a free finish.
QueueInfo QueuePanelWidget::getQueueInfo(TrainingQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::TrainingRow, std::to_string(queue.getSoldierId()), "train_icon");
    std::string composed;
    if (const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(queue.getSoldierId())) {
        composed = compose("140405", {toThousandSeparatorString(queue.getSoldierNums()), game::ui::getText(desc->getName())});
    }
    row.nameKey = "140404";
    row.nameTexts = {"140404", composed};
    if (queue.canSpeedup()) {
        setAction(row, QueueInfo::ColorSpeedup, "B100002");
    } else if (!queue.isBusy()) {
        setIdle(row, "140424");
    }
    return row;
}

QueueInfo QueuePanelWidget::getQueueInfo(HospitalQueue& queue) {
    // A healing covers several kinds of soldiers and has no single id, so its length serves as the
    // content key: from 1,000 to 61,000 the key is "60000". A new end time makes a new key and
    // restarts the name.
    const int64_t duration = engine::saturatingSub(queue.getEndTime(), queue.getStartTime());
    QueueInfo row = baseRow(queue, QueueInfo::HospitalRow, std::to_string(duration), "heal_icon");
    std::string composed;
    if (!queue.getHealingSoldiers().empty()) {
        long long total = 0;
        for (const auto& entry : queue.getHealingSoldiers()) {
            // Entries without soldier data are skipped; the sum covers all kinds being healed.
            if (entry.second) total += entry.second->getSoldierNums();
        }
        composed = compose("140408", {toThousandSeparatorString(total)});
    }
    // Help goes before speed-up, and a busy queue gets the speed-up without asking canSpeedup. A
    // queue that is neither keeps the bare row, with no name or action.
    if (queue.canHelp() || queue.isBusy()) {
        row.nameKey = "140406";
        row.nameTexts = {"140406", composed};
        if (queue.canHelp()) {
            setAction(row, QueueInfo::ColorHelp, "B100008");
        } else {
            setAction(row, QueueInfo::ColorSpeedup, "B100002");
        }
    }
    return row;
}

QueueInfo QueuePanelWidget::getQueueInfo(TrapQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::TrapRow, std::to_string(queue.getTrapId()), "trap_icon");
    std::string composed;
    // Traps are described in the same table as soldiers and share their text for count and name.
    if (const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(queue.getTrapId())) {
        composed = compose("140405", {toThousandSeparatorString(queue.getTrapNums()), game::ui::getText(desc->getName())});
    }
    row.nameKey = "140407";
    row.nameTexts = {"140407", composed};
    if (queue.canSpeedup()) setAction(row, QueueInfo::ColorSpeedup, "B100002");
    return row;
}

// The content key is the march's own id. The colour is fixed to ColorSpeedup, so a march is drawn
// with the action panel, and an empty button key is what hides its button.
QueueInfo QueuePanelWidget::getQueueInfo(MarchQueue& queue) {
    QueueInfo row = baseRow(queue, QueueInfo::MarchRow, std::to_string(queue.getId()), "armies_icon");
    row.colorType = QueueInfo::ColorSpeedup;
    const std::string target = compose("140412", {std::to_string(queue.getEndServerId()), std::to_string(queue.getEndX()), std::to_string(queue.getEndY())});
    // The first match wins. The rally test comes last, so a march that also answers to marching or
    // team attack shows its target, not the rally texts.
    if (queue.isReturning()) {
        row.nameKey = "140411";
        row.nameTexts = {"140411", target};
        row.buttonKey = "B100002";
        row.icon = "recall_icon";
    } else if (queue.isMarching() || queue.isHelping() ||
               queue.isResourceHelping() || queue.isTeamAttack()) {
        row.nameKey = "140410";
        row.nameTexts = {"140410", target};
        row.buttonKey = "B100002";
    } else if (queue.isTeamRally()) {
        row.nameKey = "140414";
        // Both entries are text keys here; startAlternatingName looks them up when it shows them.
        row.nameTexts = {"140413", "140414"};
        row.buttonKey = "B100090";
        row.icon = "war_icon";
    } else {
        // Without nameTexts the name stands still, and without a button key the row offers nothing
        // to press.
        row.nameKey = "100238";
    }
    return row;
}

// Adds a row for the first running timed task of one kind and mirrors its id, user, times and
// status in the placeholder queue, which is kept between passes. Without such a task no row is
// added.
void QueuePanelWidget::initTaskQueueInfo(int kind, std::shared_ptr<IQueue>& placeholder, const char* icon,
                                         const char* nameKey) {
    if (!placeholder) placeholder = std::make_shared<IQueue>();
    // Reset before the early returns below, so that a task that has ended does not leave its old
    // status behind.
    placeholder->setStatus(0);
    QuestDataManager* quests = QuestDataManager::getInstance();
    if (quests == nullptr) return;
    // The row types of the timed tasks follow their kinds' order.
    const QuestDataManager::DailyQuestMap tasks = quests->getQuestsOfType(kind - QueueInfo::DailyTaskRow);
    const auto runs = [](const QuestDataManager::DailyQuestMap::value_type& task) {
        return task.second && task.second->getStatus() == 1;
    };
    // Takes the first task with status 1 in the map's order; further ones of the same kind get no
    // row.
    const auto found = std::find_if(tasks.begin(), tasks.end(), runs);
    if (found == tasks.end()) return;
    const DailyQuestData& running = *found->second;
    // A task may still have status 1 after its end time. It gets no row then, and the placeholder
    // stays at status 0.
    if (GameUser::correctedNow() >= running.getEndTime()) return;
    const std::string userId = GameUser::getInstance()->getId();
    QueueInfo row;
    row.type = kind;
    row.colorType = QueueInfo::ColorSpeedup;
    row.queueId = running.getId();
    // The user id is the same for all tasks, so it is the queue id that makes updateQueue restart
    // the name for a new task.
    row.contentKey = userId;
    row.icon = icon;
    row.nameKey = nameKey;
    row.nameTexts = {nameKey, "140418"};
    row.buttonKey = "B100002";
    // The quest data's times, held in the range of the queues'.
    row.startTime = clampQueueTime(running.getStartTime());
    row.endTime = clampQueueTime(running.getEndTime());
    row.reducedTime = clampQueueTime(running.getReducedTime());
    placeholder->setId(running.getId());
    placeholder->setUID(userId);
    placeholder->setStartTime(row.startTime);
    placeholder->setEndTime(row.endTime);
    placeholder->setStatus(running.getStatus());
    // Moved only after the placeholder has read the row's times.
    queueInfos.push_back(std::move(row));
}

// The three wrappers differ only in row kind, placeholder, icon and name key; the kind also
// selects the quest type.
void QueuePanelWidget::initDailyTaskQueueInfo() {
    initTaskQueueInfo(QueueInfo::DailyTaskRow, dailyTaskQueue, "quest_hero_icon", "140415");
}
void QueuePanelWidget::initAllianceTaskQueueInfo() {
    initTaskQueueInfo(QueueInfo::AllianceTaskRow, allianceTaskQueue, "quest_alliance_icon", "140416");
}
void QueuePanelWidget::initVipTaskQueueInfo() {
    initTaskQueueInfo(QueueInfo::VipTaskRow, vipTaskQueue, "quest_vip_icon", "140417");
}

// Rebuilds the running rows in steps: collect them from the stores, sort them, take the full
// count, then cut the list to what can be seen. The count has to be taken before the cut, because
// hiddenRowsText reports from it.
void QueuePanelWidget::doUpdateQueueInfo() {
    queueInfos.clear();
    // Read once, so that the queues tested in this method are measured against the same moment.
    const int64_t now = GameUser::correctedNow();
    if (BuildingDataManager* city = BuildingDataManager::getInstance()) {
        // Builders and research stay listed past their end until the completion clears them.
        for (const auto& entry : city->getBuildingQueues()) {
            if (entry.second && entry.second->isBusy()) queueInfos.push_back(getQueueInfo(*entry.second));
        }
        for (const auto& entry : city->getResearchQueues()) {
            if (entry.second && entry.second->isBusy()) queueInfos.push_back(getQueueInfo(*entry.second));
        }
    }
    if (EquipmentDataManager* equipment = EquipmentDataManager::getInstance()) {
        const std::shared_ptr<EquipmentForgeQueue> forge = equipment->getEquipmentForgeQueue();
        // Unlike builders and research, the forge, training, hospital, trap and march queues drop
        // out as soon as their end time is reached, even if still marked busy.
        if (forge && forge->isBusy() && now < forge->getEndTime()) queueInfos.push_back(getQueueInfo(*forge));
    }
    GameUser* user = GameUser::getInstance();
    for (const auto& entry : user->getTrainingQueues()) {
        if (entry.second && entry.second->isBusy() && entry.second->getEndTime() > now) {
            queueInfos.push_back(getQueueInfo(*entry.second));
        }
    }
    const std::shared_ptr<HospitalQueue> hospital = user->getHospitalQueue();
    if (hospital && hospital->isBusy() && hospital->getEndTime() > now) queueInfos.push_back(getQueueInfo(*hospital));
    for (const auto& entry : user->getTrapQueues()) {
        if (entry.second && entry.second->isBusy() && entry.second->getEndTime() > now) {
            queueInfos.push_back(getQueueInfo(*entry.second));
        }
    }
    // Of the marches only the latest started that the panel can show make a
    // row; the others are counted.
    const std::size_t limit = shownRowLimit();
    std::vector<std::shared_ptr<MarchQueue>> latest;
    std::size_t marchRows = 0;
    // The standard heap functions put the element that sorts last on top. With "starts later" as
    // the order, that is the earliest start, the one to give up first.
    const auto startsLater = [](const std::shared_ptr<MarchQueue>& a, const std::shared_ptr<MarchQueue>& b) {
        return a->getStartTime() > b->getStartTime();
    };
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (!march || !march->isBusy() || march->getEndTime() <= now) continue;
        // Marches that camp, gather, reinforce or occupy get no row and are not counted either.
        if (march->isCamping() || march->isCollecting() || march->isHelped() || march->isKingdomCityOccupying()) {
            continue;
        }
        // Counted before the heap decides, so that marches without a row still enter
        // runningRowCount.
        ++marchRows;
        // A heap of the kept marches, the earliest start on top.
        if (latest.size() < limit) {
            latest.push_back(march);
            std::push_heap(latest.begin(), latest.end(), startsLater);
        } else if (!latest.empty() && march->getStartTime() > latest.front()->getStartTime()) {
            // pop_heap moves the earliest march to the back, where the new one overwrites it;
            // push_heap then restores the order.
            std::pop_heap(latest.begin(), latest.end(), startsLater);
            latest.back() = march;
            std::push_heap(latest.begin(), latest.end(), startsLater);
        }
    }
    // The heap is not in sorted order; the sort below arranges these rows along with the rest.
    for (const std::shared_ptr<MarchQueue>& march : latest) queueInfos.push_back(getQueueInfo(*march));
    initDailyTaskQueueInfo();
    initAllianceTaskQueueInfo();
    initVipTaskQueueInfo();
    // Free finishes first, then the later start first.
    std::sort(queueInfos.begin(), queueInfos.end(), [](const QueueInfo& a, const QueueInfo& b) {
        const bool aFree = a.colorType == QueueInfo::ColorFree;
        const bool bFree = b.colorType == QueueInfo::ColorFree;
        if (aFree != bFree) return aFree;
        return a.startTime > b.startTime;
    });
    // Adds back the marches without a row: with 12 rows, 6 of them marches out of 9, the count is
    // 15.
    runningRowCount = queueInfos.size() + (marchRows - latest.size());
    // Done after the sort, so the cut takes the rows at the end: the earliest started, with free
    // finishes the last to go.
    if (queueInfos.size() > limit) queueInfos.resize(limit);
}

// Upper limit for the rows worth building: those that fit between the panel's top and the screen's
// bottom, plus kFrameRows more.
std::size_t QueuePanelWidget::shownRowLimit() const {
    using queue_panel::rowHeight;
    // Written as a negated test so that a NaN height is caught along with zero and negative ones,
    // before the division below.
    if (!(rowHeight > 0)) return kFrameRows;
    // Open, the rows run down from the panel's top edge; those past the
    // screen's bottom edge, and the frame pushed down by them, cannot be seen.
    const float top = convertToWorldSpace(engine::Vec2(0, getContentSize().height)).y;
    // Rounded up, so a partly visible row counts: a top at 1,000 with rows of 60 gives 16.7, hence
    // 17. A top below the screen's bottom edge counts as 0.
    const float rows = std::ceil(std::max(0.0f, top) / rowHeight);
    // The cap keeps the float within the range of the integer type; converting a value outside it
    // is undefined.
    return kFrameRows + static_cast<std::size_t>(std::min(rows, 1000.0f));
}

// Lists the free slots: at most one row for building, one for research, and one for each training
// queue that is not busy. A locked row stands in for building or research only if no idle queue
// was found there.
void QueuePanelWidget::doUpdateIdleQueueInfo() {
    idleQueueInfos.clear();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city != nullptr) {
        bool idleBuilder = false;
        for (const auto& entry : city->getBuildingQueues()) {
            if (entry.second && entry.second->isAvailableAndIdle()) {
                idleQueueInfos.push_back(getQueueInfo(*entry.second));
                idleBuilder = true;
                // One idle builder is enough for the panel, even if more are free.
                break;
            }
        }
        // The locked slot needs all three: no idle builder, the function open, and the effect not
        // yet there.
        if (!idleBuilder && FunctionDesc::isOpen("second_build_queue") && !hasEffect(kSecondBuilderEffect)) {
            // queueId stays 0, so the row's key is "101_0"; the separate type keeps it apart from
            // a real builder's row.
            QueueInfo locked;
            locked.type = QueueInfo::BuildingLockedRow;
            locked.icon = "build_lock_icon";
            idleQueueInfos.push_back(locked);
        }
        // Without an academy, research is left out altogether, the locked slot included.
        if (Building::getHighestLevelBuilding(kAcademy) != nullptr) {
            bool idleResearch = false;
            for (const auto& entry : city->getResearchQueues()) {
                if (entry.second && entry.second->isAvailableAndIdle()) {
                    idleQueueInfos.push_back(getQueueInfo(*entry.second));
                    idleResearch = true;
                    break;
                }
            }
            if (!idleResearch && FunctionDesc::isOpen("second_research_queue") && !hasEffect(kSecondResearchEffect)) {
                QueueInfo locked;
                locked.type = QueueInfo::ResearchLockedRow;
                locked.icon = "research_lock_icon";
                idleQueueInfos.push_back(locked);
            }
        }
    }
    // Stands outside the city check because the training queues come from GameUser, not from the
    // building data.
    if (Building::getHighestLevelBuilding(kBarracks) != nullptr) {
        for (const auto& entry : GameUser::getInstance()->getTrainingQueues()) {
            if (entry.second && !entry.second->isBusy()) idleQueueInfos.push_back(getQueueInfo(*entry.second));
        }
    }
}
