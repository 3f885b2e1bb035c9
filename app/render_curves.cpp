/*
 * Keeps the logged curve passes in step with the marks on the surface and writes them as JSON.
 * Follow moves the passes from the log into one slot per mark, Passes joins the slots in mark
 * order, and CurvesJson formats the result. Slots are matched to marks by position and count
 * alone, so Follow has to run after each change: an undo and a new mark between two calls would
 * leave the old passes in place.
 */
#include "app/render_curves.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <variant>

#include "formula/real_text.h"
#include "shell/tool_descriptor.h"

namespace tremolas {
namespace {

const char* FamilyText(CurveFamily family) {
  switch (family) {
    case CurveFamily::kNone: return "null";
    case CurveFamily::kFirst: return "1";
    case CurveFamily::kSecond: return "2";
  }
  return "null";
}

const char* DirectionName(PassDirection direction) {
  return direction == PassDirection::kForward ? "forward" : "backward";
}

const char* SideName(LinesSide side) {
  switch (side) {
    case LinesSide::kAbove: return "above";
    case LinesSide::kBelow: return "below";
    case LinesSide::kBothSides: return "both";
  }
  return "";
}

// The numbers of one pass; a value a double reader cannot hold is null.
class NumberWriter {
 public:
  explicit NumberWriter(std::string& out) : out_(out) {}

  void Number(Real v) {
    if (std::fabs(v) <= DBL_MAX) {  // false for infinities and NaN too
      out_ += RealText(v);
    } else {
      out_ += "null";
      // Stays set for the life of the writer, so one writer must serve exactly one pass.
      overflow_ = true;
    }
  }
  void Numbers(std::initializer_list<Real> values) {
    out_ += '[';
    for (const Real* v = values.begin(); v != values.end(); ++v) {
      if (v != values.begin()) out_ += ", ";
      Number(*v);
    }
    out_ += ']';
  }
  [[nodiscard]] bool overflow() const { return overflow_; }

 private:
  std::string& out_;
  bool overflow_ = false;
};

}  // namespace

void ShownCurves::Follow(const SurfaceMarks& marks, CurveLog& logged) {
  // Drops the slots of undone marks: with three followed and two left, the third slot goes and
  // nothing is added below.
  byMark_.resize(std::min(byMark_.size(), marks.size()));
  while (byMark_.size() < marks.size()) {
    CurveLog passes;
    if (std::holds_alternative<CurveMark>(marks[byMark_.size()])) {
      // The first new curve mark takes the whole log; a second one in the same call would find it
      // empty. Other kinds of mark get an empty slot, which keeps the positions aligned.
      passes = std::exchange(logged, {});
      std::erase_if(passes, [](const LoggedCurve& pass) { return pass.points.empty(); });
    }
    byMark_.push_back(std::move(passes));
  }
  // What no mark claimed must go, or the next curve mark would take it as its own.
  logged.clear();
}

CurveLog ShownCurves::Passes() const {
  CurveLog passes;
  for (const CurveLog& mark : byMark_) passes.insert(passes.end(), mark.begin(), mark.end());
  return passes;
}

std::string CurvesJson(const CurveLog& log) {
  std::string out = "{\"curves\": [";
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedCurve& curve = log[i];
    out += i == 0 ? "\n" : ",\n";
    out += "{\"tool\": \"";
    out += DescriptorOf(curve.kind.tool).curves->jsonName;
    out += "\", \"family\": ";
    out += FamilyText(curve.kind.family);
    out += ", \"direction\": \"";
    out += DirectionName(curve.kind.direction);
    out += "\", \"side\": \"";
    out += SideName(curve.side);
    out += "\", \"start\": ";
    NumberWriter numbers(out);
    numbers.Numbers({curve.start.x, curve.start.y});
    out += ", \"points\": [";
    for (std::size_t j = 0; j < curve.points.size(); ++j) {
      if (j > 0) out += ", ";
      const Point3& p = curve.points[j];
      numbers.Numbers({p.x, p.y, p.z});
    }
    // Written last because the flag is known only once the start and all the points have gone
    // through the writer.
    out += "], \"overflow\": ";
    out += numbers.overflow() ? "true" : "false";
    out += "}";
  }
  out += "]}\n";
  return out;
}

}  // namespace tremolas
