#include "platform/headless/headless_backend.h"

namespace tremolas {

void HeadlessBackend::ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) {
  messages_.push_back({std::string(title), std::string(text), icon});
  if (listener_) listener_(messages_.back());
}

}  // namespace tremolas
