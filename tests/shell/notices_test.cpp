/*
 * Checks the two ways a notice reaches the user, as recorded by the headless backend. A miss goes
 * to the status line for a limited time and returns at once; a tool notice becomes a message with
 * the text of its error code and the error title.
 */
#include "shell/notices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

TEST(FlashMissNotice, SaysSoInTheStatusLineForAFewSecondsWithoutAPause) {
  HeadlessBackend backend({10, 10});
  const std::uint32_t before = backend.TickCount();
  FlashMissNotice(backend);
  // The unsigned difference stays right even if the tick counter wraps round between the two
  // readings.
  EXPECT_LT(backend.TickCount() - before, 10u) << "no wait";
  ASSERT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.statusNotices()[0].text, "No hay superficie bajo el puntero");
  EXPECT_GE(backend.statusNotices()[0].shownFor, std::chrono::seconds(2));
  EXPECT_LE(backend.statusNotices()[0].shownFor, std::chrono::seconds(10));
  EXPECT_TRUE(backend.notices().empty());
}

TEST(ShowToolNotice, EachNoticeShowsItsOwnErrorText) {
  const std::vector<std::pair<ToolNotice, ErrorCode>> cases{
      {ToolNotice::kNoAsymptoticLines, error::kGaussPositive},
      {ToolNotice::kUmbilicPoint, error::kUmbilicPoint},
      {ToolNotice::kOnContour, error::kGeodesicDirectionUndetermined},
  };
  for (const auto& [notice, code] : cases) {
    // A new backend for each case makes messages()[0] the message of that case.
    HeadlessBackend backend({10, 10});
    ShowToolNotice(backend, notice);
    ASSERT_EQ(backend.messages().size(), 1u) << MessageText(code);
    EXPECT_EQ(backend.messages()[0].text, MessageText(code));
    EXPECT_EQ(backend.messages()[0].title, kErrorTitle);
  }
}

}  // namespace
}  // namespace tremolas
