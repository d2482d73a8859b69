#include "game/config/PurchaseAnimationSO.h"

#include <string>

namespace Content::Scripts::SO {

void ReadEase(Config::ConfigReader& r, std::string_view key, Engine::Ease& out, std::optional<Engine::Ease> fallback) {
    std::string name;
    if (fallback)
        r.ReadOr(key, name, std::string(Engine::EaseName(*fallback)));
    else
        r.Read(key, name);
    auto ease = Engine::ParseEase(name);
    if (!ease) r.Fail(key, "expected an easing name such as Linear or OutBack, found \"" + name + "\"");
    out = *ease;
}

void PurchaseAnimationSO::Read(Config::ConfigReader& r) {
    r.Read("Duration", Duration, Config::Range<float>{0.0f, 10.0f});
    r.ReadOr("Vibrato", Vibrato, DefaultVibrato, Config::Range<int>{0, 100});
    r.ReadOr("Elasticty", Elasticty, DefaultElasticty, Config::Range<float>{0.0f, 1.0f});
    ReadEase(r, "TweenEase", TweenEase, DefaultTweenEase);
}

}  // namespace Content::Scripts::SO
