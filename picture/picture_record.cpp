/*
 * Replays one stored record by making the matching call on a drawing context.
 */
#include "picture/picture_record.h"

namespace tremolas {
namespace {

// One overload for each alternative of PictureRecord: std::visit does not compile if a new record
// type is added without one.
struct RecordPlayer {
  DrawingContext& target;
  void operator()(const PenRecord& r) const { target.SelectPen(r.colour); }
  void operator()(const ModeRecord& r) const { target.SetMode(r.mode); }
  void operator()(const StyleRecord& r) const { target.SetLineStyle(r.style); }
  void operator()(const MoveRecord& r) const { target.MoveTo(r.to); }
  void operator()(const LineRecord& r) const { target.LineTo(r.to); }
  void operator()(const TextRecord& r) const { target.TextOut(r.x, r.y, r.text); }
};

}  // namespace

void PlayRecord(const PictureRecord& record, DrawingContext& target) { std::visit(RecordPlayer{target}, record); }

}  // namespace tremolas
