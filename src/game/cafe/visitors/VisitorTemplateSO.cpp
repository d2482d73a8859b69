/*
 * Reads the visitor tuning key by key and checks it on the way. Nested objects are filled by their
 * own Read, and numbers are held to a range given at the call. Rules that a range cannot express,
 * such as lists that must not be empty, known sprite names and the parameters the animator graph
 * needs, are tested right after the value is read and reported under its key.
 */
#include "game/cafe/visitors/VisitorTemplateSO.h"

#include "engine/render/ParticleSprites.h"
#include "engine/ui/RichText.h"
#include "game/config/AssetDatabase.h"

namespace Content::Scripts::Cafe::Visitors {

namespace {

using Config::Range;
constexpr Range<float> Fraction{0.0f, 1.0f};

// A list of "#RRGGBB" colours, at least one.
void ReadColors(Config::ConfigReader& r, std::string_view key, std::vector<Engine::Color>& out) {
    // The colours are read as text first, so that a bad entry can be reported with its index: a
    // wrong third hair colour fails at "HairColors[2]".
    std::vector<std::string> hex;
    r.Read(key, hex);
    if (hex.empty()) r.Fail(key, "expected at least one colour");
    // Drops whatever the list held before, so reading again replaces the colours instead of adding
    // to them.
    out.clear();
    for (size_t i = 0; i < hex.size(); ++i) {
        Engine::Color c{1.0f};
        if (!Engine::RichText::ParseHexColor(hex[i], c))
            r.Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + hex[i] + "\"");
        out.push_back(c);
    }
}

}  // namespace

void VisitorTemplateSO::Emoji::Read(Config::ConfigReader& r) {
    r.Read("Name", Name);
    std::string hex;
    r.Read("Color", hex);
    if (!Engine::RichText::ParseHexColor(hex, Color)) r.Fail("Color", "expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + hex + "\"");
    r.ReadOr("Sprite", Sprite, std::string("Disc"));
    bool known = true;
    // Called only for the answer it writes to `known`; the sprite it returns is not used here.
    Engine::ParticleSprites::Named(Sprite, &known);
    if (!known) r.Fail("Sprite", "expected Disc, Heart, Star, Drop or Smile, found \"" + Sprite + "\"");
    r.Read("Chance", Chance, Fraction);
}

void VisitorTemplateSO::Wardrobe::Read(Config::ConfigReader& r) {
    ReadColors(r, "HairColors", HairColors);
    ReadColors(r, "HatColors", HatColors);
    ReadColors(r, "OutwearColors", OutwearColors);
    ReadColors(r, "UnderwearColors", UnderwearColors);
}

void VisitorTemplateSO::Read(Config::ConfigReader& r) {
    Agent.Read(r);
    r.Read("Animator", Animator);
    constexpr Config::DrivenParameter driven[] = {{"Velocity", Engine::AnimatorParameterType::Float},
                                                  {"Sitting", Engine::AnimatorParameterType::Bool},
                                                  {"Eating", Engine::AnimatorParameterType::Bool}};
    // Has to come after the read of "Animator", because it looks into the graph that this read
    // puts in Controller.
    if (const std::string problem = Config::MissingDrivenParameter(*Animator.Controller, driven,
                                                                   "the visitor's animations set it");
        !problem.empty())
        r.Fail("Animator", problem);
    r.Read("WishLayout", WishLayout);
    r.Read("WishHeight", WishHeight, Range<float>{0.0f, 10.0f});
    r.Read("WishWidth", WishWidth, Range<float>{0.05f, 5.0f});
    r.Read("WishTweenDuration", WishTweenDuration, Range<float>{0.0f, 5.0f});
    r.Read("Emojis", Emojis);
    if (Emojis.empty()) r.Fail("Emojis", "expected at least one emoji");
    float total = 0.0f;
    for (const Emoji& e : Emojis) total += e.Chance;
    // Chances are weights and need not add up to 1: 0 and 0.2 pass, 0 and 0 fail. The negated
    // comparison also rejects a total that is not a number.
    if (!(total > 0.0f)) r.Fail("Emojis", "expected a chance above 0 on at least one emoji");
    r.Read("EmojiCount", EmojiCount, Range<int>{1, 50});
    r.Read("EmojiLifetime", EmojiLifetime, Range<float>{0.05f, 10.0f});
    r.Read("EmojiSize", EmojiSize, Range<float>{0.01f, 5.0f});
    r.Read("EmojiSpeed", EmojiSpeed, Range<float>{0.0f, 20.0f});
    r.Read("EmojiHeight", EmojiHeight, Range<float>{0.0f, 10.0f});
    r.Read("Female", Female);
    r.Read("Male", Male);
}

}  // namespace Content::Scripts::Cafe::Visitors
