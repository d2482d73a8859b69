/*
 * Splits tagged label text into visible text and colour runs in two passes. The first finds the
 * tags and pairs each closer with the nearest open opener; the second copies the text between
 * matched tags and gives it the colour of the innermost one. Two passes are needed because an
 * opener counts as a tag only once its closer has turned up.
 */
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view Close = "</color>";

// An opening tag at `pos`: its length and colour, or 0.
size_t MatchOpen(std::string_view s, size_t pos, Color& color) {
    if (s.substr(pos, OpenPrefix.size()) != OpenPrefix) return 0;
    size_t end = s.find('>', pos + OpenPrefix.size());
    if (end == std::string_view::npos) return 0;
    std::string_view value = s.substr(pos + OpenPrefix.size(), end - pos - OpenPrefix.size());
    if (!RichText::ParseHexColor(value, color)) return 0;
    return end - pos + 1;
}

// Offsets are source bytes; a closer's colour is never read.
struct Token {
    enum Kind : uint8_t { Open, CloseTag } kind;
    size_t pos;
    size_t length;
    Color color;
    bool matched;
};

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each step reads two digits: "#FF8000" gives 255/255, 128/255 and 0, and alpha keeps its 1 as
    // there is no fourth pair.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = HexDigit(hex[i + 1]), lo = HexDigit(hex[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once all digits have passed, so a malformed value leaves the output as it was.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void RichText::Parse(std::string_view source, std::string& visible, std::vector<ColorRun>& runs) {
    visible.clear();
    runs.clear();

    // Labels are short; a small fixed token list keeps the common case free of allocations.
    // Pass 1: find well-formed tags and pair closers with openers.
    thread_local std::vector<Token> tokens;
    thread_local std::vector<size_t> stack;
    tokens.clear();
    stack.clear();
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '<') continue;
        Color c;
        if (size_t len = MatchOpen(source, i, c)) {
            stack.push_back(tokens.size());
            tokens.push_back({Token::Open, i, len, c, false});
            // The loop's own increment adds the last step: a 15-byte tag at 0 sets i to 14, and
            // scanning goes on at 15.
            i += len - 1;
        } else if (source.substr(i, Close.size()) == Close) {
            if (stack.empty()) continue;  // a stray closer stays visible
            // The innermost opener takes the closer: after two openers and one closer, the second
            // opener is matched and the first stays visible.
            tokens[stack.back()].matched = true;
            stack.pop_back();
            tokens.push_back({Token::CloseTag, i, Close.size(), c, true});
            i += Close.size() - 1;
        }
    }

    // Pass 2: emit visible text; matched tags change the colour stack, the rest is literal.
    stack.clear();
    auto emit = [&](std::string_view part) {
        if (part.empty()) return;
        bool tagged = !stack.empty();
        Color color = tagged ? tokens[stack.back()].color : Color{1.0f};
        auto start = static_cast<uint32_t>(visible.size());
        visible.append(part);
        // Extends the last run while the colour stays the same, so an empty tag pair between "a"
        // and "b" yields one untagged run of length 2.
        if (!runs.empty() && runs.back().tagged == tagged && (!tagged || runs.back().color == color) &&
            runs.back().start + runs.back().length == start) {
            runs.back().length += static_cast<uint32_t>(part.size());
        } else {
            runs.push_back({start, static_cast<uint32_t>(part.size()), tagged, color});
        }
    };
    size_t cursor = 0;
    for (size_t t = 0; t < tokens.size(); ++t) {
        const Token& tok = tokens[t];
        if (!tok.matched) continue;  // an opener never closed is shown as typed
        emit(source.substr(cursor, tok.pos - cursor));
        cursor = tok.pos + tok.length;
        // A closer enters the list only when paired with an opener, so the stack is not empty when
        // it pops.
        if (tok.kind == Token::Open) stack.push_back(t);
        else stack.pop_back();
    }
    emit(source.substr(cursor));
}

}  // namespace Engine
