#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Engine::Platform::Browser;

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

const UrlCase urlCases[] = {
    {"https://reefcafe.example/privacy", true},
    {"http://reefcafe.example", true},
    {"HTTPS://ReefCafe.example/Terms?lang=en#top", true},
    {"https://", false},
    {"https:///etc/passwd", false},
    {"http:/reefcafe.example", false},
    {"ftp://reefcafe.example", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"reefcafe://open", false},
    {"httpsx://reefcafe.example", false},
    {"https://reef cafe.example", false},
    {"https://reefcafe.example/\nforged line", false},
    {"", false},
};

class BrowserTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(BrowserTest, OnlyHttpAndHttpsAddressesPass) { EXPECT_EQ(Browser::IsAllowedUrl(GetParam().url), GetParam().allowed); }

INSTANTIATE_TEST_SUITE_P(Urls, BrowserTest, ::testing::ValuesIn(urlCases));

TEST(BrowserRefusalTest, RefusedAddressIsOneWarningOnOneLine) {
    LogCapture log;
    EXPECT_FALSE(Browser::OpenUrl("file:///home/player/save.json\nsecond line"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("file:///home/player/save.json"), std::string::npos);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << "an address must not forge log lines";
}

}  // namespace
