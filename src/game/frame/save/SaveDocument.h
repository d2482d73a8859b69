#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content::Scripts::Save {

class SavesDataObject;

// What reading a save document found.
struct SaveReadReport {
    // The text was JSON with an object at the top.
    bool parsed = false;
    // Why it was not (empty when parsed).
    std::string error;
    // How many of the nine record keys the document held.
    int recordKeys = 0;
    // Values that were present but could not be read, as "path: expected kind"; they kept their
    // previous value (or, inside a list entry, the entry's construction default).
    std::vector<std::string> unreadable;
    // Counts no play can reach (negative money, fish, levels) that were read as 0, as paths.
    std::vector<std::string> clamped;
    // Keys written twice in one object, as paths; the last one was read.
    std::vector<std::string> duplicateKeys;

    // Everything present was read.
    bool Clean() const { return parsed && unreadable.empty(); }
    // One line listing what could not be read (empty when nothing).
    std::string DescribeUnreadable() const;
    // One warning line for the clamped counts and duplicate keys (empty when none).
    std::string DescribeAdjusted() const;
};

// The save object as one compact JSON document: the nine record keys in order, property backing
// fields under "<Name>k__BackingField", resource kinds as integers. The keys and their order are the
// records' own `VisitFields` lists (SavesDataObject.h); writing and reading both walk them.
class SaveDocument {
public:
    static std::string Write(const SavesDataObject& data);
    // Overwrites the fields the document holds; absent keys keep their current values, unknown keys
    // are ignored, and a value of the wrong kind is skipped and reported. Never throws.
    static SaveReadReport Read(SavesDataObject& data, std::string_view text);
};

}  // namespace Content::Scripts::Save
