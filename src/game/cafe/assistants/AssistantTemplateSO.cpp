#include "game/cafe/assistants/AssistantTemplateSO.h"

#include "engine/ui/RichText.h"
#include "game/config/AssetDatabase.h"

#include <string>

namespace Content::Scripts::Cafe::Assistants {

namespace {

using Config::Range;

void ReadColor(Config::ConfigReader& r, std::string_view key, Engine::Color& out) {
    std::string hex;
    r.Read(key, hex);
    if (!Engine::RichText::ParseHexColor(hex, out))
        r.Fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + hex + "\"");
}

}  // namespace

void AssistantTemplateSO::Read(Config::ConfigReader& r) {
    r.Read("Speed", Speed, Range<float>{0.1f, 20.0f});
    r.Read("Acceleration", Acceleration, Range<float>{0.1f, 100.0f});
    r.Read("AngularSpeed", AngularSpeed, Range<float>{1.0f, 3600.0f});
    // Below the walk's arrival distance, so a walk ends where it was sent.
    r.Read("StoppingDistance", StoppingDistance, Range<float>{0.0f, 0.09f});
    r.Read("Radius", Radius, Range<float>{0.05f, 2.0f});
    r.Read("Height", Height, Range<float>{0.5f, 4.0f});
    r.Read("Animator", Animator);
    struct Needed {
        const char* name;
        Engine::AnimatorParameterType type;
    };
    for (Needed n : {Needed{"Velocity", Engine::AnimatorParameterType::Float},
                     Needed{"Holding", Engine::AnimatorParameterType::Bool},
                     Needed{"Cooking", Engine::AnimatorParameterType::Bool},
                     Needed{"IdleCooking", Engine::AnimatorParameterType::Bool}}) {
        const Engine::AnimatorParameterDef* p = Animator.Controller ? Animator.Controller->FindParameter(n.name) : nullptr;
        if (!p || p->type != n.type) r.Fail("Animator", std::string("expected the parameter \"") + n.name + "\" the assistant drives");
    }
    r.Read("Carries", Carries);
    r.Read("StorageCapacity", StorageCapacity, Range<int>{1, 20});
    r.ReadOr("HandsOverFood", HandsOverFood, false);
    r.Read("ReachSize", ReachSize, Range<float>{0.2f, 3.0f});
    ReadColor(r, "Shirt", Shirt);
    ReadColor(r, "Trousers", Trousers);
    ReadColor(r, "Hair", Hair);
    r.ReadOr("Apron", Apron, false);
}

}  // namespace Content::Scripts::Cafe::Assistants
