/*
 * Builds the cafe's screens without the full game and hands each one its collaborators by hand.
 * The constructor runs in dependency order: level table, rewards and sounds first, then the audio
 * service, the screens, the services that need the screens, and last the screens' own Construct
 * calls. It stops short of InitScreens, so a test can still change the save or the wallet before
 * the screens first draw. The helpers at the end read back what was played and what a reward list
 * shows.
 */
#pragma once

// The cafe's shipped screens on a small cafe: a memory save, a wallet, a level table of 100, 200,
// 300 and 400, the level-up rewards of the test, and an audio service on the null backend whose
// records tell which sounds played.

#include "../AreaTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioService.h"
#include "game/audio/SoundDataSO.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/passive/PassiveCafeConfig.h"
#include "game/cafe/passive/PassiveCafeService.h"
#include "game/cafe/rewards/RewardService.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/cafe/ui/CafeScreens.h"
#include "game/cafe/ui/CafeScreensConfig.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/ui/LevelUpScreenView.h"
#include "game/cafe/ui/MainScreenView.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/cafe/ui/SettingMenuView.h"
#include "game/cafe/ui/UIExperienceLabel.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/config/AssetDatabase.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/frame/boot/AssetFactoryService.h"

#include <memory>
#include <string>

namespace CafeTest {

struct ScreensFixture : CafeFixture {
    using AudioService = Content::Scripts::Services::AudioService;
    using ESoundFxType = Sounds::ESoundFxType;

    Content::Scripts::Config::AssetDatabase assets{REEF_SOURCE_ASSETS};
    // A reference into the database above, which therefore has to be declared first and outlive
    // it.
    const Content::Scripts::UI::CafeScreensConfig& config =
        assets.Load<Content::Scripts::UI::CafeScreensConfig>("CafeScreens");
    Content::Scripts::SO::LevelUpRewardsConfig rewards;
    // A deque, because the rewards keep pointers to these markers: growing at the end leaves
    // earlier elements in place, where a vector could move them and leave the pointers dangling.
    std::deque<MarkerSO> rewardMarkers;
    Engine::Container container;
    Content::Scripts::Services::AssetFactoryService factory{container, tw.World()};
    Sounds::SoundDataSO table;
    AudioService* audio = nullptr;
    Content::Scripts::Services::Caffe::CaffeUIService* ui = nullptr;
    Content::Scripts::SO::PassiveCafeConfig passiveConfig;
    std::unique_ptr<Content::Scripts::Services::Caffe::PassiveCafeService> passive;
    // Declared after the passive service it is built on, so it is destroyed before it.
    std::unique_ptr<Content::Scripts::Services::Caffe::RewardService> rewardService;

    ScreensFixture() {
        levels.data.clear();
        // Each number is the experience needed within its level, so the totals are 100, 300, 600
        // and 1000: a total of 150 is shown level 2 with 50 of 200.
        for (int need : {100, 200, 300, 400}) levels.data.push_back({need, {}});
        // Reaching level index 1 (shown 2) lists one area and pays 70; index 2 lists two and pays 55;
        // past the list: 500.
        auto marker = [&](const char* name, const char* icon) {
            MarkerSO& m = rewardMarkers.emplace_back();
            m.Name = name;
            m.SaveID = name;
            m.UIIcon = icon;
            return Content::Scripts::Config::AssetRef<MarkerSO>{name, &m};
        };
        // The list is read at the level index reached minus one: a total of 320 reaches index 2
        // and pays the 55 of the second entry, not the 70 of this one.
        rewards.levelRewards.push_back({{marker("Waiter", "")}, 70});
        // One icon name that has no sprite and one that has, so a single panel covers both the
        // entry's fallback icon and a replaced one.
        rewards.levelRewards.push_back({{marker("Second grill", "not_a_sprite"), marker("Sea terrace", "Fish")}, 55});
        rewards.maxLevelReward.moneyAmount = 500;
        for (auto [type, name] : {std::pair{ESoundFxType::Click, "click"}, {ESoundFxType::LevelUp, "fanfare"},
                                  {ESoundFxType::MusicCaffe, "cafe_music"}, {ESoundFxType::AmbientCaffe, "harbour"}}) {
            Sounds::Sound s;
            s.name = name;
            s.ESoundType = type;
            s.ClipVolume = 1.0f;
            // The clip takes the sound's name, which is what PlaysOf later looks for.
            s.clips.push_back(Engine::ClipSynth::Tone(name, Engine::Waveform::Sine, 440.0f, 0.1f, 0.3f));
            table.SoundList().push_back(std::move(s));
        }
        // Both switches are on before the audio service is given this save, so a missing play
        // cannot be put down to muted settings.
        Save().GameSettings().SetSoundEnabled(true);
        Save().GameSettings().SetMusicEnabled(true);
        audio = AudioService::Create(tw.World(), table);
        audio->Construct(*storage, factory);

        Engine::GameObject* hud = tw.Create("Hud");
        hud->AddComponent<Engine::Canvas>();
        hud->AddComponent<Engine::RectTransform>();
        Engine::GameObject* root = tw.Create("CaffeContext");
        Content::Scripts::UI::CafeScreens::Build(tw.World(), *hud, root->GetTransform(), config, rewards, {});
        // Build makes the UI service inside the world, so it is looked up afterwards; the
        // accessors below all go through this pointer and work only from here on.
        ui = tw.World().FindObjectOfType<Content::Scripts::Services::Caffe::CaffeUIService>();
        // Given no steps or templates: it is here because the reward service takes one.
        auto* tasks = tw.Create("TasksService")->AddComponent<Content::Scripts::Services::Caffe::TasksService>();
        // A cafe with no areas: the passive pass finds nothing to produce.
        auto* areas = tw.Create("CafeService")->AddComponent<Content::Scripts::Cafe::Area::CafeService>();
        auto* visitors = tw.Create("VisitorsService")->AddComponent<Content::Scripts::Cafe::Visitors::VisitorsService>();
        passive = std::make_unique<Content::Scripts::Services::Caffe::PassiveCafeService>(*storage, *areas, passiveConfig,
                                                                                          Experience(), *visitors);
        rewardService =
            std::make_unique<Content::Scripts::Services::Caffe::RewardService>(*storage, *ui, *tasks, *passive);
        // The container's part: every screen gets its collaborators.
        Main()->Construct(wallet, audio);
        Main()->ExperienceLabel()->Construct(Experience());
        LevelUp()->Construct(wallet, Experience(), audio);
        // Needs the reward service, which itself needs the UI service, so this cannot move up next
        // to Build.
        Reward()->Construct(*rewardService, Experience(), audio);
        Settings()->Construct(*storage, audio);
    }

    Content::Scripts::UI::MainScreenView* Main() { return ui->MainScreenView(); }
    Content::Scripts::UI::Views::LevelUpScreenView* LevelUp() { return ui->LevelUpScreenView(); }
    Content::Scripts::UI::Views::RewardScreenView* Reward() { return ui->RewardScreenView(); }
    Content::Scripts::UI::Views::SettingMenuView* Settings() { return ui->SettingsScreenView(); }

    Engine::NullAudioBackend& Backend() {
        // The cast is to a reference, so any other backend throws here instead of yielding a null
        // pointer.
        return dynamic_cast<Engine::NullAudioBackend&>(tw.World().GetSystem<Engine::AudioSystem>().Backend());
    }
    // Counts all recorded plays of the clip, not just those since the last call. The tests step a
    // frame between the action and the count.
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (auto& p : Backend().Plays()) n += p.clipName == clip ? 1 : 0;
        return n;
    }
    // The entries of a reward list that stay (cleared ones are switched off at once).
    std::vector<Engine::GameObject*> Entries(Engine::Transform* list) {
        std::vector<Engine::GameObject*> out;
        // Looks at the entry's own switch, not its parents', and keeps child order, so the first
        // result is the first reward listed.
        for (Engine::Transform* c : list->Children())
            if (c->GetGameObject().ActiveSelf()) out.push_back(&c->GetGameObject());
        return out;
    }
    static std::string TextOf(Engine::GameObject& entry, const char* child) {
        Engine::Transform* t = entry.GetTransform().Find(child);
        // A missing child gives a marker text, so a failed comparison tells it apart from an empty
        // label. A child that is found must carry a Text.
        return t ? t->GetGameObject().GetComponent<Engine::Text>()->GetText() : "<none>";
    }
};

}  // namespace CafeTest
