/*
 * Implements the lookups and updates on the record lists, and the copy of all records that the
 * backends use to reset. Setters update the matching entry or append one. Most getters append too,
 * so asking about an unknown id adds an entry that the next save will contain.
 */
#include "game/frame/save/SavesDataObject.h"

namespace Content::Scripts::Save {

// Every lookup is a linear scan in list order: the first matching entry wins, so a hand-edited
// save with a duplicated key keeps working on the first entry and leaves the second alone.

void SavesDataObject::ResourceSaveData::SetAmount(EResourceType id, int value) {
    for (auto& r : resourcesList)
        if (r.Id() == id) {
            r.SetAmount(value);
            return;
        }
    resourcesList.emplace_back(id, value);
}

// Not a pure read: on an empty list, asking for Money appends an entry of 0, and a later
// `SetAmount` of 50 updates that same entry.
int SavesDataObject::ResourceSaveData::GetAmount(EResourceType id) {
    for (auto& r : resourcesList)
        if (r.Id() == id) return r.Amount();
    resourcesList.emplace_back(id, 0);
    return 0;
}

void SavesDataObject::AreaSaveDatass::AreaData::SetNewData(const AreaData& newData) {
    id = newData.id;
    isPurchased = newData.isPurchased;
    InputResources = newData.InputResources;
    OutputResources = newData.OutputResources;
    Visitors = newData.Visitors;
}

void SavesDataObject::AreaSaveDatass::SetPurchased(const std::string& id, bool value) {
    for (auto& a : resourcesList)
        if (a.Id() == id) {
            a.SetPurchased(value);
            return;
        }
    // An area first heard of here starts with all three counts at 0.
    resourcesList.emplace_back(id, value, 0, 0, 0);
}

void SavesDataObject::AreaSaveDatass::SetData(const AreaData& data) {
    for (auto& a : resourcesList)
        if (a.Id() == data.Id()) {
            a.SetNewData(data);
            return;
        }
    resourcesList.push_back(data);
}

SavesDataObject::AreaSaveDatass::AreaData& SavesDataObject::AreaSaveDatass::GetData(const std::string& id) {
    for (auto& a : resourcesList)
        if (a.Id() == id) return a;
    return resourcesList.emplace_back(id, false, 0, 0, 0);
}

// Adds up per type: 3 and then 4 of one type leave a single entry of 7.
void SavesDataObject::AccumulatedSeaData::AddResource(EResourceType type, int amount) {
    for (auto& r : accumulatedResources)
        if (r.Id() == type) {
            r.AddAmount(amount);
            return;
        }
    accumulatedResources.emplace_back(type, amount);
}

void SavesDataObject::AccumulatedSeaData::ClearAll() {
    accumulatedExp = 0;
    // Ends the life of the entries, so references to them must not be used afterwards.
    accumulatedResources.clear();
}

void SavesDataObject::MarkerSaveData::SetData(const MarkerData& data) {
    for (auto& m : markers)
        if (m.SaveID == data.SaveID) {
            // The ids already match, which leaves the amount as the only field to copy.
            m.RequiredAmount = data.RequiredAmount;
            return;
        }
    markers.push_back(data);
}

SavesDataObject::MarkerData& SavesDataObject::MarkerSaveData::GetData(const std::string& id) {
    for (auto& m : markers)
        if (m.SaveID == id) return m;
    // A new marker starts at 0, so the amount alone does not tell a new marker from a paid one.
    return markers.emplace_back(id, 0);
}

// Returns null instead of appending, so each caller picks the values of a new entry.
SavesDataObject::SeaSaveData::SeaLevelData* SavesDataObject::SeaSaveData::Find(int id) {
    for (auto& l : levelList)
        if (l.Id() == id) return &l;
    return nullptr;
}

void SavesDataObject::SeaSaveData::SetBossComplete(int id, bool value) {
    if (auto* l = Find(id)) {
        l->SetBossComplete(value);
        return;
    }
    // Recording a boss result for an unknown level leaves its first dive still to come.
    levelList.emplace_back(id, value, true);
}

bool SavesDataObject::SeaSaveData::GetBossComplete(int id) {
    if (auto* l = Find(id)) return l->IsBossComplete();
    return levelList.emplace_back(id, false, true).IsBossComplete();
}

// Asking does not use up the first dive: the answer stays true until `SetFirstDive(id, false)`.
bool SavesDataObject::SeaSaveData::IsFirstDive(int id) {
    if (auto* l = Find(id)) return l->FirstDive();
    return levelList.emplace_back(id, false, true).FirstDive();
}

void SavesDataObject::SeaSaveData::SetFirstDive(int id, bool value) {
    if (auto* l = Find(id)) {
        l->SetFirstDive(value);
        return;
    }
    levelList.emplace_back(id, false, value);
}

// Copies records only; a backend's path, store or defaults are untouched. A record added to
// `VisitFields` must be added here as well, or a reset would leave the old progress in it.
void SavesDataObject::CopyRecordsFrom(const SavesDataObject& other) {
    if (&other == this) return;
    generalData = other.generalData;
    resourceSaveData = other.resourceSaveData;
    areaSaveDatass = other.areaSaveDatass;
    playerUpgradeSaveData = other.playerUpgradeSaveData;
    accumulatedSeaData = other.accumulatedSeaData;
    markersData = other.markersData;
    seaSaveData = other.seaSaveData;
    gameSettingsSaveData = other.gameSettingsSaveData;
    TasksData = other.TasksData;
}

}  // namespace Content::Scripts::Save
