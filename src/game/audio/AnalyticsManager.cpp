/*
 * Turns gameplay events into text lines in the engine log, with the identifiers put in as plain
 * numbers. Awake settles which manager is the scene's single one and only then initialises; the
 * reporting methods keep no state and do not depend on each other.
 */
#include "game/audio/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Content::Scripts::Analytics {

void AnalyticsManager::Awake() {
    // The base class has to run first, because the active check below reads what it decided about
    // this object.
    SingleReference<AnalyticsManager>::Awake();
    // A second manager has just taken itself out of play; only the scene's one initialises.
    if (!GetGameObject().ActiveSelf()) return;
    Init();
}

void AnalyticsManager::Init() { Engine::Log::Info("[GA] - Initializing"); }

void AnalyticsManager::LevelStarted(int levelID) { Engine::Log::Info(fmt::format("Level started : {}", levelID)); }

void AnalyticsManager::SendSeaStarted(int seaIndex) { Engine::Log::Info(fmt::format("Sea started : {}", seaIndex)); }

void AnalyticsManager::SendBossKill(int bossIndex) { Engine::Log::Info(fmt::format("Boss Killed : {}", bossIndex)); }

void AnalyticsManager::SendEvolutionEvent(int evolutionID) {
    Engine::Log::Info(fmt::format("Evolution ID : {}", evolutionID));
}

// The name and the number are joined with underscores: "speed" and 3 give "Upgrade
// purchased_speed_3".
void AnalyticsManager::SendUpgradeEvent(std::string_view eventName, int upgradeID) {
    Engine::Log::Info(fmt::format("Upgrade purchased_{}_{}", eventName, upgradeID));
}

void AnalyticsManager::SendDesignEvent(std::string_view, const std::map<std::string, DesignValue>&) {}

}  // namespace Content::Scripts::Analytics
