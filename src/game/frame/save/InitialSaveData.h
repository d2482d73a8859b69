#pragma once

#include "game/frame/save/SavesDataObject.h"

#include <filesystem>
#include <memory>

namespace Content::Scripts::Save {

// The save of a new player. Its records are game data; saving, loading and InitData do nothing.
class InitialSaveData final : public SavesDataObject {
public:
    bool Save() override { return true; }
    void Load() override {}
    void InitData(std::shared_ptr<InitialSaveData>) override {}

    // Reads the game data file (same document shape as a save). Keys it leaves out keep their
    // construction defaults. A missing or broken file, or a value of the wrong kind, gives nothing
    // and one error line naming the file and what was wrong.
    static std::shared_ptr<InitialSaveData> LoadFromFile(const std::filesystem::path& file);
    // The same without the error line: what was wrong goes to `error` (the start prints it once).
    static std::shared_ptr<InitialSaveData> LoadFromFile(const std::filesystem::path& file, std::string& error);
    // assets/config/InitialSaveData.json of this build.
    static std::filesystem::path DefaultFile();
};

}  // namespace Content::Scripts::Save
