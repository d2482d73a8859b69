#pragma once

#include "game/config/EResourceType.h"

#include <deque>
#include <memory>
#include <string>

namespace Content::Scripts::Save {

class InitialSaveData;
class SaveDocument;

// The one save object of the game. Services change its records in place; a backend writes the
// whole object as one JSON document. Lists are deques so that a live entry handed out by a lookup
// stays valid when a later lookup appends another entry.
class SavesDataObject {
public:
    using EResourceType = SO::EResourceType;

    class GeneralData {
    public:
        int CurExperience() const { return curExperience; }
        bool IsFirstLaunch() const { return isFirstLaunch; }
        // Marks the first launch as done.
        void SetFirstLaunch() { isFirstLaunch = false; }
        void SetExperience(int exp) { curExperience = exp; }

    private:
        friend class SaveDocument;
        int curExperience = 0;
        bool isFirstLaunch = true;
    };

    class ResourceSaveData {
    public:
        class ResourceData {
        public:
            ResourceData() = default;
            ResourceData(EResourceType id, int valueAmount) : id(id), amount(valueAmount) {}
            EResourceType Id() const { return id; }
            int Amount() const { return amount; }
            void SetAmount(int value) { amount = value; }
            void AddAmount(int value) { amount += value; }

        private:
            friend class SaveDocument;
            EResourceType id = EResourceType::Money;
            int amount = 0;
        };

        void SetAmount(EResourceType id, int value);
        // A resource never stored reads as 0 and gets an entry.
        int GetAmount(EResourceType id);
        const std::deque<ResourceData>& ResourcesList() const { return resourcesList; }

    private:
        friend class SaveDocument;
        std::deque<ResourceData> resourcesList;
    };

    class AreaSaveDatass {
    public:
        class AreaData {
        public:
            AreaData() = default;
            AreaData(std::string id, bool value, int inputResources, int outputResources, int visitors)
                : InputResources(inputResources), OutputResources(outputResources), Visitors(visitors),
                  id(std::move(id)), isPurchased(value) {}
            const std::string& Id() const { return id; }
            bool IsPurchased() const { return isPurchased; }
            void SetPurchased(bool value) { isPurchased = value; }
            void SetNewData(const AreaData& newData);

            int InputResources = 0;
            int OutputResources = 0;
            int Visitors = 0;

        private:
            friend class SaveDocument;
            std::string id;
            bool isPurchased = false;
        };

        void SetPurchased(const std::string& id, bool value);
        void SetData(const AreaData& data);
        // The live entry; appended with defaults when missing.
        AreaData& GetData(const std::string& id);
        const std::deque<AreaData>& ResourcesList() const { return resourcesList; }

    private:
        friend class SaveDocument;
        std::deque<AreaData> resourcesList;
    };

    class PlayerUpgradeSaveData {
    public:
        int PlayerIndex() const { return playerIndex; }
        int DamageIndex() const { return damageIndex; }
        int FireRateIndex() const { return fireRateIndex; }
        int HealthIndex() const { return healthIndex; }
        int MoveSpeedIndex() const { return moveSpeedIndex; }
        int OxygenIndex() const { return oxygenIndex; }
        int ReboundIndex() const { return reboundIndex; }
        void SetPlayerIndex(int index) { playerIndex = index; }
        void SetDamageIndex(int index) { damageIndex = index; }
        void SetFireRateIndex(int index) { fireRateIndex = index; }
        void SetHealthIndex(int index) { healthIndex = index; }
        void SetMoveSpeedIndex(int index) { moveSpeedIndex = index; }
        void SetOxygenIndex(int index) { oxygenIndex = index; }
        void SetReboundIndex(int index) { reboundIndex = index; }

    private:
        friend class SaveDocument;
        int playerIndex = 0;
        int damageIndex = 0;
        int fireRateIndex = 0;
        int healthIndex = 0;
        int moveSpeedIndex = 0;
        int oxygenIndex = 0;
        int reboundIndex = 0;
    };

    class AccumulatedSeaData {
    public:
        using ResourceData = ResourceSaveData::ResourceData;

        bool HasAnyResource() const { return !accumulatedResources.empty() || accumulatedExp > 0; }
        void AddExperience(int exp) { accumulatedExp += exp; }
        void AddResource(EResourceType type, int amount);
        void ClearAll();
        int GetAccumulatedExp() const { return accumulatedExp; }
        std::deque<ResourceData>& GetResources() { return accumulatedResources; }
        const std::deque<ResourceData>& GetResources() const { return accumulatedResources; }

    private:
        friend class SaveDocument;
        int accumulatedExp = 0;
        std::deque<ResourceData> accumulatedResources;
    };

    struct MarkerData {
        MarkerData() = default;
        MarkerData(std::string saveID, int amount) : SaveID(std::move(saveID)), RequiredAmount(amount) {}
        std::string SaveID;
        // Money still to be paid at the marker.
        int RequiredAmount = 0;
    };

    class MarkerSaveData {
    public:
        void SetData(const MarkerData& data);
        MarkerData& GetData(const std::string& id);
        const std::deque<MarkerData>& Markers() const { return markers; }

    private:
        friend class SaveDocument;
        std::deque<MarkerData> markers;
    };

    class SeaSaveData {
    public:
        class SeaLevelData {
        public:
            SeaLevelData() = default;
            SeaLevelData(int id, bool value, bool firstDive) : id(id), isBossComplete(value), firstDive(firstDive) {}
            int Id() const { return id; }
            bool IsBossComplete() const { return isBossComplete; }
            bool FirstDive() const { return firstDive; }
            void SetBossComplete(bool value) { isBossComplete = value; }
            void SetFirstDive(bool value) { firstDive = value; }

        private:
            friend class SaveDocument;
            int id = 0;
            bool isBossComplete = false;
            bool firstDive = false;
        };

        void SetBossComplete(int id, bool value);
        bool GetBossComplete(int id);
        bool IsFirstDive(int id);
        void SetFirstDive(int id, bool value);
        const std::deque<SeaLevelData>& LevelList() const { return levelList; }

    private:
        friend class SaveDocument;
        SeaLevelData* Find(int id);
        std::deque<SeaLevelData> levelList;
    };

    class GameSettingsSaveData {
    public:
        bool IsHapticEnabled() const { return isHapticEnabled; }
        bool IsMusicEnabled() const { return isMusicEnabled; }
        bool IsSoundEnabled() const { return isSoundEnabled; }
        void SetHapticEnabled(bool isEnabled) { isHapticEnabled = isEnabled; }
        void SetMusicEnabled(bool isEnabled) { isMusicEnabled = isEnabled; }
        void SetSoundEnabled(bool isEnabled) { isSoundEnabled = isEnabled; }

    private:
        friend class SaveDocument;
        bool isHapticEnabled = false;
        bool isMusicEnabled = false;
        bool isSoundEnabled = false;
    };

    struct TasksSaveData {
        std::string currentStepID;
    };

    SavesDataObject() = default;
    virtual ~SavesDataObject() = default;
    SavesDataObject(const SavesDataObject&) = delete;
    SavesDataObject& operator=(const SavesDataObject&) = delete;

    // False when the document could not be written (the object itself is unchanged).
    virtual bool Save() = 0;
    virtual void Load() = 0;
    virtual void InitData(std::shared_ptr<InitialSaveData> initialSaveData) = 0;

    GeneralData& General() { return generalData; }
    ResourceSaveData& Resources() { return resourceSaveData; }
    AreaSaveDatass& AreaDatas() { return areaSaveDatass; }
    PlayerUpgradeSaveData& PlayerUpgradeData() { return playerUpgradeSaveData; }
    AccumulatedSeaData& SeaAccumulatedData() { return accumulatedSeaData; }
    MarkerSaveData& Markers() { return markersData; }
    SeaSaveData& SeaData() { return seaSaveData; }
    GameSettingsSaveData& GameSettings() { return gameSettingsSaveData; }
    const GeneralData& General() const { return generalData; }
    const ResourceSaveData& Resources() const { return resourceSaveData; }
    const AreaSaveDatass& AreaDatas() const { return areaSaveDatass; }
    const PlayerUpgradeSaveData& PlayerUpgradeData() const { return playerUpgradeSaveData; }
    const AccumulatedSeaData& SeaAccumulatedData() const { return accumulatedSeaData; }
    const MarkerSaveData& Markers() const { return markersData; }
    const SeaSaveData& SeaData() const { return seaSaveData; }
    const GameSettingsSaveData& GameSettings() const { return gameSettingsSaveData; }

    // Replaces every record by a deep copy of the other object's records (the backends' reset).
    void CopyRecordsFrom(const SavesDataObject& other);

    TasksSaveData TasksData;

private:
    friend class SaveDocument;
    GeneralData generalData;
    ResourceSaveData resourceSaveData;
    AreaSaveDatass areaSaveDatass;
    PlayerUpgradeSaveData playerUpgradeSaveData;
    AccumulatedSeaData accumulatedSeaData;
    MarkerSaveData markersData;
    SeaSaveData seaSaveData;
    GameSettingsSaveData gameSettingsSaveData;
};

}  // namespace Content::Scripts::Save
