/*
 * Loads measured tension-elongation curves of line elements from the strain file and prepares them
 * for spline evaluation. open_strain_file comes first and opens the unit only if some line type
 * has a nonzero flag word; read_strain_curves then reads one type's flagged elements in rising
 * order. Reading is sequential, so the order of calls must match the order of the file, and each
 * header is checked against the expected type and element. Points and second derivatives go to
 * LINCOM, the starting compliance to tpcm.ALPHA.
 */
#include "lines/strain_file.hpp"

#include <array>
#include <span>
#include <string>

#include "lines/shared.hpp"
#include "lines/spline.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"

namespace harlox {

namespace {

// A curve's last tension should reach 1.5 times the largest table load; it is
// tested against this factor.
constexpr float kTensionReach = 1.49f;

// Reads the next values free-form, over as many records as they need.
void read_values(std::span<const fmt::Target> targets) {
  fmt::ListReader reader(targets);
  std::string record;
  while (reader.status() == fmt::Status::NeedMore) {
    if (platform::units().read_record(kStrainUnit, record) != platform::IoResult::Ok) break;
    reader.feed(record);
  }
  // A failed read leaves the loop with the status still short of Done, so a file that ends early
  // and a value that cannot be read are both reported here.
  if (reader.status() != fmt::Status::Done) {
    FILERR(kStrainFileName, "MRSTAT", tpcm.EDUNIT, platform::kKeyboardUnit);
  }
}

template <class... T>
void read_values_v(T&... targets) {
  const fmt::Target list[] = {fmt::detail::to_target(targets)...};
  read_values(std::span<const fmt::Target>(list, sizeof...(T)));
}

void check_header(std::int32_t N, std::int32_t t_read, std::int32_t e_read, std::int32_t t, std::int32_t e) {
  // Tested before any point is stored, because N bounds the loop that fills the curve arrays.
  if (N > kMaxCurvePoints) {
    report_and_stop(
        "(/' ++>  A stress-strain array size (',I2,') exceeds the maximum allowable (',I2,')'/"
        "'      in ',A,'. Correct data file and re-try.'/)",
        N, kMaxCurvePoints, kStrainFileName);
  }
  if (t_read != t || e_read != e) {
    report_and_stop(
        "(/' ++>  Line type-subline number synchronization failed in ',A/"
        "'      at (ityp,ielem) = (',I2,',',I2,'). Correct data file',' and re-try.'/)",
        kStrainFileName, t, e);
  }
  if (N < 2) {
    // A curve needs a first segment for its starting compliance and spline.
    report_and_stop(
        "(/' ++>  Too few points in ',A,' at'/"
        "'      (ityp,ielem) = (',I2,',',I2,'). Correct data file and re-try.'/)",
        kStrainFileName, t, e);
  }
}

void repeated_tension(std::int32_t t, std::int32_t e) {
  report_and_stop(
      "(/' ++>  Repeated tension value in ',A,' at'/"
      "'      (ityp,ielem) = (',I2,',',I2,'). Correct data file and re-try.'/)",
      kStrainFileName, t, e);
}

void non_monotone(std::int32_t t, std::int32_t e) {
  write_fmt(tpcm.EDUNIT,
            "(/' ++>  Non-monotone tension or elongation array detected in ',A,' at'/"
            "'     (ityp,ielem) = (',I2,',',I2,'). This will likely',' result in a compromised simulation.')",
            kStrainFileName, t, e);
  abort_if_asked(tpcm.EDUNIT, platform::kKeyboardUnit);
}

void short_range(std::int32_t t, std::int32_t e) {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> Maximum tension value less than 1.5 times the ','maximum table range;'/"
            "'     This may create problems; you should increase your',' tension range'/"
            "'     for (ityp,ielem) = (',I2,',',I2,'); in file ',A/)",
            t, e, kStrainFileName);
  std::int32_t answer = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, answer);
}

void read_curve(std::int32_t t, std::int32_t e) {
  LINCOM& L = lincom;
  std::int32_t N = 0, t_read = 0, e_read = 0;
  read_values_v(N, t_read, e_read);
  L.NSTRS_STRN(e, t) = N;
  check_header(N, t_read, e_read, t, e);
  float T_prev = 0.0f;
  float E_prev = 0.0f;
  for (std::int32_t p = 1; p <= N; ++p) {
    float T = 0.0f, E = 0.0f;
    read_values_v(T, E);
    L.TENS_ARR(p, e, t) = T;
    L.E_ARR(p, e, t) = E;
    // Two equal tensions in a row would give starting_compliance a zero divisor and the spline an
    // interval of zero width, so this test comes before both.
    if (p >= 2 && T == T_prev) repeated_tension(t, e);
    if (p == 2) starting_compliance(e, t);
    // The first point is compared with zero, so a negative first value is reported too. Equal
    // elongations pass.
    if (E - E_prev < 0.0f || T - T_prev < 0.0f) non_monotone(t, e);
    T_prev = T;
    E_prev = E;
  }
  // With TLOAD 200 the limit is about 298: a curve ending at 300 passes, one ending at 290 brings
  // the message and a pause, and is still fitted.
  if (L.TENS_ARR(N, e, t) < kTensionReach * tpcm.v1.TLOAD) short_range(t, e);
  // Tension is the abscissa, so evaluating this spline gives elongation at a given tension.
  SPLINE2(L.TENS_ARR.at(1, e, t), L.E_ARR.at(1, e, t), N, kNaturalEnd, kNaturalEnd, L.SPLINE_2DERIV.at(1, e, t));
}

}  // namespace

void open_strain_file() {
  LINCOM& L = lincom;
  L.NEED_STRAIN_FILE = 0;
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    if (tpcm.STRESS_STRAIN_FILE(t) != 0) L.NEED_STRAIN_FILE = 1;
  }
  if (L.NEED_STRAIN_FILE == 0) return;
  auto& u = platform::units();
  u.close(kStrainUnit);
  if (u.open(kStrainUnit, std::string(kStrainFileName), platform::Form::Formatted, platform::Disp::ReadOnly) != 0) {
    report_and_stop("(/' ++>  User-supplied stress-strain characteristics file ',A,' not found'/)", kStrainFileName);
  }
}

void read_strain_curves(std::int32_t t) {
  const std::int32_t flags = tpcm.STRESS_STRAIN_FILE(t);
  if (flags == 0) return;
  for (std::int32_t e = 1; e <= tpcm.NELEM(t); ++e) {
    // An element without its bit must have no block in the file, or the next header would not
    // match.
    if (BITVAL(flags, e) != 0) read_curve(t, e);
  }
}

// Slope of the first segment: points (0, 0) and (100, 0.002) give 0.00002. It works from the
// stored points alone, so it can be called again later to put the starting values back.
void starting_compliance(std::int32_t e, std::int32_t t) {
  const LINCOM& L = lincom;
  tpcm.ALPHA(1, e, t) = (L.E_ARR(2, e, t) - L.E_ARR(1, e, t)) / (L.TENS_ARR(2, e, t) - L.TENS_ARR(1, e, t));
  tpcm.ALPHA(2, e, t) = 0.0f;
  tpcm.ALPHA(3, e, t) = 0.0f;
}

}  // namespace harlox
