#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"

#include <memory>

namespace Content::Scripts::Save {
class InitialSaveData;
class SavesDataObject;
}  // namespace Content::Scripts::Save

namespace Content::Scripts::Services {
class SceneService;
}

namespace Content::Scripts::Storage {

class StorageDB;

// Application-lifetime owner of the save object. Loads it once when wired and writes it when the
// application quits, is paused or loses focus; nothing else (a scene change) writes it.
class StorageService : public Engine::Injectable<StorageService> {
public:
    // Scene data: the new player's save and the save object whose kind is the backend.
    void SetData(std::shared_ptr<Save::InitialSaveData> initialSaveData,
                 std::shared_ptr<Save::SavesDataObject> savesDataObject);

    void Construct(StorageDB& storageDatabase, Services::SceneService& sceneService);

    Save::SavesDataObject& SavesDataObject() { return *savesDataObject; }
    // False when the backend could not write the document.
    bool Save();

private:
    void Subscribe();

    std::shared_ptr<Save::InitialSaveData> initialSaveData;
    std::shared_ptr<Save::SavesDataObject> savesDataObject;
    StorageDB* storageDatabase = nullptr;
    Services::SceneService* sceneService = nullptr;
    Engine::Subscription quitSubscription, pauseSubscription, focusSubscription;
};

}  // namespace Content::Scripts::Storage
