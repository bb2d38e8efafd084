/*
 * Ends a run on an error or at the user's answer, and copies a solved line's end values into
 * LINCOM. Both error stops write the message before they wait, then hand it on as the stop cause.
 */
#include "lines/shared.hpp"

#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/vectors.hpp"

namespace harlox {

void pause_and_stop(const fmt::Record& message) {
  write_record_set(tpcm.EDUNIT, message);
  std::int32_t answer = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, answer);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

void wait_and_stop(std::int32_t unit, const fmt::Record& message) {
  write_record_set(unit, message);
  std::string cause = stop_cause(message);
  // Only the cause loses the prompt; the unit has already received the full message.
  if (const auto prompt = cause.find(" Press <Return>"); prompt != std::string::npos) cause.resize(prompt);
  if (unit != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError, cause);
}

void abort_if_asked(std::int32_t IOSCRN, std::int32_t KBD) {
  std::int32_t answer = 0;
  ABORT0(IOSCRN, KBD, answer);
  if (answer == -1) platform::stop_program(platform::kExitOk);
}

// The line must already be solved at DPHLD, since tension is load times secant: load 10 and secant
// 1.25 give 12.5.
void store_end_state(std::int32_t nelem) {
  LINCOM& L = lincom;
  L.QF = static_cast<float>(L.TMPTAN(1));
  L.QB = static_cast<float>(L.TMPTAN(nelem + 1));
  L.FXCOMP = COSPHT(L.QF);
  L.FZCOMP = SINPHT(L.QF);
  L.BXCOMP = COSPHT(L.QB);
  L.BZCOMP = SINPHT(L.QB);
  L.TPTEN0 = L.DPHLD * L.SECARR(1);
  L.BTTEN0 = L.DPHLD * L.SECARR(nelem + 1);
  L.BOTLNM = L.BOTLN;
}

}  // namespace harlox
