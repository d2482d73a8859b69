#include "CafeScreensFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/config/ConfigError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ui/UIVirtualToggle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Content::Scripts;

namespace {

class SettingsScreenTest : public ::testing::Test, public CafeTest::ScreensFixture {
protected:
    std::vector<std::string> opened;

    UiKit::UIVirtualToggle* Toggle(const char* row) {
        return Settings()->GetTransform().Find(std::string("Window/") + row + "/Toggle")->GetGameObject()
            .GetComponent<UiKit::UIVirtualToggle>();
    }
    void Touch(const char* row) {
        Toggle(row)->GetGameObject().GetComponent<Engine::Button>()->Press();
        for (int i = 0; i < 20; ++i) tw.Step();  // the switch takes 0.2 s
    }
    void Init() {
        Settings()->SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ui->InitScreens();
    }
    float MixerDb(const char* parameter) {
        float db = 123.0f;
        tw.World().GetSystem<Engine::AudioSystem>().Mixer().GetFloat(parameter, db);
        return db;
    }
};

// The switches start where the save says, without animation; each touch writes the save at once.
TEST_F(SettingsScreenTest, TheSwitchesFollowTheSaveAndWriteItBack) {
    Save().GameSettings().SetHapticEnabled(false);
    Init();
    EXPECT_TRUE(Toggle("Music")->State());
    EXPECT_TRUE(Toggle("Sound")->State());
    EXPECT_FALSE(Toggle("Vibration")->State());
    EXPECT_FALSE(Toggle("Music")->IsAnimating());
    Touch("Vibration");
    EXPECT_TRUE(Save().GameSettings().IsHapticEnabled());
    Touch("Music");
    EXPECT_FALSE(Save().GameSettings().IsMusicEnabled());
    EXPECT_FLOAT_EQ(MixerDb("Music"), Engine::AudioMixer::SilentDb);
    Touch("Sound");
    EXPECT_FALSE(Save().GameSettings().IsSoundEnabled());
    EXPECT_FLOAT_EQ(MixerDb("Fx"), Engine::AudioMixer::SilentDb);
}

// Turning sound off plays no click (it is off by then); turning it on plays one.
TEST_F(SettingsScreenTest, SoundOffIsSilentAndSoundOnClicks) {
    Init();
    Touch("Sound");
    EXPECT_EQ(PlaysOf("click"), 0);
    Touch("Sound");
    EXPECT_EQ(PlaysOf("click"), 1);
    EXPECT_FLOAT_EQ(MixerDb("Fx"), 0.0f);
}

// Music that was off when the cafe started begins when it is switched on; music that plays is left
// playing (not restarted) when it is switched off and on.
TEST_F(SettingsScreenTest, SwitchingMusicOnStartsTheCafeTrackWhenNonePlays) {
    Save().GameSettings().SetMusicEnabled(false);
    audio->PlayMusicCaffe();  // the cafe's start: nothing, music is off
    ASSERT_FALSE(audio->MusicSource()->IsPlaying());
    Init();
    Touch("Music");
    EXPECT_TRUE(Save().GameSettings().IsMusicEnabled());
    EXPECT_FLOAT_EQ(MixerDb("Music"), 0.0f);
    EXPECT_TRUE(audio->MusicSource()->IsPlaying());
    EXPECT_TRUE(audio->AmbientSource()->IsPlaying());
    EXPECT_EQ(PlaysOf("cafe_music"), 1);
    Touch("Music");
    Touch("Music");
    EXPECT_EQ(PlaysOf("cafe_music"), 1) << "the running track goes on under the mixer";
}

// The privacy page opens through the platform only when it is an https address.
TEST_F(SettingsScreenTest, ThePrivacyButtonOpensTheConfiguredHttpsPageOnly) {
    Init();
    Settings()->GetTransform().Find("Window/Privacy")->GetGameObject().GetComponent<Engine::Button>()->Press();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], config.PrivacyPolicyUrl);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    for (const char* bad : {"http://reefcafe.example.org/privacy", "javascript:alert(1)", "https://", ""}) {
        SCOPED_TRACE(bad);
        UI::Views::SettingMenuView::Parts parts;
        parts.privacyPolicyUrl = bad;
        Settings()->SetData(parts);
        Engine::LogCapture log;
        Settings()->OpenPrivacyPolicy();
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);
    }
}

// A settings file naming a page that is not https stops the start with one line.
TEST(SettingsConfig, APrivacyPageThatIsNotHttpsIsAConfigError) {
    const nlohmann::json base = nlohmann::json::parse(R"({"Hud": "ui/CafeHud", "LevelUp": "ui/LevelUpScreen",
        "Reward": "ui/RewardScreen", "Settings": "ui/SettingsScreen", "RewardEntry": "ui/RewardEntry",
        "Upgrades": "ui/UpgradePanel", "UpgradeCell": "ui/UpgradeCell",
        "PanelAnimator": {"name": "P", "parameters": [{"name": "Show", "type": "Bool"}],
                          "layers": [{"name": "Base", "states": [{"name": "Hidden"}]}]}})");
    for (const char* url : {"http://reefcafe.example.org/privacy", "file:///etc/passwd", "https://"}) {
        SCOPED_TRACE(url);
        nlohmann::json doc = base;
        doc["PrivacyPolicyUrl"] = url;
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("reef-screens-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "config");
        std::filesystem::copy(std::filesystem::path(REEF_SOURCE_ASSETS) / "ui", folder / "ui");
        std::ofstream(folder / "config" / "CafeScreens.json") << doc.dump();
        Config::AssetDatabase db{folder};
        std::string error;
        try {
            db.Load<UI::CafeScreensConfig>("CafeScreens");
        } catch (const Config::ConfigError& e) {
            error = e.what();
        }
        std::filesystem::remove_all(folder);
        EXPECT_NE(error.find("PrivacyPolicyUrl: expected an https:// address"), std::string::npos) << error;
    }
}

}  // namespace
