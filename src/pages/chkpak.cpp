/*
 * Checks the geometry of a hull member and computes its added-mass and drag coefficients in the
 * shared record tpcm. CHKPAK classifies the member against the waterline, raises warnings and
 * calls MSCALC unless the user supplied the added mass. MSCALC treats the member as an ellipsoid,
 * or as a two-dimensional section between walls, and can then apply a free-surface correction.
 * That correction passes the section's depth and aspect through tempcm to SRFCOR, which finds a
 * conformal map by root search and sums three series. CEL1 and CEL2 evaluate complete elliptic
 * integrals.
 */
#include "pages/chkpak.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/hullshape.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.14159265f;

// A waterline code WPCHEK never gives: a member whose geometry cannot be
// classified (no length, or coordinates that are not numbers) keeps it.
constexpr std::int32_t kUnclassified = -999;


// Waits for one line from the keyboard where somebody can answer.
void wait_for_line(std::int32_t IOSCRN) {
  // Output going to the diagnostics unit has nobody at the keyboard, so waiting there would hang
  // the run.
  if (IOSCRN == platform::kDiagnosticsUnit) return;
  char answer = ' ';
  READC(answer, platform::kKeyboardUnit);
}

void root_not_found(std::int32_t IOSCRN) {
  write_fmt(IOSCRN,
            "(/,' ++> SRFCOR:RTMI1 - Root not found within initial bounds; ','contact Kelvane.',/,/,"
            "'     Press <RETURN> to Continue')");
  wait_for_line(IOSCRN);
}

// The surface correction of member i (MASCMP 2), on the deep-water
// coefficients already stored. Returns false when it failed numerically.
bool surface_correction(std::int32_t ICYL, logical& WRNFLG) {
  TPCM& p = tpcm;
  const std::int32_t i = ICYL;
  const std::int32_t EDUNIT = p.EDUNIT;

  // Equal x and y at both ends mean a vertical axis. The member is switched to the deep-water
  // method, and true is returned because the coefficients already stored remain valid.
  if (p.RCYLB(1, i) == p.RCYLT(1, i) && p.RCYLB(2, i) == p.RCYLT(2, i)) {
    write_fmt(EDUNIT,
              "(/,' ++> Member ',I2,' is perfectly vertical; no surface',/,"
              "' proximity correction applies...')",
              ICYL);
    WRNFLG = 1;
    p.MASCMP(i) = kDeepWater;
    return true;
  }
  if (p.RCYLB(3, i) != p.RCYLT(3, i)) {
    write_fmt(EDUNIT,
              "(/,' ++> Member ',I2,' is not perfectly horizontal; the surface',/,"
              "'     proximity correction applies rigorously only to horizontal',/,"
              "'     members.  Proceed with caution or enter \"A\" at the ',/,"
              "'     \"Press Return\" prompt to abort surface correction')",
              ICYL);
    // The user sees this message and answers it at once, so the warning is not left pending.
    // Aborting keeps the deep-water coefficients and counts as success.
    WRNFLG = 0;
    std::int32_t LBACK = 0;
    ABORT0(EDUNIT, platform::kKeyboardUnit, LBACK);
    if (LBACK < 0) {
      p.MASCMP(i) = kDeepWater;
      return true;
    }
  }

  // An ellipse of the member's section area and aspect stands for the section.
  const float RTEMP = (p.RCYLB(3, i) + p.RCYLT(3, i)) / 2.0f;
  const float TMPRAT = p.DIAMS(2, i) / p.DIAMS(1, i);
  // From area = pi/4 * ADIAM * BDIAM with ADIAM / BDIAM = TMPRAT. For an elliptic section of 2 by
  // 4 the area is 6.283 and TMPRAT 2, which gives ADIAM 4 and BDIAM 2.
  const float ADIAM = 2.0f * std::sqrt(p.XAREA(i) * TMPRAT / kPi);
  const float BDIAM = ADIAM / TMPRAT;
  // SRFCOR and BAFUN read these two words from tempcm, so they must be set before the call. With a
  // draft of 20, a centre at height 10 and BDIAM 2, DCNTR is 20.
  tempcm.DCNTR = 4.0f * (p.v1.DRAFT - RTEMP) / BDIAM;
  tempcm.BOVRA = BDIAM / ADIAM;

  float MASFAC = 1.0f;
  std::int32_t IER = 0;
  SRFCOR(MASFAC, ICYL, EDUNIT, WRNFLG, IER);
  if (IER != 0) return false;
  // Scales translation along Mx and rotation about My, which moves the sections in that same
  // direction. MSCALC rewrites both coefficients before each correction, so the factor does not
  // build up over repeated calls.
  p.CYLCM(1, i) = p.CYLCM(1, i) * MASFAC;
  p.CYLCMI(2, i) = p.CYLCMI(2, i) * MASFAC;
  return true;
}

}  // namespace

// WRNFLG, FWARN and WARNEM start afresh for each member, but PRCFLG is set here and not cleared,
// so it gathers over successive calls and the caller has to reset it. A member number out of range
// returns with no warning raised.
void CHKPAK(const std::int32_t& ICYL, std::int32_t& WARNEM, std::int32_t& FWARN, logical& WRNFLG,
            logical& PRCFLG) {
  WRNFLG = 0;
  FWARN = 0;
  WARNEM = 0;
  TPCM& p = tpcm;
  // A member count from a data file may exceed the 50 members the record holds.
  if (ICYL < 1 || ICYL > p.NCYL || ICYL > kMaxHullMembers) return;
  const std::int32_t i = ICYL;
  const std::int32_t EDUNIT = p.EDUNIT;

  float MEMVEC[3];
  float DIRVEC[3];
  float MEMLEN = 0.0f;
  float WETLEN = 0.0f;
  float TILTFC = 0.0f;
  std::int32_t PIERCE = kUnclassified;
  WPCHEK(p.RCYLB.at(1, i), p.RCYLT.at(1, i), p.v1.DRAFT, MEMVEC, DIRVEC, MEMLEN, WETLEN, TILTFC, PIERCE);

  // The stated length should match the end points to 1 %; a member with no
  // length from its ends and none stated (0/0) does not.
  const float FAC = MEMLEN / p.DIAMS(3, i);
  // Written as a negated range test so that a ratio that is not a number also fails. Ends 10.05
  // apart with a stated length of 10 give 1.005 and pass; 9.8 gives 0.98 and warns.
  if (!(FAC >= 0.99f && FAC <= 1.01f)) {
    WARNEM = 1;
    WRNFLG = 1;
    write_fmt(EDUNIT, "(/,' ++> Warning: Mz-dimension inconsistent with top/base',' locations for member ',I2)",
              ICYL);
  }

  // Tested first so that an upside-down member is reported as such whatever its waterline code
  // says. Equal heights pass, as a horizontal member has them.
  if (p.RCYLB(3, i) > p.RCYLT(3, i) || PIERCE == kInverted) {
    WARNEM = 1;
    FWARN = 1;
    WRNFLG = 1;
    PRCFLG = 1;
    write_fmt(EDUNIT, "(/,' ++> Fatal Warning: Top of member ',I2,' is below the base!')", ICYL);
  } else if (PIERCE == kDry) {
    WARNEM = 1;
    WRNFLG = 1;
    write_fmt(EDUNIT, "(/,' ++> Warning: Member number ',I2,' is completely dry!')", ICYL);
  } else if (PIERCE == kCrossing) {
    PRCFLG = 1;
    // One water-piercing end is enough for a member crossing the surface; the warning appears when
    // neither end is of that type.
    if (p.BOTTYP(i) != kEndWaterPiercing && p.TOPTYP(i) != kEndWaterPiercing) {
      WARNEM = 1;
      WRNFLG = 1;
      write_fmt(EDUNIT, "(/,' ++> Warning: Member number ',I2,' top/bottom types should be checked!')", ICYL);
    }
  } else if (PIERCE != kSubmerged) {
    write_fmt(EDUNIT, "(/,' ++> Fatal Warning: SOMETHING is seriously amiss with Member ',I2)", ICYL);
    WRNFLG = 1;
    WARNEM = 1;
    FWARN = 1;
    PRCFLG = 1;
  }

  if (p.MEMTYP(i) == kAxialMember) {
    float ALNGTH = 0.0f;
    std::int32_t IDIR = 0;
    VECLEN(p.RCYLT.at(1, i), p.RCYLB.at(1, i), ALNGTH, IDIR);
    p.MEMDIR(i) = IDIR;
  }

  // Coefficients entered by the user are left as they stand. For the others a numerical failure is
  // fatal, while missing dimensions raise just a warning.
  if (p.MASCMP(i) != kUserAddedMass) {
    logical NUMFAIL = 0;
    MSCALC(ICYL, WRNFLG, NUMFAIL);
    if (NUMFAIL) {
      FWARN = 1;
      WARNEM = 1;
    }
  }
  // Picks up warnings raised inside MSCALC. The geometry checks set WARNEM themselves because the
  // surface correction may put WRNFLG back to 0 after the user has answered a prompt.
  if (WRNFLG) WARNEM = 1;
}

void MSCALC(const std::int32_t& ICYL, logical& WRNFLG, logical& NUMFAIL) {
  NUMFAIL = 0;
  TPCM& p = tpcm;
  if (ICYL < 1 || ICYL > kMaxHullMembers) return;
  const std::int32_t i = ICYL;
  const std::int32_t EDUNIT = p.EDUNIT;
  const std::int32_t VESTYP = p.v1.VESTYP;
  const float TDRAFT = p.v1.DRAFT;

  // D(1..3): the member's dimensions along Mx, My, Mz.
  float D[4] = {0.0f, p.DIAMS(1, i), p.DIAMS(2, i), p.DIAMS(3, i)};
  float TMPL = 0.0f;
  std::int32_t IDIR = 0;
  VECLEN(p.RCYLT.at(1, i), p.RCYLB.at(1, i), TMPL, IDIR);

  // Ends: 0 free; any other termination is taken as a wall.
  const bool base_wall = p.BOTTYP(i) != kEndFree;
  const bool top_wall = p.TOPTYP(i) != kEndFree;
  const bool WALWAL = base_wall && top_wall;
  // True when exactly one end is a wall. With both ends free neither flag is set, and the plain
  // ellipsoid ratios apply.
  const bool FREWAL = base_wall != top_wall;
  float EFF_DIA = 0.0f;

  // The negated test also catches values that are not numbers. Switching to user-supplied added
  // mass keeps the stored coefficients and stops CHKPAK from computing them again until the method
  // is changed.
  if (!(D[1] > 0.0f && D[2] > 0.0f && D[3] > 0.0f && TMPL > 0.0f)) {
    write_fmt(EDUNIT,
              "(/,' ++> All member dimension data and member endpoint data must be',/,"
              "'     specified before mass/damping coefficients can be computed.',/,"
              "'     Check for missing or incorrect data...')");
    p.MASCMP(i) = kUserAddedMass;
    WRNFLG = 1;
    return;
  }

  float MEMVEC[3];
  float DIRVEC[3];
  float MEMLEN = 0.0f;
  float WETLEN = 0.0f;
  float TILTFC = 0.0f;
  std::int32_t PIERCE = kUnclassified;
  WPCHEK(p.RCYLB.at(1, i), p.RCYLT.at(1, i), TDRAFT, MEMVEC, DIRVEC, MEMLEN, WETLEN, TILTFC, PIERCE);
  if (PIERCE == kCrossing) {
    // Only the wetted part carries added mass along the axis.
    D[3] = WETLEN;
    // Diameter of the circle with the same area: 78.54 gives 10. It stays 0 for a member that does
    // not cross the waterline, and the tests further down rely on that.
    EFF_DIA = VESTYP == kHullSpar ? 2.0f * std::sqrt(p.v1.AWP / kPi) : 2.0f * std::sqrt(p.XAREA(i) / kPi);
  }

  float CM[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float CMI[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  logical ONEWRN = 0;
  for (std::int32_t IA = 1; IA <= 3; ++IA) {
    // Steps through the axes in a cycle: 1 goes with 2 and 3, 2 with 3 and 1, 3 with 1 and 2. The
    // axial dimension is thus in ACRAT2 for axis 1 and in ABRAT2 for axis 2.
    const std::int32_t IB = IA % 3 + 1;
    const std::int32_t IC = IB % 3 + 1;
    float ABRAT2 = D[IA] / D[IB];
    float ACRAT2 = D[IA] / D[IC];

    float RCTMAS = 1.0f;
    float RCTMOM = 1.0f;
    // Width across the motion over width along it. For a 2 by 4 section, moving along Mx gives 4/2
    // = 2, while turning about Mx moves the sections along My and gives 2/4 = 0.5.
    if (IA == 1) {
      RCTMAS = D[2] / D[1];
      RCTMOM = D[1] / D[2];
    } else if (IA == 2) {
      RCTMAS = D[1] / D[2];
      RCTMOM = D[2] / D[1];
    }

    // A wall mirrors the member: the axial dimension counts double.
    if (FREWAL) {
      if (IA == 3) {
        // A caisson spar piercing the waterline is as wide as its waterplane;
        // without a positive equivalent diameter the member's own section
        // stands, as for any other hull.
        if (VESTYP == kHullSpar && EFF_DIA > 0.0f) {
          ABRAT2 = 2.0f * D[3] / EFF_DIA;
          ACRAT2 = ABRAT2;
        } else {
          ABRAT2 = 2.0f * ABRAT2;
          ACRAT2 = 2.0f * ACRAT2;
        }
      } else if (IA == 2) {
        // Doubling the length D[3] halves the ratio that has it as divisor: ABRAT2 for axis 2, and
        // ACRAT2 for axis 1 below.
        ABRAT2 = 0.5f * ABRAT2;
      } else {
        ACRAT2 = 0.5f * ACRAT2;
      }
    }

    float CORMAS = 1.0f;
    float CORMOM = 1.0f;
    if (IA != 3) {
      switch (p.NCYLTP(i)) {
        case kRectangular:
          CORMAS = RECTCM(RCTMAS);
          CORMOM = RECTCM(RCTMOM);
          break;
        case kIntermediate:
          // An intermediate section takes the mean of the rectangular correction and the 1 of an
          // ellipse.
          CORMAS = (1.0f + RECTCM(RCTMAS)) / 2.0f;
          CORMOM = (1.0f + RECTCM(RCTMOM)) / 2.0f;
          break;
        default:  // circular or elliptic: no correction
          break;
      }
    }

    float TMPMAS = 0.0f;
    float TMPMOM = 0.0f;
    if (WALWAL) {
      // Two-dimensional flow between the walls.
      if (IA != 3) {
        TMPMAS = RCTMAS;
        TMPMOM = RCTMOM;
      } else {
        const float Q = D[1] / D[2];
        const float Q2 = Q * Q;
        // Turning about its own axis, a round section moves no water: Q = 1 gives 0, and Q = 2
        // gives 9/20 = 0.45. TMPMAS stays 0, since between two walls no free end pushes water
        // along the axis.
        TMPMOM = (Q2 - 1.0f) * (Q2 - 1.0f) / (2.0f * Q * (Q2 + 1.0f));
      }
    } else {
      const float AB2 = ABRAT2 * ABRAT2;
      const float AC2 = ACRAT2 * ACRAT2;
      // Must precede ELPCOF. Returning here leaves the old coefficients whole, because the results
      // are copied into the record after all three axes have succeeded.
      if (!ellipsoid_integrable(AB2, AC2)) {
        write_fmt(EDUNIT,
                  "(/,' ++> Fatal Warning: Member ',I2,' is too eccentric for its',"
                  "' added mass to be computed.')",
                  ICYL);
        WRNFLG = 1;
        NUMFAIL = 1;
        return;
      }
      float ELPSCF = 0.0f;
      // The mode number must agree between ELPCOF and COFCLC: 1 for translation, 2 for rotation.
      // ELPSCF is reused, so each pair has to be finished before the next begins.
      ELPCOF(AB2, AC2, 0, 1, ELPSCF, EDUNIT, platform::kKeyboardUnit, ONEWRN, ICYL);
      TMPMAS = COFCLC(1, ELPSCF, AB2, AC2);
      ELPCOF(AB2, AC2, 0, 2, ELPSCF, EDUNIT, platform::kKeyboardUnit, ONEWRN, ICYL);
      TMPMOM = COFCLC(2, ELPSCF, AB2, AC2);
      if (FREWAL && IA == 3) {
        if (VESTYP == kHullTlp) {
          // The column's contribution through the waterplane (nothing when
          // the member does not reach it).
          if (EFF_DIA > 0.0f) TMPMAS = TMPMAS + 0.125f * EFF_DIA / WETLEN;
        } else if (VESTYP != kHullSpar) {
          // A lower bound on the axial coefficient. With EFF_DIA 10 and draft 20 it is 0.4245; for
          // a member that does not cross the surface it is 0 and changes nothing for a positive
          // coefficient.
          const float TMPMASQ = 0.849f * EFF_DIA / TDRAFT;
          if (TMPMASQ > TMPMAS) TMPMAS = TMPMASQ;
        }
      }
    }
    CM[IA] = CORMAS * TMPMAS;
    CMI[IA] = CORMOM * TMPMOM;
  }
  for (std::int32_t IA = 1; IA <= 3; ++IA) {
    p.CYLCM(IA, i) = CM[IA];
    p.CYLCMI(IA, i) = CMI[IA];
  }

  // Comes after the copy because the correction multiplies the values stored in the record.
  if (p.MASCMP(i) == kSurfaceCorrected && !surface_correction(ICYL, WRNFLG)) {
    write_fmt(EDUNIT,
              "(/,' ++> Fatal Warning: Surface correction of the added mass',"
              "' failed for member ',I2,'.')",
              ICYL);
    WRNFLG = 1;
    NUMFAIL = 1;
  }
}

void DGCALC(const std::int32_t& ICYL) {
  TPCM& p = tpcm;
  if (ICYL < 1 || ICYL > kMaxHullMembers) return;
  const std::int32_t i = ICYL;
  // Sets unit drag coefficients, with no drag in rotation about the member's axis. Axial drag
  // needs a free end, so it is 0 when both ends are attached.
  p.CYLCD(1, i) = 1.0f;
  p.CYLCD(2, i) = 1.0f;
  p.CYLCDI(1, i) = 1.0f;
  p.CYLCDI(2, i) = 1.0f;
  p.CYLCDI(3, i) = 0.0f;
  p.CYLCD(3, i) = (p.BOTTYP(i) != kEndFree && p.TOPTYP(i) != kEndFree) ? 0.0f : 1.0f;
}

void CEL1(float& RES, const float& AK, std::int32_t& IER) {
  IER = 0;
  float ARI = 2.0f;
  float GEO = (0.5f - AK) + 0.5f;
  GEO = GEO + GEO * AK;
  RES = 0.5f;
  if (GEO < 0.0f) {
    IER = 1;
    RES = 1.0E38f;
    return;
  }
  if (GEO == 0.0f) {
    RES = 1.0E38f;
    return;
  }
  for (;;) {
    // Both means are kept doubled at each pass, and RES doubles to make up for it. For AK = 0 one
    // pass gives ARI 4 and RES 1, so the result is 6.283185 / 4 = 1.5708, or pi/2.
    GEO = 2.0f * std::sqrt(GEO);
    const float AARI = ARI;
    ARI = ARI + GEO;
    RES = 2.0f * RES;
    if (GEO / AARI < 0.9999f) {
      GEO = GEO * AARI;
      continue;
    }
    RES = RES / ARI * 6.283185f;
    return;
  }
}

// Generalized second-kind integral with weights A and B: A = B = 1 gives the first-kind integral,
// and A = 1 with B = 1 - AK^2 the ordinary second-kind one. At AK = 1 the result takes its sign
// from B, or equals A when B is 0.
void CEL2(float& RES, const float& AK, const float& A, const float& B, std::int32_t& IER) {
  IER = 0;
  float ARI = 2.0f;
  float GEO = (0.5f - AK) + 0.5f;
  GEO = GEO + GEO * AK;
  RES = A;
  float A1 = A + B;
  float B0 = B + B;
  if (GEO < 0.0f) IER = 1;
  if (GEO <= 0.0f) {
    if (B < 0.0f) {
      RES = -1.0E38f;
    } else if (B == 0.0f) {
      RES = A;
    } else {
      RES = 1.0E38f;
    }
    return;
  }
  for (;;) {
    GEO = 2.0f * std::sqrt(GEO);
    const float AARI = ARI;
    ARI = ARI + GEO;
    B0 = 2.0f * (B0 + RES * GEO);
    RES = A1;
    A1 = A1 + B0 / ARI;
    if (GEO / AARI < 0.9999f) {
      GEO = GEO * AARI;
      continue;
    }
    RES = A1 / ARI;
    // Multiplies by pi/2, written as 1 + 0.5707963. For AK = 0 the result is pi/4 * (A + B).
    RES = RES + 0.5707963f * RES;
    return;
  }
}

// Solves for the C1 at which DMAP - 2 * DMAP * C1 / (DMAP2 + 1) equals DCNTR * THICK / 2. When
// DMAP equals DCNTR, C1 is 0 and THICK and WIDE are both 2: a circle. DMAP must not be 1, where
// the divisor 1 - DMAP2 vanishes.
float C1FUN(const float& DMAP, const float& DMAP2, const float& DCNTR) {
  return (DMAP - DCNTR) / (2.0f * DMAP / (DMAP2 + 1.0f) - DCNTR * (2.0f - DMAP2) / (1.0f - DMAP2));
}

float THICK(const float& C1, const float& DMAP2) {
  return 2.0f * (1.0f - C1 * (2.0f - DMAP2) / (1.0f - DMAP2));
}

float WIDE(const float& C1, const float& DMAP2) { return 2.0f * (1.0f + C1 * (DMAP2 + 2.0f) / (DMAP2 + 1.0f)); }

// Zero where THICK / WIDE equals BOVRA. The root finder passes DMAP alone, so the section's depth
// and aspect have to come through tempcm.
float BAFUN(const float& DMAP) {
  const float DMAP2 = DMAP * DMAP;
  const float C1 = C1FUN(DMAP, DMAP2, tempcm.DCNTR);
  return tempcm.BOVRA * WIDE(C1, DMAP2) - THICK(C1, DMAP2);
}

// Sums N * Q^(N * MVAL) * (1 + S) / (1 - S), where S is the size of Q^N with the sign of PLSMIN.
// For Q = 0.5, MVAL = 1 and positive S the first terms are 1.5 and 0.8333. It ends once a term is
// within EPS, or at MAXITR terms with IER 1; ERVAL holds the last term added.
void DUMSUM(float& SUM, const float& Q, const std::int32_t& MVAL, const float& EPS, const std::int32_t& MAXITR,
            std::int32_t& IER, float& ERVAL, const float& PLSMIN) {
  SUM = 0.0f;
  IER = 0;
  ERVAL = 0.0f;
  float QN = 1.0f;
  for (std::int32_t N = 1;; ++N) {
    QN = QN * Q;
    const float S = std::copysign(std::fabs(QN), PLSMIN);
    float QM = 1.0f;
    for (std::int32_t k = 0; k < MVAL; ++k) QM = QM * QN;
    for (std::int32_t k = 0; k > MVAL; --k) QM = QM / QN;
    const float TERM = static_cast<float>(N) * QM * (1.0f + S) / (1.0f - S);
    SUM = SUM + TERM;
    ERVAL = TERM;
    if (N >= MAXITR) {
      IER = 1;
      return;
    }
    if (std::fabs(TERM) <= EPS) return;
  }
}

// MASFAC stays 1 unless the whole calculation succeeds. IER tells why it stopped: 1 for too many
// iterations, 2 for no root, 3 for an abort by the user, 4 for a result that is not finite.
void SRFCOR(float& MASFAC, const std::int32_t& ICYL, const std::int32_t& IOSCRN, logical& WRNFLG,
            std::int32_t& IER) {
  IER = 0;
  MASFAC = 1.0f;

  // A section or depth that is not a number (a member without a section
  // area, say) has no map: the search for one cannot start.
  if (!std::isfinite(tempcm.DCNTR) || !std::isfinite(tempcm.BOVRA) || !(tempcm.BOVRA > 0.0f)) {
    root_not_found(IOSCRN);
    IER = 2;
    return;
  }

  // A centre too near the surface for the section's aspect cannot be mapped:
  // it is taken at the limit.
  const float DCLIM = (2.0f / tempcm.BOVRA + 12.0f) / 7.0f;
  if (!(tempcm.DCNTR > DCLIM)) {
    tempcm.DCNTR = DCLIM + 0.00001f;
    write_fmt(IOSCRN,
              "(/,' ++> Warning: Member ',I2,' center draft parameter too ','small;',/,"
              "'              limiting value for this aspect ratio is ',F8.4,'.',/,"
              "'              Added mass will default to its limiting value.',/,/,"
              "'     Press <RETURN> to continue')",
              ICYL, DCLIM);
    if (IOSCRN == platform::kDiagnosticsUnit) {
      WRNFLG = 1;
    } else {
      WRNFLG = 0;
      wait_for_line(IOSCRN);
    }
  }

  constexpr std::int32_t kIterations = 100;
  float DMAP = 0.0f;
  float F = 0.0f;
  std::int32_t IERR = 0;
  // DCNTR must have its final value by now, as BAFUN reads it from tempcm. It exceeds 12/7 at this
  // point, so the upper bound lies well above 2.
  RTMI1(DMAP, F, BAFUN, 2.0f, 10.0f * tempcm.DCNTR, 0.00001f, 0.001f, kIterations, IERR);
  if (IERR == 2) {
    root_not_found(IOSCRN);
    IER = 2;
    return;
  }
  if (IERR == 1) {
    write_fmt(IOSCRN,
              "(/,' ++> Iteration overflow in SRFCOR:RTMI1 at; ',I3,' iterations, contact Kelvane.',/,/,"
              "'     Press <RETURN> to continue')",
              kIterations);
    wait_for_line(IOSCRN);
    IER = 1;
    return;
  }

  const float DMAP2 = DMAP * DMAP;
  const float C1 = C1FUN(DMAP, DMAP2, tempcm.DCNTR);

  // Both singular points of the map must lie inside the unit circle.
  using cfloat = std::complex<float>;
  const float CTMP1 = (C1 - DMAP2) * C1;
  // Complex arithmetic is needed because CTMP1 is negative whenever C1 lies between 0 and DMAP2.
  const cfloat S = std::sqrt(cfloat(CTMP1, 0.0f));
  const cfloat CPLUS = cfloat(C1 - DMAP2 / 4.0f, 0.0f) + S;
  const cfloat CMINUS = cfloat(C1 - DMAP2 / 4.0f, 0.0f) - S;
  cfloat ZPLUS = std::sqrt(CPLUS);
  cfloat ZMINUS = std::sqrt(CMINUS);
  // Takes the square root in the upper half plane, where the circle's centre lies at height DMAP /
  // 2. For C1 = 0 the root is that centre, and after the shift the point sits at 0.
  if (ZPLUS.imag() < 0.0f) ZPLUS = -ZPLUS;
  if (ZMINUS.imag() < 0.0f) ZMINUS = -ZMINUS;
  const cfloat SHIFT(0.0f, DMAP / 2.0f);
  ZPLUS = ZPLUS - SHIFT;
  ZMINUS = ZMINUS - SHIFT;
  if (std::abs(ZPLUS) > 1.0f || std::abs(ZMINUS) > 1.0f) {
    write_fmt(IOSCRN, "(/,' ++> Warning: conformal map failure in surface added-mass ','correction algorithm;')");
    std::int32_t LBACK = 0;
    ABORT0(IOSCRN, platform::kKeyboardUnit, LBACK);
    if (LBACK < 0) {
      IER = 3;
      return;
    }
    WRNFLG = 0;
  }

  const float DTEMP = std::sqrt(DMAP2 - 4.0f);
  // Lies between 0 and 1 for DMAP above 2 and shrinks with depth. DMAP 2.5 gives DTEMP 1.5 and
  // QVAL 1/4 = 0.25.
  const float QVAL = (DMAP - DTEMP) / (DMAP + DTEMP);
  const float CVAL = DTEMP / 2.0f;

  const float VTEMP = 2.0f * CVAL - (1.0f - QVAL) * C1 / (CVAL - DMAP / 2.0f);
  const float VTEMP2 = DMAP / 2.0f + CVAL;
  const float VTEMP3 = 1.0f / QVAL - 1.0f;
  const float V1P = VTEMP * VTEMP;
  const float V2P = 2.0f * C1 * VTEMP3 * VTEMP / VTEMP2;
  const float V3T = C1 * VTEMP3 / VTEMP2;
  const float V3P = V3T * V3T;

  const float LVAL = WIDE(C1, DMAP2);

  constexpr float kEps = 0.000001f;
  constexpr std::int32_t kMaxTerms = 100000;
  constexpr float kPlus = 1.0f;
  float SUM1 = 0.0f, SUM2 = 0.0f, SUM3 = 0.0f, ERVAL = 0.0f;
  std::int32_t IERS = 0;
  DUMSUM(SUM1, QVAL, 1, kEps, kMaxTerms, IERS, ERVAL, kPlus);
  DUMSUM(SUM2, QVAL, 2, kEps, kMaxTerms, IERS, ERVAL, kPlus);
  DUMSUM(SUM3, QVAL, 3, kEps, kMaxTerms, IERS, ERVAL, kPlus);

  const float HALF = LVAL / 2.0f;
  // For a circle C1 is 0, so just the first series counts and HALF is 1. At great depth DTEMP
  // squared times QVAL tends to 1, and so does the factor: the correction fades out.
  const float FACTOR = (V1P * SUM1 + V2P * SUM2 + V3P * SUM3) / (HALF * HALF);
  if (!std::isfinite(FACTOR)) {
    IER = 4;
    return;
  }
  MASFAC = FACTOR;
}

}  // namespace harlox
