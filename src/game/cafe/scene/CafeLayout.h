#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/cafe/fridge/RefrigeratorSO.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/config/ConfigReader.h"
#include "game/config/MarkerSO.h"
#include "game/config/ResourceItemSO.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Cafe {

// Where everything of the cafe stands, as authored in assets/scenes/Cafe.json: the purchasable
// areas in registry order (each with its marker asset and, for kitchens, its kitchen asset), the
// fixtures, and the spots kept free for what the cafe gets later. Kinds, models and roles are
// names registered in the setup's CafeKinds; an unknown one fails the load.
struct CafeLayout {
    struct Area {
        std::string Kind;
        Config::AssetRef<SO::MarkerSO> Marker;
        Config::AssetRef<SO::KitchenSO> Kitchen;  // kitchens only
        Config::AssetRef<SO::RefrigeratorSO> RefrigeratorTuning;  // refrigerators only: their timings
        Engine::Vector3 Position{0.0f};
        float Yaw = 0.0f;  // degrees about +Y
        Engine::Vector3 MarkerOffset{0.0f, 0.0f, -2.0f};  // in the area's own frame: in front of it
        std::string Model;  // the look once bought ("Plants", "Lamps", "Tables"); empty: none
        // Dining areas: how many seats around the table and what their plates take.
        int Seats = 0;
        Config::AssetRef<SO::ResourceItemSO> Food;
        // Staff areas: the template of whom they hire.
        Engine::Prefab Assistant;
        void Read(Config::ConfigReader& r);
    };
    struct Fixture {
        std::string Kind;
        Engine::Vector3 Position{0.0f};
        float Yaw = 0.0f;
        int Amount = 0;    // money on a pile, items on a counter
        int Visuals = 0;   // coins a pile shows
        Config::AssetRef<SO::ResourceItemSO> Item;  // what a counter gives
        int Capacity = 0;
        void Read(Config::ConfigReader& r);
    };
    // Kept empty for later parts of the cafe (the reception, dining areas, the ramp to the piers...).
    struct ReservedSpot {
        std::string Role;
        Engine::Vector3 Position{0.0f};
        Engine::Vector3 Size{2.0f, 0.0f, 2.0f};
        void Read(Config::ConfigReader& r);
    };

    Engine::Vector2 FloorSize{24.0f, 30.0f};
    Engine::Vector3 PlayerStart{0.0f};
    Engine::Vector3 PlayerFromSea{0.0f};
    // The gate in the land-side railing where visitors come in and leave: its centre on the back
    // edge (x; z is the edge) and its width. Defaults to the middle of the back edge.
    float EntranceX = 0.0f;
    float EntranceWidth = 3.0f;
    std::vector<Area> Areas;
    std::vector<Fixture> Fixtures;
    std::vector<ReservedSpot> ReservedSpots;

    void Read(Config::ConfigReader& r);

    // Reads and checks <assets>/scenes/<name>.json; marker, kitchen and item names resolve through
    // the asset database, kinds through its registries. Throws Config::ConfigError naming the file
    // and the key.
    static CafeLayout Load(Config::AssetDatabase& assets, const std::string& name = "Cafe");
};

}  // namespace Content::Scripts::Cafe
