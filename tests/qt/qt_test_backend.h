#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/qt/qt_backend.h"

namespace tremolas {

// The one Qt backend of a test program, as Qt allows one application. It is
// made on first use, on the offscreen platform unless another is named, and
// goes at the end of the run, before Qt's own static objects do.
class QtTestEnvironment final : public ::testing::Environment {
 public:
  QtBackend& Backend() {
    if (!backend_) {
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
      backend_ = std::make_unique<QtBackend>(argc_, argv_);
    }
    return *backend_;
  }
  void TearDown() override { backend_.reset(); }

 private:
  int argc_ = 1;
  char name_[9] = "qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QtBackend> backend_;
};

inline QtTestEnvironment* const qtTestEnvironment =
    static_cast<QtTestEnvironment*>(::testing::AddGlobalTestEnvironment(new QtTestEnvironment));

inline QtBackend& QtTestBackend() { return qtTestEnvironment->Backend(); }

}  // namespace tremolas
