// The recovery menu after a failed equilibrium search, as the searches of the
// restoring tables and of the static equilibrium ask it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"

namespace harlox {

// The answers of the menu.
enum class Recovery {
  kContinue,  // C: go on with the current estimate
  kQuit,      // Q: give up this search and go on with the next (where offered)
  kResume,    // R: search again from the current estimate
  kZero,      // Z: search again from zero
  kInspect,   // I: show the estimate (or the steps) and change its values
};

// Asks until the answer is one of the menu's letters (C, R, Z, I, and Q where
// offers_quit), lower case too: show_menu writes the menu, again after an
// answer it does not know, then `prompt` ends it on the console. A silent run
// stops after the menu; so does the answer A, after on_abort, with LBACK 0.
// Either stop gives `failure` (what the search met) as its cause.
template <class ShowMenu, class OnAbort>
Recovery ask_recovery(ShowMenu show_menu, std::string_view prompt, bool offers_quit, OnAbort on_abort,
                      const std::string& failure) {
  for (;;) {
    show_menu();
    if (tpcm.EDUNIT == platform::kDiagnosticsUnit) platform::stop_program(platform::kExitError, failure);
    WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), tpcm.EDUNIT);
    char answer = ' ';
    READCP(answer);
    switch (answer) {
      case 'A':
      case 'a':
        on_abort();
        tpcm.LBACK = 0;
        platform::stop_program(platform::kExitError, failure);
      case 'Q':
      case 'q':
        if (offers_quit) return Recovery::kQuit;
        break;
      case 'C':
      case 'c':
        return Recovery::kContinue;
      case 'R':
      case 'r':
        return Recovery::kResume;
      case 'Z':
      case 'z':
        return Recovery::kZero;
      case 'I':
      case 'i':
        return Recovery::kInspect;
      default:
        break;
    }
  }
}

}  // namespace harlox
