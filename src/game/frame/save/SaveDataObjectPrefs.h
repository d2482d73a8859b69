#pragma once

#include "game/frame/save/SavesDataObject.h"

#include <memory>

namespace Engine::Platform {
class PreferenceStore;
}

namespace Content::Scripts::Save {

// Preference backend: the document is one string value in the platform preference store.
class SaveDataObjectPrefs final : public SavesDataObject {
public:
    static constexpr const char* PREFS_KEY = "PrefsSaves";

    // Without a store, the default preference file of the platform is used.
    explicit SaveDataObjectPrefs(std::shared_ptr<Engine::Platform::PreferenceStore> store = nullptr);
    ~SaveDataObjectPrefs() override;

    bool Save() override;
    void Load() override;
    void InitData(std::shared_ptr<InitialSaveData> initialSaveData) override;

    void ResetObject();
    // Development reset: deletes the save and every other preference, back to the initial data.
    void Clear();

    Engine::Platform::PreferenceStore& Store();
    // The preference key an unreadable stored save was copied to by the last Load (empty when none).
    const std::string& KeptAsideKey() const { return keptAsideKey; }

private:
    void KeepAside(const std::string& text, const std::string& reason);

    std::shared_ptr<Engine::Platform::PreferenceStore> store;
    std::shared_ptr<InitialSaveData> defaultValues;
    std::string keptAsideKey;
};

}  // namespace Content::Scripts::Save
