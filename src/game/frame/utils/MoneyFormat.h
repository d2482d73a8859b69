#pragma once

#include <string>

namespace Content::Scripts::Utils {

// The compact number of every money and experience counter: 999, 1.23k, 15.5k, 123.5k, 1.23M,
// 123.5M. The decimal point is always "." and the group separator "," on every machine.
class MoneyFormat {
public:
    static std::string FormatNumber(int num);
};

}  // namespace Content::Scripts::Utils
