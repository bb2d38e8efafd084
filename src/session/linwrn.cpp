#include "session/linwrn.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>

#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/edlines.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKeyboard = 5;
constexpr std::int32_t kWarningScreen = 7;  // messages of both kinds held per screen

// Sizes of the line arrays of the case record.
constexpr std::int32_t kTypes = 150;        // line types (149 in use)
constexpr std::int32_t kLines = 150;        // lines (149 in use)
constexpr std::int32_t kListEntries = 151;  // entries of a type's line list
constexpr std::int32_t kElements = 25;      // elements of a line type
constexpr std::int32_t kAttachments = 149;  // attachment points of a vessel
constexpr std::int32_t kLargestCount = 149;

// Creator codes the tests single out.
constexpr std::int32_t kStatic = 7;
constexpr std::int32_t kCatenary = 8;
constexpr std::int32_t kTowing = 10;
constexpr std::int32_t kBuoy = 13;
constexpr std::int32_t kTensionLeg = 14;
constexpr std::int32_t kTurret = 15;
constexpr std::int32_t kSpar = 17;

struct Pass {
  std::int32_t& WARNEM;
  std::int32_t& FWARN;
  std::int32_t EDUNIT;

  void count(bool fatal) { WRNINC(fatal ? FWARN : WARNEM, WARNEM, FWARN, EDUNIT, kKeyboard, kWarningScreen); }

  // An empty line, the message lines, and the count.
  void text(bool fatal, std::initializer_list<std::string_view> lines) {
    write_text(EDUNIT, "");
    for (std::string_view line : lines) write_text(EDUNIT, line);
    count(fatal);
  }
  // A message with fields, through its layout (which starts the empty line).
  template <class... A>
  void layout(bool fatal, fmt::LayoutText fmt, const A&... args) {
    write_fmt(EDUNIT, fmt, args...);
    count(fatal);
  }
};

constexpr bool kWarning = false;
constexpr bool kFatal = true;

bool on(std::int32_t flag) { return flag != 0; }

}  // namespace

void LINWRN(std::int32_t& WARNEM, std::int32_t& FWARN) {
  TPCM& p = tpcm;
  VesselBlock& a = p.v1;  // the barge: towline attachment, draft, options
  VesselBlock& b = p.v2;  // the tug
  const std::int32_t C = p.CREATR;
  Pass pass{WARNEM, FWARN, p.EDUNIT};
  const bool LSPM = on(a.LSPM);
  const bool towline = C == kTowing || C == kBuoy;

  // Counts as far as the arrays reach; the counts themselves are tested below.
  const std::int32_t ntyp = std::clamp(p.NTYP, 0, kTypes);
  const std::int32_t nlin = std::clamp(p.NLIN, 0, kLines);
  auto nline = [&p](std::int32_t ityp) { return std::clamp(p.NLINE(ityp), 0, kListEntries); };
  auto nelem = [&p](std::int32_t ityp) { return std::clamp(p.NELEM(ityp), 0, kElements); };
  auto is_line = [](std::int32_t l) { return l >= 1 && l <= kLines; };
  const std::int32_t HAWSTP = p.HAWSTP;
  const std::int32_t HAWSLN = p.HAWSLN;
  const bool hawser_type = HAWSTP >= 1 && HAWSTP <= kTypes;

  // 1 to 6: derived settings.
  p.BTOUCH = 0;
  if (C == kTensionLeg) {
    p.NLWVFG = 0;
    p.TENDON_FLG = 1;
    if (p.LODTYP == 2) {
      pass.text(kWarning, {" ++> Zandro generally performs best if you specify",
                           "     \"Mean line profile determined by distance to anchor\" or",
                           "     \"Mean line profile determined by horizontal tension\" or",
                           "     \"Mean line profile determined by fairlead line angle\"",
                           "     after *first* setting tendon length to achieve the desired",
                           "     top tension. (Typically, distance to anchor = 0,",
                           "     horizontal tension = 0 or fairlead line angle = 90.)"});
    }
  }
  if (C != kTensionLeg && C != kCatenary) p.TENDON_FLG = 0;
  p.PRNRAO = (on(p.LSTDYN()) || on(p.LFLDLN()) || on(p.LANCLN())) ? 1 : 0;
  if (C == kTowing) {
    // The towline leaves the tug at its attachment point, on its centre line.
    p.RFLD(1, 1) = b.RACC(1, 1);
    p.RFLD(2, 1) = 0.0f;
    p.RFLD(3, 1) = b.RACC(3, 1);
  }
  p.SHORTY = 1.0E30f;
  p.LONGIE = 0.0f;

  // 7: table size.
  if (a.NTAB < 90) {
    pass.layout(kWarning,
                "(/,' ++> Warning: Specified table size (',I2,') is less ','than optimum.',/,"
                "'     Consider increasing table size to the maximum ','value of ',I2,'.')",
                a.NTAB, 90);
  }

  // 8: the type pass.
  bool fairleads_differ = false;
  std::int32_t nonpositive_type = 0;
  std::int32_t short_type = 0;
  for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) {
    if (hawser_type && (C == kTowing || ((C == kBuoy || C == kCatenary) && ITYP == HAWSTP && a.IARCO == 1))) {
      // The far end of the towline or hawser hangs at the first vessel's
      // first attachment point, off the bottom.
      p.ANCTYP(HAWSTP) = 0;
      p.ANCHGT(HAWSTP) = a.DRAFT - a.RACC(3, 1);
    }
    if (p.ANCTYP(ITYP) != 0) p.BTOUCH = 1;
    for (std::int32_t I = 1; I < nline(ITYP); ++I) {
      const std::int32_t l1 = p.LINTYP(I, ITYP);
      const std::int32_t l2 = p.LINTYP(I + 1, ITYP);
      if (is_line(l1) && is_line(l2) && p.RFLD(3, l1) != p.RFLD(3, l2)) fairleads_differ = true;
    }
    float total = 0.0f;
    for (std::int32_t IELEM = 1; IELEM <= nelem(ITYP); ++IELEM) {
      total = total + p.SLEN(IELEM, ITYP);
      if (!(p.SLEN(IELEM, ITYP) > 0.0f)) nonpositive_type = ITYP;
    }
    if (total < p.SHORTY) p.SHORTY = total;
    if (total > p.LONGIE) p.LONGIE = total;
    // Reach: the length against the height from the anchor to the fairlead
    // of the type's first line (a type without a valid first line has none).
    const std::int32_t first = p.LINTYP(1, ITYP);
    if (is_line(first)) {
      const float margin = total - (p.ANCHGT(ITYP) + p.RFLD(3, first) - a.DRAFT);
      if (margin < 0.0f && (C != kTensionLeg || std::fabs(margin / total) > 0.02f)) short_type = ITYP;
    }
  }

  // 9 to 11: findings of the type pass.
  if (fairleads_differ) {
    pass.text(kWarning, {" ++> Warning: Vertical positions of fairleads inconsistent",
                         "     with the specified number of distinct line types."});
  }
  if (nonpositive_type != 0) {
    pass.layout(kFatal,
                "(/,' ++> Fatal Warning: The line length for line type ',I2,', ',/,"
                "'     and possibly others, is non-positive.')",
                nonpositive_type);
  }
  if (p.BTOUCH == 1 && short_type != 0 && C != kSpar && p.TENDON_FLG == 0) {
    pass.layout(kWarning,
                "(/,' ++> Warning: The line length for line type ',I2,', and possibly others,',/,"
                "'     is insufficient to reach the anchor.')",
                short_type);
  }

  // 12, 13: the strain curve must rise with the tension (elements whose
  // elasticity comes from the stress-strain file are not tested).
  bool unrealizable = false;
  for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) {
    for (std::int32_t IELEM = 1; IELEM <= nelem(ITYP); ++IELEM) {
      if (BITVAL(p.STRESS_STRAIN_FILE(ITYP), IELEM) == 1) continue;
      const float A1 = p.ALPHA(1, IELEM, ITYP);
      const float A2 = p.ALPHA(2, IELEM, ITYP);
      const float A3 = p.ALPHA(3, IELEM, ITYP);
      bool fails = false;
      if (A1 < 0.0f || A3 < 0.0f) {
        fails = true;
      } else if (A3 == 0.0f) {
        fails = A2 < 0.0f;
      } else {
        fails = A2 * A2 > 3.0f * A1 * A3;
      }
      if (fails) {
        unrealizable = true;
        pass.layout(kWarning,
                    "(/,' ++> Warning: Physically unrealizable elastic ','characteristics or',/,"
                    "'     multi-valued stress-elongation curve detected for ',/,"
                    "'     (type,element) = (',I2,',',I2,').')",
                    ITYP, IELEM);
      }
    }
  }
  if (unrealizable) {
    pass.text(kWarning, {"     The simulation may run to completion but the interpolation tables will",
                         "     possibly be meaningless. You should re-check your Alpha coefficients."});
  }

  // 14: the weakest element against the largest table load.
  float weakest = 1.0E22f;
  for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) {
    for (std::int32_t IELEM = 1; IELEM <= nelem(ITYP); ++IELEM) {
      if (p.TBRK(IELEM, ITYP) < weakest) weakest = p.TBRK(IELEM, ITYP);
    }
  }
  if (weakest < 0.5f * a.TLOAD) {
    pass.text(kWarning, {" ++> Warning: Maximum horizontal load is greater than",
                         "     TWICE the breaking strength of the weakest line."});
  }

  // 15: dry weights (the first offender is named).
  {
    std::int32_t wtyp = 0;
    std::int32_t welem = 0;
    for (std::int32_t ITYP = 1; ITYP <= ntyp && wtyp == 0; ++ITYP) {
      for (std::int32_t IELEM = 1; IELEM <= nelem(ITYP); ++IELEM) {
        if (!(p.DRYWT(IELEM, ITYP) > 0.0f)) {
          wtyp = ITYP;
          welem = IELEM;
          break;
        }
      }
    }
    if (wtyp != 0) {
      pass.layout(kWarning,
                  "(/,' ++> Warning: Nonpositive dry weight detected for',/,"
                  "'     (type,element) = (',I2,',',I2,'), and ','possibly others.',/,"
                  "'     Default estimates will be applied.')",
                  wtyp, welem);
    }
  }

  // 16: spectral line-load estimates at element end points.
  if (p.RMSFLG == 1 && p.GETNODE == 1) {
    pass.text(kWarning,
              {" ++> Warning: The option \"Spectral estimates for line load WF standard deviations\"",
               "              is untested at nodes other than fairlead and anchor with",
               "              \"Line loads and motions at element end points\" requested;",
               "              consider disabling one or the other if possible."});
  }

  // 17: steep waves over anchored lines suggest the large-amplitude model.
  {
    float ratio = 0.0f;
    if (C != kCatenary && p.LRANDM == 0 && p.LSWELL == 0) {
      if (p.LSLPHT == 0) {
        ratio = p.SLPHT / p.DEPTH;
      } else {
        const std::int32_t mid = std::clamp(std::min(p.NWP, 100) / 2, 1, 100);
        const float T = p.T(mid);
        const float g = p.NUNTS == 1 ? 9.8f : 32.152f;
        ratio = T * T * g * p.SLPHT / (2261.95f * p.DEPTH);
      }
    } else {
      float H = 0.0f;
      if (p.LRANDM == 0) {
        H = p.SWELHT;
      } else if (p.LSWELL == 0) {
        H = p.SWHT(1);
      } else {
        H = std::sqrt(p.SWHT(1) * p.SWHT(1) + p.SWELHT * p.SWELHT);
      }
      ratio = 1.86f * H / p.DEPTH;
    }
    if (p.TENDON_FLG == 0 && C != kCatenary && ratio > 0.05f && p.NLWVFG == 0 && p.BTOUCH == 1) {
      pass.text(kWarning, {" ++> Warning: [Wave Height]/[Water Depth] ratio suggests use of",
                           "     \"large-amplitude\" wave-frequency line load algorithm."});
    }
  }

  // 18: the large-amplitude model needs interpolation layers.
  if (p.NLWVFG != 0 && C != kCatenary && (p.NLAYER <= 1 || !(p.ZSPAN > 0.0f))) {
    pass.text(kWarning, {" ++> Warning: Large-amplitude wave-frequency line load algorithm selected and",
                         "     no interpolation layers or zero vertical interpolation span."});
  }

  // 19, 20: line and type counts.
  {
    long long lines_of_types = 0;
    for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) lines_of_types += p.NLINE(ITYP);
    if (lines_of_types != p.NLIN) {
      pass.layout(kFatal,
                  "(/,' ++> Fatal Warning: Incorrect total line number.',/,"
                  "'     total line number = ',I2,/,'     total line types  = ',I2)",
                  p.NLIN, p.NTYP);
    } else if (p.NTYP > p.NLIN) {
      pass.layout(kWarning,
                  "(/,' ++> Warning: Incorrect total line number.',/,"
                  "'     total line number = ',I2,/,'     total line types  = ',I2)",
                  p.NLIN, p.NTYP);
    }
  }

  // 21: the static analysis takes three sublines at most.
  if (C == kStatic) {
    std::int32_t crowded = 0;
    for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) {
      if (p.NELEM(ITYP) > 3) crowded = ITYP;
    }
    if (crowded != 0) {
      pass.layout(kFatal,
                  "(/,' ++> Fatal Warning: More than three sublines in type ',I2,', and possibly others.',/,"
                  "'     Consolidate sublines or use clump weight/spring ','buoy options.')",
                  crowded);
    }
  }

  // 22: every listed line number is a line, and listed once.
  {
    std::map<std::int32_t, std::int32_t> listed;
    for (std::int32_t ITYP = 1; ITYP <= ntyp; ++ITYP) {
      for (std::int32_t I = 1; I <= nline(ITYP); ++I) {
        if (p.LINTYP(I, ITYP) > 0) ++listed[p.LINTYP(I, ITYP)];
      }
    }
    std::int32_t bad_type = 0;
    for (std::int32_t ITYP = 1; ITYP <= ntyp && bad_type == 0; ++ITYP) {
      for (std::int32_t I = 1; I <= nline(ITYP); ++I) {
        const std::int32_t L = p.LINTYP(I, ITYP);
        if (L <= 0) continue;
        if (L > p.NLIN || listed[L] > 1) {
          bad_type = ITYP;
          break;
        }
      }
    }
    if (bad_type != 0) {
      pass.layout(kFatal,
                  "(/,' ++> Fatal Warning: Line identification number error',/,"
                  "'     or line number duplication in line type ',I2)",
                  bad_type);
    }
  }

  // 23: the fairlead pass.
  float hawser_free_x = 0.0f;
  bool have_fairleads = false;
  bool have_angles = false;
  float R2 = 0.0f;
  float centroid_offset = 0.0f;
  for (std::int32_t I = 1; I <= nlin; ++I) {
    const float x = p.RFLD(1, I);
    const float y = p.RFLD(2, I);
    const float z = p.RFLD(3, I);
    if (towline) {
      if (I <= kAttachments) {
        b.RACC(1, I) = x;
        b.RACC(2, I) = y;
        b.RACC(3, I) = z;
      }
      if (I != HAWSLN && a.IARCO == 1) hawser_free_x = hawser_free_x + x;
    }
    if (x != 0.0f || y != 0.0f || z != 0.0f) have_fairleads = true;
    if (p.ANGDEP(I) != 0.0f) have_angles = true;
    const float dx = x - p.RFLD(1, 1);
    const float dy = y - p.RFLD(2, 1);
    R2 = std::max(R2, dx * dx + dy * dy);
    centroid_offset = centroid_offset + (x - a.XSALM);
  }

  // 24, 25: the second vessel's reference points.
  if (C == kBuoy) {
    // With the hawser the only line there are no others to average.
    b.XSALM = p.NLIN > 1 ? hawser_free_x / static_cast<float>(p.NLIN - 1) : 0.0f;
    if (HAWSLN >= 1 && HAWSLN <= kLines) b.TLNHT = p.RFLD(3, HAWSLN);
  }
  if (C == kTowing) {
    a.RACC(1, 2) = a.RACC(1, 1);
    a.RACC(2, 2) = a.RACC(2, 1);
    a.RACC(3, 2) = a.RACC(3, 1);
    b.XSALM = b.RACC(1, 1);
    b.TLNHT = b.RACC(3, 1);
  }

  // 26 to 29: the fairlead pattern against the mooring kind, external forces.
  {
    const float L = 0.2f * a.LWL;
    const float L2 = L * L;
    if ((!LSPM && R2 < L2) || (LSPM && R2 > L2)) {
      if (C == kTurret) {
        pass.text(kWarning, {" ++> Warning: Fairlead positions appear to be",
                             "     inconsistent with a turret mooring system."});
      } else {
        const std::string_view inserted = C == kCatenary ? " " : " Pelkor with ";
        pass.layout(kWarning,
                    "(/,' ++> Warning: Fairlead positions appear to be inconsistent with',"
                    "' a spread mooring system.',/,"
                    "'     If your mooring centroid is displaced longitudinally ','from your vessel centroid,',/,"
                    "'     consider using',A,'the \"locked turret\" option.')",
                    inserted);
      }
    }
  }
  if (LSPM && p.LOCK_TRT == 1 && p.MS3DOF == 0) {
    pass.text(kWarning, {" ++> Warning: With a locked turret, you probably want to use",
                         "     the \"Quilmar-style 3-DOF equilibrium search\" option."});
  }
  if (LSPM) {
    auto off_turret = [&](std::int32_t force_on, std::int32_t mooring, float xloc, float yloc) {
      return force_on == 1 && mooring == 1 && (a.XSALM != xloc || yloc != 0.0f);
    };
    if (off_turret(a.AUXFRC, a.LVMR1, a.XVLOC, a.YVLOC) || off_turret(a.AXFC2, a.LVMR2, a.XVLOC2, a.YVLOC2) ||
        off_turret(a.AXFC3, a.LVMR3, a.XVLOC3, a.YVLOC3)) {
      pass.text(kWarning, {" ++> Warning: An external mooring force application point appears",
                           "     inconsistent with fairlead centroid."});
    }
  }
  if (a.AUXFRC == 1 && ((a.SPECF1 != 0.0f && a.XVFRC == 0.0f && a.YVFRC == 0.0f) ||
                        (a.AXFC2 == 1 && a.SPECF2 != 0.0f && a.XVFRC2 == 0.0f && a.YVFRC2 == 0.0f) ||
                        (a.AXFC3 == 1 && a.SPECF3 != 0.0f && a.XVFRC3 == 0.0f && a.YVFRC3 == 0.0f))) {
    pass.text(kFatal, {" ++> Fatal Warning: A nonzero auxiliary force spectrum has no assigned direction."});
  }

  // 30 to 32: the towline or hawser.
  if (towline) {
    a.XSALM = a.RACC(1, 1);
    a.TLNHT = a.RACC(3, 1);
    if (a.IARCO == 1) {
      if (hawser_type) p.ANCTYP(HAWSTP) = 0;
      if (!hawser_type || p.NLINE(HAWSTP) != 1 || p.LINTYP(1, HAWSTP) != HAWSLN) {
        pass.layout(kFatal,
                    "(/,' ++> Fatal Warning: Hawser line type has more than ','a single line',/,"
                    "'     OR hawser-associated line number is not equal to ',I2)",
                    HAWSLN);
      }
    }
    if (a.RACC(1, 1) == 0.0f && a.RACC(2, 1) == 0.0f && a.RACC(3, 1) == 0.0f) {
      pass.layout(kWarning, "(/,' ++> Warning: Missing',A,'fairlead data?')",
                  std::string_view(C == kBuoy ? " tanker " : " barge "));
    }
  }

  // 33 to 37: fairleads, departure angles and reference points.
  if (LSPM && !towline && C != kCatenary && std::fabs(centroid_offset) > 0.02f * a.BWL) {
    pass.text(kWarning, {" ++> Warning: Fairlead locations appear inconsistent",
                         "     with specified turret centroid x-coordinate."});
  }
  if (!have_fairleads) {
    if (LSPM) {
      pass.layout(kWarning, "(/,' ++> Warning: Missing',A,'fairlead data?')", std::string_view(" "));
    } else {
      pass.text(kFatal, {" ++> Fatal Warning: Missing fairlead data."});
    }
  }
  if (!have_angles) {
    if ((p.NLIN > 1 && LSPM) || C == kCatenary) {
      pass.text(kWarning, {" ++> Warning: Missing line departure angle data?"});
    } else if (!LSPM && p.TENDON_FLG == 0) {
      pass.text(kFatal, {" ++> Fatal Warning: Missing line departure angle data."});
    }
  }
  if (LSPM && C != kCatenary && a.XSALM == 0.0f) {
    pass.layout(kWarning, "(/,' ++> Warning: Missing ',A)",
                std::string_view(towline ? "barge or tanker bow fairlead?" : "turret centroid data?"));
  }
  if (a.XSALM != p.RMCTR(1) && !towline && a.IARCO != 1) {
    pass.layout(kWarning,
                "(/,' ++> Warning: Differing x values for {turret centroid, ','moment reporting center}:',/,/,"
                "'              {',F8.1,', ',F8.1,'}.',/,/,'     Is that what you really want?')",
                a.XSALM, p.RMCTR(1));
  }

  // 38 to 40: line counts of the products with dynamic line evaluation.
  if (C >= 10) {
    if (p.NLIN <= 1 && !LSPM) {
      pass.text(kFatal, {" ++> Fatal Warning: Single line systems MUST use Pelkor."});
    }
    bool beyond = p.NDYNEV > p.NLIN;
    const std::int32_t ndynev = std::clamp(p.NDYNEV, 0, static_cast<std::int32_t>(p.IDYNEV.size()));
    for (std::int32_t J = 1; J <= ndynev; ++J) beyond = beyond || p.IDYNEV(J) > p.NLIN;
    if (beyond) {
      pass.text(kFatal, {" ++> Fatal Warning: A line number for dynamic evaluation",
                         "    exceeds the total line number."});
    }
    if (p.NLIN >= kLargestCount + 1 || p.NTYP >= kLargestCount + 1) {
      pass.layout(kFatal, "(/,' ++> Fatal Warning: This simulation supports a maximum',' of ',I3,' lines.')",
                  kLargestCount);
    }
  }

  // 41, 42: interpolation layers of spar and tendon systems.
  if (C == kSpar || p.TENDON_FLG == 1) {
    if (p.NLAYER < 3 || !(p.ZSPAN > 0.0f)) {
      pass.text(kFatal, {" ++> Fatal Warning: This simulation requires a minimum of three interpolation",
                         "     layers and a positive-definite vertical interpolation span"});
    }
    if ((p.NLAYER <= 1 && p.ZSPAN > 0.0f) || (p.NLAYER > 1 && !(p.ZSPAN > 0.0f))) {
      pass.text(kWarning, {" ++> Warning: Logical inconsistency between the number of interpolation layers",
                           "     and the specified vertical interpolation span."});
    }
  }

  // 43 to 47: user damping, periods, time-domain options.
  if ((on(a.LSGLFD) && a.SGLFDP < 0.0f) || (on(a.LSWLFD) && a.SWLFDP < 0.0f) ||
      (on(a.LYWLFD) && a.YWLFDP < 0.0f)) {
    pass.text(kFatal, {" ++> Fatal Warning: Nonpositive user-specified low-frequency damping coefficient."});
  }
  if (on(a.MORFBK) && ((on(a.LSGDMP) && a.SGMDMP < 0.0f) || (on(a.LSWDMP) && a.SWMDMP < 0.0f) ||
                       (on(a.LYWDMP) && a.YWMDMP < 0.0f))) {
    pass.text(kFatal, {" ++> Fatal Warning: Nonpositive user-specified moor-modified damping coefficient."});
  }
  if (on(a.MORFBK) &&
      ((on(a.LSGPRD) && a.SGK < 0.0f) || (on(a.LSWPRD) && a.SWK < 0.0f) || (on(a.LYWPRD) && a.YWK < 0.0f))) {
    pass.text(kFatal, {" ++> Fatal Warning: Nonpositive user-specified moor-modified natural period."});
  }
  if (on(a.LQUAS) && ((on(a.LSGLFD) && !(a.SGLFDP > 0.0f)) || (on(a.LSWLFD) && !(a.SWLFDP > 0.0f)) ||
                      (on(a.LYWLFD) && !(a.YWLFDP > 0.0f)))) {
    pass.text(kFatal, {" ++> Fatal Warning: A user-specified low-frequency damping is nonpositive."});
  }
  if (p.LEGACY_ID == 1 && a.WriteAuxDatFiles == 1) {
    pass.text(kFatal, {" ++> Fatal Warning: Legacy modal treatment untested with time-domain analysis."});
  }
}

}  // namespace harlox
