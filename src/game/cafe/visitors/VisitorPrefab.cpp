/*
 * Builds a complete visitor in code: agent, model, looks, animator, wish bubble and emoji effect,
 * tied together by a Visitor at the end. Build returns a prefab whose function runs for each
 * instance, and Lazy wraps it so the tuning is loaded when an instance is made. BuildWear creates
 * the hair, hats and garments switched off, one copy per colour; FemaleLooks and MaleLooks group
 * them into SkinData rows, from which the visitor's SkinChanger later switches on one part of each
 * listed kind. The rows refer to parts of the instance's own model, so looks cannot be shared
 * between visitors.
 */
#include "game/cafe/visitors/VisitorPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/ParticleSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/view/Billboard.h"
#include "game/cafe/view/Popup.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorTemplateSO.h"
#include "game/config/AssetDatabase.h"

#include <string>
#include <vector>

namespace Content::Scripts::Cafe::Visitors::VisitorPrefab {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshBuilder;
using Engine::Vector3;
namespace Models = Engine::Models;

namespace {

using Parts = std::vector<Engine::Ref<GameObject>>;

// Look parts are built switched off; a look switches on one of each kind it lists.
GameObject* Piece(GameObject& parent, const std::string& name) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    // Off is the state SkinChanger::ResetSkin returns a worn part to, so it has to be the starting
    // state as well.
    go->SetActive(false);
    return go;
}

// One copy of a part per colour of the list, so a look picks its colour with the part.
template <class F>
Parts Variants(GameObject& parent, const std::string& name, const std::vector<Color>& colors, F&& build) {
    Parts out;
    // Two colours for "Bob" give Bob0 and Bob1. An empty colour list gives no parts, and
    // EnableSkin skips a kind that has none.
    for (size_t i = 0; i < colors.size(); ++i) {
        GameObject* go = Piece(parent, name + std::to_string(i));
        build(*go, colors[i]);
        out.emplace_back(go);
    }
    return out;
}

// Merges parts that compete for one slot: EnableSkin draws a single part from the joined list, so
// a look that joins long hair and bobs puts on just one of them.
Parts Join(std::initializer_list<const Parts*> lists) {
    Parts out;
    for (const Parts* l : lists) out.insert(out.end(), l->begin(), l->end());
    return out;
}

GameObject* Find(GameObject& root, const char* path) {
    Engine::Transform* t = root.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

// The person's own shirt and hair hide under every look: each look brings its own.
Parts TemplateParts(GameObject& model) {
    Parts out;
    for (const char* path : {"Body", "Head/Hair"})
        if (GameObject* go = Find(model, path)) out.emplace_back(go);
    return out;
}

// The wardrobe parts of one model, a list per garment with one entry per colour; `tee` holds the
// female colours first and then the male ones.
struct Wear {
    Parts longHair, bob, ponytail, shortHair, buzz, quiff;
    Parts sunHat, cap, beanie;
    Parts cardigan, jacket, vest;
    Parts tee, dress;
};

Wear BuildWear(GameObject& model, GameObject& head, const VisitorTemplateSO::Wardrobe& f,
               const VisitorTemplateSO::Wardrobe& m) {
    Wear w;
    const auto torso = MeshBuilder::RoundedBox({0.47f, 0.56f, 0.31f}, 0.1f, 2);
    // Hair, on the head so it nods with it.
    auto hairCap = [](GameObject& go, const Color& c) {
        // Base shared by long hair, ponytail, short hair and quiff. The -0.03 in z moves it toward
        // the back: +Z is the front, as the baseball cap's peak at z = 0.24 shows.
        Models::AddPart(go, "Cap", MeshBuilder::Sphere(0.225f, 12, 8), c, {0.0f, 0.06f, -0.03f}, Engine::Math::Zero,
                        {1.02f, 0.82f, 1.0f});
    };
    w.longHair = Variants(head, "LongHair", f.HairColors, [&](GameObject& go, const Color& c) {
        hairCap(go, c);
        Models::AddPart(go, "Back", MeshBuilder::RoundedBox({0.4f, 0.45f, 0.12f}, 0.05f, 2), c, {0.0f, -0.15f, -0.14f});
    });
    w.bob = Variants(head, "Bob", f.HairColors, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Bob", MeshBuilder::Sphere(0.25f, 12, 8), c, {0.0f, 0.0f, -0.04f}, Engine::Math::Zero,
                        {1.05f, 0.9f, 0.95f});
    });
    w.ponytail = Variants(head, "Ponytail", f.HairColors, [&](GameObject& go, const Color& c) {
        hairCap(go, c);
        Models::AddPart(go, "Tail", MeshBuilder::Capsule(0.06f, 0.3f, 8, 2), c, {0.0f, -0.02f, -0.26f}, {30.0f, 0.0f, 0.0f});
    });
    w.shortHair = Variants(head, "ShortHair", m.HairColors, [&](GameObject& go, const Color& c) { hairCap(go, c); });
    w.buzz = Variants(head, "Buzz", m.HairColors, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Buzz", MeshBuilder::Sphere(0.215f, 12, 8), c, {0.0f, 0.05f, -0.02f}, Engine::Math::Zero,
                        {1.0f, 0.7f, 1.0f});
    });
    w.quiff = Variants(head, "Quiff", m.HairColors, [&](GameObject& go, const Color& c) {
        hairCap(go, c);
        // The negative turn about x lifts the front edge of the quiff.
        Models::AddPart(go, "Quiff", MeshBuilder::RoundedBox({0.22f, 0.1f, 0.16f}, 0.04f, 2), c, {0.0f, 0.2f, 0.08f},
                        {-15.0f, 0.0f, 0.0f});
    });
    // Hats.
    w.sunHat = Variants(head, "SunHat", f.HatColors, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Brim", MeshBuilder::Cylinder(0.38f, 0.02f, 16), c, {0.0f, 0.14f, 0.0f});
        Models::AddPart(go, "Crown", MeshBuilder::Cylinder(0.2f, 0.14f, 12), c, {0.0f, 0.22f, 0.0f});
    });
    w.cap = Variants(head, "BaseballCap", m.HatColors, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Crown", MeshBuilder::Sphere(0.23f, 12, 8), c, {0.0f, 0.1f, 0.0f}, Engine::Math::Zero,
                        {1.0f, 0.6f, 1.0f});
        Models::AddPart(go, "Peak", MeshBuilder::Box({0.26f, 0.02f, 0.16f}), c, {0.0f, 0.1f, 0.24f});
    });
    w.beanie = Variants(head, "Beanie", m.HatColors, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Knit", MeshBuilder::Sphere(0.235f, 12, 8), c, {0.0f, 0.09f, 0.0f}, Engine::Math::Zero,
                        {1.0f, 0.75f, 1.0f});
        Models::AddPart(go, "Bobble", MeshBuilder::Sphere(0.05f, 8, 6), c, {0.0f, 0.27f, 0.0f});
    });
    // Outer wear over the shirt: open at the front so the shirt shows.
    auto open = [&](GameObject& go, const Color& c, float length) {
        // The top edge stays level with the shirt's, and the length only moves the hem. For length
        // 0.6 the centre is 1.0 - 0.02 = 0.98 and the top 0.98 + 0.3 = 1.28, the same as the
        // shirt's 1.0 + 0.28; for 0.5 the centre rises to 1.03 and the top is 1.28 again. The
        // panels are 0.17 wide and centred 0.16 to each side, which leaves a front gap of 0.15.
        for (float side : {-1.0f, 1.0f})
            Models::AddPart(go, side < 0 ? "PanelL" : "PanelR", MeshBuilder::Box({0.17f, length, 0.33f}), c,
                            {side * 0.16f, 1.0f - (length - 0.56f) * 0.5f, 0.0f});
        Models::AddPart(go, "Back", MeshBuilder::Box({0.49f, length, 0.05f}), c, {0.0f, 1.0f - (length - 0.56f) * 0.5f, -0.15f});
    };
    w.cardigan = Variants(model, "Cardigan", f.OutwearColors, [&](GameObject& go, const Color& c) { open(go, c, 0.6f); });
    w.jacket = Variants(model, "Jacket", m.OutwearColors, [&](GameObject& go, const Color& c) { open(go, c, 0.66f); });
    w.vest = Variants(model, "Vest", m.OutwearColors, [&](GameObject& go, const Color& c) { open(go, c, 0.5f); });
    // Under wear: the shirt itself (it replaces the person's own), or a dress.
    std::vector<Color> tees = f.UnderwearColors;
    // Female colours must come first, because FemaleLooks and MaleLooks cut `w.tee` by position.
    // With 3 female and 4 male colours, tees 0 to 2 are female and 3 to 6 male.
    tees.insert(tees.end(), m.UnderwearColors.begin(), m.UnderwearColors.end());
    w.tee = Variants(model, "Tee", tees, [&](GameObject& go, const Color& c) {
        Models::AddPart(go, "Shirt", torso, c, {0.0f, 1.0f, 0.0f});
    });
    w.dress = Variants(model, "Dress", f.UnderwearColors, [&](GameObject& go, const Color& c) {
        // The dress takes the underwear slot in place of a tee, so it brings its own top to cover
        // the body.
        Models::AddPart(go, "Top", torso, c, {0.0f, 1.0f, 0.0f});
        Models::AddPart(go, "Skirt", MeshBuilder::Cone(0.34f, 0.5f, 12), c, {0.0f, 0.58f, 0.0f});
    });
    return w;
}

std::vector<SkinData> FemaleLooks(const Wear& w, const Parts& hidden, size_t femaleTees) {
    // `femaleTees` must not exceed the size of `w.tee`, or the end iterator would run past the
    // list; Build passes the size of the same colour list that BuildWear put in front.
    const Parts tees(w.tee.begin(), w.tee.begin() + static_cast<long>(femaleTees));
    // Each row lists hair, hats, outwear, underwear and hidden parts in the field order of
    // SkinData; swapping two columns would still compile. Empty braces mean nothing of that kind
    // is worn.
    return {
        {w.longHair, {}, {}, tees, hidden},                               // casual
        {w.ponytail, w.sunHat, {}, tees, hidden},                         // beach day
        {w.bob, {}, w.cardigan, tees, hidden},                            // smart
        {Join({&w.longHair, &w.bob}), w.sunHat, {}, w.dress, hidden},     // summer dress
    };
}

std::vector<SkinData> MaleLooks(const Wear& w, const Parts& hidden, size_t femaleTees) {
    const Parts tees(w.tee.begin() + static_cast<long>(femaleTees), w.tee.end());
    return {
        {w.shortHair, {}, {}, tees, hidden},   // casual
        {w.buzz, w.cap, {}, tees, hidden},     // sporty
        {w.quiff, {}, w.jacket, tees, hidden}, // smart
        {w.shortHair, w.beanie, w.vest, tees, hidden},  // off the boat
    };
}

}  // namespace

// The prefab keeps a plain pointer to `tuning`, so the tuning must outlive the prefab and is read
// anew for each instance.
Engine::Prefab Build(const VisitorTemplateSO& tuning) {
    Engine::Prefab p;
    p.name = "Visitor";
    const VisitorTemplateSO* t = &tuning;
    p.build = [t](GameObject& root) {
        Engine::World& world = root.GetWorld();
        auto* agent = root.AddComponent<Engine::NavMeshAgent>();
        t->Agent.ApplyTo(*agent);

        GameObject* model = world.CreateGameObject("Model", &root.GetTransform());
        // Sleeves in the skin colour: every shirt of the looks reads as short-sleeved.
        Models::PersonLook bare;
        bare.shirt = bare.skin;
        Models::Person(*model, bare);
        GameObject* head = Find(*model, "Head");
        // With no "Head" found, hair and hats are attached to the model root instead.
        const Wear wear = BuildWear(*model, head ? *head : *model, t->Female, t->Male);
        const Parts hidden = TemplateParts(*model);
        const size_t femaleTees = t->Female.UnderwearColors.size();

        auto* animator = root.AddComponent<Engine::Animator>(t->Animator.Controller);

        // The wish bubble: a world-space panel over the head, turned to the camera.
        GameObject* wish = world.CreateGameObject("Wish", &root.GetTransform());
        wish->GetTransform().SetLocalPosition({0.0f, t->WishHeight, 0.0f});
        // The panel's face is its back side (-Z): it looks away from the camera to read the right way round.
        wish->AddComponent<View::Billboard>()->OffsetDirection = Vector3{0.0f, 0.0f, 1.0f};
        GameObject* canvasObject = world.CreateGameObject("Canvas", &wish->GetTransform());
        // `layout` is a reference, so the fallback must be an object that lives on its own; being
        // static, one default layout serves all instances.
        static const Engine::UiLayout noLayout;
        const Engine::UiLayout& layout = t->WishLayout ? t->WishLayout->Layout : noLayout;
        Engine::UiView ui = Engine::UiBuilder::BuildWorldPanel(layout, *canvasObject, t->WishWidth);
        View::Popup::Settings popupSettings;
        popupSettings.tweenDuration = t->WishTweenDuration;
        popupSettings.tweenEase = Engine::Ease::OutBack;
        popupSettings.withSetActive = true;
        popupSettings.text = ui.Get<Engine::Text>("Amount");
        auto* popup = wish->AddComponent<View::Popup>(popupSettings);

        // The emoji: a short upward puff over the head, left behind in the world as the visitor moves.
        GameObject* emoji = world.CreateGameObject("Emoji", &root.GetTransform());
        emoji->GetTransform().SetLocalPosition({0.0f, t->EmojiHeight, 0.0f});
        emoji->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        Engine::ParticleSystemSettings fx;
        fx.duration = 0.2f;
        fx.looping = false;
        fx.playOnAwake = false;
        // No steady rate: the particles come from the burst at time 0, so each Play gives one puff
        // of EmojiCount.
        fx.rateOverTime = 0.0f;
        fx.bursts = {{0.0f, t->EmojiCount}};
        // Each range runs from a share of the tuned value up to that value: an EmojiLifetime of
        // 1.0 gives lives from 0.8 to 1.0.
        fx.startLifetime = {t->EmojiLifetime * 0.8f, t->EmojiLifetime};
        fx.startSpeed = {t->EmojiSpeed * 0.7f, t->EmojiSpeed};
        fx.startSize = {t->EmojiSize * 0.8f, t->EmojiSize};
        fx.coneAngle = 30.0f;
        fx.shapeRadius = 0.1f;
        fx.endSizeScale = 1.3f;
        fx.fadeOut = true;
        fx.simulationSpace = Engine::ParticleSimulationSpace::World;
        fx.maxParticles = 50;
        auto* effect = emoji->AddComponent<Engine::ParticleSystem>(fx);
        std::vector<EmojiData> emojiData;
        for (const VisitorTemplateSO::Emoji& e : t->Emojis) {
            auto material = std::make_shared<Engine::ParticleMaterial>();
            material->name = e.Name;
            material->color = e.Color;
            material->sprite = Engine::ParticleSprites::Named(e.Sprite);
            // Chances need not add up to 1, since PlayEmoji draws up to their total.
            emojiData.push_back({std::move(material), e.Chance});
        }

        Visitor::Parts parts;
        parts.agent = agent;
        parts.animator = animator;
        parts.wishPopup = popup;
        parts.emojiEffect = effect;
        parts.emojiData = std::move(emojiData);
        parts.femaleSkins = FemaleLooks(wear, hidden, femaleTees);
        parts.maleSkins = MaleLooks(wear, hidden, femaleTees);
        root.AddComponent<Visitor>()->SetData(std::move(parts));
    };
    return p;
}

// Loads the tuning on each build rather than here, so making the prefab needs no asset yet.
// `assets` is kept by pointer and must outlive the prefab, while the name is stored in the
// function itself.
Engine::Prefab Lazy(Config::AssetDatabase& assets, std::string assetName) {
    Engine::Prefab p;
    p.name = "Visitor";
    Config::AssetDatabase* database = &assets;
    p.build = [database, assetName = std::move(assetName)](GameObject& root) {
        Build(database->Load<VisitorTemplateSO>(assetName)).build(root);
    };
    return p;
}

}  // namespace Content::Scripts::Cafe::Visitors::VisitorPrefab
