/*
 * Builds the JSON text of a curve log by appending to one string. CurvesJson writes the
 * punctuation itself and hands the numbers to a NumberWriter that shares the string, so both must
 * append in reading order.
 */
#include "app/render_curves.h"

#include <cfloat>
#include <cmath>

#include "formula/real_text.h"

namespace tremolas {
namespace {

// The names go between quotes unescaped, so they must hold no quote or backslash.
const char* ToolName(CurveTool tool) {
  switch (tool) {
    case CurveTool::kAsymptotic: return "asymptotic";
    case CurveTool::kCurvature: return "curvature";
    case CurveTool::kGeodesic: return "geodesic";
    case CurveTool::kCoordinate: return "coordinate";
  }
  return "";
}

// The numbers of one pass; a value a double reader cannot hold is null.
class NumberWriter {
 public:
  explicit NumberWriter(std::string& out) : out_(out) {}

  void Number(Real v) {
    // A long double such as 1e400 is finite but above DBL_MAX, so it becomes null too.
    if (std::fabs(v) <= DBL_MAX) {  // false for infinities and NaN too
      out_ += RealText(v);
    } else {
      out_ += "null";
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

std::string CurvesJson(const CurveLog& log) {
  std::string out = "{\"curves\": [";
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedCurve& curve = log[i];
    out += i == 0 ? "\n" : ",\n";
    out += "{\"tool\": \"";
    out += ToolName(curve.tool);
    out += "\", \"start\": ";
    // A new writer for each curve keeps one pass's overflow from marking the next. Its flag covers
    // the start as well as the points, and so is read only after both are written.
    NumberWriter numbers(out);
    numbers.Numbers({curve.start.x, curve.start.y});
    out += ", \"points\": [";
    for (std::size_t j = 0; j < curve.points.size(); ++j) {
      if (j > 0) out += ", ";
      const Point3& p = curve.points[j];
      numbers.Numbers({p.x, p.y, p.z});
    }
    out += "], \"overflow\": ";
    out += numbers.overflow() ? "true" : "false";
    out += "}";
  }
  out += "]}\n";
  return out;
}

}  // namespace tremolas
