#include "game/config/PurchaseAnimationSO.h"

#include <string>

namespace Content::Scripts::SO {

void ReadEase(Config::ConfigReader& r, std::string_view key, Engine::Ease& out, Engine::Ease fallback) {
    std::string name;
    r.ReadOr(key, name, std::string(Engine::EaseName(fallback)));
    auto ease = Engine::ParseEase(name);
    if (!ease) r.Fail(key, "expected an easing name such as Linear or OutBack, found \"" + name + "\"");
    out = *ease;
}

void PurchaseAnimationSO::Read(Config::ConfigReader& r) {
    r.Read("Duration", Duration, Config::Range<float>{0.0f, 10.0f});
    r.ReadOr("Vibrato", Vibrato, 10, Config::Range<int>{0, 100});
    r.ReadOr("Elasticty", Elasticty, 1.0f, Config::Range<float>{0.0f, 1.0f});
    ReadEase(r, "TweenEase", TweenEase, Engine::Ease::Linear);
}

}  // namespace Content::Scripts::SO
