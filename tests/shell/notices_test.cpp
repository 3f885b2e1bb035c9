/*
 * Runs the notices on a headless backend and reads back what it recorded: the text, how long it is
 * shown, and whether a message box was used instead of the status line. The text about a mostly
 * hidden curve is checked directly, since it depends on the chosen side alone.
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
  // The clock is read before and after the call, so a notice that waited for its own display time
  // would fail here.
  EXPECT_LT(backend.TickCount() - before, 10u) << "no wait";
  ASSERT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.statusNotices()[0].text, "No hay superficie bajo el puntero");
  // Both limits are included: a notice of exactly 2 or 10 seconds passes.
  EXPECT_GE(backend.statusNotices()[0].shownFor, std::chrono::seconds(2));
  EXPECT_LE(backend.statusNotices()[0].shownFor, std::chrono::seconds(10));
  EXPECT_TRUE(backend.notices().empty());
}

// Facts of the surface's geometry, not errors: said in the status line, as
// the miss is, with no box to close.
TEST(ShowToolNotice, EachNoticeShowsItsOwnTextInTheStatusLine) {
  const std::vector<std::pair<ToolNotice, ErrorCode>> cases{
      {ToolNotice::kNoAsymptoticLines, error::kGaussPositive},
      {ToolNotice::kUmbilicPoint, error::kUmbilicPoint},
      {ToolNotice::kOnContour, error::kGeodesicDirectionUndetermined},
  };
  for (const auto& [notice, code] : cases) {
    // A new backend for each case, so that the single status notice expected below can come from
    // this call alone.
    HeadlessBackend backend({10, 10});
    ShowToolNotice(backend, notice);
    EXPECT_TRUE(backend.messages().empty()) << MessageText(code);
    ASSERT_EQ(backend.statusNotices().size(), 1u);
    EXPECT_EQ(backend.statusNotices()[0].text, MessageText(code));
  }
}

TEST(MostlyHiddenCurveText, NamesTheSideChosenAndTheOtherChoices) {
  EXPECT_EQ(MostlyHiddenCurveText(LinesSide::kAbove),
            "Más de la mitad de la línea queda oculta con «Encima»; se ve con «Líneas → Debajo» o con «Líneas → Las "
            "dos caras»");
  EXPECT_EQ(MostlyHiddenCurveText(LinesSide::kBelow),
            "Más de la mitad de la línea queda oculta con «Debajo»; se ve con «Líneas → Encima» o con «Líneas → Las "
            "dos caras»");
  // With both sides already chosen no other side can reveal the line, so the text points to the
  // transparent surface instead.
  EXPECT_EQ(MostlyHiddenCurveText(LinesSide::kBothSides),
            "Más de la mitad de la línea queda oculta tras la superficie; se ve con «Superficie → Transparente»");
}

}  // namespace
}  // namespace tremolas
