/*
 * Checks which addresses Browser lets through and how it reports one it refuses. The table goes to
 * IsAllowedUrl only, so no accepted address is opened while testing; OpenUrl is called just once,
 * with an address it has to refuse.
 */
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Engine::Platform::Browser;

namespace {

struct UrlCase {
    const char* name;
    const char* url;
    bool allowed;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

const UrlCase urlCases[] = {
    {"HttpsWithPath", "https://reefcafe.example/privacy", true},
    {"Http", "http://reefcafe.example", true},
    {"UpperCaseWithQueryAndFragment", "HTTPS://ReefCafe.example/Terms?lang=en#top", true},
    {"SchemeOnly", "https://", false},
    {"NoHostBeforeThePath", "https:///etc/passwd", false},
    {"OneSlash", "http:/reefcafe.example", false},
    {"Ftp", "ftp://reefcafe.example", false},
    {"File", "file:///etc/passwd", false},
    {"Javascript", "javascript:alert(1)", false},
    {"OwnScheme", "reefcafe://open", false},
    {"LookalikeScheme", "httpsx://reefcafe.example", false},
    {"SpaceInTheHost", "https://reef cafe.example", false},
    {"NewlineInside", "https://reefcafe.example/\nforged line", false},
    {"Empty", "", false},
};

class BrowserTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(BrowserTest, OnlyHttpAndHttpsAddressesPass) { EXPECT_EQ(Browser::IsAllowedUrl(GetParam().url), GetParam().allowed); }

INSTANTIATE_TEST_SUITE_P(Urls, BrowserTest, ::testing::ValuesIn(urlCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BrowserRefusalTest, RefusedAddressIsOneWarningOnOneLine) {
    LogCapture log;
    // The newline splits the address for the two text checks below: the part before it must still
    // be readable in the warning, the newline itself must be gone.
    EXPECT_FALSE(Browser::OpenUrl("file:///home/player/save.json\nsecond line"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("file:///home/player/save.json"), std::string::npos);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << "an address must not forge log lines";
}

}  // namespace
