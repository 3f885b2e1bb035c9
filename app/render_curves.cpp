#include "app/render_curves.h"

#include <cmath>
#include <cstdio>

namespace tremolas {
namespace {

const char* ToolName(CurveTool tool) {
  switch (tool) {
    case CurveTool::kAsymptotic: return "asymptotic";
    case CurveTool::kCurvature: return "curvature";
    case CurveTool::kGeodesic: return "geodesic";
    case CurveTool::kCoordinate: return "coordinate";
  }
  return "";
}

void AppendNumber(std::string& out, Real v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.17Lg", v);
  out += text;
}

}  // namespace

std::string CurvesJson(const CurveLog& log) {
  std::string out = "{\"curves\": [";
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedCurve& curve = log[i];
    out += i == 0 ? "\n" : ",\n";
    out += "{\"tool\": \"";
    out += ToolName(curve.tool);
    out += "\", \"start\": [";
    AppendNumber(out, curve.start.x);
    out += ", ";
    AppendNumber(out, curve.start.y);
    out += "], \"points\": [";
    for (std::size_t j = 0; j < curve.points.size(); ++j) {
      const Point3& p = curve.points[j];
      out += j == 0 ? "[" : ", [";
      AppendNumber(out, p.x);
      out += ", ";
      AppendNumber(out, p.y);
      out += ", ";
      AppendNumber(out, p.z);
      out += "]";
    }
    out += "]}";
  }
  out += "]}\n";
  return out;
}

}  // namespace tremolas
