/*
 * Turns a scene's JSON into a checked SeaLevelLayout. Load opens the file and hands a reader to
 * the top-level Read, which goes down into the boxes, the boss room, the pieces and the rays, each
 * reading its own keys and limits. Problems are raised during the load, with the key at fault, so
 * building a level can rely on the ranges checked here.
 */
#include "game/sea/level/SeaLevelLayout.h"

#include "game/config/AssetDatabase.h"
#include "game/config/Registries.h"
#include "game/config/UiLayoutAsset.h"
#include "game/config/VectorFields.h"
#include "game/sea/level/SeaKinds.h"

namespace Content::Scripts::Sea::Level {

namespace {

// The level stays within a few hundred metres of the pier.
constexpr Config::Range<float> Place{-500.0f, 500.0f};
// The lower bound is above zero, so no box, piece or ray can be authored flat or with a negative
// size.
constexpr Config::Range<float> Extent{0.01f, 500.0f};

// ReadColor alone accepts a missing key, as the optional piece colour shows, so presence is tested
// first.
void RequireColor(Config::ConfigReader& r, std::string_view key, Engine::Color& out) {
    if (!r.Has(key)) r.Fail(key, "missing required key");
    Config::ReadColor(r, key, out);
}

// Builds the full key for error messages: a reader at path A gives A.Kind, while at the root the
// key stands alone.
std::string KeyOf(const Config::ConfigReader& r, const char* key) { return r.Path().empty() ? key : r.Path() + "." + key; }

}  // namespace

void SeaLevelLayout::Box::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "Position", Position, Place);
    Config::ReadVector(r, "Size", Size, Extent);
}

void SeaLevelLayout::BossRoom::Read(Config::ConfigReader& r) {
    r.Read("Gate", Gate);
    r.Read("Trigger", Trigger);
    r.Read("Boss", Octopus);
}

void SeaLevelLayout::Piece::Read(Config::ConfigReader& r) {
    r.Read("Kind", Kind);
    Config::Registries* lists = r.Assets() ? r.Assets()->GetRegistries() : nullptr;
    // The list is used on the next line, so this relies on Fail not returning.
    if (!lists) r.Fail("Kind", "the sea's kinds cannot be read here");
    lists->Get<SeaKinds>().pieces.Require(Kind, r.File(), KeyOf(r, "Kind"));
    Config::ReadVector(r, "Position", Position, Place);
    if (r.Has("Rotation")) Config::ReadVector(r, "Rotation", Rotation, Config::Range<float>{-360.0f, 360.0f});
    if (r.Has("Size")) Config::ReadVector(r, "Size", Size, Extent);
    r.ReadOr("Scale", Scale, 1.0f, Config::Range<float>{0.05f, 100.0f});
    r.ReadOr("Pattern", Pattern, 1, Config::Range<int>{0, 1000});
    // Kept apart from the colour itself, because an absent key leaves Color at its white default,
    // which could also have been authored.
    HasColor = r.Has("Color");
    Config::ReadColor(r, "Color", Color);
    r.ReadOr("Solid", Solid, false);
}

void SeaLevelLayout::Ray::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "Position", Position, Place);
    Config::ReadVector(r, "Size", Size, Extent);
    r.ReadOr("Angle", Angle, 0.0f, Config::Range<float>{-90.0f, 90.0f});
    RequireColor(r, "StartColor", StartColor);
    RequireColor(r, "EndColor", EndColor);
    // At least 0.1 s, which rules out a zero or negative sweep time.
    r.Read("Duration", Duration, Config::Range<float>{0.1f, 120.0f});
    r.ReadOr("Delay", Delay, 0.0f, Config::Range<float>{0.0f, 120.0f});
}

void SeaLevelLayout::Read(Config::ConfigReader& r) {
    RequireColor(r, "FogColor", FogColor);
    RequireColor(r, "ShallowColor", ShallowColor);
    RequireColor(r, "DeepColor", DeepColor);
    Config::ReadVector(r, "StartPoint", StartPoint, Place);
    Config::ReadVector(r, "FinishPoint", FinishPoint, Place);
    // Read as plain number lists so that the length of each point can be checked below; [-8, -14]
    // as the first item fails with item 0 and 2 numbers.
    std::vector<std::vector<float>> caves;
    r.ReadOr("CavePoints", caves, std::vector<std::vector<float>>{});
    // The layout may already hold points, and the loop only appends.
    CavePoints.clear();
    for (size_t i = 0; i < caves.size(); ++i) {
        if (caves[i].size() != 3)
            r.Fail("CavePoints", "expected points [x, y, z], item " + std::to_string(i) + " has " +
                                     std::to_string(caves[i].size()) + " numbers");
        CavePoints.emplace_back(caves[i][0], caves[i][1], caves[i][2]);
    }
    r.Read("Exit", Exit);
    r.Read("BossRoom", Boss);
    r.ReadOr("Pieces", Pieces, std::vector<Piece>{});
    r.ReadOr("Rays", Rays, std::vector<Ray>{});
    // The depth bar runs downwards from the top point.
    if (FinishPoint.y >= StartPoint.y) r.Fail("FinishPoint", "expected a point below StartPoint");
}

// The reader is given the database because Piece::Read reaches the kind registries through it. An
// error on the way leaves the caller without a layout, never with a half-read one.
SeaLevelLayout SeaLevelLayout::Load(Config::AssetDatabase& assets, const std::string& name) {
    const std::filesystem::path file = assets.Root() / "scenes" / (name + ".json");
    const nlohmann::json doc = Config::AssetDatabase::ReadJsonFile(file);
    SeaLevelLayout layout;
    Config::ConfigReader reader(doc, file.string(), "", &assets);
    layout.Read(reader);
    reader.Finish();
    return layout;
}

}  // namespace Content::Scripts::Sea::Level
