#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tremolas {

// The fields of the main window's status line, as texts to show; an empty
// field shows nothing.
struct StatusFields {
  std::string tool;   // the click tool in force
  std::string side;   // the side the curves are drawn on
  std::string depth;  // the sheet the tools pick
  std::string point;  // x, y and z of the surface point under the pointer

  bool operator==(const StatusFields&) const = default;
};

// The status line at the bottom of the main window.
class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;
  virtual void ShowStatus(const StatusFields& fields) = 0;
  // A notice shown in the status line in place of the point for `shownFor`,
  // or until the next notice.
  virtual void ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor) = 0;
  // How far a long computation has come, in the status line until the next
  // notice or progress, or until the computation ends.
  virtual void ShowProgress(std::string_view text) = 0;
};

}  // namespace tremolas
