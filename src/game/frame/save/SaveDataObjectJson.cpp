#include "game/frame/save/SaveDataObjectJson.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/KeptAsideName.h"
#include "game/frame/save/SaveDocument.h"
#include "engine/platform/AtomicFile.h"

#include <system_error>

namespace Content::Scripts::Save {

namespace fs = std::filesystem;

void SaveDataObjectJson::InitData(std::shared_ptr<InitialSaveData> initialSaveData) {
    defaultValues = std::move(initialSaveData);
}

void SaveDataObjectJson::SetPath() {
    if (path.empty()) path = Engine::Platform::Paths::DataFolder() / FileName;
}

void SaveDataObjectJson::ResetObject() {
    if (!defaultValues) defaultValues = std::make_shared<InitialSaveData>();
    CopyRecordsFrom(*defaultValues);
}

bool SaveDataObjectJson::Save() {
    SetPath();
    std::string error;
    if (!Engine::Platform::AtomicFile::Write(path, SaveDocument::Write(*this), error)) {
        Engine::Log::Error("Failed to write the save file: {}", error);
        return false;
    }
    return true;
}

void SaveDataObjectJson::Load() {
    ResetObject();
    SetPath();
    keptAside.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;

    std::string error;
    std::optional<std::string> text;
    if (fs::is_regular_file(path, ec)) text = Engine::Platform::AtomicFile::Read(path, error);
    else error = "not a regular file";
    if (!text) {
        Engine::Log::Error("Save file {} cannot be read ({}); starting from the initial data", path.string(), error);
        ResetObject();
        KeepAside(error);
        return;
    }
    const SaveReadReport report = SaveDocument::Read(*this, *text);
    if (!report.parsed) {
        Engine::Log::Error("Save file {} is broken ({}); starting from the initial data", path.string(), report.error);
        ResetObject();
        KeepAside(report.error);
        return;
    }
    if (!report.unreadable.empty()) {
        Engine::Log::Error("{}", report.DescribeUnreadable());
        KeepAside("unreadable values");
    } else if (report.recordKeys == 0) {
        // An object with none of the records holds no progress we know of; keep it in case it matters.
        KeepAside("no save records");
    }
}

// The next save replaces the file, so a copy keeps whatever the player had.
void SaveDataObjectJson::KeepAside(const std::string& reason) {
    fs::path target = path;
    target += KeptAsideName::Suffix();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = path;
        target += KeptAsideName::Suffix() + "-" + std::to_string(n);
    }
    fs::copy_file(path, target, ec);
    if (ec) {
        Engine::Log::Error("Could not keep the unreadable save file {} aside as {}: {}", path.string(),
                           target.string(), ec.message());
        return;
    }
    keptAside = target;
    Engine::Log::Warning("Unreadable save file ({}) kept as {}", reason, target.string());
}

}  // namespace Content::Scripts::Save
