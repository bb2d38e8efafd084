/*
 * Derives the characteristics of a hull built from members: effective hydrostatics, added mass and
 * inertia, square-law damping, waterplane properties, restoring terms and natural frequencies.
 * SEMCHR first has effective_hydrostatics fill himem, because the draft and reference height found
 * there are needed by add_member, which adds one member to a MemberSums and stores that member's
 * own coefficients in simcom. The sums are then turned into centroids, coefficients and inertias
 * in tpcm, himem and pascom. Inertias and restoring terms are kept divided by the water density,
 * so masses appear as volumes. semchr_flags carries the one-time warnings from call to call.
 */
#include "hulls/semchr.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/farray.hpp"
#include "util/hullshape.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"

namespace harlox {

SemchrFlags semchr_flags{};
void reset_semchr_flags() { semchr_flags = SemchrFlags{}; }

// INDEX runs from 1 to 3 and the other two axes follow in cyclic order. WIDTH is the dimension
// along INDEX, LENGTH the larger of the other two: dimensions 4, 6, 20 with INDEX 1 give WIDTH 4
// and LENGTH 20.
void DIMADJ(const float* DIM, float& LENGTH, float& WIDTH, const std::int32_t& INDEX) {
  const std::int32_t INDEXL = INDEX % 3 + 1;
  const std::int32_t INDEXW = INDEXL % 3 + 1;
  WIDTH = DIM[INDEX - 1];
  LENGTH = DIM[INDEXL - 1] > DIM[INDEXW - 1] ? DIM[INDEXL - 1] : DIM[INDEXW - 1];
}

namespace {

constexpr float kDiscrepancy = 0.02f;     // relative tolerance of most member-based estimates
constexpr float kWidthLow = 0.8f;         // summed member widths over LWL or BWL below this: notice
constexpr float kWidthHigh = 1.2f;        // ... or above this
constexpr float kWaterlineFactor = 1.001f;  // stored length of a crossing member over its wetted length
// A rectangle's second moment over its area is dimension squared over 12, an ellipse's is
// dimension squared over 16; these factors are 1/12 and 1/16.
constexpr float kSectionRect = 0.083333336f;   // second moment over area x dimension^2: rectangle
constexpr float kSectionEllipse = 0.0625f;     // ellipse
constexpr float kSectionMixed = 0.0714f;       // between the two

// The discrepancy bits and their labels, in the order they are listed.
constexpr std::int32_t kBitKB = 1, kBitKMT = 2, kBitKML = 4, kBitDispl = 8, kBitAwp = 16, kBitXCB = 32,
                       kBitYCB = 64, kBitXWP = 128, kBitYWP = 256;

bool tendon_case() { return tpcm.CREATR == kCreatorTlp || tpcm.CREATR == kCreatorSpar; }

// The sums over the members.
struct MemberSums {
  float AVLSG = 0, AVLSW = 0, AVLHV = 0;                  // added volumes
  float MSG[3] = {}, MSW[3] = {}, MHV[3] = {};            // their first moments (x, y, z)
  float AVMIRL = 0, AVMIPT = 0, AVMIYW = 0;               // added inertias about the origin
  float RLFMSW = 0, YWFMSW = 0, PTFMSG = 0;               // coupling moments of the added mass
  float ACDSG = 0, ACDSW = 0, AREASG = 0, AREASW = 0;     // drag and projected areas of crossing members
  float MENWLX = 0, MENWLY = 0, PRPCUX = 0, PRPCUY = 0;   // summed squared and plain widths
  float CQRL = 0, CQPT = 0, CQHV = 0;                     // square-law damping
  float RWPMOI = 0, PWPMOI = 0;                           // waterplane second moments
  float VOLEST = 0, VCBEST = 0, XCBEST = 0, YCBEST = 0;   // member-based hydrostatics
  float AWPEST = 0, XWPCTR = 0, YWPCTR = 0;
  float COEF = kSectionRect;                              // section factor of the last crossing member
};

// Effective hydrostatics and structural volume of the call.
struct Hydrostatics {
  float DELTA0;     // structural volume
  float VKROT_EST;  // reference height of the damping lever arms
};

Hydrostatics effective_hydrostatics() {
  HIMEM& h = himem;
  const VesselBlock& v = tpcm.v1;
  if (tendon_case()) {
    const float DELTA_DRAFT = pascom.DELTA_DRAFT;
    h.EDRAFT = v.DRAFT + DELTA_DRAFT;
    // The extra draft is taken as a slab of constant waterplane area. With DELTA_DRAFT 2, AWP 500
    // and DWATR 1025 it adds 2 x 500 x 1025 / 1000 = 1025 to the displacement.
    const float DELTA_DISPL = DELTA_DRAFT * v.AWP * tpcm.DWATR / 1000.0f;
    h.EDISPL = v.DISPL + DELTA_DISPL;
    // The slab's centroid lies half the extra draft above the old waterline, and the new centre of
    // buoyancy is the displacement-weighted mean of slab and original hull.
    h.EVKB = ((v.DRAFT + 0.5f * DELTA_DRAFT) * DELTA_DISPL + v.DISPL * v.VKB) / h.EDISPL;
    // The height of the metacentre above the centre of buoyancy is waterplane second moment over
    // volume. The second moment is taken as unchanged, so that height shrinks by DISPL / EDISPL
    // before the new EVKB is added.
    h.EVKML = (v.VKML - v.VKB) * v.DISPL / h.EDISPL + h.EVKB;
    h.EVKMT = (v.VKMT - v.VKB) * v.DISPL / h.EDISPL + h.EVKB;
  } else {
    h.EDRAFT = v.DRAFT;
    h.EDISPL = v.DISPL;
    h.EVKB = v.VKB;
    h.EVKML = v.VKML;
    h.EVKMT = v.VKMT;
  }
  // Turns displacement back into volume. Zero density gives zero volume, which is why the later
  // divisions by DELTA are guarded.
  h.DELTA = tpcm.DWATR != 0.0f ? h.EDISPL * 1000.0f / tpcm.DWATR : 0.0f;
  Hydrostatics s{};
  if (tendon_case()) {
    s.DELTA0 = tpcm.DWATR != 0.0f ? pascom.TLPWGHT * 1000.0f / tpcm.DWATR : 0.0f;
    // Scaling VKG by DELTA0 / DELTA makes GM x DELTA equal to KM x DELTA - VKG x DELTA0, so the
    // restoring moment counts only the structural weight. With VKG 30, DELTA0 8000 and DELTA
    // 10000, EVKG is 24.
    h.EVKG = h.DELTA != 0.0f ? v.VKG * s.DELTA0 / h.DELTA : v.VKG;
  } else if (tpcm.LPHANTOM_WGHT == 1) {
    s.DELTA0 = tpcm.DWATR != 0.0f ? (h.EDISPL - tpcm.TLP_TENSION) * 1000.0f / tpcm.DWATR : 0.0f;
    h.EVKG = h.DELTA != 0.0f ? v.VKG * s.DELTA0 / h.DELTA : v.VKG;
  } else {
    s.DELTA0 = h.DELTA;
    h.EVKG = v.VKG;
  }
  const float both = h.DELTA + s.DELTA0;
  // Mean of the structure's VKG and the buoyancy height, weighted by their volumes. It stands in
  // for the centre of rotation, which is not known until the member sums are complete.
  s.VKROT_EST = both != 0.0f ? (v.VKG * s.DELTA0 + h.EVKB * h.DELTA) / both : v.VKG;
  h.GML = h.EVKML - h.EVKG;
  h.GMT = h.EVKMT - h.EVKG;
  const float G = wavcom.G;
  h.PRMT = G * h.GML * h.DELTA;
  h.RRMT = G * h.GMT * h.DELTA;
  h.HC = G * v.AWP;
  if (tendon_case()) {
    // Tendon stiffness comes on top of the hydrostatic terms, so these lines must follow the plain
    // assignments above.
    h.PRMT += pascom.PTENDN;
    h.RRMT += pascom.RTENDN;
    h.HC += pascom.HTENDN;
  }
  return s;
}

// The orientation of a member: R from vessel to member axes (its third row the
// member direction) and R2(j, k) = R(k, j)**2.
struct Orientation {
  FArray<float, 3, 3> R;
  FArray<float, 3, 3> R2;
  float cosphi, sinphi;
};

Orientation orientation(const float* MEMVEC, const float* dir) {
  // The clamp keeps a direction cosine that rounding has pushed past 1 from turning acos into NaN.
  // A vertical member pointing up gives theta 0 and phi 0, hence an identity R; one along +x gives
  // theta -pi/2, and the third row becomes (1, 0, 0) within rounding.
  const float theta = MEMVEC[2] == 0.0f ? -kHalfPi : -std::acos(std::clamp(dir[2], -1.0f, 1.0f));
  const float phi = (MEMVEC[0] == 0.0f && MEMVEC[1] == 0.0f) ? 0.0f : -std::atan2(MEMVEC[1], MEMVEC[0]);
  Orientation o{};
  const float ct = std::cos(theta), st = std::sin(theta), cp = std::cos(phi), sp = std::sin(phi);
  o.R(1, 1) = ct * cp;
  o.R(1, 2) = -ct * sp;
  o.R(1, 3) = st;
  o.R(2, 1) = sp;
  o.R(2, 2) = cp;
  o.R(2, 3) = 0.0f;
  o.R(3, 1) = -st * cp;
  o.R(3, 2) = st * sp;
  o.R(3, 3) = ct;
  for (int j = 1; j <= 3; ++j) {
    for (int k = 1; k <= 3; ++k) o.R2(j, k) = o.R(k, j) * o.R(k, j);
  }
  o.cosphi = cp;
  o.sinphi = sp;
  return o;
}

// X <- R^T X R.
void to_vessel_axes(const Orientation& o, FArray<float, 3, 3>& X) {
  FArray<float, 3, 3> tmp{};
  GTPRD(o.R.data(), X.data(), tmp.data(), 3, 3, 3);
  GMPRD(tmp.data(), o.R.data(), X.data(), 3, 3, 3);
}

// An unlisted section type keeps the factor of the crossing member before it, or the rectangular
// one if there was none, so the result for such a member depends on member order.
float section_factor(std::int32_t ncyltp, float previous) {
  switch (ncyltp) {
    case kRectangular: return kSectionRect;
    case kCircularOrElliptic: return kSectionEllipse;
    case kIntermediate: return kSectionMixed;
    default: return previous;
  }
}

// One member that is not wholly above the water, into the sums and SIMCOM.
void add_member(std::int32_t i, const Hydrostatics& hs, MemberSums& s) {
  TPCM& t = tpcm;
  SIMCOM& c = simcom;
  float MEMVEC[3], MEMLEN = 0, WETLEN = 0, TILTFC = 1;
  std::int32_t PIERCE = kSubmerged;
  const float* base = t.RCYLB.at(1, i);
  const float* top = t.RCYLT.at(1, i);
  const float dx = top[0] - base[0], dy = top[1] - base[1], dz = top[2] - base[2];
  if (dx == 0.0f && dy == 0.0f && dz == 0.0f) {  // a member of no length has no axis: the sums pass it by
    c.CYLLEN(i) = 0.0f;
    c.LPIERCE(i) = 0;
    return;
  }
  WPCHEK(base, top, himem.EDRAFT, MEMVEC, c.DIRVEC.at(1, i), MEMLEN, WETLEN, TILTFC, PIERCE);
  if (PIERCE == kDry || WETLEN <= 0.0f) return;
  const float* dir = c.DIRVEC.at(1, i);
  c.CYLLEN(i) = WETLEN;
  if (PIERCE != kSubmerged) {
    ++c.NPIERCE;
    // The stored length runs 0.1 percent past the wetted one, 20.02 for 20, while the volume,
    // centre and drag sums below go on using WETLEN.
    c.CYLLEN(i) = kWaterlineFactor * WETLEN;
    c.LPIERCE(i) = 1;
  } else {
    c.LPIERCE(i) = 0;
  }
  const float WETFRAC = WETLEN / MEMLEN;
  float cg[3];
  for (int k = 0; k < 3; ++k) {
    // Midpoint of the wetted part, measured from the base. With MEMLEN 40 and WETLEN 30, WETFRAC
    // is 0.75 and the centre lies 0.375 of MEMVEC beyond the base.
    cg[k] = base[k] + 0.5f * WETFRAC * MEMVEC[k];
    c.CYLCG(k + 1, i) = cg[k];
  }
  const float VOLMEM = WETLEN * t.XAREA(i);
  s.VOLEST += VOLMEM;
  s.VCBEST += VOLMEM * cg[2];
  s.XCBEST += VOLMEM * cg[0];
  s.YCBEST += VOLMEM * cg[1];

  // Member-axis strips: squared gyradius, projected area, drag area and drag moment.
  const float d[3] = {t.DIAMS(1, i), t.DIAMS(2, i), t.DIAMS(3, i) * WETFRAC};
  float k2[3], A[3], E[3], M[3];
  for (std::int32_t a = 1; a <= 3; ++a) {
    // b and e are the two axes across a. For d = 4, 6, 20 and a = 1, the squared gyradius is (36 +
    // 400) / 12 = 36.3 and the area facing the axis is 6 x 20 = 120.
    const std::int32_t b = a % 3 + 1, e = b % 3 + 1;
    k2[a - 1] = (d[b - 1] * d[b - 1] + d[e - 1] * d[e - 1]) / 12.0f;
    A[a - 1] = d[b - 1] * d[e - 1];
    E[a - 1] = t.CYLCD(a, i) * A[a - 1];
    float L = 0, W = 0;
    DIMADJ(d, L, W, a);
    // Left without the divisor 32, which is applied where the moment is used. The integral of
    // width x |r|^3 over a strip of length L turning about its middle is W L^4 / 32: for W 4 and L
    // 20, 640000 / 32 = 20000.
    M[a - 1] = t.CYLCDI(a, i) * W * L * L * L * L;
  }
  const Orientation o = orientation(MEMVEC, dir);

  if (PIERCE != kSubmerged) {  // the member's waterline section
    const float xw = base[0] + WETLEN * dir[0];
    const float yw = base[1] + WETLEN * dir[1];
    s.COEF = section_factor(t.NCYLTP(i), s.COEF);
    // TILTFC scales the first section dimension and, further down, the area; the second dimension
    // is left as it is.
    const float MPYMOI = s.COEF * (TILTFC * t.DIAMS(1, i)) * (TILTFC * t.DIAMS(1, i));
    const float MRXMOI = s.COEF * t.DIAMS(2, i) * t.DIAMS(2, i);
    const float c2 = o.cosphi * o.cosphi, s2 = o.sinphi * o.sinphi;
    // Turns the section's own squared gyradii by the member's heading. At phi 0 they pass straight
    // through; at a quarter turn the two change places.
    c.MRWPG2(i) = c2 * MRXMOI + s2 * MPYMOI;
    c.MPWPG2(i) = s2 * MRXMOI + c2 * MPYMOI;
    const float a = TILTFC * t.XAREA(i);
    // Parallel-axis sum about the vessel's origin: the squared offset of the section plus its own
    // squared gyradius, times its area. An offset of 30, a squared gyradius of 4 and an area of 50
    // give 904 x 50 = 45200.
    s.PWPMOI += (xw * xw + c.MPWPG2(i)) * a;
    s.RWPMOI += (yw * yw + c.MRWPG2(i)) * a;
    s.AWPEST += a;
    s.XWPCTR += xw * a;
    s.YWPCTR += yw * a;
  }

  // Coefficient, added-mass and added-inertia matrices, member axes then vessel axes.
  FArray<float, 3, 3> Ma{}, Ia{};
  for (int j = 1; j <= 3; ++j) {
    for (int k = 1; k <= 3; ++k) {
      c.FRCCOF(j, k, i) = 0.0f;
      c.MNTCOF(j, k, i) = 0.0f;
    }
  }
  FArray<float, 3, 3> F{}, Mn{};
  for (int j = 1; j <= 3; ++j) {
    // With DRAG_ONLY at 1 the stored force and moment coefficients stay zero, but the added mass
    // and added inertia below are still formed and summed.
    if (t.DRAG_ONLY != 1) {
      F(j, j) = 1.0f + t.CYLCM(j, i);
      Mn(j, j) = 1.0f + t.CYLCMI(j, i);
    }
    Ma(j, j) = t.CYLCM(j, i) * VOLMEM;
    Ia(j, j) = t.CYLCMI(j, i) * k2[j - 1] * VOLMEM;
  }
  to_vessel_axes(o, F);
  to_vessel_axes(o, Mn);
  to_vessel_axes(o, Ma);
  to_vessel_axes(o, Ia);
  for (int j = 1; j <= 3; ++j) {
    for (int k = 1; k <= 3; ++k) {
      c.FRCCOF(j, k, i) = F(j, k);
      c.MNTCOF(j, k, i) = Mn(j, k);
    }
  }
  const float cx = cg[0], cy = cg[1], cz = cg[2];
  // Moments about the origin of the added-mass force for a unit acceleration, as position x force.
  // Sway uses column 2 of Ma for roll and yaw, surge uses column 1 for pitch; the off-diagonal
  // terms of Ma enter the sums only here.
  s.RLFMSW += Ma(3, 2) * cy - Ma(2, 2) * cz;
  s.YWFMSW += Ma(2, 2) * cx - Ma(1, 2) * cy;
  s.PTFMSG += Ma(1, 1) * cz - Ma(3, 1) * cx;

  // From here on A, E and M are read along the vessel axes, first surge, then sway, then heave.
  // The per-length coefficients and the damping sums rely on that, so they must come after these
  // calls.
  MATPRD(o.R2.data(), A, A, 3, t.EDUNIT);
  MATPRD(o.R2.data(), E, E, 3, t.EDUNIT);
  MATPRD(o.R2.data(), M, M, 3, t.EDUNIT);

  const float mg = Ma(1, 1), ms = Ma(2, 2), mh = Ma(3, 3);
  s.AVLSG += mg;
  s.AVLSW += ms;
  s.AVLHV += mh;
  for (int k = 0; k < 3; ++k) {
    s.MSG[k] += mg * cg[k];
    s.MSW[k] += ms * cg[k];
    s.MHV[k] += mh * cg[k];
  }
  // Each added inertia is moved to the vessel's origin: the squared arm times the added volume
  // acting across it, plus the member's own term. SEMCHR later shifts the totals to the centres of
  // rotation.
  s.AVMIRL += cz * cz * ms + cy * cy * mh + Ia(1, 1);
  s.AVMIPT += cz * cz * mg + cx * cx * mh + Ia(2, 2);
  s.AVMIYW += cy * cy * mg + cx * cx * ms + Ia(3, 3);
  s.CQHV += E[2];

  for (int k = 1; k <= 3; ++k) {
    c.DRGFCF(k, i) = E[k - 1] / WETLEN;
    c.DRGMCF(k, i) = M[k - 1] / (32.0f * WETLEN * WETLEN * WETLEN);
  }
  const std::int32_t axis = t.MEMDIR(i);
  // Along the axis named by MEMDIR the drag area is kept whole, replacing the per-length value
  // from the loop above, so this line must follow it. A MEMDIR outside 1 to 3 leaves all three
  // values per length.
  if (axis >= 1 && axis <= 3) c.DRGFCF(axis, i) = E[axis - 1];

  if (PIERCE != kSubmerged) {
    s.ACDSG += E[0];
    s.AREASG += A[0];
    s.ACDSW += E[1];
    s.AREASW += A[1];
    // Projected area over wetted length is the member's width as seen along surge or sway; plain
    // and squared widths are summed for the weighted mean taken in SEMCHR.
    const float wx = A[0] / WETLEN, wy = A[1] / WETLEN;
    s.MENWLX += wx * wx;
    s.PRPCUX += wx;
    s.MENWLY += wy * wy;
    s.PRPCUY += wy;
  }
  const float dzr = std::fabs(cz - hs.VKROT_EST);
  const float dz3 = dzr * dzr * dzr;
  // Square-law drag grows with the square of the arm through the velocity and once more through
  // the moment, hence the cubes. The absolute values make members on opposite sides add up instead
  // of cancelling.
  s.CQPT += M[1] / 32.0f + E[0] * dz3 + E[2] * std::fabs(cx) * std::fabs(cx) * std::fabs(cx);
  s.CQRL += M[0] / 32.0f + E[1] * dz3 + E[2] * std::fabs(cy) * std::fabs(cy) * std::fabs(cy);
}

void no_crossing_warning() {
  const std::int32_t u = tpcm.EDUNIT;
  if (tendon_case()) {
    write_fmt(u,
              "(/,' ++> Warning: No member crosses the waterline. ','Quasi-static pulldown may',/,"
              "'     have completely submerged all water-piercing members;',' you should',/,"
              "'     increase their lengths to prevent this.')");
    SERV_ABORT(u, platform::kKeyboardUnit, tpcm.LBACK);
  } else {
    write_fmt(u, "(/,' ++> Warning: No member crosses the waterline.',/)");
    ABORT0(u, platform::kKeyboardUnit, tpcm.LBACK);
  }
  stop_if_aborted();
}

void width_notice() {
  write_fmt(tpcm.EDUNIT, "(/,' ++> Notice: Summed water-piercing member waterlines',' differ from LWL, BWL...',/)");
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
}

bool outside(float ratio) { return ratio < kWidthLow || ratio > kWidthHigh; }

// |1 - estimate/input| above the tolerance, for a nonzero input.
bool differs(float estimate, float input, float tol) {
  return input != 0.0f && std::fabs(1.0f - estimate / input) > tol;
}
// |value/scale| above the tolerance, for a nonzero scale.
bool off_centre(float value, float scale, float tol) { return scale != 0.0f && std::fabs(value / scale) > tol; }

struct Estimates {
  float KMTEST, KMLEST;
};

void discrepancy_check(const MemberSums& s, const Estimates& e) {
  const HIMEM& h = himem;
  const VesselBlock& v = tpcm.v1;
  std::int32_t WRNFLG = 0;
  if (differs(s.VCBEST, h.EVKB, kDiscrepancy)) WRNFLG |= kBitKB;
  // The test is on metacentric heights above EVKG, though the report prints heights above the
  // keel. With EVKG 18, an EVKMT of 20 and an estimate of 20.1 differ by 0.5 percent, but GMT 2
  // against 2.1 is 5 percent and is flagged.
  if (differs(v.GMTEST, h.GMT, kDiscrepancy)) WRNFLG |= kBitKMT;
  if (differs(v.GMLEST, h.GML, kDiscrepancy)) WRNFLG |= kBitKML;
  // differs passes over a zero input, so a hull with zero displacement but wetted members needs
  // the second condition to be caught.
  if (differs(s.VOLEST, h.DELTA, kDiscrepancy) || (h.DELTA == 0.0f && s.VOLEST != 0.0f)) WRNFLG |= kBitDispl;
  if (differs(s.AWPEST, v.AWP, kDiscrepancy)) WRNFLG |= kBitAwp;
  // Centroids should lie near zero, so they are measured against the effective draft. At a draft
  // of 30 the limits are 0.3 for XCB, 0.03 for XWP and 0.003 for both transverse ones.
  if (off_centre(s.XCBEST, h.EDRAFT, 0.01f)) WRNFLG |= kBitXCB;
  if (off_centre(s.YCBEST, h.EDRAFT, 0.0001f)) WRNFLG |= kBitYCB;
  if (off_centre(s.XWPCTR, h.EDRAFT, 0.001f)) WRNFLG |= kBitXWP;
  if (off_centre(s.YWPCTR, h.EDRAFT, 0.0001f)) WRNFLG |= kBitYWP;
  if (WRNFLG == 0 || tpcm.NOWARN != 0) return;
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(/,' ++> WARNING <++',/)");
  struct Row {
    std::int32_t bit;
    const char* label;
    float input, estimate;
  };
  // Turns volumes back into displacement units for printing, the reverse of the step that formed
  // DELTA.
  const float dw = 0.001f * tpcm.DWATR;
  const Row rows[] = {
      {kBitKB, "vertical center of buoyancy:", h.EVKB, s.VCBEST},
      {kBitKMT, "transverse metacentric height (KMT):", h.EVKMT, e.KMTEST},
      {kBitKML, "longitudinal metacentric height (KML):", h.EVKML, e.KMLEST},
      {kBitDispl, "displacement:", dw * h.DELTA, dw * s.VOLEST},
      {kBitAwp, "water plane area:", v.AWP, s.AWPEST},
      {kBitXCB, "longitudinal center of buoyancy", 0.0f, s.XCBEST},
      {kBitYCB, "transverse center of buoyancy", 0.0f, s.YCBEST},
      {kBitXWP, "longitudinal waterplane centroid", 0.0f, s.XWPCTR},
      {kBitYWP, "transverse waterplane centroid", 0.0f, s.YWPCTR},
  };
  for (const Row& r : rows) {
    if ((WRNFLG & r.bit) == 0) continue;
    write_fmt(u,
              "(' Possible discrepancy in vessel ',A,/,"
              "' (Input value, simulation estimated value) = (',1P,E11.4,',',E11.4,')',/)",
              std::string_view(r.label), r.input, r.estimate);
  }
  ABORT0(u, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
}

// Natural frequency of a mode: computed from restoring and inertia, or the
// user's period (which then fixes the restoring).
void natural_frequency(std::int32_t user, float period, float inertia, float& restoring, float& omega) {
  // A restoring term or inertia that is not positive gives frequency 0, for which SEMCHR skips
  // GRIDPT. A user's period overwrites the restoring term instead: period 10 and inertia 1000 give
  // omega 0.628 and restoring 394.8.
  if (user == 0) {
    omega = (restoring > 0.0f && inertia > 0.0f) ? std::sqrt(restoring / inertia) : 0.0f;
  } else {
    omega = period > 0.0f ? kHullTwoPi / period : 0.0f;
    restoring = omega * omega * inertia;
  }
}

}  // namespace

void SEMCHR() {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  HIMEM& h = himem;
  SIMCOM& c = simcom;
  const Hydrostatics hs = effective_hydrostatics();

  MemberSums s{};
  // add_member only increments this count, so it must be zeroed before the loop.
  c.NPIERCE = 0;
  // Members beyond the capacity kSimcomMembers are left out, and a negative count means none.
  const std::int32_t ncyl = std::clamp(t.NCYL, 0, kSimcomMembers);
  for (std::int32_t i = 1; i <= ncyl; ++i) add_member(i, hs, s);

  if (c.NPIERCE == 0 && semchr_flags.FRSTIM2) {
    no_crossing_warning();
    semchr_flags.FRSTIM2 = 0;
  }

  // Member-based hydrostatics.
  Estimates e{0.0f, 0.0f};
  if (s.VOLEST > 0.0f) {
    s.VCBEST /= s.VOLEST;
    s.XCBEST /= s.VOLEST;
    s.YCBEST /= s.VOLEST;
    // Second moment over volume plus the buoyancy height gives the metacentre's height, so VCBEST
    // must already have been divided by the volume.
    e.KMTEST = s.RWPMOI / s.VOLEST + s.VCBEST;
    e.KMLEST = s.PWPMOI / s.VOLEST + s.VCBEST;
    v.GMTEST = e.KMTEST - h.EVKG;
    v.GMLEST = e.KMLEST - h.EVKG;
  } else {
    s.VCBEST = s.XCBEST = s.YCBEST = 0.0f;
    v.GMTEST = v.GMLEST = 0.0f;
  }
  if (s.AWPEST != 0.0f) {
    s.XWPCTR /= s.AWPEST;
    s.YWPCTR /= s.AWPEST;
  }
  v.VOLEST = s.VOLEST;
  v.VCBEST = s.VCBEST;
  v.XCBEST = s.XCBEST;
  v.YCBEST = s.YCBEST;
  v.AWPEST = s.AWPEST;
  v.XWPCTR = s.XWPCTR;
  v.YWPCTR = s.YWPCTR;

  // A mean weighted by width, so wide members dominate: widths 10 and 2 give 104 / 12 = 8.67, not
  // 6. With no crossing member the waterline length is used.
  pascom.MENWLX = s.PRPCUX > 0.0f ? s.MENWLX / s.PRPCUX : v.LWL;
  pascom.MENWLY = s.PRPCUY > 0.0f ? s.MENWLY / s.PRPCUY : v.BWL;
  // The notice appears at most once for both directions, since the first check clears the flag
  // that the second one tests. While the widths agree the flag stays set, and a later call can
  // still give the notice.
  if (c.NPIERCE != 0 && semchr_flags.FRSTIM3) {
    if (v.LWL != 0.0f && outside(s.PRPCUX / v.LWL)) {
      width_notice();
      semchr_flags.FRSTIM3 = 0;
    }
    if (semchr_flags.FRSTIM3 && v.BWL != 0.0f && outside(s.PRPCUY / v.BWL)) {
      width_notice();
      semchr_flags.FRSTIM3 = 0;
    }
  }
  pascom.ACDSG = s.AREASG != 0.0f ? s.ACDSG / s.AREASG : 0.0f;
  pascom.ACDSW = s.AREASW != 0.0f ? s.ACDSW / s.AREASW : 0.0f;

  // Centroids of the added volumes.
  auto centroid = [&](float vol, const float* mom, float* out) {
    // Without added volume there is no centroid; the height falls back to EVKG and the horizontal
    // position to the origin.
    if (vol > 0.0f) {
      for (int k = 0; k < 3; ++k) out[k] = mom[k] / vol;
    } else {
      out[0] = out[1] = 0.0f;
      out[2] = h.EVKG;
    }
  };
  float AMSG[3], AMSW[3], AMHV[3];
  centroid(s.AVLSG, s.MSG, AMSG);
  centroid(s.AVLSW, s.MSW, AMSW);
  centroid(s.AVLHV, s.MHV, AMHV);

  // Coefficients, virtual volumes and centres of rotation.
  h.CSG = h.DELTA != 0.0f ? s.AVLSG / h.DELTA : 0.0f;
  h.CSW = h.DELTA != 0.0f ? s.AVLSW / h.DELTA : 0.0f;
  const float yaw_ref = h.DELTA * v.YGYR * v.YGYR;
  h.CYW = yaw_ref != 0.0f ? s.AVMIYW / yaw_ref : 0.0f;
  pascom.CMSRG = h.CSG + 1.0f;
  pascom.CMSWY = h.CSW + 1.0f;
  pascom.CMYAW = h.CYW + 1.0f;
  h.HVMAS = hs.DELTA0 + s.AVLHV;
  h.SGMAS = hs.DELTA0 + s.AVLSG;
  h.SWMAS = hs.DELTA0 + s.AVLSW;
  // For upright members this is the mean height of structure and added mass. VKG 20 with DELTA0
  // 10000 and 5000 of added volume at height 8 makes RLFMSW -40000, and the result is 240000 /
  // 15000 = 16. PTFMSG has the opposite sign, hence the plus below.
  h.VTCRR = h.SWMAS != 0.0f ? (v.VKG * hs.DELTA0 - s.RLFMSW) / h.SWMAS : v.VKG;
  h.VTCRP = h.SGMAS != 0.0f ? (v.VKG * hs.DELTA0 + s.PTFMSG) / h.SGMAS : v.VKG;
  pascom.VTCRRS = h.VTCRR;
  pascom.VTCRPS = h.VTCRP;
  h.XCRYW = h.SWMAS != 0.0f ? s.YWFMSW / h.SWMAS : 0.0f;
  h.XCRPT = 0.0f;

  // Cleared before the check, so the comparison is made once whatever it finds, unlike the other
  // two flags, which fall only after a message.
  if (semchr_flags.FRSTIM) {
    semchr_flags.FRSTIM = 0;
    discrepancy_check(s, e);
  }

  // Virtual inertias about the centres of rotation.
  const float dp = h.VTCRP - v.VKG, dr = h.VTCRR - v.VKG;
  // The last term moves the added inertia from the origin to the centre of rotation through its
  // centroid. With the centroid at 8 and the centre at 20 it adds 144 - 64 = 80 per unit of added
  // volume.
  h.PTCHI = (v.PGYR * v.PGYR + dp * dp + h.XCRPT * h.XCRPT) * hs.DELTA0 + s.AVMIPT +
            ((h.VTCRP - AMSG[2]) * (h.VTCRP - AMSG[2]) - AMSG[2] * AMSG[2]) * s.AVLSG;
  h.ROLI = (v.RGYR * v.RGYR + dr * dr) * hs.DELTA0 + s.AVMIRL +
           ((h.VTCRR - AMSW[2]) * (h.VTCRR - AMSW[2]) - AMSW[2] * AMSW[2]) * s.AVLSW;
  h.YAWI = (v.YGYR * v.YGYR + h.XCRYW * h.XCRYW) * hs.DELTA0 + s.AVMIYW +
           (h.XCRYW * h.XCRYW - AMSW[0] * AMSW[0]) * s.AVLSW;
  h.PTCH1 = h.PTCHI;
  h.ROL1 = h.ROLI;
  h.HVM1 = hs.DELTA0;

  // This step may replace PRMT, HC and RRMT, so it has to come after the inertias and before
  // anything that needs the final restoring terms.
  natural_frequency(v.LPTPRD, v.PITPRD, h.PTCHI, h.PRMT, h.WP);
  natural_frequency(v.LHVPRD, v.HEVPRD, h.HVMAS, h.HC, h.WH);
  natural_frequency(v.LRLPRD, v.ROLPRD, h.ROLI, h.RRMT, h.WR);
  // A mode with zero frequency keeps NWP as its index.
  h.JP = h.JR = h.JH = t.NWP;
  if (h.WP != 0.0f) GRIDPT(h.WP, h.JP);
  if (h.WR != 0.0f) GRIDPT(h.WR, h.JR);
  if (h.WH != 0.0f) GRIDPT(h.WH, h.JH);

  // 0.0005 combines the one half of the drag law with the factor 1/1000 of the displacement units:
  // 1025 and a G of 9.81 give 0.0522. A zero G makes the damping zero.
  const float half_density = wavcom.G != 0.0f ? t.DWATR * 0.0005f / wavcom.G : 0.0f;
  c.CQHV = s.CQHV * half_density;
  c.CQPT = s.CQPT * half_density;
  c.CQRL = s.CQRL * half_density;
}

}  // namespace harlox
