/*
 * Turns a layout file into the engine's tree of UI nodes. UiLayoutAsset::Read has the reader fill
 * a list of NodeData, and each NodeData reads its placement, its optional image, text and button,
 * and then its children in the same way. The small wrapper structs give engine descriptions a Read
 * method; once filled, their contents are moved into the tree. Sibling names are checked after
 * each list is complete, so a child list is checked before the list that holds its parent.
 */
#include "game/config/UiLayoutAsset.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiSprites.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace Content::Scripts::Config {

template <>
struct EnumNames<Engine::UiFillMethod> {
    // The size must match the entries, or the spare ones would become empty names.
    static constexpr std::array<std::pair<std::string_view, Engine::UiFillMethod>, 4> values{{
        {"None", Engine::UiFillMethod::None},
        {"Horizontal", Engine::UiFillMethod::Horizontal},
        {"Vertical", Engine::UiFillMethod::Vertical},
        {"Radial360", Engine::UiFillMethod::Radial360},
    }};
};

template <>
struct EnumNames<Engine::TextAlignment> {
    using A = Engine::TextAlignment;
    static constexpr std::array<std::pair<std::string_view, A>, 9> values{{
        {"UpperLeft", A::UpperLeft},
        {"UpperCenter", A::UpperCenter},
        {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft},
        {"MiddleCenter", A::MiddleCenter},
        {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft},
        {"LowerCenter", A::LowerCenter},
        {"LowerRight", A::LowerRight},
    }};
};

namespace {

constexpr Range<float> Fraction{0.0f, 1.0f};
// Sizes and padding use this range, so they cannot be negative; positions use Offset, which can.
constexpr Range<float> Length{0.0f, 10000.0f};      // canvas units
constexpr Range<float> Offset{-10000.0f, 10000.0f};  // canvas units
constexpr Range<float> FontSize{1.0f, 200.0f};       // canvas units

const char* const ColorExpected = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1";

// Two numbers [x, y], each within `range`.
void ReadVector2(ConfigReader& r, std::string_view key, Engine::Vector2& out, Range<float> range) {
    std::vector<float> v;
    r.Read(key, v);
    // The size check comes before the indexing at the end, which needs exactly two elements and
    // relies on Fail not returning.
    if (v.size() != 2) r.Fail(key, "expected two numbers [x, y], found " + std::to_string(v.size()));
    for (float f : v)
        if (f < range.min || f > range.max)
            r.Fail(key, fmt::format("expected numbers from {} to {}, found {}", range.min, range.max, f));
    out = {v[0], v[1]};
}

void ReadVector2Or(ConfigReader& r, std::string_view key, Engine::Vector2& out, Range<float> range) {
    // A missing key leaves `out` as it was, so the default is whatever the node or layout already
    // holds.
    if (r.Has(key)) ReadVector2(r, key, out, range);
}

// What the reader found, from its own message ("expected a list, found 12" gives "12").
std::string FoundIn(const ConfigError& e) {
    const std::string& p = e.Problem();
    // Searches from the end, so an earlier "found " in the message does not matter. In "expected a
    // list, found 12" the match is at 17, and skipping its 6 characters leaves "12".
    const size_t at = p.rfind("found ");
    return at == std::string::npos ? "something else" : p.substr(at + 6);
}

struct ImageData {
    Engine::UiImageDesc desc;
    void Read(ConfigReader& r) {
        r.ReadOr("sprite", desc.sprite, std::string());
        // Runs for a missing sprite too, as the empty string.
        if (!Engine::UiSprites::IsKnown(desc.sprite))
            r.Fail("sprite", "expected a sprite the renderer draws (" + Engine::UiSprites::KnownList() +
                                 ") or \"\" for a plain quad, found \"" + desc.sprite + "\"");
        // With no "color" key, the description keeps its own initial colour; the same holds for
        // text.
        ReadColor(r, "color", desc.color);
        r.ReadOr("fillMethod", desc.fillMethod, Engine::UiFillMethod::None);
        r.ReadOr("fillAmount", desc.fillAmount, 1.0f, Fraction);
        r.ReadOr("fillOrigin", desc.fillOrigin, 0, Range<int>{0, 3});
        r.ReadOr("fillClockwise", desc.fillClockwise, true);
        r.ReadOr("raycastTarget", desc.raycastTarget, false);
    }
};

struct TextData {
    Engine::UiTextDesc desc;
    void Read(ConfigReader& r) {
        r.ReadOr("text", desc.text, std::string());
        r.ReadOr("fontSize", desc.fontSize, 32.0f, FontSize);
        ReadColor(r, "color", desc.color);
        r.ReadOr("alignment", desc.alignment, Engine::TextAlignment::MiddleCenter);
        r.ReadOr("richText", desc.richText, true);
        r.ReadOr("lineSpacing", desc.lineSpacing, 1.0f, Range<float>{0.0f, 10.0f});
        r.ReadOr("raycastTarget", desc.raycastTarget, false);
    }
};

struct ButtonData {
    Engine::UiButtonDesc desc;
    void Read(ConfigReader& r) { r.ReadOr("interactable", desc.interactable, true); }
};

// Names address nodes by path ("Money/Amount"), so each must be usable as one step of it.
void CheckNames(ConfigReader& r, const std::string& list, const std::vector<Engine::UiLayoutNode>& nodes) {
    // Made anew for each list, so only siblings must differ: two parents may each have an "Amount"
    // child.
    std::set<std::string> seen;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Builds the path of the offending name, so the second child's is "children[1].name".
        const std::string key = list + "[" + std::to_string(i) + "].name";
        const std::string& name = nodes[i].name;
        if (name.empty()) r.Fail(key, "expected a node name, found an empty string");
        if (name.find('/') != std::string::npos) r.Fail(key, "expected a name without \"/\", found \"" + name + "\"");
        // The set's insert reports false when the name is already there, so the later of two equal
        // names is the one blamed.
        if (!seen.insert(name).second) r.Fail(key, "expected a name no sibling has, found a second \"" + name + "\"");
    }
}

struct NodeData {
    Engine::UiLayoutNode node;

    void Read(ConfigReader& r) {
        r.Read("name", node.name);
        bool stretch = false;
        r.ReadOr("stretch", stretch, false);
        const bool one = r.Has("anchor");
        // Either key selects the two-corner form, and both are then read with no fallback.
        const bool two = r.Has("anchorMin") || r.Has("anchorMax");
        // The three ways to place a node exclude each other: "stretch": true with any anchor key
        // fails, and so does "anchor" beside "anchorMax". With "stretch": false, the anchor keys
        // are allowed.
        if ((stretch && (one || two)) || (one && two))
            r.Fail(stretch ? "stretch" : "anchor", "expected one of \"anchor\", \"anchorMin\"/\"anchorMax\" or \"stretch\"");
        if (stretch) {
            float padding = 0.0f;
            r.ReadOr("padding", padding, 0.0f, Length);
            node.Stretch(padding);
            // Refused rather than ignored, so that a size with no effect does not go unnoticed in
            // a file.
            if (r.Has("size")) r.Fail("size", "expected no size on a stretched node (it takes its parent's)");
        } else {
            if (one) {
                Engine::Vector2 at;
                ReadVector2(r, "anchor", at, Fraction);
                node.Anchor(at);
            } else if (two) {
                ReadVector2(r, "anchorMin", node.anchorMin, Fraction);
                ReadVector2(r, "anchorMax", node.anchorMax, Fraction);
                // Equal values pass: x from 0.2 to 0.8 with y at 0 in both is accepted, while x
                // from 0.9 to 0.8 fails.
                if (node.anchorMin.x > node.anchorMax.x || node.anchorMin.y > node.anchorMax.y)
                    r.Fail("anchorMax", "expected anchors no lower than anchorMin");
            }
            // Needed even when no anchor key is given; the node then keeps its initial anchors.
            ReadVector2(r, "size", node.size, Length);
        }
        // Pivot and position come after Stretch or Anchor, so values from the file have the last
        // word.
        ReadVector2Or(r, "pivot", node.pivot, Fraction);
        ReadVector2Or(r, "position", node.position, Offset);
        r.ReadOr("active", node.active, true);
        // The part is assigned only when its key exists, so a node without the key keeps the part
        // as it was initially. Text and button follow the same rule.
        if (r.Has("image")) {
            ImageData image;
            r.Read("image", image);
            node.image = std::move(image.desc);
        }
        if (r.Has("text")) {
            TextData text;
            r.Read("text", text);
            node.text = std::move(text.desc);
        }
        if (r.Has("button")) {
            ButtonData button;
            r.Read("button", button);
            node.button = button.desc;
        }
        // This is the recursion: each element runs NodeData::Read itself, down to nodes without
        // children.
        std::vector<NodeData> children;
        r.ReadOr("children", children, std::vector<NodeData>{});
        for (NodeData& c : children) node.children.push_back(std::move(c.node));
        // Checks the moved nodes, since the names in `children` have been moved from by now.
        CheckNames(r, "children", node.children);
    }
};

}  // namespace

// Accepts a colour as hex text or as a list of three or four numbers, and leaves `out` alone when
// the key is missing.
void ReadColor(ConfigReader& r, std::string_view key, Engine::Color& out) {
    if (!r.Has(key)) return;
    // The reader offers no peek at a value's kind: try it as text, then as a list.
    std::string hex;
    bool isText = true;
    try {
        r.Read(key, hex);
    } catch (const ConfigError&) {
        // Not an error yet: the value may still be a list.
        isText = false;
    }
    if (isText) {
        // Text that is not a valid colour fails here and is never tried as a list.
        if (!Engine::RichText::ParseHexColor(hex, out)) r.Fail(key, std::string(ColorExpected) + ", found \"" + hex + "\"");
        return;
    }
    std::vector<float> parts;
    try {
        r.Read(key, parts);
    } catch (const ConfigError& e) {
        // Replaces the reader's message, which would mention only a list, with one naming every
        // accepted form, and keeps what was found.
        r.Fail(key, std::string(ColorExpected) + ", found " + FoundIn(e));
    }
    if (parts.size() != 3 && parts.size() != 4)
        r.Fail(key, std::string(ColorExpected) + ", found a list of " + std::to_string(parts.size()) + " numbers");
    for (float p : parts)
        if (p < 0.0f || p > 1.0f) r.Fail(key, std::string(ColorExpected) + ", found a part of " + fmt::format("{}", p));
    // Three parts mean full opacity: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    out = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.0f};
}

void UiLayoutAsset::Read(ConfigReader& r) {
    ReadVector2Or(r, "size", Layout.size, Length);
    // Read into a local list first, so a failure inside it leaves the present nodes in place.
    std::vector<NodeData> nodes;
    r.Read("nodes", nodes);
    // Reading again replaces the old nodes instead of adding to them.
    Layout.nodes.clear();
    for (NodeData& n : nodes) Layout.nodes.push_back(std::move(n.node));
    // The top-level nodes have no parent to check their names, so it is done here.
    CheckNames(r, "nodes", Layout.nodes);
}

}  // namespace Content::Scripts::Config
