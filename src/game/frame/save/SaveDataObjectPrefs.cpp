/*
 * Keeps the save document as one string in the preference store. `Load` resets the records to the
 * initial data and reads the stored text over them; `Save` turns the records back into text and
 * has the store write it out. Text that cannot be fully read is copied under another key first,
 * because the next `Save` replaces the value under `PREFS_KEY`.
 */
#include "game/frame/save/SaveDataObjectPrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/config/ConfigError.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/KeptAsideName.h"
#include "game/frame/save/SaveDocument.h"

namespace Content::Scripts::Save {

SaveDataObjectPrefs::SaveDataObjectPrefs(std::shared_ptr<Engine::Platform::PreferenceStore> s)
    : store(std::move(s)) {}

SaveDataObjectPrefs::~SaveDataObjectPrefs() = default;

Engine::Platform::PreferenceStore& SaveDataObjectPrefs::Store() {
    // Created on first use and then kept, so every later call works on the same store.
    if (!store) store = std::make_shared<Engine::Platform::PreferenceStore>();
    return *store;
}

void SaveDataObjectPrefs::InitData(std::shared_ptr<InitialSaveData> initialSaveData) {
    defaultValues = std::move(initialSaveData);
}

void SaveDataObjectPrefs::ResetObject() {
    if (!defaultValues) defaultValues = std::make_shared<InitialSaveData>();
    CopyRecordsFrom(*defaultValues);
}

bool SaveDataObjectPrefs::Save() {
    Store().SetString(PREFS_KEY, SaveDocument::Write(*this));
    // The store reports its own failure; without writing it out the save would not outlive the process.
    return Store().Save();
}

void SaveDataObjectPrefs::Load() {
    // Starting from the initial data gives keys an older document lacks the values of a new player,
    // as the file backend does.
    ResetObject();
    // The key describes the latest `Load` only, so an earlier result must not linger.
    keptAsideKey.clear();
    if (!Store().HasKey(PREFS_KEY)) return;
    const std::string text = Store().GetString(PREFS_KEY);
    const SaveReadReport report = SaveDocument::Read(*this, text);
    if (!report.parsed) {
        Engine::Log::Error("Stored save \"{}\" is broken ({}); starting from the initial data", PREFS_KEY,
                           Config::PrintableText(report.error));
        ResetObject();
        KeepAside(text, report.error);
        return;
    }
    // Values that did read are kept; only the original text is set aside.
    if (!report.unreadable.empty()) {
        Engine::Log::Error("{}", Config::PrintableText(report.DescribeUnreadable()));
        KeepAside(text, "unreadable values");
    }
    if (const std::string adjusted = report.DescribeAdjusted(); !adjusted.empty()) Engine::Log::Warning("{}", Config::PrintableText(adjusted));
}

// Does not call `Store().Save()` itself, so the copy is written out with the next one, as is the
// save that replaces the original.
void SaveDataObjectPrefs::KeepAside(const std::string& text, const std::string& reason) {
    std::string key = std::string(PREFS_KEY) + KeptAsideName::Suffix();
    for (int n = 2; Store().HasKey(key); ++n) key = std::string(PREFS_KEY) + KeptAsideName::Suffix() + "-" + std::to_string(n);
    Store().SetString(key, text);
    keptAsideKey = key;
    Engine::Log::Warning("Unreadable stored save ({}) kept under the preference key {}", reason, key);
}

void SaveDataObjectPrefs::Clear() {
    Store().DeleteKey(PREFS_KEY);
    Store().DeleteAll();
    Store().Save();
    // Without this the old progress would stay in memory and the next `Save` would store it again.
    ResetObject();
}

}  // namespace Content::Scripts::Save
