#pragma once

#include "game/frame/utils/SingleReference.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Content::Scripts::Analytics {

// The one place gameplay events are reported; each report is one line in the engine log.
// One per scene, reached through Instance().
class AnalyticsManager : public Utils::SingleReference<AnalyticsManager> {
public:
    using DesignValue = std::variant<int, float, std::string, bool>;

    void Awake() override;

    void Init();
    void LevelStarted(int levelID);
    void SendSeaStarted(int seaIndex);
    void SendBossKill(int bossIndex);
    void SendEvolutionEvent(int evolutionID);
    void SendUpgradeEvent(std::string_view eventName, int upgradeID);
    // Reserved for a generic event; nothing is reported yet.
    void SendDesignEvent(std::string_view eventName, const std::map<std::string, DesignValue>& values);
};

}  // namespace Content::Scripts::Analytics
