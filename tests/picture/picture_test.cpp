/*
 * Draws one small sample twice, straight onto a canvas and through a Recording whose closed
 * Picture is played onto a second canvas, and expects the two to be equal. A Recording takes
 * drawing calls and, through Append, earlier pictures; Close hands over what it holds as a Picture
 * and leaves the recording empty for its next use. The later tests look at the records themselves,
 * at their order and at the runs they are kept in when one picture continues another.
 */
#include "picture/picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "picture/pixel_canvas.h"
#include "picture/recording.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{80, 60};

// The shift goes into both ends of the first line and into the text's row, so different shifts
// give different records: with 4 the line runs from (4, 5) to (70, 46) and the text stands at row
// 24. CopyPen is set again at the end because a second sample on the same target draws its first
// line without choosing a mode.
void DrawSample(DrawingContext& target, std::int16_t shift) {
  target.SelectPen(Rgb(0, 0, 255));
  target.MoveTo(shift, 5);
  target.LineTo(70, static_cast<std::int16_t>(50 - shift));
  target.SetMode(DrawMode::XorPen);
  target.LineTo(3, 58);
  target.SetMode(DrawMode::CopyPen);
  target.TextOut(10, static_cast<std::int16_t>(20 + shift), "rectángulo");
}

Picture Recorded(std::int16_t shift) {
  Recording recording;
  DrawSample(recording, shift);
  return recording.Close();
}

TEST(Picture, ReplayDrawsWhatWasRecorded) {
  PixelCanvas direct(kSize);
  DrawSample(direct, 4);
  PixelCanvas replayed(kSize);
  Recorded(4).PlayOnto(replayed);
  EXPECT_TRUE(replayed == direct);
}

TEST(Picture, EmptyPictureReplaysNothing) {
  Recording recording;
  const Picture closed = recording.Close();
  EXPECT_TRUE(closed.Empty());
  EXPECT_TRUE(Picture{}.Empty());
  PixelCanvas canvas(kSize);
  closed.PlayOnto(canvas);
  Picture{}.PlayOnto(canvas);
  EXPECT_TRUE(canvas == PixelCanvas(kSize));
  EXPECT_EQ(closed.RecordCount(), 0u);
}

TEST(Picture, ContinuedRecordingHoldsTheEarlierPictureThenTheNewRecords) {
  const Picture first = Recorded(1);
  Recording recording;
  recording.Append(first);
  DrawSample(recording, 7);
  const Picture continued = recording.Close();

  std::vector<PictureRecord> expected = first.Records();
  const std::vector<PictureRecord> added = Recorded(7).Records();
  expected.insert(expected.end(), added.begin(), added.end());
  EXPECT_EQ(continued.Records(), expected);
  EXPECT_EQ(continued.RecordCount(), expected.size());
  EXPECT_EQ(first.Records(), Recorded(1).Records());

  PixelCanvas direct(kSize);
  DrawSample(direct, 1);
  DrawSample(direct, 7);
  PixelCanvas replayed(kSize);
  continued.PlayOnto(replayed);
  EXPECT_TRUE(replayed == direct);
}

TEST(Picture, AppendingBetweenRecordsKeepsTheOrder) {
  Recording recording;
  recording.MoveTo(1, 1);
  recording.Append(Recorded(2));
  recording.Append(Picture{});
  recording.LineTo(9, 9);
  const std::vector<PictureRecord> records = recording.Close().Records();
  // The empty picture adds no record, so only the move and the line come on top of the sample's.
  ASSERT_EQ(records.size(), Recorded(2).RecordCount() + 2);
  EXPECT_EQ(records.front(), PictureRecord(MoveRecord{PicturePoint::AtPixel(1, 1)}));
  EXPECT_EQ(records.back(), PictureRecord(LineRecord{PicturePoint::AtPixel(9, 9)}));
}

// The program continues the picture on every refresh and pen change; a long
// session must neither slow replay to a crawl nor overflow the stack when the
// chain is replayed or dropped.
TEST(Picture, LongChainOfContinuationsReplaysAndDestroys) {
  constexpr int kContinuations = 200000;
  Picture picture;
  for (int i = 0; i < kContinuations; ++i) {
    Recording recording;
    recording.Append(picture);
    recording.LineTo(static_cast<std::int16_t>(i % 80), static_cast<std::int16_t>(i % 60));
    picture = recording.Close();
  }
  EXPECT_EQ(picture.RecordCount(), static_cast<std::size_t>(kContinuations));
  std::size_t runs = 0;
  picture.ForEachRun([&runs](std::span<const PictureRecord>) { ++runs; });
  // The first Append, of an empty picture, leaves no run; after that each LineTo is a run of one
  // record.
  EXPECT_EQ(runs, static_cast<std::size_t>(kContinuations));
  // The chain is dropped here: freeing it through nested destructors would go 200000 links deep.
  picture = Picture{};
  EXPECT_TRUE(picture.Empty());
}

TEST(Picture, RecordingThatOnlyReplayedIsThatPicture) {
  const Picture first = Recorded(3);
  Recording recording;
  recording.Append(first);
  EXPECT_TRUE(recording.SoFar().SameAs(first));
  const Picture again = recording.Close();
  EXPECT_TRUE(again.SameAs(first));
  EXPECT_EQ(again.Records(), first.Records());
  std::size_t runs = 0;
  again.ForEachRun([&runs](std::span<const PictureRecord>) { ++runs; });
  EXPECT_EQ(runs, 1u);

  // One more record makes another picture, which the recording closes into.
  recording.Append(first);
  recording.LineTo(1, 1);
  const Picture grown = recording.SoFar();
  EXPECT_FALSE(grown.SameAs(first));
  EXPECT_TRUE(recording.Close().SameAs(grown));
  // One more than first, not twice first plus one: the earlier Close had emptied the recording
  // before first was appended again.
  EXPECT_EQ(grown.RecordCount(), first.RecordCount() + 1);
  EXPECT_TRUE(recording.SoFar().Empty());
}

}  // namespace
}  // namespace tremolas
