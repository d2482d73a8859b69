/*
 * Works straight on the accumulated sea record in the save data and keeps no copy: the getters
 * read that record and the claim methods empty parts of it. Init takes one of two routes to the
 * guided tasks, either at once or through the reward screen's claim event. The claim methods
 * credit nothing themselves, so the caller hands out the goods and takes them off the record.
 */
#include "game/cafe/rewards/RewardService.h"

#include "engine/core/Log.h"

#include <algorithm>
#include "game/cafe/passive/PassiveCafeService.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Services::Caffe {

RewardService::RewardService(Storage::StorageService& storage, CaffeUIService& ui, TasksService& tasks,
                             PassiveCafeService& passive)
    : storageService(storage), uiService(ui), tasksService(tasks), passiveCafeService(passive) {}

RewardService::~RewardService() { Dispose(); }

// Looked up afresh on each call, so the service holds no reference into the save data between
// calls.
Save::SavesDataObject::AccumulatedSeaData& RewardService::Accumulated() const {
    return storageService.SavesDataObject().SeaAccumulatedData();
}

void RewardService::Init() {
    passiveCafeService.ProcessPassiveSystem();
    UI::Views::RewardScreenView* screen = uiService.RewardScreenView();
    // With no screen the tasks still start below and the record stays untouched.
    if (Accumulated().HasAnyResource() && screen) {
        Engine::Log::Info("Rewarding player");
        screen->Show();
        // The handler captures this, so the subscription sits in a member that Dispose resets.
        claimSubscription = screen->OnRewardClaim.Add([this] { StartTasks(); });
        return;
    }
    if (Accumulated().HasAnyResource())
        Engine::Log::Error("RewardService: no reward screen in the cafe; the catch stays for the next start");
    else
        Engine::Log::Info("No accumulated resources");
    tasksService.StartTasks();
}

void RewardService::StartTasks() { tasksService.StartTasks(); }

void RewardService::ClaimReward() { Accumulated().ClearAll(); }

void RewardService::ClaimShownResources() { Accumulated().GetResources().clear(); }

void RewardService::ClaimExperience(int amount) {
    // Never below nothing, whatever else changed the record meanwhile.
    const int waiting = Accumulated().GetAccumulatedExp();
    // With 30 waiting, a claim of 50 adds -30 and leaves 0; a claim of 20 leaves 10.
    Accumulated().AddExperience(-std::min(amount, waiting));
}

int RewardService::GetAccumulatedExp() const { return Accumulated().GetAccumulatedExp(); }

const std::deque<RewardService::ResourceData>& RewardService::GetResources() const {
    return Accumulated().GetResources();
}

void RewardService::Dispose() { claimSubscription = Engine::Subscription{}; }

}  // namespace Content::Scripts::Services::Caffe
