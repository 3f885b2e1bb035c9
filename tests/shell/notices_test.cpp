#include "shell/notices.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

TEST(FlashMissNotice, PausesTwoHundredMillisecondsWithTheNoticeUp) {
  HeadlessBackend backend({10, 10});
  const std::uint32_t before = backend.TickCount();
  FlashMissNotice(backend);
  EXPECT_GE(backend.TickCount() - before, 200u);
  EXPECT_EQ(backend.notices(), std::vector{NoticeKind::kMiss});
  EXPECT_FALSE(backend.noticeOpen());
}

TEST(ShowToolNotice, ShowsTheTextOfItsKindAndNothingForOthers) {
  HeadlessBackend backend({10, 10});
  ShowToolNotice(backend, 2);
  ShowToolNotice(backend, 3);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0].text, MessageText(error::kGeodesicDirectionUndetermined));
  EXPECT_EQ(backend.messages()[0].title, kErrorTitle);
}

}  // namespace
}  // namespace tremolas
