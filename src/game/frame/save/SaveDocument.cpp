#include "game/frame/save/SaveDocument.h"

#include "game/frame/save/SavesDataObject.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace Content::Scripts::Save {

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
using EResourceType = SO::EResourceType;

// Where a value sits in the document, composed into text only when something fails.
struct Where {
    explicit Where(const char* record, const char* list = nullptr, size_t index = 0)
        : record(record), list(list), index(index) {}
    const char* record;
    const char* list;
    size_t index;

    std::string Path(const char* key) const {
        std::string p = record;
        if (list) p += fmt::format(".{}[{}]", list, index);
        if (key) {
            if (!p.empty()) p += '.';
            p += key;
        }
        return p;
    }
};

class Reader {
public:
    explicit Reader(SaveReadReport& report) : report(report) {}

    void Fail(const Where& where, const char* key, const char* expected) {
        report.unreadable.push_back(where.Path(key) + ": expected " + expected);
    }

    // The record object at `key`, or null when absent (or reported when of the wrong kind).
    const Json* Object(const Json& parent, const char* key, const Where& where) {
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) {
            Fail(where, key, "an object");
            return nullptr;
        }
        return &*it;
    }

    void Int(const Json& obj, const char* key, int& target, const Where& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_number_unsigned()) {
            const uint64_t v = it->get<uint64_t>();
            if (v <= static_cast<uint64_t>(INT_MAX)) {
                target = static_cast<int>(v);
                return;
            }
        } else if (it->is_number_integer()) {
            const int64_t v = it->get<int64_t>();
            if (v >= INT_MIN && v <= INT_MAX) {
                target = static_cast<int>(v);
                return;
            }
        }
        Fail(where, key, "a 32-bit integer");
    }

    void Bool(const Json& obj, const char* key, bool& target, const Where& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_boolean()) {
            target = it->get<bool>();
            return;
        }
        Fail(where, key, "true or false");
    }

    void String(const Json& obj, const char* key, std::string& target, const Where& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_string()) {
            target = it->get_ref<const std::string&>();
            return;
        }
        Fail(where, key, "a string");
    }

    void Resource(const Json& obj, const char* key, EResourceType& target, const Where& where) {
        // Any integer is kept as it is: an unknown kind from a newer build survives a round trip.
        int raw = static_cast<int>(target);
        Int(obj, key, raw, where);
        target = static_cast<EResourceType>(raw);
    }

    // Replaces `list` with the document's array at `key`; entries that are not objects are dropped
    // and reported, fields of an entry that cannot be read keep the entry's construction default.
    template <class Entry, class ReadEntry>
    void List(const Json& obj, const char* key, std::deque<Entry>& list, const char* record, ReadEntry readEntry) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_array()) {
            Fail(Where{record}, key, "an array");
            return;
        }
        list.clear();
        size_t index = 0;
        for (const Json& item : *it) {
            const Where where(record, key, index++);
            if (!item.is_object()) {
                report.unreadable.push_back(where.Path(nullptr) + ": expected an object");
                continue;
            }
            readEntry(item, list.emplace_back(), where);
        }
    }

private:
    SaveReadReport& report;
};

constexpr const char* IdKey = "<Id>k__BackingField";
constexpr const char* AmountKey = "<Amount>k__BackingField";

template <class List>
OrderedJson ResourceArray(const List& list) {
    OrderedJson arr = OrderedJson::array();
    for (const auto& r : list) {
        OrderedJson e = OrderedJson::object();
        e[IdKey] = static_cast<int>(r.Id());
        e[AmountKey] = r.Amount();
        arr.push_back(std::move(e));
    }
    return arr;
}

}  // namespace

std::string SaveReadReport::DescribeUnreadable() const {
    if (unreadable.empty()) return {};
    std::string line = "Save data could not read ";
    for (size_t i = 0; i < unreadable.size(); ++i) {
        if (i) line += ", ";
        line += unreadable[i];
    }
    line += "; those values were left as they were";
    return line;
}

// Friends of the records reach their backing fields through these.
std::string SaveDocument::Write(const SavesDataObject& d) {
    OrderedJson root = OrderedJson::object();

    OrderedJson& general = root["generalData"] = OrderedJson::object();
    general["<CurExperience>k__BackingField"] = d.generalData.curExperience;
    general["<IsFirstLaunch>k__BackingField"] = d.generalData.isFirstLaunch;

    root["resourceSaveData"]["resourcesList"] = ResourceArray(d.resourceSaveData.resourcesList);

    OrderedJson areas = OrderedJson::array();
    for (const auto& a : d.areaSaveDatass.resourcesList) {
        OrderedJson e = OrderedJson::object();
        e[IdKey] = a.id;
        e["<IsPurchased>k__BackingField"] = a.isPurchased;
        e["InputResources"] = a.InputResources;
        e["OutputResources"] = a.OutputResources;
        e["Visitors"] = a.Visitors;
        areas.push_back(std::move(e));
    }
    root["areaSaveDatass"]["resourcesList"] = std::move(areas);

    const auto& u = d.playerUpgradeSaveData;
    OrderedJson& upgrades = root["playerUpgradeSaveData"] = OrderedJson::object();
    upgrades["<PlayerIndex>k__BackingField"] = u.playerIndex;
    upgrades["<DamageIndex>k__BackingField"] = u.damageIndex;
    upgrades["<FireRateIndex>k__BackingField"] = u.fireRateIndex;
    upgrades["<HealthIndex>k__BackingField"] = u.healthIndex;
    upgrades["<MoveSpeedIndex>k__BackingField"] = u.moveSpeedIndex;
    upgrades["<OxygenIndex>k__BackingField"] = u.oxygenIndex;
    upgrades["<ReboundIndex>k__BackingField"] = u.reboundIndex;

    OrderedJson& sea = root["accumulatedSeaData"] = OrderedJson::object();
    sea["accumulatedExp"] = d.accumulatedSeaData.accumulatedExp;
    sea["accumulatedResources"] = ResourceArray(d.accumulatedSeaData.accumulatedResources);

    OrderedJson markers = OrderedJson::array();
    for (const auto& m : d.markersData.markers) {
        OrderedJson e = OrderedJson::object();
        e["SaveID"] = m.SaveID;
        e["RequiredAmount"] = m.RequiredAmount;
        markers.push_back(std::move(e));
    }
    root["markersData"]["markers"] = std::move(markers);

    OrderedJson levels = OrderedJson::array();
    for (const auto& l : d.seaSaveData.levelList) {
        OrderedJson e = OrderedJson::object();
        e[IdKey] = l.id;
        e["<IsBossComplete>k__BackingField"] = l.isBossComplete;
        e["<FirstDive>k__BackingField"] = l.firstDive;
        levels.push_back(std::move(e));
    }
    root["seaSaveData"]["levelList"] = std::move(levels);

    const auto& s = d.gameSettingsSaveData;
    OrderedJson& settings = root["gameSettingsSaveData"] = OrderedJson::object();
    settings["<IsHapticEnabled>k__BackingField"] = s.isHapticEnabled;
    settings["<IsMusicEnabled>k__BackingField"] = s.isMusicEnabled;
    settings["<IsSoundEnabled>k__BackingField"] = s.isSoundEnabled;

    root["TasksData"]["currentStepID"] = d.TasksData.currentStepID;

    // A string set by game code with broken UTF-8 must not make the whole save fail.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveReadReport SaveDocument::Read(SavesDataObject& d, std::string_view text) {
    SaveReadReport report;
    Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        report.error = "not valid JSON";
        return report;
    }
    if (!root.is_object()) {
        report.error = "the document is not a JSON object";
        return report;
    }
    report.parsed = true;
    Reader r(report);

    auto record = [&](const char* key) -> const Json* {
        if (root.contains(key)) ++report.recordKeys;
        return r.Object(root, key, Where(""));
    };

    if (const Json* o = record("generalData")) {
        const Where w("generalData");
        r.Int(*o, "<CurExperience>k__BackingField", d.generalData.curExperience, w);
        r.Bool(*o, "<IsFirstLaunch>k__BackingField", d.generalData.isFirstLaunch, w);
    }

    auto readResource = [&r](const Json& e, SavesDataObject::ResourceSaveData::ResourceData& out, const Where& w) {
        r.Resource(e, IdKey, out.id, w);
        r.Int(e, AmountKey, out.amount, w);
    };

    if (const Json* o = record("resourceSaveData"))
        r.List(*o, "resourcesList", d.resourceSaveData.resourcesList, "resourceSaveData", readResource);

    if (const Json* o = record("areaSaveDatass"))
        r.List(*o, "resourcesList", d.areaSaveDatass.resourcesList, "areaSaveDatass",
               [&r](const Json& e, SavesDataObject::AreaSaveDatass::AreaData& out, const Where& w) {
                   r.String(e, IdKey, out.id, w);
                   r.Bool(e, "<IsPurchased>k__BackingField", out.isPurchased, w);
                   r.Int(e, "InputResources", out.InputResources, w);
                   r.Int(e, "OutputResources", out.OutputResources, w);
                   r.Int(e, "Visitors", out.Visitors, w);
               });

    if (const Json* o = record("playerUpgradeSaveData")) {
        const Where w("playerUpgradeSaveData");
        auto& u = d.playerUpgradeSaveData;
        r.Int(*o, "<PlayerIndex>k__BackingField", u.playerIndex, w);
        r.Int(*o, "<DamageIndex>k__BackingField", u.damageIndex, w);
        r.Int(*o, "<FireRateIndex>k__BackingField", u.fireRateIndex, w);
        r.Int(*o, "<HealthIndex>k__BackingField", u.healthIndex, w);
        r.Int(*o, "<MoveSpeedIndex>k__BackingField", u.moveSpeedIndex, w);
        r.Int(*o, "<OxygenIndex>k__BackingField", u.oxygenIndex, w);
        r.Int(*o, "<ReboundIndex>k__BackingField", u.reboundIndex, w);
    }

    if (const Json* o = record("accumulatedSeaData")) {
        r.Int(*o, "accumulatedExp", d.accumulatedSeaData.accumulatedExp, Where("accumulatedSeaData"));
        r.List(*o, "accumulatedResources", d.accumulatedSeaData.accumulatedResources, "accumulatedSeaData",
               readResource);
    }

    if (const Json* o = record("markersData"))
        r.List(*o, "markers", d.markersData.markers, "markersData",
               [&r](const Json& e, SavesDataObject::MarkerData& out, const Where& w) {
                   r.String(e, "SaveID", out.SaveID, w);
                   r.Int(e, "RequiredAmount", out.RequiredAmount, w);
               });

    if (const Json* o = record("seaSaveData"))
        r.List(*o, "levelList", d.seaSaveData.levelList, "seaSaveData",
               [&r](const Json& e, SavesDataObject::SeaSaveData::SeaLevelData& out, const Where& w) {
                   r.Int(e, IdKey, out.id, w);
                   r.Bool(e, "<IsBossComplete>k__BackingField", out.isBossComplete, w);
                   r.Bool(e, "<FirstDive>k__BackingField", out.firstDive, w);
               });

    if (const Json* o = record("gameSettingsSaveData")) {
        const Where w("gameSettingsSaveData");
        auto& s = d.gameSettingsSaveData;
        r.Bool(*o, "<IsHapticEnabled>k__BackingField", s.isHapticEnabled, w);
        r.Bool(*o, "<IsMusicEnabled>k__BackingField", s.isMusicEnabled, w);
        r.Bool(*o, "<IsSoundEnabled>k__BackingField", s.isSoundEnabled, w);
    }

    if (const Json* o = record("TasksData"))
        r.String(*o, "currentStepID", d.TasksData.currentStepID, Where("TasksData"));

    return report;
}

}  // namespace Content::Scripts::Save
