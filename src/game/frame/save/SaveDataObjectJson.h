#pragma once

#include "game/frame/save/SavesDataObject.h"

#include <filesystem>
#include <memory>

namespace Content::Scripts::Save {

// File backend: the document lives in "Save.json" in the persistent data folder.
class SaveDataObjectJson final : public SavesDataObject {
public:
    static constexpr const char* FileName = "Save.json";

    bool Save() override;
    void Load() override;
    void InitData(std::shared_ptr<InitialSaveData> initialSaveData) override;

    // Sets the file path from the data folder the first time it is needed.
    void SetPath();
    // Every record becomes a deep copy of the initial data (construction defaults without one).
    void ResetObject();

    const std::filesystem::path& Path() const { return path; }
    // Where an unreadable save file found by the last Load was kept (empty when none was).
    const std::filesystem::path& KeptAsidePath() const { return keptAside; }
    // Where Save writes: the save file, or a file beside it when an unreadable one could not be
    // kept aside (it is never overwritten then).
    const std::filesystem::path& WritePath() const { return writePath; }

private:
    void KeepAside(const std::string& reason);

    std::shared_ptr<InitialSaveData> defaultValues;
    std::filesystem::path path;
    std::filesystem::path keptAside;
    std::filesystem::path writePath;
};

}  // namespace Content::Scripts::Save
