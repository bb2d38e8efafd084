#pragma once

// Whole runs that write the time-domain export take some five times as long
// under the sanitizers as the other whole runs. There a table of such rows
// runs one of them, which checks the program's memory and arithmetic on the
// export's path as the others would; the Release build runs every row, each
// checking its own figures.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "records/tpcm.hpp"

namespace harlox::testing {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kEveryExportRow = false;
#else
inline constexpr bool kEveryExportRow = true;
#endif

// Whether CHANGE turns the time-domain export on, tried on an empty case;
// what a change checks of the case it expects is not reported from here.
inline bool turns_export_on(void (*change)(TPCM&)) {
  const auto t = std::make_unique<TPCM>();
  ::testing::TestPartResultArray ignored;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
    change(*t);
  }
  return t->v1.WriteAuxDatFiles != 0;
}

// The rows of one table that run here: every row, or under the sanitizers
// every row but the export's after its first.
class ExportRowSample {
 public:
  bool runs(void (*change)(TPCM&)) {
    if (kEveryExportRow || !turns_export_on(change)) return true;
    if (export_run_) return false;
    export_run_ = true;
    return true;
  }

 private:
  bool export_run_ = false;  // the table's first export row has run
};

}  // namespace harlox::testing
