#include "game/frame/utils/MoneyFormat.h"

#include <cstdint>

namespace Content::Scripts::Utils {

namespace {

// num / unit with at most `decimals` decimals, the last one rounded half away from zero, trailing
// zeros and point dropped. Integer arithmetic keeps it exact: no binary-fraction surprises.
std::string Scaled(int64_t num, int64_t unit, int decimals, char suffix) {
    const int64_t step = decimals == 1 ? unit / 10 : unit / 100;
    const int64_t q = (num + step / 2) / step;  // num is positive here
    const int64_t perUnit = decimals == 1 ? 10 : 100;
    std::string out = std::to_string(q / perUnit);
    const int64_t frac = q % perUnit;
    if (frac != 0) {
        out += '.';
        if (decimals == 1) {
            out += static_cast<char>('0' + frac);
        } else {
            out += static_cast<char>('0' + frac / 10);
            if (frac % 10 != 0) out += static_cast<char>('0' + frac % 10);
        }
    }
    out += suffix;
    return out;
}

std::string Grouped(int64_t num) {
    const bool negative = num < 0;
    std::string digits = std::to_string(negative ? -num : num);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string MoneyFormat::FormatNumber(int num) {
    const int64_t n = num;
    if (n >= 100'000'000) return Scaled(n, 1'000'000, 1, 'M');
    if (n >= 1'000'000) return Scaled(n, 1'000'000, 2, 'M');
    if (n >= 100'000) return Scaled(n, 1'000, 1, 'k');
    if (n >= 1'000) return Scaled(n, 1'000, 2, 'k');
    return Grouped(n);
}

}  // namespace Content::Scripts::Utils
