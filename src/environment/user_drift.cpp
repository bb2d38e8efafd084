/*
 * Looks up drift coefficients in a user's text table and interpolates between its grid points.
 * DRFTCB is the way in: when the file name differs from the one held, or nothing has been read
 * yet, it goes through load and read_table, then finds the cell with BSRCH and hands it to INTRP4.
 * The table, its name and the warning flag share one global, which holds a single file, so
 * alternating between two names rereads them at every switch.
 */
#include "environment/user_drift.hpp"

#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "spectra/freeread.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/table_order.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

// The initialisers go by position and reset_user_drift_table repeats them, so a change of field
// order or start value belongs in both places. FRSTIM = 1 forces the first read whatever the name.
constinit UserDriftTable user_drift_table{0, 0, {}, {}, {}, FText<13>("========     "), 1, 0, 0};

namespace {

constexpr std::int32_t kTableUnit = 31;
constexpr float kPi = 3.1415927f;

[[noreturn]] void pause_and_stop(std::int32_t IOOUT, std::int32_t IOIN, std::string cause) {
  PRSRET(IOOUT, IOIN, tpcm.LBACK);
  platform::stop_program(platform::kExitError, std::move(cause));
}

[[noreturn]] void refuse_missing(const FText<13>& name, int open_error, std::int32_t IOOUT, std::int32_t IOIN) {
  constexpr std::string_view kLead = " ++>  User-supplied drift force coefficients ";
  write_fmt(IOOUT, "(/,A,A,A,A,A,/)", kLead, std::string_view("\""), name, std::string_view("\""),
            std::string_view(" not found."));
  pause_and_stop(IOOUT, IOIN, open_stop_cause(kLead, name.view(), open_error));
}

// Takes the counts from the global, so read_table has to store them there before calling.
[[noreturn]] void refuse_dimensions(std::int32_t IOOUT, std::int32_t IOIN) {
  const UserDriftTable& u = user_drift_table;
  write_fmt(IOOUT, "(/,' ++>  User-supplied drift force coefficient array ',/,"
                   "'      dimensions = [',I3,',',I3,'] out of range; allowable',/,"
                   "'      dimensions = [',I3,',',I3,']',/)",
            u.NFREQ, u.NAZ, kMostDriftFrequencies, kMostDriftHeadings);
  pause_and_stop(IOOUT, IOIN,
                 "User-supplied drift force coefficient array dimensions " + std::to_string(u.NFREQ) + " by " +
                     std::to_string(u.NAZ) + " out of range");
}

// A table whose abscissae are not strictly monotone; SCALE takes the held
// values back to the file's unit.
[[noreturn]] void refuse_unordered(std::string_view what, const FText<13>& name, const float* W, std::int32_t row,
                                   float scale, std::int32_t IOOUT, std::int32_t IOIN) {
  // The row counts from 1 and marks the later entry of the offending pair: row 3 shows W[1] and
  // W[2].
  report_unordered_table(IOOUT, what, name.view(), row, W[row - 2] * scale, W[row - 1] * scale);
  pause_and_stop(IOOUT, IOIN, unordered_table_cause(what, name.view(), row));
}

// A count read as a real, truncated toward zero and kept in the 32-bit range.
std::int32_t whole(float v) {
  // Written as a negation so that NaN lands here too and becomes 0, which the minimum of 2 then
  // refuses. The limits keep the cast defined: 3.0e9 gives 2000000000, refused as too large.
  if (!(v > -2.0e9f)) return v != v ? 0 : -2000000000;
  if (v > 2.0e9f) return 2000000000;
  return static_cast<std::int32_t>(v);
}

void read_table(const FText<13>& name, std::int32_t IOOUT, std::int32_t IOIN) {
  UserDriftTable& u = user_drift_table;
  float counts[2] = {0.0f, 0.0f};
  bool ok = read_free_v(kTableUnit, counts[0], counts[1]);
  if (ok) {
    u.NFREQ = whole(counts[0]);
    u.NAZ = whole(counts[1]);
    // Interpolation needs an interval each way.
    if (u.NFREQ > kMostDriftFrequencies || u.NAZ > kMostDriftHeadings || u.NFREQ < 2 || u.NAZ < 2) {
      refuse_dimensions(IOOUT, IOIN);
    }
  }
  // A failed read clears ok and ends both loops, so the one report after them serves the counts,
  // the headings and the rows.
  for (std::int32_t j = 0; ok && j < u.NAZ; ++j) {
    float heading = 0.0f;
    ok = read_free_v(kTableUnit, heading);
    u.ANGARR[j] = heading / kDegPerRad;
    for (std::int32_t i = 0; ok && i < u.NFREQ; ++i) {
      float w = 0.0f;
      // Frequency runs fastest, the layout INTRP4 indexes: j = 1, i = 2 lies 1 * 121 + 2 = 123
      // places into its component's plane.
      ok = read_free_v(kTableUnit, w, u.COF[0][j][i], u.COF[1][j][i], u.COF[2][j][i]);
      if (j == 0) u.WARRAY[i] = w;
    }
  }
  if (!ok) FILERR(name.view(), "DRFTCB", IOOUT, IOIN);
  // Only the first block's frequencies are kept; later blocks' are ignored.
  if (const std::int32_t row = first_unordered_entry(u.ANGARR, u.NAZ); row != 0) {
    refuse_unordered("headings", name, u.ANGARR, row, kDegPerRad, IOOUT, IOIN);
  }
  if (const std::int32_t row = first_unordered_entry(u.WARRAY, u.NFREQ); row != 0) {
    refuse_unordered("frequencies", name, u.WARRAY, row, 1.0f, IOOUT, IOIN);
  }
  HCLOSE(kTableUnit, name.view(), "DRFTCB", IOOUT);
  ++u.reads;
}

void load(const FText<13>& name, std::int32_t IOOUT, std::int32_t IOIN) {
  UserDriftTable& u = user_drift_table;
  u.FRSTIM = 0;
  u.LASTFILE = name;
  auto& units = platform::units();
  // The readers in user_tables.cpp use unit 31 as well, so whatever it still holds is let go
  // first.
  units.close(kTableUnit);
  if (const int rc =
          units.open(kTableUnit, std::string(name.trimmed()), platform::Form::Formatted, platform::Disp::ReadOnly);
      rc != 0) {
    refuse_missing(name, rc, IOOUT, IOIN);
  }
  read_table(name, IOOUT, IOIN);
}

void warn_frequency_outside(std::int32_t IOOUT, std::int32_t IOIN) {
  write_fmt(IOOUT, "(/,A,/,A)", std::string_view(" ++> Warning: Frequency outside user-supplied drift coefficient"),
            std::string_view("     range; \"continue\" to extrapolate outside available range."));
  std::int32_t& LBACK = tpcm.LBACK;
  // Cleared so that a negative value below can only be the answer to this question. That answer
  // ends the run normally; any other sets WARN1, and later calls extrapolate without asking.
  LBACK = 0;
  ABORT0(IOOUT, IOIN, LBACK);
  // Nobody can answer in a silent run: it ends as failed.
  if (IOOUT == platform::kDiagnosticsUnit) {
    platform::stop_program(platform::kExitError, "Frequency outside user-supplied drift coefficient range");
  }
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
  user_drift_table.WARN1 = 1;
}

}  // namespace

float DRFTCB(const float& WCOMOV, const std::int32_t& LCOMP, const float& ANGLE, const std::int32_t& IOOUT,
             const std::int32_t& IOIN, std::string_view USERDAT) {
  UserDriftTable& u = user_drift_table;
  const FText<13> name(USERDAT);
  if (u.FRSTIM == 1 || !(u.LASTFILE.view() == name.view())) load(name, IOOUT, IOIN);

  // Half a turn changes the attack angle into the table's direction of travel: 270 degrees becomes
  // 450, reduced to 90.
  const float A = REDRAD(ANGLE + kPi);
  std::int32_t IER = 0;
  std::int32_t MINA = 0;
  BSRCH(u.ANGARR, A, IER, MINA, u.NAZ);
  std::int32_t MINW = 0;
  // Both searches share IER and the warning concerns frequency alone, so this search must stay the
  // second.
  BSRCH(u.WARRAY, WCOMOV, IER, MINW, u.NFREQ);
  if (IER != 0 && u.WARN1 == 0) warn_frequency_outside(IOOUT, IOIN);
  float value = 0.0f;
  INTRP4(&u.COF[LCOMP - 1][0][0], u.WARRAY, u.ANGARR, WCOMOV, A, value, MINW, MINA, u.NFREQ, u.NAZ);
  return value;
}

void INTRP4(const float* COFARR, const float* WARRAY, const float* ANGARR, const float& WVAL, const float& AVAL,
            float& OUTVAL, const std::int32_t& MINW, const std::int32_t& MINA, const std::int32_t& /*NFREQ*/,
            const std::int32_t& /*NAZ*/) {
  // The corner arrives counted from 1. Entries i + 1 and j + 1 are read too, so it must lie at
  // least one short of the last row each way.
  const std::int32_t i = MINW - 1;
  const std::int32_t j = MINA - 1;
  auto C = [COFARR](std::int32_t fi, std::int32_t aj) { return COFARR[fi + aj * kMostDriftFrequencies]; };
  const float FA = (AVAL - ANGARR[j]) / (ANGARR[j + 1] - ANGARR[j]);
  const float Y1 = C(i, j) + FA * (C(i, j + 1) - C(i, j));
  const float Y2 = C(i + 1, j) + FA * (C(i + 1, j + 1) - C(i + 1, j));
  // The divisor is not zero because read_table refuses repeated frequencies. Beyond the table the
  // fraction leaves 0 to 1: on the cell 1.0 to 1.2, a frequency of 1.3 gives 1.5.
  const float FW = (WVAL - WARRAY[i]) / (WARRAY[i + 1] - WARRAY[i]);
  // With 1 and 2 at the lower frequency, 3 and 5 at the upper, FA = 0.25 and FW = 0.5, Y1 is 1.25,
  // Y2 is 3.5 and the result 2.375.
  OUTVAL = Y1 + FW * (Y2 - Y1);
}

void reset_user_drift_table() {
  UserDriftTable& u = user_drift_table;
  u = UserDriftTable{0, 0, {}, {}, {}, FText<13>("========     "), 1, 0, 0};
}

}  // namespace harlox
