/*
 * Converts a recorded run to text and back, and compares runs. Write and Read mirror each other
 * line by line, so a change to one needs the same change in the other, and FormatEvent and
 * ParseEvent share the name tables here so both directions use the same words. Reading is strict
 * and stops at the first bad line: the small parsers report only success or failure, ParseEvent
 * adds what it expected, and Read puts the stream name and line number in front. Save and Load
 * wrap Write and Read around files.
 */
#include "engine/input/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace Engine {

namespace {

using Type = InputEvent::Type;

// Indexed by the enum value, so the order must match GamepadAxis. A new axis without a name here
// still compiles and leaves an empty entry, which would be written as nothing and could not be
// read back. The same holds for the button names.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kButtonNames{
    "South", "East", "West", "North", "Back", "Start", "LeftShoulder", "RightShoulder", "LeftStick", "RightStick",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

struct TypeName {
    Type type;
    std::string_view name;
};
// Searched by type or by name, so the order is free. A new event type needs an entry here, a case
// in the three switches below and its word in ParseEvent's error text.
constexpr TypeName kTypeNames[] = {
    {Type::KeyDown, "key-down"},
    {Type::KeyUp, "key-up"},
    {Type::PointerDown, "pointer-down"},
    {Type::PointerMove, "pointer-move"},
    {Type::PointerUp, "pointer-up"},
    {Type::GamepadConnected, "pad-connected"},
    {Type::GamepadDisconnected, "pad-disconnected"},
    {Type::GamepadAxisMoved, "pad-axis"},
    {Type::GamepadButtonDown, "pad-button-down"},
    {Type::GamepadButtonUp, "pad-button-up"},
    {Type::FocusLost, "focus-lost"},
};

std::string_view NameOf(Type t) {
    for (const auto& n : kTypeNames)
        if (n.type == t) return n.name;
    return "?";
}

// to_chars ignores the locale, so the decimal separator is a point everywhere. The buffer has
// ample room for any shortest float text, so the error code is not looked at.
std::string Float(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back to the same float
    return std::string(buf, r.ptr);
}

// Words of a line split at single or repeated spaces.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the caller's line and die with it: Read must finish with them
    // before it fetches the next line. Tabs do not split, they stay part of a word.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be the number: "12x" stops at the x and fails, as do an empty word, a
// leading '+' and a value that does not fit T. `out` may already be overwritten when this returns
// false.
template <class T>
bool ParseNumber(std::string_view word, T& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

// from_chars also accepts "inf" and "nan". NaN has to be stopped here because each comparison in a
// later range check would be false for it, letting it through.
bool ParseFiniteFloat(std::string_view word, float& out) { return ParseNumber(word, out) && std::isfinite(out); }

bool ParseKey(std::string_view word, KeyCode& out) {
    // Starts at 1 to skip KeyCode::None, which is no key a line may name.
    for (size_t k = 1; k < KeyCodeCount; ++k)
        if (KeyName(static_cast<KeyCode>(k)) == word) {
            out = static_cast<KeyCode>(k);
            return true;
        }
    return false;
}

// The position of the name in the table is the enum value: "RightX" is found at index 2 and
// becomes GamepadAxis::RightX.
template <size_t N, class E>
bool ParseName(const std::array<std::string_view, N>& names, std::string_view word, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == word) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// The 4 must stay equal to Input::MaxGamepads, and the "<pad 0..3>" texts in ParseEvent must
// follow it.
bool ParsePad(std::string_view word, int& pad) { return ParseNumber(word, pad) && pad >= 0 && pad < 4; }

// Keeps the error to a readable length: a line of 60 characters is shown whole, one of 61 is cut
// to 60 with "..." after it.
std::string Quote(std::string_view line) {
    constexpr size_t kMax = 60;
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string at -O3.
    std::string s = "'";
    s.append(line.substr(0, kMax));
    s.append(line.size() > kMax ? "...'" : "'");
    return s;
}

}  // namespace

// Floats are compared exactly, without a tolerance, since the text form gives back the same value.
// Fields the type does not use are ignored because they are never written and come back as
// defaults.
bool InputRecording::SameEvent(const InputEvent& a, const InputEvent& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            return a.key == b.key;
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            return a.pointerId == b.pointerId && a.position == b.position;
        case Type::GamepadConnected:
        case Type::GamepadDisconnected:
            return a.gamepad == b.gamepad;
        case Type::GamepadAxisMoved:
            return a.gamepad == b.gamepad && a.axis == b.axis && a.value == b.value;
        case Type::GamepadButtonDown:
        case Type::GamepadButtonUp:
            return a.gamepad == b.gamepad && a.button == b.button;
        case Type::FocusLost:
            return true;
    }
    return false;
}

bool InputRecording::Frame::operator==(const Frame& o) const {
    // The sizes must be known equal before the loop, which indexes both lists by the same i.
    if (delta != o.delta || events.size() != o.events.size()) return false;
    for (size_t i = 0; i < events.size(); ++i)
        if (!SameEvent(events[i], o.events[i])) return false;
    return true;
}

bool InputRecording::operator==(const InputRecording& o) const {
    return seed == o.seed && fixedDeltaTime == o.fixedDeltaTime && assetsFolder == o.assetsFolder &&
           screenSize == o.screenSize && frames == o.frames;
}

std::string InputRecording::FormatEvent(const InputEvent& e) {
    std::string s(NameOf(e.type));
    switch (e.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            s += ' ';
            s += KeyName(e.key);
            break;
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            s += ' ' + std::to_string(e.pointerId) + ' ' + Float(e.position.x) + ' ' + Float(e.position.y);
            break;
        case Type::GamepadConnected:
        case Type::GamepadDisconnected:
            s += ' ' + std::to_string(e.gamepad);
            break;
        case Type::GamepadAxisMoved:
            // The axis is used as an index without a check, so it must be a real one, below
            // GamepadAxis::Count; the same goes for the button below.
            s += ' ' + std::to_string(e.gamepad) + ' ' + std::string(kAxisNames[static_cast<size_t>(e.axis)]) + ' ' +
                 Float(e.value);
            break;
        case Type::GamepadButtonDown:
        case Type::GamepadButtonUp:
            s += ' ' + std::to_string(e.gamepad) + ' ' + std::string(kButtonNames[static_cast<size_t>(e.button)]);
            break;
        case Type::FocusLost:
            break;
    }
    return s;
}

// The first word picks the type, and the type fixes the exact word count and the check for each
// field. "pad-axis 0 LeftX 0.5" gives four words, pad 0, axis LeftX and value 0.5; a fifth word
// would be an error. `out` changes only on success and `error` only on failure.
bool InputRecording::ParseEvent(std::string_view line, InputEvent& out, std::string& error) {
    auto w = Words(line);
    const TypeName* kind = nullptr;
    if (!w.empty())
        for (const auto& n : kTypeNames)
            if (n.name == w[0]) kind = &n;
    // An empty line ends up here too, as it has no first word.
    if (!kind) {
        error = "expected an input event (key-down, key-up, pointer-down, pointer-move, pointer-up, pad-connected, "
                "pad-disconnected, pad-axis, pad-button-down, pad-button-up, focus-lost), got " + Quote(line);
        return false;
    }
    // Returns false so that a case can report and leave in one statement.
    auto fail = [&](const char* form) {
        error = std::string("expected '") + form + "', got " + Quote(line);
        return false;
    };
    // Fields the type does not use keep their defaults, and a half-parsed event never reaches the
    // caller.
    InputEvent e;
    e.type = kind->type;
    switch (kind->type) {
        case Type::KeyDown:
        case Type::KeyUp:
            if (w.size() != 2 || !ParseKey(w[1], e.key)) return fail(kind->type == Type::KeyDown ? "key-down <key name>" : "key-up <key name>");
            break;
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            if (w.size() != 4 || !ParseNumber(w[1], e.pointerId) || !ParseFiniteFloat(w[2], e.position.x) ||
                !ParseFiniteFloat(w[3], e.position.y))
                return fail("pointer-<down|move|up> <id> <x> <y>");
            break;
        case Type::GamepadConnected:
        case Type::GamepadDisconnected:
            if (w.size() != 2 || !ParsePad(w[1], e.gamepad)) return fail("pad-<connected|disconnected> <pad 0..3>");
            break;
        case Type::GamepadAxisMoved:
            if (w.size() != 4 || !ParsePad(w[1], e.gamepad) || !ParseName(kAxisNames, w[2], e.axis) ||
                !ParseFiniteFloat(w[3], e.value) || e.value < -1.0f || e.value > 1.0f)
                return fail("pad-axis <pad 0..3> <axis name> <value -1..1>");
            break;
        case Type::GamepadButtonDown:
        case Type::GamepadButtonUp:
            if (w.size() != 3 || !ParsePad(w[1], e.gamepad) || !ParseName(kButtonNames, w[2], e.button))
                return fail("pad-button-<down|up> <pad 0..3> <button name>");
            break;
        case Type::FocusLost:
            if (w.size() != 1) return fail("focus-lost");
            break;
    }
    out = e;
    return true;
}

// The event count on each frame line and the frame count before them tell Read how many lines to
// take, so they must come from the same lists that are looped over here.
void InputRecording::Write(std::ostream& out) const {
    out << "reef-replay " << Version << '\n';
    out << "seed " << seed << '\n';
    out << "fixed-dt " << (fixedDeltaTime ? Float(*fixedDeltaTime) : std::string("none")) << '\n';
    // Read refuses a header without a value, so an empty folder needs the "-" placeholder.
    out << "assets " << (assetsFolder.empty() ? std::string("-") : assetsFolder.string()) << '\n';
    out << "screen " << Float(screenSize.x) << ' ' << Float(screenSize.y) << '\n';
    out << "frames " << frames.size() << '\n';
    for (const Frame& f : frames) {
        out << "frame " << Float(f.delta) << ' ' << f.events.size() << '\n';
        for (const InputEvent& e : f.events) out << FormatEvent(e) << '\n';
    }
    out << "end\n";
}

std::optional<InputRecording> InputRecording::Read(std::istream& in, std::string_view name, std::string& error) {
    InputRecording rec;
    std::string line;
    // Number of the line last read, counting from 1. It does not move at the end of the stream, so
    // errors about a missing line use number + 1, the place where that line should have been.
    int number = 0;
    auto next = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        ++number;
        // Load opens the file in binary mode, so line ends saved as "\r\n" arrive with the '\r'
        // still attached.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    auto fail = [&](int at, const std::string& what) {
        error = std::string(name) + ":" + std::to_string(at) + ": " + what;
        return std::nullopt;
    };
    // Reads one "key value" line. For "seed 7" the key takes 4 characters, index 4 must be the
    // space and the value is "7". The length test comes before the index, so a bare "seed" is
    // refused without reading past its end. `value` points into `line` and is valid only until the
    // next call to next().
    auto expectHeader = [&](std::string_view key, const char* form, std::string_view& value) -> bool {
        if (!next()) {
            error = std::string(name) + ":" + std::to_string(number + 1) + ": file ends early, expected '" + form + "'";
            return false;
        }
        std::string_view l = line;
        if (l.substr(0, key.size()) != key || l.size() <= key.size() + 1 || l[key.size()] != ' ') {
            error = std::string(name) + ":" + std::to_string(number) + ": expected '" + form + "', got " + Quote(l);
            return false;
        }
        value = l.substr(key.size() + 1);
        return true;
    };

    std::string_view v;
    if (!expectHeader("reef-replay", "reef-replay <version>", v)) return std::nullopt;
    int version = 0;
    if (!ParseNumber(v, version)) return fail(number, "expected 'reef-replay <version>', got " + Quote(line));
    // Checked before the other headers are read, so a different format is reported as such and not
    // as some malformed line further down.
    if (version != Version)
        return fail(number, "version " + std::string(v) + " is not supported, expected version " + std::to_string(Version));
    if (!expectHeader("seed", "seed <0..4294967295>", v)) return std::nullopt;
    if (!ParseNumber(v, rec.seed)) return fail(number, "expected 'seed <0..4294967295>', got " + Quote(line));
    if (!expectHeader("fixed-dt", "fixed-dt <seconds>|none", v)) return std::nullopt;
    if (v != "none") {
        float dt = 0.0f;
        if (!ParseFiniteFloat(v, dt) || dt <= 0.0f || dt > 1.0f)
            return fail(number, "expected 'fixed-dt <seconds, 0 < dt <= 1>|none', got " + Quote(line));
        rec.fixedDeltaTime = dt;
    }
    if (!expectHeader("assets", "assets <folder>|-", v)) return std::nullopt;
    // Copied out because v points into `line`. Spaces inside the folder name survive, as the value
    // is the whole rest of the line.
    if (v != "-") rec.assetsFolder = std::string(v);
    if (!expectHeader("screen", "screen <width> <height>", v)) return std::nullopt;
    {
        auto w = Words(v);
        if (w.size() != 2 || !ParseFiniteFloat(w[0], rec.screenSize.x) || !ParseFiniteFloat(w[1], rec.screenSize.y) ||
            rec.screenSize.x < 1.0f || rec.screenSize.y < 1.0f || rec.screenSize.x > 16384.0f || rec.screenSize.y > 16384.0f)
            return fail(number, "expected 'screen <width 1..16384> <height 1..16384>', got " + Quote(line));
    }
    if (!expectHeader("frames", "frames <count>", v)) return std::nullopt;
    size_t count = 0;
    if (!ParseNumber(v, count)) return fail(number, "expected 'frames <count>', got " + Quote(line));
    // Reserve modestly: a lying count must not make us allocate gigabytes before the file runs out.
    rec.frames.reserve(std::min<size_t>(count, 1u << 16));

    for (size_t f = 0; f < count; ++f) {
        if (!next())
            return fail(number + 1, "file ends after " + std::to_string(f) + " of " + std::to_string(count) +
                                        " frames, expected 'frame <delta> <event count>'");
        auto w = Words(line);
        Frame frame;
        size_t events = 0;
        if (w.size() != 3 || w[0] != "frame" || !ParseFiniteFloat(w[1], frame.delta) || frame.delta < 0.0f ||
            frame.delta > 60.0f || !ParseNumber(w[2], events))
            return fail(number, "expected 'frame <delta 0..60> <event count>', got " + Quote(line));
        // Same precaution as for the frames: the count is only a hint for the first allocation,
        // and the list grows past 1024 if the events are really there.
        frame.events.reserve(std::min<size_t>(events, 1024));
        for (size_t e = 0; e < events; ++e) {
            if (!next())
                return fail(number + 1, "file ends inside frame " + std::to_string(f + 1) + " after " + std::to_string(e) +
                                            " of " + std::to_string(events) + " events, expected an input event");
            InputEvent ev;
            std::string why;
            if (!ParseEvent(line, ev, why)) return fail(number, why);
            frame.events.push_back(ev);
        }
        rec.frames.push_back(std::move(frame));
    }
    if (!next()) return fail(number + 1, "file ends after the last frame, expected 'end'");
    // Catches a frame count that is too low: with "frames 2" and three frames in the file, the
    // third "frame ..." line turns up here.
    if (line != "end") return fail(number, "expected 'end' after " + std::to_string(count) + " frames, got " + Quote(line));
    // Blank lines at the end are tolerated, anything else is not.
    while (next())
        if (!line.empty()) return fail(number, "expected nothing after 'end', got " + Quote(line));
    return rec;
}

bool InputRecording::Save(const std::filesystem::path& file, std::string& error) const {
    // Binary mode keeps '\n' as a single byte on Windows as well, so a recording has the same line
    // ends on each platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    Write(out);
    // Pushes buffered text out before the check below; otherwise an error such as a full disk
    // could first show in the destructor, which reports nothing.
    out.flush();
    if (!out) {
        error = file.string() + ": writing failed";
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read (missing or not a file)";
        return std::nullopt;
    }
    return Read(in, file.string(), error);
}

}  // namespace Engine
