// The data-file reader of every asset type. An input is "<file>\n<text>": the name of a shipped data
// file (config/markers/Plants.json, scenes/Cafe.json, ui/CafeHud.json...) and the text put in its
// place in a copy of the game data; the file is then read the way the start reads it (through the
// asset that refers to it). Anything but a clean read or one ConfigError is a fault.

#include "FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/audio/SoundDataSO.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/visitors/VisitorTemplateSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CafeConfig.h"
#include "game/config/ConfigError.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/config/CurrencyStorageConfig.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/config/SeaItemSO.h"
#include "game/config/UiLayoutAsset.h"
#include "game/economy/ExperienceStorageSO.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/installers/ScriptablesInstaller.h"
#include "game/frame/save/InitialSaveData.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace Content::Scripts;

// The shipped data copied once per process; each input replaces one file and puts it back after.
struct Game {
    fs::path root;
    Engine::World world;
    std::unique_ptr<GameSetup> setup;

    Game() {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root = base / ("reef-fuzz-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(REEF_SOURCE_ASSETS, root, fs::copy_options::recursive);
        setup = std::make_unique<GameSetup>(world, root);
        Cafe::Scene::AddCafeScene(*setup);
    }
    ~Game() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

// How the start reaches each kind of file: the asset it loads that refers to it.
void ReadAsTheStartDoes(const std::string& file, Config::AssetDatabase& db, const fs::path& root) {
    auto name = [&](std::string_view prefix) { return file.substr(prefix.size(), file.size() - prefix.size() - 5); };
    if (file == "scenes/Cafe.json") {
        (void)Cafe::CafeLayout::Load(db);
    } else if (file == "scenes/Boot.json") {
        // The boot scene's one setting, read as the start reads it.
        const nlohmann::json doc = Config::AssetDatabase::ReadJsonFile(root / file);
        Config::ConfigReader reader(doc, file, "", nullptr);
        std::string backend;
        reader.ReadOr("saveBackend", backend, std::string("File"));
        reader.Finish();
    } else if (file.starts_with("ui/")) {
        db.Load<Config::UiLayoutAsset>("ui/" + name("ui/"));
    } else if (file == "config/InitialSaveData.json") {
        std::string error;
        if (!Save::InitialSaveData::LoadFromFile(root / file, error) && error.empty())
            Fuzz::Broken("a refused initial save gives no reason");
    } else if (file.starts_with("config/markers/")) {
        db.Load<SO::MarkerSO>("markers/" + name("config/markers/"));
    } else {
        static const std::map<std::string, std::function<void(Config::AssetDatabase&)>> roots = {
            {"GameDataSO", [](auto& d) { d.template Load<SO::GameDataSO>("GameDataSO"); }},
            {"SoundDataSO", [](auto& d) { d.template Load<Sounds::SoundDataSO>("SoundDataSO"); }},
            {"ScriptablesInstaller",
             [](auto& d) {
                 Installers::ScriptablesInstaller s = d.template Load<Installers::ScriptablesInstaller>("ScriptablesInstaller");
                 s.LoadAssets(d);
             }},
            {"ExperienceStorageConfig", [](auto& d) { d.template Load<SO::ExperienceStorageSO>("ExperienceStorageConfig"); }},
            {"LevelUpRewardsConfig", [](auto& d) { d.template Load<SO::LevelUpRewardsConfig>("LevelUpRewardsConfig"); }},
            {"SeaRawFish", [](auto& d) { d.template Load<SO::SeaItemSO>("SeaRawFish"); }},
            {"SeaPearl", [](auto& d) { d.template Load<SO::SeaItemSO>("SeaPearl"); }},
            {"SeaOxygen", [](auto& d) { d.template Load<SO::SeaItemSO>("SeaOxygen"); }},
            {"SeaExperience", [](auto& d) { d.template Load<SO::SeaItemSO>("SeaExperience"); }},
            {"CafeConfig", [](auto& d) { d.template Load<SO::CafeConfig>("CafeConfig"); }},
            {"VisitorTemplate", [](auto& d) { d.template Load<Cafe::Visitors::VisitorTemplateSO>("VisitorTemplate"); }},
        };
        const std::string asset = file.starts_with("config/") ? name("config/") : std::string();
        if (auto it = roots.find(asset); it != roots.end()) {
            it->second(db);
        } else {
            // The cafe's tuning refers to the rest: the player, items, kitchens, animations, piles.
            db.Load<Cafe::Scene::CafeSceneTuning>("CafeScene");
        }
    }
}

}  // namespace

REEF_FUZZ_TARGET(DataFile) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const std::string file = input.substr(0, newline);
    Game& game = TheGame();
    // Only the shipped files: a name is never a way out of the copy.
    std::error_code ec;
    if (file.find("..") != std::string::npos || !file.ends_with(".json") || !fs::is_regular_file(game.root / file, ec))
        return 0;
    const fs::path path = game.root / file;
    const fs::path shipped = fs::path(REEF_SOURCE_ASSETS) / file;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input.substr(newline + 1);
    try {
        Config::AssetDatabase db(game.root, &game.setup->Registries());
        ReadAsTheStartDoes(file, db, game.root);
    } catch (const Config::ConfigError& e) {
        const std::string line = e.what();
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20) Fuzz::Broken("a config error line holds a control character");
    }
    // Put the shipped text back with plain writes (libFuzzer's timer signal can interrupt a copy).
    static std::map<std::string, std::string> shippedTexts;
    auto [it, added] = shippedTexts.try_emplace(file);
    if (added) {
        std::ifstream in(shipped, std::ios::binary);
        it->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << it->second;
    return 0;
}
