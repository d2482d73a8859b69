/*
 * Holds the game's saved state in memory and defines its document format. Game code reaches a
 * record through an accessor and changes it in place; nothing is stored until a backend's `Save`
 * walks the nested `VisitFields` lists. Reading walks the same lists, from the whole object down
 * to each list entry, and fills the fields whose keys are present. References to list entries
 * survive appends, but a load or a reset rebuilds the lists, so they must be fetched again after
 * either.
 */
#pragma once

#include "game/config/EResourceType.h"

#include <concepts>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>

namespace Content::Scripts::Save {

// Only declared here because that class derives from `SavesDataObject` and needs this header
// first.
class InitialSaveData;

// `Self` is `Record`, const when the save document is written and mutable when it is read.
template <class Self, class Record>
concept SavedAs = std::same_as<std::remove_const_t<Self>, Record>;

// The one save object of the game. Services change its records in place; a backend writes the
// whole object as one JSON document. Lists are deques so that a live entry handed out by a lookup
// stays valid when a later lookup appends another entry.
//
// Each record and list entry names its saved fields once, in `VisitFields`: the document's keys in
// their written order, each with the field it holds. The save document's writer and reader both walk
// that one list, so a new saved field is one line there, e.g.
//     v("<CoinsIndex>k__BackingField", self.coinsIndex);
// A visited field is an int, a bool, a std::string, an EResourceType, another record, or a deque of
// records (a JSON array of objects).
class SavesDataObject {
public:
    using EResourceType = SO::EResourceType;

    // Player-wide progress. Its defaults describe a player who has not played yet.
    class GeneralData {
    public:
        int CurExperience() const { return curExperience; }
        bool IsFirstLaunch() const { return isFirstLaunch; }
        // Marks the first launch as done.
        void SetFirstLaunch() { isFirstLaunch = false; }
        // Replaces the total; it does not add to it.
        void SetExperience(int exp) { curExperience = exp; }

        template <SavedAs<GeneralData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            // The key text is the stored format. If it is changed, existing saves no longer match:
            // the old key is ignored on reading and the field keeps its initial value. The member
            // beside it can be renamed freely.
            v("<CurExperience>k__BackingField", self.curExperience);
            v("<IsFirstLaunch>k__BackingField", self.isFirstLaunch);
        }

    private:
        int curExperience = 0;
        bool isFirstLaunch = true;
    };

    // Resource amounts as a list with one entry per kind. The list is searched rather than
    // indexed, so kinds may appear in any order.
    class ResourceSaveData {
    public:
        class ResourceData {
        public:
            // Needed for reading: the reader appends a default entry and then fills in the fields
            // it finds.
            ResourceData() = default;
            ResourceData(EResourceType id, int valueAmount) : id(id), amount(valueAmount) {}
            EResourceType Id() const { return id; }
            int Amount() const { return amount; }
            void SetAmount(int value) { amount = value; }
            // A negative value subtracts; nothing here stops the amount from going below 0.
            void AddAmount(int value) { amount += value; }

            template <SavedAs<ResourceData> Self, class V>
            static void VisitFields(Self& self, V& v) {
                // Stored as an integer. A kind this build does not know is kept as read, and so is
                // written back unchanged.
                v("<Id>k__BackingField", self.id);
                v("<Amount>k__BackingField", self.amount);
            }

        private:
            // An entry whose document object has no id therefore counts as Money.
            EResourceType id = EResourceType::Money;
            int amount = 0;
        };

        void SetAmount(EResourceType id, int value);
        // A resource never stored reads as 0 and gets an entry.
        int GetAmount(EResourceType id);
        // Read-only view for iterating; changes go through the methods above.
        const std::deque<ResourceData>& ResourcesList() const { return resourcesList; }

        template <SavedAs<ResourceSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            // When the key is present the stored list replaces the current one entirely; the two
            // are not merged. When it is absent the initial list stays.
            v("resourcesList", self.resourcesList);
        }

    private:
        std::deque<ResourceData> resourcesList;
    };

    // Area states, searched by string id. Its list has the same key as the one in
    // `ResourceSaveData`, without a clash, because each record is its own JSON object.
    class AreaSaveDatass {
    public:
        class AreaData {
        public:
            AreaData() = default;
            // In `id(std::move(id))` the outer name is the member and the inner one the parameter,
            // so the caller's string is moved into the entry.
            AreaData(std::string id, bool value, int inputResources, int outputResources, int visitors)
                : InputResources(inputResources), OutputResources(outputResources), Visitors(visitors),
                  id(std::move(id)), isPurchased(value) {}
            const std::string& Id() const { return id; }
            bool IsPurchased() const { return isPurchased; }
            void SetPurchased(bool value) { isPurchased = value; }
            // Copies every field, the id included. A field added to this class must be added there
            // too, or updating an existing area would lose it.
            void SetNewData(const AreaData& newData);

            template <SavedAs<AreaData> Self, class V>
            static void VisitFields(Self& self, V& v) {
                v("<Id>k__BackingField", self.id);
                v("<IsPurchased>k__BackingField", self.isPurchased);
                v("InputResources", self.InputResources);
                v("OutputResources", self.OutputResources);
                v("Visitors", self.Visitors);
            }

            // Public so that the entry returned by `GetData` can be changed directly. On reading,
            // a negative count becomes 0 and is reported.
            int InputResources = 0;
            int OutputResources = 0;
            int Visitors = 0;

        private:
            std::string id;
            bool isPurchased = false;
        };

        // Changes the flag alone; the counts of a known area stay as they are.
        void SetPurchased(const std::string& id, bool value);
        // Overwrites the whole entry with the same id, or appends a copy of `data`.
        void SetData(const AreaData& data);
        // The live entry; appended with defaults when missing.
        AreaData& GetData(const std::string& id);
        const std::deque<AreaData>& ResourcesList() const { return resourcesList; }

        template <SavedAs<AreaSaveDatass> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("resourcesList", self.resourcesList);
        }

    private:
        std::deque<AreaData> resourcesList;
    };

    // One step number per upgrade. The setters store what they get, so keeping an index within its
    // upgrade table is up to the caller.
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

        template <SavedAs<PlayerUpgradeSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            // The reader treats any integer key ending in "Index>k__BackingField" as a count: a
            // stored -2 is read as 0 and reported. A new index named in this pattern gets the same
            // treatment.
            v("<PlayerIndex>k__BackingField", self.playerIndex);
            v("<DamageIndex>k__BackingField", self.damageIndex);
            v("<FireRateIndex>k__BackingField", self.fireRateIndex);
            v("<HealthIndex>k__BackingField", self.healthIndex);
            v("<MoveSpeedIndex>k__BackingField", self.moveSpeedIndex);
            v("<OxygenIndex>k__BackingField", self.oxygenIndex);
            v("<ReboundIndex>k__BackingField", self.reboundIndex);
        }

    private:
        int playerIndex = 0;
        int damageIndex = 0;
        int fireRateIndex = 0;
        int healthIndex = 0;
        int moveSpeedIndex = 0;
        int oxygenIndex = 0;
        int reboundIndex = 0;
    };

    // Experience and resources gathered but not yet cleared by `ClearAll`. It uses the entry type
    // of `ResourceSaveData` but keeps a list of its own, so adding here does not change the stored
    // resource amounts.
    class AccumulatedSeaData {
    public:
        using ResourceData = ResourceSaveData::ResourceData;

        // Looks at whether entries exist, not at their amounts: after `AddResource(type, 0)` this
        // is true. Experience alone is enough as well.
        bool HasAnyResource() const { return !accumulatedResources.empty() || accumulatedExp > 0; }
        void AddExperience(int exp) { accumulatedExp += exp; }
        void AddResource(EResourceType type, int amount);
        void ClearAll();
        int GetAccumulatedExp() const { return accumulatedExp; }
        // Gives out the list itself, so the caller can change or remove entries without going
        // through `AddResource`.
        std::deque<ResourceData>& GetResources() { return accumulatedResources; }
        const std::deque<ResourceData>& GetResources() const { return accumulatedResources; }

        template <SavedAs<AccumulatedSeaData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("accumulatedExp", self.accumulatedExp);
            v("accumulatedResources", self.accumulatedResources);
        }

    private:
        int accumulatedExp = 0;
        std::deque<ResourceData> accumulatedResources;
    };

    // Both an entry of `MarkerSaveData` and the value handed to its `SetData`.
    struct MarkerData {
        MarkerData() = default;
        MarkerData(std::string saveID, int amount) : SaveID(std::move(saveID)), RequiredAmount(amount) {}
        std::string SaveID;
        // Money still to be paid at the marker.
        int RequiredAmount = 0;

        template <SavedAs<MarkerData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("SaveID", self.SaveID);
            // Not among the counts raised to 0 on reading, so a stored -5 stays -5.
            v("RequiredAmount", self.RequiredAmount);
        }
    };

    class MarkerSaveData {
    public:
        void SetData(const MarkerData& data);
        // The live entry, so a payment can be taken off its amount directly. An unknown id is
        // appended with 0.
        MarkerData& GetData(const std::string& id);
        const std::deque<MarkerData>& Markers() const { return markers; }

        template <SavedAs<MarkerSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("markers", self.markers);
        }

    private:
        std::deque<MarkerData> markers;
    };

    // Per-level sea progress, searched by integer id.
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

            template <SavedAs<SeaLevelData> Self, class V>
            static void VisitFields(Self& self, V& v) {
                // An integer id counts as a count for the reader, so a negative one is read as 0.
                v("<Id>k__BackingField", self.id);
                v("<IsBossComplete>k__BackingField", self.isBossComplete);
                v("<FirstDive>k__BackingField", self.firstDive);
            }

        private:
            int id = 0;
            bool isBossComplete = false;
            // Applies to an entry read from a document without this key. Entries appended by
            // `GetBossComplete`, `IsFirstDive` or `SetBossComplete` start with true instead.
            bool firstDive = false;
        };

        void SetBossComplete(int id, bool value);
        // Not const, like `IsFirstDive`, because an unknown level is appended before the answer is
        // given.
        bool GetBossComplete(int id);
        bool IsFirstDive(int id);
        void SetFirstDive(int id, bool value);
        const std::deque<SeaLevelData>& LevelList() const { return levelList; }

        template <SavedAs<SeaSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("levelList", self.levelList);
        }

    private:
        // The pointer refers into `levelList` and is null when no entry has the id.
        SeaLevelData* Find(int id);
        std::deque<SeaLevelData> levelList;
    };

    // The player's switches. They are all off by construction, so a new player has them on only if
    // the initial data says so.
    class GameSettingsSaveData {
    public:
        bool IsHapticEnabled() const { return isHapticEnabled; }
        bool IsMusicEnabled() const { return isMusicEnabled; }
        bool IsSoundEnabled() const { return isSoundEnabled; }
        void SetHapticEnabled(bool isEnabled) { isHapticEnabled = isEnabled; }
        void SetMusicEnabled(bool isEnabled) { isMusicEnabled = isEnabled; }
        void SetSoundEnabled(bool isEnabled) { isSoundEnabled = isEnabled; }

        template <SavedAs<GameSettingsSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("<IsHapticEnabled>k__BackingField", self.isHapticEnabled);
            v("<IsMusicEnabled>k__BackingField", self.isMusicEnabled);
            v("<IsSoundEnabled>k__BackingField", self.isSoundEnabled);
        }

    private:
        bool isHapticEnabled = false;
        bool isMusicEnabled = false;
        bool isSoundEnabled = false;
    };

    // Holds the current task step by its id, which is empty until one is set or read.
    struct TasksSaveData {
        std::string currentStepID;

        template <SavedAs<TasksSaveData> Self, class V>
        static void VisitFields(Self& self, V& v) {
            v("currentStepID", self.currentStepID);
        }
    };

    SavesDataObject() = default;
    virtual ~SavesDataObject() = default;
    // Copying the whole object would also involve what a backend holds; `CopyRecordsFrom` moves
    // just the records between objects.
    SavesDataObject(const SavesDataObject&) = delete;
    SavesDataObject& operator=(const SavesDataObject&) = delete;

    // False when the document could not be written (the object itself is unchanged).
    virtual bool Save() = 0;
    // Discards unsaved changes in the file and preference backends, which reset the records before
    // reading.
    virtual void Load() = 0;
    // Call it before `Load`, which starts from this data. Without it those backends fall back to
    // construction defaults.
    virtual void InitData(std::shared_ptr<InitialSaveData> initialSaveData) = 0;

    // These return the live records, so a change is seen at once by all users of the object but is
    // stored only by `Save`.
    GeneralData& General() { return generalData; }
    ResourceSaveData& Resources() { return resourceSaveData; }
    AreaSaveDatass& AreaDatas() { return areaSaveDatass; }
    PlayerUpgradeSaveData& PlayerUpgradeData() { return playerUpgradeSaveData; }
    AccumulatedSeaData& SeaAccumulatedData() { return accumulatedSeaData; }
    MarkerSaveData& Markers() { return markersData; }
    SeaSaveData& SeaData() { return seaSaveData; }
    GameSettingsSaveData& GameSettings() { return gameSettingsSaveData; }
    // For read-only users. Lookups that may append, such as `GetAmount`, cannot be called through
    // these.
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

    // Public and used directly, unlike the other records, which sit behind accessors.
    TasksSaveData TasksData;

    // The nine records of the document, in document order.
    template <SavedAs<SavesDataObject> Self, class V>
    static void VisitFields(Self& self, V& v) {
        // The order here fixes the order of writing only; reading finds each record by its key, so
        // a document may list them in any order.
        v("generalData", self.generalData);
        v("resourceSaveData", self.resourceSaveData);
        v("areaSaveDatass", self.areaSaveDatass);
        v("playerUpgradeSaveData", self.playerUpgradeSaveData);
        v("accumulatedSeaData", self.accumulatedSeaData);
        v("markersData", self.markersData);
        v("seaSaveData", self.seaSaveData);
        v("gameSettingsSaveData", self.gameSettingsSaveData);
        v("TasksData", self.TasksData);
    }

private:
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
