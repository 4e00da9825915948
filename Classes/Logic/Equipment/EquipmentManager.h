#pragma once
// Everything the smithy, equipment, gem, hero and queue screens ask the game
// server to do with the player's equipment. Creating the manager registers
// the handlers of the twelve equipment answers. The two forge requests are
// checked first: a refusal posts "ui_error_message" with {"icon":
// "icon_tip0", "text": the check's text} and sends nothing, as does a forge
// naming a material the player holds too few of ("W102008"). Nothing else is
// changed before the answer, but for the forge finish, which marks the forge
// queue pending until its answer. GL thread.
//
// Use: EquipmentManager::getInstance()->doForgeEquipment(recipeId, {{materialId, count}})

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Value.h"

class ResponseHandler;
class RequestValidator;

class EquipmentManager {
public:
    // One answer code and its handler.
    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager, made once on first call from any thread.
    static EquipmentManager* getInstance();

    EquipmentManager(const EquipmentManager&) = delete;
    EquipmentManager& operator=(const EquipmentManager&) = delete;
    // Removes the registrations of init.
    virtual ~EquipmentManager();

    void init();
    // The answer codes and handlers of every equipment answer, in registration order.
    static std::vector<Registration> registrations();

    // "ob": the whole equipment state.
    void doGetEquipmentData();
    // "ef": a timed forge of the recipe with the chosen materials (material id -> count).
    void doForgeEquipment(int equipmentId, const std::unordered_map<int, int>& materials);
    // "efi": the forge at once; the material ids placed in the slots set the forge time.
    void doForgeEquipmentImmediate(int equipmentId, const std::unordered_map<int, int>& materials,
                                   const std::vector<int>& materialIds);
    // "efc": the forge queue waits for the answer (pending) and is given back
    // on a refusal; nothing when there is no forge queue or the request cannot go out.
    void doForgeEquipmentComplete();
    void doGemCompose(int id, bool composeMax);
    void doMaterialCompose(int id, bool composeMax);
    void doEquipmentDecompose(int equipmentId);
    void doInlayGem(int equipmentId, int gemPosition, int gemId);
    void doRemoveGem(int equipmentId, int gemPosition, int payItem, bool purchase);
    void doPutOnEquipment(int position, int equipmentId);
    void doUnloadEquipment(int position);
    void doCancelEquipmentForge(int queueId);

private:
    EquipmentManager() = default;

    // True when the check passes; otherwise posts its refusal notice.
    static bool passes(RequestValidator& validator);
    static void refuse(const std::string& text);
    // The forge's parameters, or false (refused with "W102008") when a chosen
    // material is not held in the chosen count.
    static bool forgeParams(int equipmentId, const std::unordered_map<int, int>& materials, engine::ValueMap& params);
    static void send(const std::string& command, const engine::ValueMap& params);

    std::vector<std::string> registeredCodes_;
};
