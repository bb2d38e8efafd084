// Test helper of the spectra tests: user transfer-function files written
// from a function of frequency, heading and degree of freedom.
#pragma once

#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/console_session.hpp"

namespace harlox::testing {

// H(frequency, heading, dof 1..6) at every frequency of `freqs` and heading
// of `headings`, in the file's layout; values written with all the digits of
// a float, so a frequency read back equals the one given.
template <class F>
void write_rao_file(const std::filesystem::path& path, const std::vector<float>& freqs,
                    const std::vector<float>& headings, F H) {
  std::string text = std::to_string(freqs.size()) + " " + std::to_string(headings.size()) + "\n";
  char buf[64];
  for (float a : headings) {
    std::snprintf(buf, sizeof buf, "%.9g\n", static_cast<double>(a));
    text += buf;
    for (float w : freqs) {
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(w));
      text += buf;
      for (int d = 1; d <= 6; ++d) {
        const std::complex<float> h = H(w, a, d);
        std::snprintf(buf, sizeof buf, " %.9g %.9g", static_cast<double>(h.real()), static_cast<double>(h.imag()));
        text += buf;
      }
      text += "\n";
    }
  }
  ConsoleSession::write_file(path, text);
}

}  // namespace harlox::testing
