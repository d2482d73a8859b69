/*
 * Converts resource amounts between a map keyed by kind and a flat list of pairs. A list turned
 * into a map and back comes out sorted by kind.
 */
#include "game/frame/storage/StorageSaver.h"

#include "engine/core/Log.h"

namespace Content::Scripts::Storage {

std::vector<StorageSaver::ResourcePair> StorageSaver::CollectResourcesData(const std::map<EResourceType, int>& resources) {
    std::vector<ResourcePair> out;
    out.reserve(resources.size());
    for (const auto& [type, amount] : resources) out.emplace_back(type, amount);
    return out;
}

std::map<StorageSaver::EResourceType, int> StorageSaver::CollectResourcesData(const std::vector<ResourcePair>& resources) {
    std::map<EResourceType, int> out;
    // emplace leaves an existing key alone, so the pairs (A, 5), (A, 9) give A = 5 and one logged
    // error.
    for (const auto& [type, amount] : resources)
        if (!out.emplace(type, amount).second)
            Engine::Log::Error("Resource {} is listed more than once; the first amount is kept", static_cast<int>(type));
    return out;
}

}  // namespace Content::Scripts::Storage
