#pragma once

#include "game/config/ConfigReader.h"
#include "game/economy/VisitorData.h"

#include <vector>

namespace Content::Scripts::SO {

// The level table: experience needed to go from each level to the next, and that level's visitor economy.
class ExperienceStorageSO {
public:
    struct Data {
        int Experience = 0;
        VisitorData VisitorsOptions;

        void Read(Config::ConfigReader& r);
    };

    static Data Zero() { return {}; }
    static Data Max() { return {2147483647, {}}; }

    std::vector<Data> data;

    // 0-based level of a total; past the last entry the level is the number of entries.
    int GetLevel(int experience) const;
    // Total experience at which `level` begins.
    int GetAllPreviousExp(int level) const;
    Data GetDataFor(int level) const;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
