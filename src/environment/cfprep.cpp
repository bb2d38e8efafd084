/*
 * Derives, once the vessel data are in the shared records, the ratios, wedge geometry and user
 * force vectors that depend only on that data, and writes them back to those records. The shape
 * factors are checked first because the wedge formulas divide by a tangent. LWL, BWL and DRAFT are
 * divisors and must be nonzero on entry. COFLD runs last, when all of these values are set.
 */
#include "environment/cfprep.hpp"

#include <cmath>
#include <cstdint>

#include "environment/loads.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kAddedMass = 1;     // translational integral of the ellipsoid
// Just under 1 / 0.36, so below this limit the sine stays under 1 and asin is defined.
constexpr float kBluntShapeFactor = 2.77777f;

// Tanker size blend from the deadweight in thousands of long tons.
float size_blend(float DWTONS, std::int32_t NUNTS) {
  // Both factors lead to thousands of long tons, from tonnes or from kips (1 / 2240). A result of
  // 110 blends to (110 - 80) / 60 = 0.5.
  const float T = NUNTS == kUnitsMetric ? DWTONS * 0.000984207f : DWTONS * 0.000446429f;
  if (T >= 140.0f) return 1.0f;
  if (T <= 80.0f) return 0.0f;
  return (T - 80.0f) / 60.0f;
}

struct Wedge {
  float sine;
  float angle;
  float cotangent;
};

// A factor of 1 gives sine 0.6, angle 0.6435 rad and cotangent 1.3333; a blunt end is a right
// angle with cotangent 0.
Wedge wedge(float factor) {
  if (factor >= kBluntShapeFactor) return {1.0f, 1.5707964f, 0.0f};
  const float s = std::sqrt(0.36f * factor);
  const float a = std::asin(s);
  return {s, a, 1.0f / std::tan(a)};
}

// Zero or negative factors give no wedge: a zero angle has no cotangent and
// the root of a negative number no value.
void require_positive_shape_factors(const VesselBlock& v, std::int32_t IOSCRN) {
  // A NaN factor fails these comparisons too, so it also ends in the stop.
  if (v.BOWFAC > 0.0f && v.STRNFC > 0.0f) return;
  write_fmt(IOSCRN, "(/,A,/)",
            std::string_view(" ++> Bow and stern shape factors must be positive; correct data file and re-try."));
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError,
                         "Bow and stern shape factors must be positive; correct data file and re-try.");
}

// Magnitude and direction of a force switched on by any nonzero word; a zero force keeps its
// previous direction.
void user_force(std::int32_t on, float x, float y, float& magnitude, float& direction) {
  if (on == 0) {
    magnitude = 0.0f;
    direction = 0.0f;
    return;
  }
  magnitude = std::sqrt(x * x + y * y);
  if (magnitude != 0.0f) direction = std::atan2(y, x);
}

}  // namespace

void CFPREP() {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  EQUILB& e = equilb;
  WAVCOM& w = wavcom;
  require_positive_shape_factors(v, t.EDUNIT);

  e.YAWARM = v.XSALM;
  v.SIZE = size_blend(v.DWTONS, t.NUNTS);

  const float r = (v.LWL / v.BWL) * (v.LWL / v.BWL);
  float alpha = 0.0f;
  logical warned = false;
  ELPCOF(r, r, 0, kAddedMass, alpha, t.EDUNIT, platform::kKeyboardUnit, warned, 0);
  // For example, alpha = 2/3 gives 1 + 0.6667 / 1.3333 = 1.5.
  v.MUNKFAC1 = 1.0f + alpha / (2.0f - alpha);

  e.WSCALE = std::sqrt(w.G / v.LWL);
  sines.HOVERD = t.DEPTH / v.DRAFT;
  w.BEAMCF = w.RANCOF() * v.LWL;
  w.BOWCF = w.RANCOF() * v.BWL;

  const Wedge bow = wedge(v.BOWFAC);
  const Wedge stern = wedge(v.STRNFC);
  e.SINBOW = bow.sine;
  e.BOWANG = bow.angle;
  e.COTBOW = bow.cotangent;
  e.SINSTN = stern.sine;
  e.STRNAN = stern.angle;
  e.COTSTN = stern.cotangent;
  e.BLRAT0 = v.BWL / v.LWL;
  // The clamp keeps the ratio from going negative when long wedges would use up the whole length.
  // With BWL / LWL = 0.2 and a cotangent of 1.3333 it is 0.7333.
  e.LEFRAT = std::fmax(1.0f - e.BLRAT0 * e.COTBOW, 0.0f);
  e.LEFRT2 = std::fmax(1.0f - 0.5f * e.BLRAT0 * (e.COTBOW + e.COTSTN), 0.0f);
  e.BOWARM = 0.5f * (1.0f - 0.5f * e.BLRAT0 * e.COTBOW);
  e.STRNRM = 0.5f * (1.0f - 0.5f * e.BLRAT0 * e.COTSTN);
  e.MOMCOF = 0.5f * e.BLRAT0 * ((1.0f - 0.5f * e.BLRAT0 * e.COTBOW) * e.COTBOW - 0.5f * e.BLRAT0);

  user_force(v.AUXFRC, v.XVFRC, v.YVFRC, e.FEXTRN, e.PHIFEX);
  user_force(v.AXFC2, v.XVFRC2, v.YVFRC2, e.FXTRN2, e.PHIFX2);
  user_force(v.AXFC3, v.XVFRC3, v.YVFRC3, e.FXTRN3, e.PHIFX3);
  // Cleared beforehand so that a switched-on force of zero gets direction 0, not that of an
  // earlier call.
  e.FDPTOT = 0.0f;
  e.PHIFDP = 0.0f;
  user_force(BITVAL(v.DPRFLG, kPositionControlBit), v.DPXFRC, v.DPYFRC, e.FDPTOT, e.PHIFDP);

  COFLD();
}

}  // namespace harlox
