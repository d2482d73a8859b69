/*
 * Keeps the save records in a file. `Load` first fills the records from the initial data and then
 * reads the document over them, so a missing, broken or partial file still leaves usable records.
 * When the file cannot be fully read, `KeepAside` copies it, or else moves `writePath` elsewhere,
 * before `Save` can replace it.
 */
#include "game/frame/save/SaveDataObjectJson.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/KeptAsideName.h"
#include "game/frame/save/SaveDocument.h"
#include "engine/platform/AtomicFile.h"
#include "game/config/ConfigError.h"

#include <system_error>

namespace Content::Scripts::Save {

namespace fs = std::filesystem;

void SaveDataObjectJson::InitData(std::shared_ptr<InitialSaveData> initialSaveData) {
    defaultValues = std::move(initialSaveData);
}

void SaveDataObjectJson::SetPath() {
    if (path.empty()) path = Engine::Platform::Paths::DataFolder() / FileName;
    // Set only when empty, so a write path that `KeepAside` moved stays in force for later saves.
    if (writePath.empty()) writePath = path;
}

void SaveDataObjectJson::ResetObject() {
    // Records are copied out of this object, so play does not change it and a later reset gives
    // the same values.
    if (!defaultValues) defaultValues = std::make_shared<InitialSaveData>();
    CopyRecordsFrom(*defaultValues);
}

bool SaveDataObjectJson::Save() {
    SetPath();
    std::string error;
    if (!Engine::Platform::AtomicFile::Write(writePath, SaveDocument::Write(*this), error)) {
        Engine::Log::Error("Failed to write the save file: {}", error);
        return false;
    }
    return true;
}

void SaveDataObjectJson::Load() {
    ResetObject();
    SetPath();
    keptAside.clear();
    // Drops a detour left by an earlier `Load`; `KeepAside` sets it again if it is still needed.
    writePath = path;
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
        Engine::Log::Error("Save file {} is broken ({}); starting from the initial data", path.string(),
                           Config::PrintableText(report.error));
        ResetObject();
        KeepAside(report.error);
        return;
    }
    // The values that did read stay in use; each unreadable field outside a list holds its initial
    // value.
    if (!report.unreadable.empty()) {
        Engine::Log::Error("{}", Config::PrintableText(report.DescribeUnreadable()));
        KeepAside("unreadable values");
    } else if (report.recordKeys == 0) {
        // An object with none of the records holds no progress we know of; keep it in case it matters.
        KeepAside("no save records");
    }
    if (const std::string adjusted = report.DescribeAdjusted(); !adjusted.empty())
        Engine::Log::Warning("{}", Config::PrintableText(adjusted));
}

// The next save replaces the file, so a copy keeps whatever the player had.
void SaveDataObjectJson::KeepAside(const std::string& reason) {
    fs::path target = path;
    target += KeptAsideName::Suffix();
    std::error_code ec;
    // A copy made within the same second has the same suffix, so the next ones end in "-2", "-3"
    // and so on.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = path;
        target += KeptAsideName::Suffix() + "-" + std::to_string(n);
    }
    // Also fails when `path` is a folder, which leads to the separate write path below.
    fs::copy_file(path, target, ec);
    if (ec) {
        // Taken now because the loop below reuses `ec`.
        const std::string why = ec.message();
        // The old file is the only copy of that progress: never save over it. This run's progress
        // goes to a file of its own beside it.
        writePath = path;
        writePath += ".unsaved";
        // `exists` follows links and is false for a dangling one, so links are tested separately.
        for (int n = 2; fs::exists(writePath, ec) || fs::is_symlink(writePath, ec); ++n) {
            writePath = path;
            writePath += ".unsaved-" + std::to_string(n);
        }
        Engine::Log::Error("Could not keep the unreadable save file {} aside ({}): it is left as it is, and this "
                           "run saves to {}",
                           path.string(), why, writePath.string());
        return;
    }
    keptAside = target;
    Engine::Log::Warning("Unreadable save file ({}) kept as {}", reason, target.string());
}

}  // namespace Content::Scripts::Save
