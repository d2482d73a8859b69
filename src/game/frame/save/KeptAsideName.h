#pragma once

#include <string>

namespace Content::Scripts::Save {

// Suffix for a copy of an unreadable save: ".broken-YYYYMMDD-HHMMSS" in local time, so a player's
// damaged progress stays beside the new save and the copies sort by age.
class KeptAsideName {
public:
    static std::string Suffix();
};

}  // namespace Content::Scripts::Save
