/*
 * Ties the save object to the application's life: Construct prepares it, loads it and hooks the
 * application events, whose handlers then call Save. SetData has to come before Construct, which
 * otherwise falls back to a JSON save object.
 */
#include "game/frame/storage/StorageService.h"

#include "engine/core/Log.h"
#include "engine/platform/AppEvents.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDataObjectJson.h"

namespace Content::Scripts::Storage {

void StorageService::SetData(std::shared_ptr<Save::InitialSaveData> initial,
                             std::shared_ptr<Save::SavesDataObject> saveObject) {
    initialSaveData = std::move(initial);
    savesDataObject = std::move(saveObject);
}

void StorageService::Construct(StorageDB& db, Services::SceneService& scenes) {
    storageDatabase = &db;
    sceneService = &scenes;
    if (!savesDataObject) {
        Engine::Log::Error("StorageService has no save object assigned; using the save file");
        savesDataObject = std::make_shared<Save::SaveDataObjectJson>();
    }
    // InitData comes before Load so that the save object already has the initial save when loading
    // starts.
    savesDataObject->InitData(initialSaveData);
    savesDataObject->Load();
    Subscribe();
}

bool StorageService::Save() {
    return savesDataObject ? savesDataObject->Save() : false;
}

void StorageService::Subscribe() {
    // The quit subscription stands for all three, so a second Construct does not register the
    // handlers again.
    if (quitSubscription) return;
    auto& events = Engine::Platform::AppEvents::Instance();
    quitSubscription = events.OnQuit.Add([this] { Save(); });
    pauseSubscription = events.OnPause.Add([this](bool paused) {
        if (paused) Save();
    });
    focusSubscription = events.OnFocus.Add([this](bool focused) {
        if (!focused) Save();
    });
}

}  // namespace Content::Scripts::Storage
