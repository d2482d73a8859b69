/*
 * Fills the game configuration from a reader, taking the scene names first and checking them
 * afterwards.
 */
#include "game/frame/boot/GameDataSO.h"

#include "game/config/ConfigReader.h"
#include "game/config/TemplateLibrary.h"

namespace Content::Scripts::SO {

void AssetLibrary::Read(Config::ConfigReader& reader) {
    ReadTemplate(reader, "PlayerSeaTemplate", PlayerSeaTemplate);
    ReadTemplate(reader, "PlayerCaffeTemplate", PlayerCaffeTemplate);
    ReadTemplate(reader, "VisitorTemplate", VisitorTemplate);
}

void GameDataSO::Read(Config::ConfigReader& reader) {
    // The section is optional; without it the templates keep their present values.
    if (reader.Has("AssetLibrary")) reader.Read("AssetLibrary", assetLibrary);
    reader.Read("CaffeSceneName", caffeSceneName);
    reader.Read("SeaSceneName", seaSceneName);
    if (caffeSceneName.empty()) reader.Fail("CaffeSceneName", "expected a scene name, found an empty name");
    if (seaSceneName.empty()) reader.Fail("SeaSceneName", "expected a scene name, found an empty name");
    // An exact comparison: "Cafe" given twice fails under SeaSceneName, while "Cafe" and "cafe"
    // pass as different.
    if (seaSceneName == caffeSceneName)
        reader.Fail("SeaSceneName", "expected a scene other than the cafe scene \"" + caffeSceneName + "\"");
}

}  // namespace Content::Scripts::SO
