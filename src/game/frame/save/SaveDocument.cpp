#include "game/frame/save/SaveDocument.h"

#include "game/config/JsonDocument.h"
#include "game/frame/save/SavesDataObject.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <deque>
#include <type_traits>

namespace Content::Scripts::Save {

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
using EResourceType = SO::EResourceType;

template <class T>
struct IsList : std::false_type {};
template <class Entry>
struct IsList<std::deque<Entry>> : std::true_type {};

// Writes the visited fields into one JSON object in visiting order, which makes the records' own
// field lists the document's key order.
class Writer {
public:
    explicit Writer(OrderedJson& object) : object(object) {}

    template <class T>
    void operator()(const char* key, const T& field) {
        Put(object[key], field);
    }

private:
    // Fills `target` in place: a save is written on every pause and quit, so no value is built twice.
    template <class T>
    static void Put(OrderedJson& target, const T& field) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            target = field;
        } else if constexpr (std::is_same_v<T, EResourceType>) {
            target = static_cast<int>(field);
        } else if constexpr (IsList<T>::value) {
            target = OrderedJson::array();
            auto& array = target.get_ref<OrderedJson::array_t&>();
            for (const auto& entry : field) Put(array.emplace_back(), entry);
        } else {
            target = OrderedJson::object();
            Writer writer(target);
            T::VisitFields(field, writer);
        }
    }

    OrderedJson& object;
};

// Where a value sits in the document: the keys and list positions down from the top, made into
// text only when something fails ("markersData.markers[0].RequiredAmount").
struct Where {
    const Where* parent = nullptr;
    // The key of this step, or null when the step is a list position.
    const char* key = nullptr;
    size_t index = 0;

    void AppendTo(std::string& path) const {
        if (parent) parent->AppendTo(path);
        if (!key) {
            path += fmt::format("[{}]", index);
            return;
        }
        if (!path.empty()) path += '.';
        path += key;
    }
};

// Reads the visited fields from one JSON object. Absent keys leave their field alone; a value of the
// wrong kind is reported and leaves its field alone too. A record's list in the document replaces
// the list: entries that are not objects are dropped and reported, and an entry's field that cannot
// be read keeps the entry's construction default.
class Reader {
public:
    // `at` is where `object` sits; null for the top of the document, whose keys are the records.
    Reader(SaveReadReport& report, const Json& object, const Where* at) : report(report), object(object), at(at) {}

    template <class T>
    void operator()(const char* key, T& field) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!at) ++report.recordKeys;
        const Json& value = *it;
        if constexpr (std::is_same_v<T, int>) {
            if (!ReadInt(value, field)) {
                Fail(key, "a 32-bit integer");
            } else if (field < 0 && IsCount(key)) {
                // Amounts, experience, levels and upgrade steps never go below zero in play.
                field = 0;
                std::string path;
                Where{at, key}.AppendTo(path);
                report.clamped.push_back(std::move(path));
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) field = value.get<bool>();
            else Fail(key, "true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) field = value.get_ref<const std::string&>();
            else Fail(key, "a string");
        } else if constexpr (std::is_same_v<T, EResourceType>) {
            // Any integer is kept as it is: an unknown kind from a newer build survives a round trip.
            int raw = 0;
            if (ReadInt(value, raw)) field = static_cast<EResourceType>(raw);
            else Fail(key, "a 32-bit integer");
        } else if constexpr (IsList<T>::value) {
            ReadList(key, value, field);
        } else {
            if (!value.is_object()) {
                Fail(key, "an object");
                return;
            }
            const Where here{at, key};
            Reader reader(report, value, &here);
            T::VisitFields(field, reader);
        }
    }

private:
    // The integer fields that count something; the rest (a marker's remaining price) are kept as read.
    static bool IsCount(std::string_view key) {
        static constexpr std::string_view counts[] = {"<Amount>k__BackingField", "<CurExperience>k__BackingField",
                                                      "accumulatedExp", "<Id>k__BackingField", "InputResources",
                                                      "OutputResources", "Visitors"};
        for (std::string_view c : counts)
            if (key == c) return true;
        return key.ends_with("Index>k__BackingField");
    }

    static bool ReadInt(const Json& value, int& field) {
        if (value.is_number_unsigned()) {
            const uint64_t v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(INT_MAX)) return false;
            field = static_cast<int>(v);
            return true;
        }
        if (value.is_number_integer()) {
            const int64_t v = value.get<int64_t>();
            if (v < INT_MIN || v > INT_MAX) return false;
            field = static_cast<int>(v);
            return true;
        }
        return false;
    }

    template <class Entry>
    void ReadList(const char* key, const Json& value, std::deque<Entry>& list) {
        if (!value.is_array()) {
            Fail(key, "an array");
            return;
        }
        list.clear();
        const Where listAt{at, key};
        size_t index = 0;
        for (const Json& item : value) {
            const Where entryAt{&listAt, nullptr, index++};
            if (!item.is_object()) {
                Report(entryAt, "an object");
                continue;
            }
            Reader reader(report, item, &entryAt);
            Entry::VisitFields(list.emplace_back(), reader);
        }
    }

    void Fail(const char* key, const char* expected) { Report(Where{at, key}, expected); }

    void Report(const Where& where, const char* expected) {
        std::string path;
        where.AppendTo(path);
        report.unreadable.push_back(path + ": expected " + expected);
    }

    SaveReadReport& report;
    const Json& object;
    const Where* at;
};

}  // namespace

std::string SaveReadReport::DescribeAdjusted() const {
    std::string line;
    auto list = [&line](const char* what, const std::vector<std::string>& paths) {
        if (paths.empty()) return;
        line += line.empty() ? "Save data " : "; ";
        line += what;
        for (size_t i = 0; i < paths.size(); ++i) line += (i ? ", " : " ") + paths[i];
    };
    list("read below zero as 0:", clamped);
    list("has keys written twice (the last one was read):", duplicateKeys);
    return line;
}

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

std::string SaveDocument::Write(const SavesDataObject& data) {
    OrderedJson root = OrderedJson::object();
    Writer writer(root);
    SavesDataObject::VisitFields(data, writer);
    // A string set by game code with broken UTF-8 must not make the whole save fail.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveReadReport SaveDocument::Read(SavesDataObject& data, std::string_view text) {
    SaveReadReport report;
    Config::JsonParseResult doc = Config::JsonDocument::Parse(text);
    if (!doc.ok) {
        report.error = doc.at.empty() ? doc.error : doc.error + " at " + doc.at;
        return report;
    }
    report.duplicateKeys = std::move(doc.duplicateKeys);
    const Json& root = doc.value;
    if (!root.is_object()) {
        report.error = "the document is not a JSON object";
        return report;
    }
    report.parsed = true;
    Reader reader(report, root, nullptr);
    SavesDataObject::VisitFields(data, reader);
    return report;
}

}  // namespace Content::Scripts::Save
