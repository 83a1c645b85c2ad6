// Links open web addresses only: http and https with a host. Anything else is logged and opens
// nothing; in tests (as in headless runs) an accepted address is traced, never handed to a browser.
#include <gtest/gtest.h>

#include "menus/hyperlink_button.h"
#include "platform/engine/world.h"
#include "platform/links/url_opener.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

TEST(Links, OnlyWebAddressesWithAHostAreOpened) {
  struct Case {
    const char* address;
    bool web;
  };
  const Case cases[] = {
      {"https://www.libsdl.org", true},
      {"http://box2d.org/documentation/", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"ftp://example.org", false},
      {"www.example.org", false},
      {"", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--evil", false},
      {"https://example.org/a;b&c|d$(e)", true},  // no shell ever sees it: the opener gets one argument
      {"httpsx://example.org", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UrlOpener::IsWebAddress(c.address), c.web) << c.address;
}

TEST(Links, AButtonTracesAWebAddressAndLogsAnythingElseWithoutOpeningIt) {
  ASSERT_EQ(UrlOpener::Mode(), UrlOpening::TraceOnly) << "tests never open a browser";
  testing::TraceCapture trace;
  World world;
  HyperlinkButton& link = world.CreateObject("Link").AddComponent<HyperlinkButton>();
  link.OpenURL("https://www.debian.org");
  link.OpenURL("file:///home/player/.ssh/id_rsa");
  const auto urls = trace.Lines("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["address"], "https://www.debian.org");
  EXPECT_EQ(urls[0]["opened"], false);
  const auto logs = trace.Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("only http and https"), std::string::npos) << logs[0];
}

}  // namespace
}  // namespace tt
