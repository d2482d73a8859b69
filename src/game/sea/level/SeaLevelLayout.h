#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/sea/boss/OctoBossTemplateSO.h"

#include <string>
#include <vector>

namespace Content::Scripts::Config {
class AssetDatabase;
}

namespace Content::Scripts::Sea::Level {

// One dive as authored in assets/scenes/<name>.json: the water (fog colour and the depth gradient
// behind the level), the depth bar's top and bottom, the caves, the way back up, the boss room and
// everything standing in the water. Piece kinds are names registered in the setup's SeaKinds; an
// unknown one fails the load.
//
//   { "FogColor": "#0E5F7D", "ShallowColor": "#3FA7C4", "DeepColor": "#06233A",
//     "StartPoint": [0, -2, 0], "FinishPoint": [0, -46, 0], "CavePoints": [[-8, -14, 0]],
//     "Exit": { "Position": [0, 1, 0], "Size": [8, 2, 6] },
//     "BossRoom": { "Gate": {...box...}, "Trigger": {...box...},
//                   "Boss": { "Position": [0, -44, 0], "Size": 3, "Color": "#D9588C", "Settings": {...},
//                             "HitPointRadius": 0.8, "HitPointSpeed": 1.5, "Loot": [...] } },
//     "Pieces": [ { "Kind": "Rock", "Position": [...], "Scale": 2, "Pattern": 3, "Color": "#556070",
//                   "Rotation": [0, 0, 0], "Size": [1, 1, 1], "Solid": true } ],
//     "Rays": [ { "Position": [...], "Size": [2, 14], "Angle": 12, "StartColor": ..., "EndColor": ...,
//                 "Duration": 4, "Delay": 0.5 } ] }
struct SeaLevelLayout {
    struct Box {
        Engine::Vector3 Position{0.0f};
        Engine::Vector3 Size{1.0f};
        void Read(Config::ConfigReader& r);
    };
    struct BossRoom {
        Box Gate;
        Box Trigger;
        // The octopus guarding the room ("Boss").
        Sea::Boss::OctoBossLayout Octopus;
        void Read(Config::ConfigReader& r);
    };
    struct Piece {
        std::string Kind;
        Engine::Vector3 Position{0.0f};
        Engine::Vector3 Rotation{0.0f};  // degrees
        Engine::Vector3 Size{1.0f};       // walls and floors, metres
        float Scale = 1.0f;
        int Pattern = 1;
        bool HasColor = false;
        Engine::Color Color{1.0f};
        bool Solid = false;  // the diver bumps into it
        void Read(Config::ConfigReader& r);
    };
    struct Ray {
        Engine::Vector3 Position{0.0f};
        Engine::Vector2 Size{2.0f, 12.0f};
        float Angle = 0.0f;  // degrees about the view axis
        Engine::Color StartColor{1.0f, 1.0f, 1.0f, 0.05f};
        Engine::Color EndColor{1.0f, 1.0f, 1.0f, 0.3f};
        float Duration = 4.0f;
        float Delay = 0.0f;
        void Read(Config::ConfigReader& r);
    };

    Engine::Color FogColor{0.05f, 0.3f, 0.45f, 1.0f};
    Engine::Color ShallowColor{0.25f, 0.65f, 0.77f, 1.0f};
    Engine::Color DeepColor{0.02f, 0.14f, 0.23f, 1.0f};
    Engine::Vector3 StartPoint{0.0f};
    Engine::Vector3 FinishPoint{0.0f};
    std::vector<Engine::Vector3> CavePoints;
    Box Exit;
    BossRoom Boss;
    std::vector<Piece> Pieces;
    std::vector<Ray> Rays;

    void Read(Config::ConfigReader& r);

    // Reads and checks <assets>/scenes/<name>.json; piece kinds resolve through the database's
    // registries. Throws Config::ConfigError naming the file and the key.
    static SeaLevelLayout Load(Config::AssetDatabase& assets, const std::string& name);
};

}  // namespace Content::Scripts::Sea::Level
