#include "spectra/usrrao.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/freeread.hpp"
#include "spectra/grid.hpp"
#include "spectra/indices.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/table_order.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;

constexpr std::int32_t kUserRaoUnit = 32;

// The table of the last file asked for, kept for the whole run.
struct UserRaos {
  FText<13> name{"============="};   // file last asked for; matches no file name at the start
  std::int32_t first_call = 1;        // 1 until the first call of the run
  std::int32_t open_status = 0;       // 0 the table was loaded; else the file could not be opened
  std::int32_t NFREQ = 0;             // frequencies of the table
  std::int32_t NAZ = 0;               // headings of the table
  float ANGARR[kMostRaoHeadings] = {};     // headings, degrees
  float WARRAY[kMostRaoFrequencies] = {};  // frequencies, rad/s (the last heading's list)
  std::complex<float> RAO[6][kMostRaoHeadings * kMostRaoFrequencies] = {};  // per DOF, frequency fastest
  std::int32_t warned = 0;            // 1 once the frequency-range warning was given in the run
};
// Constant-initialized: starting the program writes none of its pages.
constinit UserRaos user_raos{};

// "A" at an abort question ends the run as the user chose; a silent run,
// where nobody could answer, ends as failed.
void stop_if_refused(std::int32_t IOSCRN, std::string cause) {
  std::int32_t& LBACK = tpcm.LBACK;
  LBACK = 0;
  ABORT0(IOSCRN, kKeyboardUnit, LBACK);
  if (IOSCRN == kDiagnosticsUnit) platform::stop_program(platform::kExitError, std::move(cause));
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
}

void refuse_dimensions(std::int32_t IOSCRN) {
  const UserRaos& u = user_raos;
  write_fmt(IOSCRN, "(/,' ++>  User-supplied RAO array dimensions = [',I3,',',I3,'] out of range;',/,"
                    "'      maximum allowable array dimensions = [',I3,',',I3,']',/)",
            u.NFREQ, u.NAZ, kMostRaoFrequencies, kMostRaoHeadings);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "User-supplied RAO array dimensions " + std::to_string(u.NFREQ) +
                                                   " by " + std::to_string(u.NAZ) + " out of range");
}

// A table whose abscissae W(1..N) are not strictly monotone: the report,
// the pause and the error stop.
void refuse_if_unordered(std::string_view what, const float* W, std::int32_t N, std::int32_t IOSCRN) {
  const std::int32_t row = first_unordered_entry(W, N);
  if (row == 0) return;
  report_unordered_table(IOSCRN, what, user_raos.name.view(), row, W[row - 2], W[row - 1]);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, unordered_table_cause(what, user_raos.name.view(), row));
}

// Reads the open file into the table; a bad or short file stops the program.
void read_table(std::int32_t IOSCRN) {
  UserRaos& u = user_raos;
  bool ok = read_free_v(kUserRaoUnit, u.NFREQ, u.NAZ);
  if (ok && (u.NFREQ > kMostRaoFrequencies || u.NAZ > kMostRaoHeadings || u.NFREQ < 2 || u.NAZ < 2)) {
    // Interpolation needs two points each way.
    refuse_dimensions(IOSCRN);
  }
  for (std::int32_t a = 0; ok && a < u.NAZ; ++a) {
    ok = read_free_v(kUserRaoUnit, u.ANGARR[a]);
    for (std::int32_t f = 0; ok && f < u.NFREQ; ++f) {
      float v[12];
      ok = read_free_v(kUserRaoUnit, u.WARRAY[f], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                       v[11]);
      for (std::int32_t k = 0; ok && k < 6; ++k) {
        u.RAO[k][f + a * kMostRaoFrequencies] = std::complex<float>(v[2 * k], v[2 * k + 1]);
      }
    }
  }
  if (!ok) FILERR(u.name.view(), "USRRAO", IOSCRN, kKeyboardUnit);
  // The frequencies kept are the last heading block's.
  refuse_if_unordered("headings", u.ANGARR, u.NAZ, IOSCRN);
  refuse_if_unordered("frequencies", u.WARRAY, u.NFREQ, IOSCRN);
  HCLOSE(kUserRaoUnit, u.name.view(), "USRRAO", IOSCRN);
}

void load(const FText<13>& name, std::int32_t IOSCRN) {
  UserRaos& u = user_raos;
  u.first_call = 0;
  u.name = name;
  auto& units = platform::units();
  units.close(kUserRaoUnit);
  u.open_status = units.open(kUserRaoUnit, std::string(name.trimmed()), platform::Form::Formatted,
                             platform::Disp::ReadOnly);
  if (u.open_status == 0) {
    read_table(IOSCRN);
    return;
  }
  write_fmt(IOSCRN, "(/,A,A,A,A,A,/,A,/)", std::string_view(" ++> Warning: User-supplied vessel RAOs "),
            std::string_view("\""), name, std::string_view("\""), std::string_view(" not found;"),
            std::string_view("     Dimensionless RAOs will default to unity."));
  stop_if_refused(IOSCRN, "User-supplied vessel RAOs \"" + std::string(name.trimmed()) + "\" " +
                              platform::open_fault(u.open_status));
}

void warn_frequency_outside(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,/,A,A,A)", std::string_view(" ++> Warning: Frequency outside user-supplied RAO range;"),
            std::string_view("     "), std::string_view("\"continue\""),
            std::string_view(" to extrapolate outside available range."));
  stop_if_refused(IOSCRN, "Frequency outside user-supplied RAO range");
  user_raos.warned = 1;
}

// The table's six responses at frequency w and heading a into the store's
// blocks at grid point IW.
void interpolate_at(float w, float a) {
  UserRaos& u = user_raos;
  HIMEM& h = himem;
  std::int32_t IER = 0;
  std::int32_t MINA = 0;
  BSRCH(u.ANGARR, a, IER, MINA, u.NAZ);
  std::int32_t MINW = 0;
  BSRCH(u.WARRAY, w, IER, MINW, u.NFREQ);
  if (IER != 0 && u.warned == 0) warn_frequency_outside(tpcm.EDUNIT);
  for (std::int32_t k = 0; k < 6; ++k) {
    CINTRP4(u.RAO[k], u.WARRAY, u.ANGARR, w, a, h.CXDUM(k * kNarray + h.IW), MINW, MINA, u.NFREQ, u.NAZ);
  }
}

}  // namespace

void USRRAO(std::string_view DATFIL) {
  UserRaos& u = user_raos;
  HIMEM& h = himem;
  const TPCM& t = tpcm;
  const FText<13> name(DATFIL);
  if (u.first_call != 0 || u.name.view() != name.view()) load(name, t.EDUNIT);

  const float a = h.RAOANG(wavcom.IRAO);
  const float pitch_arm = h.VTCRP - t.v1.VKG;
  const float roll_arm = h.VTCRR - t.v1.VKG;
  const std::int32_t n = grid_points();
  for (h.IW = 1; h.IW <= n; ++h.IW) {
    INDXUP();
    if (u.open_status == 0) {
      interpolate_at(h.RLDUM(h.LW), a);
    } else {
      UNITRAO(h.RLDUM(h.LW), a, h.CXDUM(h.LSG), h.CXDUM(h.LSW), h.CXDUM(h.LHV), h.CXDUM(h.LPT), h.CXDUM(h.LRL),
              h.CXDUM(h.LYA));
    }
    // Rotations are given per unit wave slope.
    const float k = h.RLDUM(h.LWK);
    h.CXDUM(h.LRL) = h.CXDUM(h.LRL) * k;
    h.CXDUM(h.LPT) = h.CXDUM(h.LPT) * k;
    h.CXDUM(h.LYA) = h.CXDUM(h.LYA) * k;
    h.CXDUM(h.LSG) = h.CXDUM(h.LSG) + pitch_arm * h.CXDUM(h.LPT);
    h.CXDUM(h.LSW) = h.CXDUM(h.LSW) - roll_arm * h.CXDUM(h.LRL);
  }
}

void CINTRP4(const std::complex<float>* CPLXAR, const float* WARRAY, const float* ANGARR, const float& WVAL,
             const float& AVAL, std::complex<float>& CXOUT, const std::int32_t& MINW, const std::int32_t& MINA,
             const std::int32_t& /*NFREQ*/, const std::int32_t& /*NAZ*/) {
  const std::int32_t i = MINW - 1;
  const std::int32_t j = MINA - 1;
  auto C = [CPLXAR](std::int32_t fi, std::int32_t aj) { return CPLXAR[fi + aj * kMostRaoFrequencies]; };
  const float fa = (AVAL - ANGARR[j]) / (ANGARR[j + 1] - ANGARR[j]);
  const std::complex<float> c1 = C(i, j) + fa * (C(i, j + 1) - C(i, j));
  const std::complex<float> c2 = C(i + 1, j) + fa * (C(i + 1, j + 1) - C(i + 1, j));
  const float fw = (WVAL - WARRAY[i]) / (WARRAY[i + 1] - WARRAY[i]);
  CXOUT = c1 + fw * (c2 - c1);
}

void UNITRAO(const float& /*FREQ*/, const float& /*WVANGL*/, std::complex<float>& SGRAO, std::complex<float>& SWRAO,
             std::complex<float>& HVRAO, std::complex<float>& PTRAO, std::complex<float>& RLRAO,
             std::complex<float>& YWRAO) {
  const float half_root = 0.70710677f;  // sqrt(0.5)
  const std::complex<float> turn(0.5f, 0.8660254f);  // 60 degrees
  SGRAO = std::complex<float>(half_root, half_root);
  SWRAO = SGRAO * turn;
  HVRAO = SWRAO * turn;
  RLRAO = HVRAO * turn;
  PTRAO = RLRAO * turn;
  YWRAO = PTRAO * turn;
}

void reset_user_raos() {
  UserRaos& u = user_raos;
  u.name = "=============";
  u.first_call = 1;
  u.open_status = 0;
  u.NFREQ = 0;
  u.NAZ = 0;
  std::fill(std::begin(u.ANGARR), std::end(u.ANGARR), 0.0f);
  std::fill(std::begin(u.WARRAY), std::end(u.WARRAY), 0.0f);
  for (auto& block : u.RAO) std::fill(std::begin(block), std::end(block), std::complex<float>());
  u.warned = 0;
}

}  // namespace harlox
