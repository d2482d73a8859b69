#pragma once

#include "engine/core/Subscription.h"
#include "game/frame/save/SavesDataObject.h"

#include "game/cafe/rewards/IDisposable.h"

#include <deque>
#include <memory>

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Services::Caffe {

class CaffeUIService;
class PassiveCafeService;
class TasksService;

// Settles, at every cafe start, what happened while the player was away: the passive cafe's batch
// first, then the reward screen when the last dive brought anything back (the guided tasks start
// when it closes), else the guided tasks at once.
//
//     rewardService.Init();     // from the cafe's start sequence, after the player exists
//     rewardService.Dispose();  // when the cafe goes; a second call does nothing more
class RewardService : public IDisposable {
public:
    using ResourceData = Save::SavesDataObject::ResourceSaveData::ResourceData;

    RewardService(Storage::StorageService& storageService, CaffeUIService& uiService, TasksService& tasksService,
                  PassiveCafeService& passiveCafeService);
    ~RewardService() override;
    RewardService(const RewardService&) = delete;
    RewardService& operator=(const RewardService&) = delete;

    void Init();
    void StartTasks();
    // Everything of the last dive, experience too.
    void ClaimReward();
    // The list once it is on screen (its fish and pearls are in the wallet already).
    void ClaimShownResources();
    // `amount` of the waiting experience, once it is credited.
    void ClaimExperience(int amount);
    int GetAccumulatedExp() const;
    const std::deque<ResourceData>& GetResources() const;
    void Dispose() override;
    // Expires when the service goes: its scene's components may outlive it at the scene's end.
    std::weak_ptr<const bool> LifeToken() const { return alive; }

private:
    Save::SavesDataObject::AccumulatedSeaData& Accumulated() const;

    Storage::StorageService& storageService;
    CaffeUIService& uiService;
    TasksService& tasksService;
    PassiveCafeService& passiveCafeService;
    Engine::Subscription claimSubscription;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace Content::Scripts::Services::Caffe
