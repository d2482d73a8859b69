#include "game/economy/ExperienceStorageSO.h"

#include <cstdint>

namespace Content::Scripts::SO {

void ExperienceStorageSO::Data::Read(Config::ConfigReader& r) {
    r.Read("Experience", Experience, Config::Range<int>{1, 2147483647});
    r.Read("VisitorsOptions", VisitorsOptions);
}

void ExperienceStorageSO::Read(Config::ConfigReader& r) {
    r.Read("data", data);
    // The economy past the last level continues with the last entry, so there must be one.
    if (data.empty()) r.Fail("data", "expected at least one level");
}

int ExperienceStorageSO::GetLevel(int experience) const {
    for (size_t i = 0; i < data.size(); ++i) {
        if (experience < data[i].Experience) return static_cast<int>(i);
        experience -= data[i].Experience;
    }
    return static_cast<int>(data.size());
}

int ExperienceStorageSO::GetAllPreviousExp(int level) const {
    // Wraps like the game's integer sums instead of overflowing.
    uint32_t sum = 0;
    for (int i = 0; i < level && i < static_cast<int>(data.size()); ++i) sum += static_cast<uint32_t>(data[i].Experience);
    return static_cast<int>(sum);
}

ExperienceStorageSO::Data ExperienceStorageSO::GetDataFor(int level) const {
    if (level < 0) return Zero();
    if (level < static_cast<int>(data.size())) return data[level];
    Data past = Max();
    if (!data.empty()) past.VisitorsOptions = data.back().VisitorsOptions;
    return past;
}

}  // namespace Content::Scripts::SO
