#include "pages/estim8.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/codes.hpp"
#include "records/epscom.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

constexpr float kCubicFeetPerLongTon = 35.0f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kSquareMetresPerSquareFoot = 0.09290304f;
constexpr float kMetricTonsPerLongTon = 1.016047f;
constexpr float kKipsPerLongTon = 2.24f;
constexpr float kDeadweightFloor = 2000.0f;        // long tons
constexpr float kTwoThirds = 0.6666667f;
constexpr float kOneThird = 0.33333334f;
// The lightship draft is taken a hair above the exact root.
constexpr float kAboveLightship = 1.00001f;

// Waterplane area at the draft SIMDFT (feet) as a fraction of the full-load
// area. (File scope: the case record has a member of the same name.)
float ALPHA(const float& SIMDFT) {
  return epscom.EPSLN + (1.0f - epscom.EPSLN) * SIMDFT / epscom.MAXDFT;
}

// The full-load hull of a deadweight, long tons, feet, square and cubic feet.
struct FullLoadHull {
  float BKHDWT;  // bulkhead weight
  float SHELWT;  // shell weight
  float LTSHIP;  // lightship weight
  float LTSVOL;  // lightship volume
  float MAXDSP;  // full-load displacement
  float MAXVOL;  // full-load volume
  float VOLSCL;  // cube root of the full-load volume
  float MLDPTH;  // moulded depth
  float LTSVKG;  // lightship centre of gravity above the keel
  float MINRAT;  // lightship volume over full-load volume
  float MAXDFT;  // full-load draft
  float BWL;     // beam
  float BILGR;   // bilge radius
  float BLKCOF;  // full-load block coefficient
  float WPCOF;   // full-load waterplane coefficient
  float EPSLN;   // waterplane area at the keel over the full-load area
  float LWL;     // length between perpendiculars
  float MAXAWP;  // full-load waterplane area
  float LODFBD;  // full-load freeboard
  float XWNDAR;  // head-on wind area without its freeboard part
  float YWNDAR;  // beam-on wind area without its freeboard part
  float MINDFT;  // lightship (minimum) draft
  float LTGROL;  // lightship roll radius of gyration
  float LTGPIT;  // lightship pitch radius of gyration
  float LTGYAW;  // lightship yaw radius of gyration
};

// The particulars at the simulation draft, in long tons and feet.
struct Particulars {
  float DISPL, VKB, VKG, DRAFT, AWP, VKMT, VKML, LWL, BWL, PGYR, RGYR, YGYR, BILGR;
  float XWNDAR, YWNDAR, XCURAR, YCURAR, LOADED, DFTPCT, DSPPCT;
};

bool all_finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Shows a warning on a cleared screen and asks abort-or-continue; true when
// the user aborted (LBACK -1).
bool warned_and_aborted(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t& LBACK,
                        std::initializer_list<std::string_view> lines) {
  CLEAR(EDUNIT);
  write_text(EDUNIT, "");
  for (std::string_view l : lines) write_text(EDUNIT, l);
  ABORT0(EDUNIT, KBD, LBACK);
  return LBACK < 0;
}

bool deadweight_warning_aborted(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t& LBACK) {
  return warned_and_aborted(EDUNIT, KBD, LBACK,
                            {" ++> Requested deadweight is less than 2000 long tons.",
                             "     To continue, the deadweight will be replaced by 2000..."});
}

// word1/word2: "less"/"minimum" below the lightship draft, "greater"/"maximum"
// above the full-load draft.
bool draft_warning_aborted(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t& LBACK, std::string_view word1,
                           std::string_view word2) {
  const std::string first = std::string(" ++> Requested draft is ") + std::string(word1) + " than the " +
                            std::string(word2);
  const std::string last = std::string("     the ") + std::string(word2) + " allowable value";
  return warned_and_aborted(EDUNIT, KBD, LBACK,
                            {first, "     allowed draft for the specified deadweight...",
                             "     To continue, the draft will be replaced by ", last});
}

// A failure of the estimate: its message, the pause, and the return of an abort.
void fail(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t& LBACK) {
  std::int32_t ignored = 0;
  PRSRET(EDUNIT, KBD, ignored);
  LBACK = -1;
}

void report_root_failure(std::int32_t EDUNIT, std::int32_t IER) {
  write_text(EDUNIT, "");
  write_text(EDUNIT, " ++> RTMI failure in minimum draft determination (subroutine ESTIM8)");
  write_fmt(EDUNIT, "(A,I2)", std::string_view("     Error Index = "), IER);
}

// A deadweight whose hull overflows single precision, or so large that the
// empirical full-load draft is no longer positive.
void report_overflow(std::int32_t EDUNIT) {
  write_text(EDUNIT, "");
  write_text(EDUNIT, " ++> The tanker estimate fails for this deadweight (numeric overflow);");
  write_text(EDUNIT, "     nothing is changed.");
}

// Step 3: the full-load hull from the deadweight.
FullLoadHull full_load_hull(float DWT) {
  FullLoadHull h{};
  h.BKHDWT = 0.0422f * DWT;
  h.SHELWT = 6.78f * std::pow(DWT, kTwoThirds);
  h.LTSHIP = h.SHELWT + h.BKHDWT;
  h.LTSVOL = kCubicFeetPerLongTon * h.LTSHIP;
  h.MAXDSP = DWT + h.LTSHIP;
  h.MAXVOL = kCubicFeetPerLongTon * h.MAXDSP;
  h.VOLSCL = std::pow(h.MAXVOL, kOneThird);
  h.MLDPTH = 0.4039f * h.VOLSCL;
  h.LTSVKG = 0.54f * h.MLDPTH;
  h.MINRAT = h.LTSVOL / h.MAXVOL;
  h.MAXDFT = 13.32f - 1.502e-7f * h.MAXVOL + 0.01673f * std::sqrt(h.MAXVOL);
  h.BWL = 0.25f * (h.VOLSCL * h.VOLSCL) / h.MAXDFT;
  h.BILGR = 0.07f * h.BWL;
  h.BLKCOF = 0.275f * std::exp(-194.0f / h.VOLSCL) + 0.725f;
  h.WPCOF = 0.3f * std::exp(-69.0f / h.VOLSCL) + 0.7f;
  h.EPSLN = 2.0f * h.BLKCOF / h.WPCOF - 1.0f;
  h.LWL = h.MAXVOL / (h.BLKCOF * h.MAXDFT * h.BWL);
  h.MAXAWP = h.LWL * h.BWL * h.WPCOF;
  h.LODFBD = h.MLDPTH - h.MAXDFT;
  h.XWNDAR = 0.1f * (h.VOLSCL * h.VOLSCL) + 3000.0f;
  h.YWNDAR = 16.0f * h.VOLSCL + 3000.0f;
  return h;
}

// Step 4: the lightship draft, the root of NULFUN on [0, 1] times the
// full-load draft. IER as RTMI1 gives it.
void minimum_draft(FullLoadHull& h, std::int32_t& IER) {
  epscom.EPSLN = h.EPSLN;
  epscom.MAXDFT = h.MAXDFT;
  epscom.MINRAT = h.MINRAT;
  float root = 0.0f, value = 0.0f;
  const float left = 0.0f, right = 1.0f, tolerance = 1e-5f;
  const std::int32_t limit = 100;
  RTMI1(root, value, NULFUN, left, right, tolerance, tolerance, limit, IER);
  h.MINDFT = root * h.MAXDFT * kAboveLightship;
}

// Step 5: the lightship radii of gyration, a thin-walled box of the hull's
// length, beam and depth with its transverse bulkheads.
void lightship_gyradii(FullLoadHull& h) {
  const float L = h.LWL, B = h.BWL, D = h.MLDPTH;
  const float S = B * L + B * D + L * D;
  const float r = h.BKHDWT / h.SHELWT;
  const float D2 = D * D, B2 = B * B, L2 = L * L;
  h.LTGROL = std::sqrt(((D2 * (3.0f * B * L + B * D + L * D) + B2 * (L * B + B * D + 3.0f * D * L)) / S +
                        r * (B2 + D2)) /
                       12.0f / (r + 1.0f));
  h.LTGPIT = std::sqrt(((D2 * (3.0f * B * L + B * D + L * D) + L2 * (L * B + L * D + 3.0f * D * B)) / S +
                        r * (L2 + D2)) /
                       12.0f / (r + 1.0f));
  h.LTGYAW = std::sqrt(((L2 * (3.0f * B * D + B * L + L * D) + B2 * (L * B + B * D + 3.0f * D * L)) / S +
                        r * (B2 + L2)) /
                       12.0f / (r + 1.0f));
}

bool hull_is_usable(const FullLoadHull& h) {
  return h.MAXDFT > 0.0f &&
         all_finite({h.BKHDWT, h.SHELWT, h.LTSHIP, h.LTSVOL, h.MAXDSP, h.MAXVOL, h.VOLSCL, h.MLDPTH, h.LTSVKG,
                     h.MINRAT, h.MAXDFT, h.BWL, h.BILGR, h.BLKCOF, h.WPCOF, h.EPSLN, h.LWL, h.MAXAWP, h.LODFBD,
                     h.XWNDAR, h.YWNDAR, h.MINDFT, h.LTGROL, h.LTGPIT, h.LTGYAW});
}

// Step 7: loading condition and particulars at the simulation draft SIMDFT
// with the displaced volume SIMVOL.
Particulars at_simulation_draft(const FullLoadHull& h, float SIMDFT, float SIMVOL) {
  Particulars p{};
  const float DFTRAT = SIMDFT / h.MAXDFT;
  p.DISPL = SIMVOL / kCubicFeetPerLongTon;
  const float DSPRAT = p.DISPL / h.MAXDSP;
  float CARGO = p.DISPL - h.LTSHIP;
  if (CARGO < 0.0f) CARGO = 0.0f;
  const float SIMFBD = h.MLDPTH - SIMDFT;
  p.LOADED = h.LODFBD / SIMFBD * 100.0f;
  p.DFTPCT = 100.0f * DFTRAT;
  p.DSPPCT = 100.0f * DSPRAT;
  p.AWP = h.MAXAWP * ALPHA(SIMDFT);
  const float SIMWPC = p.AWP / (h.LWL * h.BWL);
  const float SIMBLC = SIMVOL / (h.LWL * h.BWL * SIMDFT);
  p.VKB = SIMDFT * (SIMWPC / SIMBLC + 2.0f) / 6.0f;
  p.VKG = (h.LTSVKG * h.LTSHIP + 0.5f * h.MLDPTH * CARGO) / p.DISPL;
  const float IXXOVD = (3.0f * SIMWPC - 1.0f) * (h.BWL * h.BWL) / (24.0f * SIMDFT * SIMBLC);
  p.VKMT = p.VKB + IXXOVD;
  const float IYYOVD = (h.LWL * h.LWL) * SIMWPC * (1.0f - 2.0f * SIMWPC + 2.0f * (SIMWPC * SIMWPC)) /
                       (12.0f * SIMDFT * SIMBLC);
  p.VKML = p.VKB + IYYOVD;
  // The cargo as a solid block of the effective length LWL * SIMWPC.
  const float LCARGO = h.LWL * SIMWPC;
  const float D2 = h.MLDPTH * h.MLDPTH;
  const float B2 = h.BWL * h.BWL;
  const float KXXCAR = std::sqrt((B2 + D2) / 12.0f);
  const float KYYCAR = std::sqrt((LCARGO * LCARGO + D2) / 12.0f);
  const float KZZCAR = std::sqrt((LCARGO * LCARGO + B2) / 12.0f);
  const float c = CARGO / h.LTSHIP;
  const float e = 0.5f * h.MLDPTH;
  const float dl = p.VKG - h.LTSVKG;
  const float dc = p.VKG - e;
  p.RGYR = std::sqrt((h.LTGROL * h.LTGROL + dl * dl + c * (KXXCAR * KXXCAR + dc * dc)) / (c + 1.0f));
  p.PGYR = std::sqrt((h.LTGPIT * h.LTGPIT + dl * dl + c * (KYYCAR * KYYCAR + dc * dc)) / (c + 1.0f));
  p.YGYR = std::sqrt((h.LTGYAW * h.LTGYAW + c * (KZZCAR * KZZCAR)) / (c + 1.0f));
  p.XWNDAR = h.XWNDAR + h.BWL * SIMFBD;
  p.YWNDAR = h.YWNDAR + h.LWL * SIMFBD;
  p.XCURAR = h.BWL * SIMDFT;
  p.YCURAR = h.LWL * SIMDFT;
  p.LWL = h.LWL;
  p.BWL = h.BWL;
  p.BILGR = h.BILGR;
  p.DRAFT = SIMDFT;
  return p;
}

bool particulars_are_finite(const Particulars& p) {
  return all_finite({p.DISPL, p.VKB, p.VKG, p.DRAFT, p.AWP, p.VKMT, p.VKML, p.LWL, p.BWL, p.PGYR, p.RGYR, p.YGYR,
                     p.BILGR, p.XWNDAR, p.YWNDAR, p.XCURAR, p.YCURAR, p.LOADED, p.DFTPCT, p.DSPPCT});
}

}  // namespace

float VOLFUN(const float& DFTRAT) {
  const float EPSLN = epscom.EPSLN;
  return 2.0f * (DFTRAT * EPSLN + (1.0f - EPSLN) * 0.5f * (DFTRAT * DFTRAT)) / (1.0f + EPSLN);
}

float NULFUN(const float& DFTRAT) { return epscom.MINRAT - VOLFUN(DFTRAT); }

void ESTIM8(float& DISPL, float& VKB, float& VKG, float& DRAFT, float& AWP, float& VKMT, float& VKML, float& LWL,
            float& BWL, float& PGYR, float& RGYR, float& YGYR, float& BILGR, float& XWNDAR, float& YWNDAR,
            float& XCURAR, float& YCURAR, float& DWTONS, float& LOADED, float& DFTPCT, float& DSPPCT,
            const std::int32_t& /*LCOPY*/, const std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK,
            const std::int32_t& NUNTS, const std::int32_t& /*IPAG*/) {
  const bool metric = NUNTS == kUnitsMetric;
  float SIMDFT = metric ? DRAFT / kMetresPerFoot : DRAFT;

  if (DWTONS < kDeadweightFloor) {
    if (deadweight_warning_aborted(EDUNIT, KBD, LBACK)) return;
    DWTONS = kDeadweightFloor;
  }

  FullLoadHull h = full_load_hull(DWTONS);
  std::int32_t IER = 0;
  minimum_draft(h, IER);
  if (IER != 0) {
    report_root_failure(EDUNIT, IER);
    fail(EDUNIT, KBD, LBACK);
    return;
  }
  lightship_gyradii(h);
  if (!hull_is_usable(h)) {
    report_overflow(EDUNIT);
    fail(EDUNIT, KBD, LBACK);
    return;
  }

  float SIMVOL = 0.0f;
  if (SIMDFT > h.MAXDFT) {
    if (draft_warning_aborted(EDUNIT, KBD, LBACK, "greater", "maximum")) return;
    SIMDFT = h.MAXDFT;
    SIMVOL = h.MAXVOL;
  } else {
    const float DFTRAT = SIMDFT / h.MAXDFT;
    SIMVOL = h.MAXVOL * VOLFUN(DFTRAT);
    if (SIMVOL < h.LTSVOL) {
      if (draft_warning_aborted(EDUNIT, KBD, LBACK, "less", "minimum")) return;
      SIMDFT = h.MINDFT;
      SIMVOL = h.LTSVOL;
    }
  }

  const Particulars p = at_simulation_draft(h, SIMDFT, SIMVOL);
  if (!particulars_are_finite(p)) {
    report_overflow(EDUNIT);
    fail(EDUNIT, KBD, LBACK);
    return;
  }

  // Into the case's units.
  const float LCONV = metric ? kMetresPerFoot : 1.0f;
  const float L2CONV = metric ? kSquareMetresPerSquareFoot : 1.0f;
  const float WTCONV = metric ? kMetricTonsPerLongTon : kKipsPerLongTon;
  DISPL = p.DISPL * WTCONV;
  VKB = p.VKB * LCONV;
  VKG = p.VKG * LCONV;
  VKMT = p.VKMT * LCONV;
  VKML = p.VKML * LCONV;
  LWL = p.LWL * LCONV;
  BWL = p.BWL * LCONV;
  PGYR = p.PGYR * LCONV;
  RGYR = p.RGYR * LCONV;
  YGYR = p.YGYR * LCONV;
  BILGR = p.BILGR * LCONV;
  DRAFT = p.DRAFT * LCONV;
  AWP = p.AWP * L2CONV;
  XWNDAR = p.XWNDAR * L2CONV;
  YWNDAR = p.YWNDAR * L2CONV;
  XCURAR = p.XCURAR * L2CONV;
  YCURAR = p.YCURAR * L2CONV;
  LOADED = p.LOADED;
  DFTPCT = p.DFTPCT;
  DSPPCT = p.DSPPCT;
}

}  // namespace harlox
