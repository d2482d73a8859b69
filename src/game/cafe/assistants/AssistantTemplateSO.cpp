/*
 * Fills an assistant's tuning from a config reader and reports unusable values through its Fail.
 * The animator has to be read before its parameters are checked, because the check looks into the
 * loaded controller.
 */
#include "game/cafe/assistants/AssistantTemplateSO.h"

#include "engine/ui/RichText.h"
#include "game/config/AssetDatabase.h"

#include <string>

namespace Content::Scripts::Cafe::Assistants {

namespace {

using Config::Range;

// The text is read before it is parsed so that the failure message can quote what was found.
void ReadColor(Config::ConfigReader& r, std::string_view key, Engine::Color& out) {
    std::string hex;
    r.Read(key, hex);
    if (!Engine::RichText::ParseHexColor(hex, out))
        r.Fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + hex + "\"");
}

}  // namespace

void AssistantTemplateSO::Read(Config::ConfigReader& r) {
    Agent.Read(r);
    r.Read("Animator", Animator);
    // An animation parameter newly set by the assistant needs an entry here, with its type, or
    // this check will not cover it.
    constexpr Config::DrivenParameter driven[] = {{"Velocity", Engine::AnimatorParameterType::Float},
                                                  {"Holding", Engine::AnimatorParameterType::Bool},
                                                  {"Cooking", Engine::AnimatorParameterType::Bool},
                                                  {"IdleCooking", Engine::AnimatorParameterType::Bool}};
    if (const std::string problem = Config::MissingDrivenParameter(*Animator.Controller, driven,
                                                                   "the assistant's animations set it");
        !problem.empty())
        r.Fail("Animator", problem);
    r.Read("Carries", Carries);
    r.Read("StorageCapacity", StorageCapacity, Range<int>{1, 20});
    r.ReadOr("HandsOverFood", HandsOverFood, false);
    r.Read("ReachSize", ReachSize, Range<float>{0.2f, 3.0f});
    // The fallback repeats the member's initial value in the header, so change both together.
    r.ReadOr("InputStandDistance", InputStandDistance, 1.4f, Range<float>{0.3f, 4.0f});
    ReadColor(r, "Shirt", Shirt);
    ReadColor(r, "Trousers", Trousers);
    ReadColor(r, "Hair", Hair);
    r.ReadOr("Apron", Apron, false);
}

}  // namespace Content::Scripts::Cafe::Assistants
