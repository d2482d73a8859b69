/*
 * Reads the fish kinds from config and finds them by name. Names must be unique, because Find
 * returns the first match and would hide a second one.
 */
#include "game/sea/fish/kinds/SeaFishKinds.h"

#include "game/config/AssetDatabase.h"
#include "game/config/VectorFields.h"

namespace Content::Scripts::Sea::Fish {

void FishKind::Read(Config::ConfigReader& r) {
    r.Read("Name", Name);
    r.Read("Aggressive", Aggressive);
    Config::ReadVector(r, "Color", Color, Config::Range<float>{0.0f, 1.0f});
    r.Read("Length", Length, Config::Range<float>{0.1f, 10.0f});
    r.Read("Tuning", Tuning);
    r.Read("Loot", Loot);
}

void SeaFishKinds::Read(Config::ConfigReader& r) {
    r.Read("Kinds", kinds);
    // Each kind is compared with the earlier ones only, so a pair is tested once.
    for (size_t i = 0; i < kinds.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (kinds[i].Name == kinds[j].Name) r.Fail("Kinds", "expected each Name once, found '" + kinds[i].Name + "' twice");
}

const FishKind* SeaFishKinds::Find(const std::string& name) const {
    // The result points into the vector, so it is valid only while the list is unchanged.
    for (const auto& kind : kinds)
        if (kind.Name == name) return &kind;
    return nullptr;
}

}  // namespace Content::Scripts::Sea::Fish
