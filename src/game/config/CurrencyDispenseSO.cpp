/*
 * Reads the settings of the thrown coin stream: an optional template, looked up by name, and the
 * nested flight values. The vector helper is a free function that takes a plain list of numbers.
 */
#include "game/config/CurrencyDispenseSO.h"

#include "game/config/TemplateLibrary.h"

#include <vector>

namespace Content::Scripts::SO {

void ReadVector3(Config::ConfigReader& r, std::string_view key, Engine::Vector3& out) {
    std::vector<float> v;
    r.Read(key, v);
    // Fail must not return here: with two numbers, v[2] below would read past the end.
    if (v.size() != 3) r.Fail(key, "expected three numbers [x, y, z], found " + std::to_string(v.size()));
    out = Engine::Vector3(v[0], v[1], v[2]);
}

void CurrencyAnimation::Read(Config::ConfigReader& r) {
    // The smallest delay in range is 0.001 s, so a file cannot give the zero the field starts
    // with.
    r.Read("spawnDelay", spawnDelay, Config::Range<float>{0.001f, 10.0f});
    r.Read("duration", duration, Config::Range<float>{0.0f, 10.0f});
    r.Read("jumpForce", jumpForce, Config::Range<float>{0.0f, 100.0f});
    ReadVector3(r, "yOffset", yOffset);
    r.Read("randomDestinationMultiplier", randomDestinationMultiplier, Config::Range<float>{0.0f, 100.0f});
    r.Read("scaleDuration", scaleDuration, Config::Range<float>{0.0f, 10.0f});
    r.Read("rotationDuration", rotationDuration, Config::Range<float>{0.0f, 10.0f});
}

void CurrencyDispenseSO::Read(Config::ConfigReader& r) {
    ReadTemplate(r, "CoinTemplate", CoinTemplate);
    r.Read("Animation", Animation);
}

}  // namespace Content::Scripts::SO
