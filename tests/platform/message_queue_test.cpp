/*
 * Posts a mix of messages and checks the order in which they are taken.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

TEST(MessageQueue, KeepsOrderButOnlyTheLastWaitingSize) {
  MessageQueue queue;
  queue.Post(WindowMessage::Size({100, 80}));
  queue.Post(WindowMessage::Command(14));
  // A size that is still waiting is dropped when a newer one is posted, and the newer one goes to
  // the back: 120 by 90 comes out after the move.
  queue.Post(WindowMessage::Size({0, 0}));
  queue.Post(WindowMessage::Of(MessageKind::kMove));
  queue.Post(WindowMessage::Size({120, 90}));

  std::vector<WindowMessage> taken;
  while (const std::optional<WindowMessage> message = queue.Take()) taken.push_back(*message);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].kind, MessageKind::kCommand);
  EXPECT_EQ(taken[1].kind, MessageKind::kMove);
  EXPECT_EQ(taken[2].kind, MessageKind::kSize);
  EXPECT_EQ(taken[2].size, (ClientSize{120, 90}));
}

}  // namespace
}  // namespace tremolas
