#pragma once
// The building requests that fetch or change the data behind particular
// buildings: the hospital, the watchtower, the stronghold, the prison with
// its captured heroes, the grave and the casino. None is validated on the
// client or needs a builder queue: each sends its code and parameters at
// once (async false); the answers reach the handlers that
// buildingDataHandlerRows() lists. The building manager offers them as its
// own requests by deriving from this class.
//
// Use: BuildingManager::getInstance()->executeCapture(captureId)
// GL thread: screens send these through the building manager; no lock.

#include <string>

class BuildingDataRequests {
public:
    // "op", "ost", "gshi": no parameters.
    void doGetHospitalData();
    void doGetTowerData();
    void doGetStrongholdInfo();
    // "gcal": the prison of the player uid on kingdom server serverId.
    void doGetPrisonData(int serverId, std::string uid);
    // "rca", "ec": the captured hero of captureId.
    void releaseCapture(int captureId);
    void executeCapture(int captureId);
    // "mchn"; the answer reports the item's use only when useItem.
    void modifyCaptureHeroName(int captureId, std::string heroName, bool useItem);
    // "gci": the grave of the player uid.
    void doGetGraveData(std::string uid);
    // The casino: "gcin", "cre", "ccc", "ccr", "ccm".
    void doGetCasinoInfo();
    void doGetCasinoReward(int casinoId, bool isFree);
    void doChooseCasinoChest(int casinoId, int chestIndex);
    void doClaimCasinoChestReward(int casinoId);
    void doChangeCasinoMode(int casinoId, int mode);
    // "ui": one mode item used on the casino.
    void doUseCasinoModeItem(int itemId, int casinoId);

protected:
    BuildingDataRequests() = default;
    ~BuildingDataRequests() = default;
};
