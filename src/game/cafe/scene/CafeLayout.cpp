/*
 * Reads a cafe scene file into a CafeLayout and refuses it at the first broken rule. Each entry
 * first resolves its kind or role against the registered names, then reads the common keys, and
 * areas and fixtures let the kind's own reader take the rest. Checks that span several entries,
 * such as unique markers, reachable prerequisites and positions on the floor, come last because
 * they need the whole list of areas.
 */
#include "game/cafe/scene/CafeLayout.h"

#include "game/cafe/kinds/CafeKinds.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CurrencyDispenseSO.h"

#include <set>

namespace Content::Scripts::Cafe {

namespace {

// The second number lands in y although it means z on the floor. The size is checked before
// indexing, which relies on Fail not returning.
void ReadVector2(Config::ConfigReader& r, std::string_view key, Engine::Vector2& out) {
    std::vector<float> v;
    r.Read(key, v);
    if (v.size() != 2) r.Fail(key, "expected two numbers [x, z], found " + std::to_string(v.size()));
    out = Engine::Vector2(v[0], v[1]);
}

// The kinds hang on the asset database's registries, so a reader made without a database cannot
// read areas, fixtures or spots.
CafeKinds& Kinds(Config::ConfigReader& r) {
    Config::Registries* lists = r.Assets() ? r.Assets()->GetRegistries() : nullptr;
    if (!lists) r.Fail("Kind", "the cafe's kinds cannot be read here");
    return lists->Get<CafeKinds>();
}

// Builds the full key for error messages: path "Areas[2]" and key "Kind" give "Areas[2].Kind",
// while an empty path gives just "Kind".
std::string KeyOf(const Config::ConfigReader& r, const char* key) { return r.Path().empty() ? key : r.Path() + "." + key; }

}  // namespace

void CafeLayout::Area::Read(Config::ConfigReader& r) {
    CafeKinds& kinds = Kinds(r);
    r.Read("Kind", Kind);
    // An unknown kind is refused here, before the reference is used to choose the reader below.
    const AreaKind& kind = kinds.areas.Require(Kind, r.File(), KeyOf(r, "Kind"));
    r.Read("Marker", Marker);
    SO::ReadVector3(r, "Position", Position);
    r.ReadOr("Yaw", Yaw, 0.0f, Config::Range<float>{-360.0f, 360.0f});
    // Tested with Has so that a missing key keeps the default from the struct, 2 units along -Z.
    if (r.Has("MarkerOffset")) SO::ReadVector3(r, "MarkerOffset", MarkerOffset);
    r.ReadOr("Model", Model, std::string());
    // The kind's reader gets the whole area and may change any field, so Model is checked only
    // after it has run.
    if (kind.read) kind.read(r, *this);
    if (!Model.empty()) kinds.models.Require(Model, r.File(), KeyOf(r, "Model"));
}

void CafeLayout::Fixture::Read(Config::ConfigReader& r) {
    CafeKinds& kinds = Kinds(r);
    r.Read("Kind", Kind);
    const FixtureKind& kind = kinds.fixtures.Require(Kind, r.File(), KeyOf(r, "Kind"));
    SO::ReadVector3(r, "Position", Position);
    r.ReadOr("Yaw", Yaw, 0.0f, Config::Range<float>{-360.0f, 360.0f});
    r.ReadOr("Amount", Amount, 0, Config::Range<int>{0, 1000000});
    if (kind.read) kind.read(r, *this);
}

void CafeLayout::ReservedSpot::Read(Config::ConfigReader& r) {
    r.Read("Role", Role);
    // The role is only checked to be a registered name; nothing is kept from the lookup.
    Kinds(r).roles.Require(Role, r.File(), KeyOf(r, "Role"));
    SO::ReadVector3(r, "Position", Position);
    if (r.Has("Size")) SO::ReadVector3(r, "Size", Size);
}

void CafeLayout::Read(Config::ConfigReader& r) {
    ReadVector2(r, "FloorSize", FloorSize);
    SO::ReadVector3(r, "PlayerStart", PlayerStart);
    SO::ReadVector3(r, "PlayerFromSea", PlayerFromSea);
    // The range depends on FloorSize, which must be read first. A floor 24 wide allows -11 to 11,
    // keeping the gate's centre a unit away from either corner.
    r.ReadOr("EntranceX", EntranceX, 0.0f, Config::Range<float>{-FloorSize.x * 0.5f + 1.0f, FloorSize.x * 0.5f - 1.0f});
    // At most half the floor's width: 12 on a floor 24 wide.
    r.ReadOr("EntranceWidth", EntranceWidth, 3.0f, Config::Range<float>{1.2f, FloorSize.x * 0.5f});
    r.Read("Areas", Areas);
    r.ReadOr("Fixtures", Fixtures, std::vector<Fixture>{});
    r.ReadOr("ReservedSpots", ReservedSpots, std::vector<ReservedSpot>{});
    if (Areas.empty()) r.Fail("Areas", "expected at least one area");

    // An area's identity is its marker's save key: two areas on one key would share a save entry.
    std::set<std::string> keys;
    // Filled completely before the prerequisites are checked, so an area may require a marker that
    // stands later in the list. Markers are compared by asset address, not by name.
    std::set<const SO::MarkerSO*> markers;
    for (size_t i = 0; i < Areas.size(); ++i) {
        if (!keys.insert(Areas[i].Marker->SaveID).second)
            r.Fail("Areas[" + std::to_string(i) + "].Marker",
                   "expected a marker of its own, \"" + Areas[i].Marker->SaveID + "\" is used twice");
        markers.insert(Areas[i].Marker.asset);
    }
    // A prerequisite outside the cafe could never be bought: its area would stay hidden for ever.
    for (size_t i = 0; i < Areas.size(); ++i)
        for (const auto& required : Areas[i].Marker->RequiredMarkers)
            if (!markers.contains(required.asset))
                r.Fail("Areas[" + std::to_string(i) + "].Marker",
                       "requires \"" + required.name + "\", which is no area of this cafe");
    // The floor is centred on the origin: a size of 24 by 30 gives x from -12 to 12 and z from -15
    // to 15.
    const float hx = FloorSize.x * 0.5f, hz = FloorSize.y * 0.5f;
    // The edges count as inside, and height is ignored.
    auto inside = [&](const Engine::Vector3& p) { return p.x >= -hx && p.x <= hx && p.z >= -hz && p.z <= hz; };
    if (!inside(PlayerStart)) r.Fail("PlayerStart", "expected a point on the floor");
    for (size_t i = 0; i < Areas.size(); ++i)
        if (!inside(Areas[i].Position))
            r.Fail("Areas[" + std::to_string(i) + "].Position", "expected a point on the floor");
}

CafeLayout CafeLayout::Load(Config::AssetDatabase& assets, const std::string& name) {
    const std::filesystem::path file = assets.Root() / "scenes" / (name + ".json");
    // A folder or a broken file in its place is refused like any data file, naming it.
    const nlohmann::json doc = Config::AssetDatabase::ReadJsonFile(file);
    CafeLayout layout;
    // The database goes along because asset references and the kinds are both resolved through the
    // reader.
    Config::ConfigReader reader(doc, file.string(), "", &assets);
    layout.Read(reader);
    reader.Finish();
    return layout;
}

}  // namespace Content::Scripts::Cafe
