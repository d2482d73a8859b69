/*
 * Turns a label with colour tags into coloured pieces in one left-to-right scan. ParseSpans does
 * the work with a small colour stack and hands back views into the caller's text; both Parse forms
 * and Strip build on it and copy the pieces into strings of their own. ParseColor decides whether
 * an opening tag counts, so a tag it refuses stays in the text.
 */
#include "engine/render/RichText.h"


namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};
// Names match exactly, in lower case only.
const Named kNames[] = {
    {"red", {1, 0, 0, 1}},     {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},     {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
};

// Empty pieces are skipped, so two tags side by side leave no empty span.
void Emit(std::vector<TextSpan>& out, std::string_view piece, const Color& color) {
    if (!piece.empty()) out.push_back({piece, color});
}
}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        float ch[4] = {0, 0, 0, 1};
        // Each step reads the two digits after i, so 7 characters fill three channels and 9 fill
        // four; with 7, alpha stays 1. In #FF8000 the pair 80 gives 8 * 16 + 0 = 128, and 128 /
        // 255 is about 0.5.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

void RichText::ParseSpans(std::string_view text, const Color& base, std::vector<TextSpan>& out) {
    out.clear();
    // Small fixed stack: labels nest a tag or two; deeper nesting keeps the innermost colours.
    Color stack[16];
    int depth = 0;
    auto current = [&]() { return depth == 0 ? base : stack[depth - 1]; };
    size_t i = 0, pieceStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i);
        // With no '>' left, no later tag can close either, so the rest goes out as text.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        Color c;
        if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), c)) {
            Emit(out, text.substr(pieceStart, i - pieceStart), current());
            // Alpha scales by the base, not by the enclosing tag: base alpha 0.5 and tag alpha 0.5
            // give 0.25 at any depth.
            Color next{c.r, c.g, c.b, c.a * base.a};
            if (depth < 16) stack[depth++] = next;
            else stack[15] = next;
            handled = true;
        } else if (tag == "/color" && depth > 0) {
            Emit(out, text.substr(pieceStart, i - pieceStart), current());
            --depth;
            handled = true;
        } else if (tag == "/color") {
            // A stray close tag is dropped rather than shown.
            Emit(out, text.substr(pieceStart, i - pieceStart), current());
            handled = true;
        }
        if (handled) {
            i = close + 1;
            pieceStart = i;
        } else {
            // Only the '<' is passed over, so a tag may still start inside the refused stretch: in
            // <<color=red> the first '<' stays text and the second opens red.
            ++i;
        }
    }
    Emit(out, text.substr(pieceStart), current());
}

void RichText::Parse(std::string_view text, const Color& base, std::vector<TextRun>& out) {
    std::vector<TextSpan> spans;
    ParseSpans(text, base, spans);
    out.clear();
    for (const TextSpan& s : spans) {
        // Neighbours of equal colour, as around a dropped close tag, join into one run.
        if (!out.empty() && out.back().color == s.color)
            out.back().text.append(s.text);
        else
            out.push_back({std::string(s.text), s.color});
    }
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& base) {
    std::vector<TextRun> out;
    Parse(text, base, out);
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string s;
    for (const TextRun& r : Parse(text, Color(1.0f))) s += r.text;
    return s;
}

}  // namespace Engine
