#include "session/linwrn.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "records/codes.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {

// Sizes of the line arrays of the case record.
constexpr std::int32_t kTypes = 150;         // line types (149 in use)
constexpr std::int32_t kLines = 150;         // lines (149 in use)
constexpr std::int32_t kListEntries = 151;   // entries of a type's line list
constexpr std::int32_t kElements = 25;       // elements of a line type
constexpr std::int32_t kAttachments = 149;   // attachment points of a vessel
constexpr std::int32_t kLargestCount = 149;  // lines or types the analysis accepts

// The towing editor's pages and items of the values the fatal warnings are
// about.
constexpr std::int32_t kTowlinePage = 17, kTowlineSublinesItem = 1, kTugPointItem = 8;
constexpr std::int32_t kSublinePage = 20, kSublineLengthItem = 4;
constexpr std::int32_t kDynamicsPage = 21;
constexpr std::int32_t kSurgeDampingItem = 3, kSwayDampingItem = 5, kYawDampingItem = 7;
constexpr std::int32_t kOutputOptionsPage = 28, kLegacyModalItem = 36;
constexpr std::int32_t kExternalForcePage = 7, kForceXItem = 2, kForceYItem = 3;

// Rows of the line tables the analysis builds at the most, and at best.
constexpr std::int32_t kOptimumTableRows = 90;

// Mean line profile mode (LODTYP) set by the tension at the fairlead.
constexpr std::int32_t kProfileByFairleadTension = 2;

// A flag word is on when it is not 0.
bool on(std::int32_t flag) { return flag != 0; }

// What every step of one pass works on, and what the two surveys find. A
// towline or hawser joins the two vessels where there are two: it runs from
// the barge's first attachment point to a fairlead (line 1's) on the tug,
// whose attachment points take copies of the fairleads.
struct LineCase : CheckedCase {
  LineCase(TPCM& record, std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first)
      : CheckedCase(record, WARNEM, FWARN, first),
        single_point(on(record.v1.LSPM)),
        towline(two_vessels),
        HAWSTP(record.HAWSTP),
        HAWSLN(record.HAWSLN),
        hawser_type(record.HAWSTP >= 1 && record.HAWSTP <= kTypes),
        ntyp(std::clamp(record.NTYP, 0, kTypes)),
        nlin(std::clamp(record.NLIN, 0, kLines)) {}

  bool single_point;    // LSPM: a single-point (turret) mooring
  bool towline;         // a towline or hawser joins two vessels
  std::int32_t HAWSTP;  // the hawser's line type
  std::int32_t HAWSLN;  // the hawser's line number
  bool hawser_type;     // HAWSTP names a type of the arrays

  // Counts as far as the arrays reach; the counts themselves are checked by
  // the count steps.
  std::int32_t ntyp;
  std::int32_t nlin;
  std::int32_t nline(std::int32_t ityp) const { return std::clamp(rec.NLINE(ityp), 0, kListEntries); }
  std::int32_t nelem(std::int32_t ityp) const { return std::clamp(rec.NELEM(ityp), 0, kElements); }
  static bool is_line(std::int32_t l) { return l >= 1 && l <= kLines; }

  // Found by the type survey (the last offending type of each finding).
  bool fairleads_differ = false;
  std::int32_t nonpositive_type = 0;
  std::int32_t short_type = 0;

  // Found by the fairlead survey.
  float hawser_free_x = 0.0f;    // sum of the fairlead x of the lines but the hawser
  bool have_fairleads = false;   // some fairlead coordinate is nonzero
  bool have_angles = false;      // some departure angle is nonzero
  float spread2 = 0.0f;          // largest squared horizontal distance from line 1's fairlead
  float centroid_offset = 0.0f;  // sum of the fairleads' x distances from the turret centroid
};

// ---- Derived settings ----

// The tension-leg product takes its lines as tendons, without the
// large-amplitude line load model, and works better with a profile set by
// the distance to the anchor, the horizontal tension or the fairlead angle
// than by the fairlead tension.
void set_tension_leg_mode(LineCase& c) {
  TPCM& rec = c.rec;
  if (c.creator != kCreatorTlp) return;
  rec.NLWVFG = 0;
  rec.TENDON_FLG = 1;
  if (rec.LODTYP == kProfileByFairleadTension) {
    c.pass.warning({" ++> Zandro generally performs best if you specify",
                    "     \"Mean line profile determined by distance to anchor\" or",
                    "     \"Mean line profile determined by horizontal tension\" or",
                    "     \"Mean line profile determined by fairlead line angle\"",
                    "     after *first* setting tendon length to achieve the desired",
                    "     top tension. (Typically, distance to anchor = 0,",
                    "     horizontal tension = 0 or fairlead line angle = 90.)"});
  }
}

// Tendons belong to the tension-leg and catenary products only; the
// transfer functions are printed when any line-load output asks for them.
void derive_tendon_and_output_flags(LineCase& c) {
  TPCM& rec = c.rec;
  if (c.creator != kCreatorTlp && c.creator != kCreatorCatenaryMooring) rec.TENDON_FLG = 0;
  rec.PRNRAO = (on(rec.LSTDYN()) || on(rec.LFLDLN()) || on(rec.LANCLN())) ? 1 : 0;
}

// The towline leaves the tug at its attachment point, on its centre line.
void derive_towline_fairlead(LineCase& c) {
  if (c.creator != kCreatorHarlox) return;
  c.rec.RFLD(1, 1) = c.tug.RACC(1, 1);
  c.rec.RFLD(2, 1) = 0.0f;
  c.rec.RFLD(3, 1) = c.tug.RACC(3, 1);
}

// ---- Line types ----

void check_table_size(LineCase& c) {
  if (c.barge.NTAB < kOptimumTableRows) {
    c.pass.warning_layout(
        "(/,' ++> Warning: Specified table size (',I2,') is less ','than optimum.',/,"
        "'     Consider increasing table size to the maximum ','value of ',I2,'.')",
        c.barge.NTAB, kOptimumTableRows);
  }
}

// One pass over the types: the towline's or hawser's far end, the bottom
// contact, the shortest and longest type, and the types the next three
// checks report.
void survey_line_types(LineCase& c) {
  TPCM& rec = c.rec;
  const VesselBlock& barge = c.barge;
  rec.BTOUCH = 0;
  rec.SHORTY = 1.0E30f;
  rec.LONGIE = 0.0f;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    const bool hawser_mode_type = (c.creator == kCreatorCalmBuoy || c.creator == kCreatorCatenaryMooring) &&
                                  ITYP == c.HAWSTP && barge.IARCO == 1;
    if (c.hawser_type && (c.creator == kCreatorHarlox || hawser_mode_type)) {
      // The far end of the towline or hawser hangs at the first vessel's
      // first attachment point, off the bottom.
      rec.ANCTYP(c.HAWSTP) = 0;
      rec.ANCHGT(c.HAWSTP) = barge.DRAFT - barge.RACC(3, 1);
    }
    if (rec.ANCTYP(ITYP) != 0) rec.BTOUCH = 1;
    for (std::int32_t I = 1; I < c.nline(ITYP); ++I) {
      const std::int32_t l1 = rec.LINTYP(I, ITYP);
      const std::int32_t l2 = rec.LINTYP(I + 1, ITYP);
      if (LineCase::is_line(l1) && LineCase::is_line(l2) && rec.RFLD(3, l1) != rec.RFLD(3, l2)) {
        c.fairleads_differ = true;
      }
    }
    float total = 0.0f;
    for (std::int32_t IELEM = 1; IELEM <= c.nelem(ITYP); ++IELEM) {
      total = total + rec.SLEN(IELEM, ITYP);
      if (!(rec.SLEN(IELEM, ITYP) > 0.0f)) c.nonpositive_type = ITYP;
    }
    if (total < rec.SHORTY) rec.SHORTY = total;
    if (total > rec.LONGIE) rec.LONGIE = total;
    // Reach: the length against the height from the anchor to the fairlead
    // of the type's first line (a type without a valid first line has none).
    // Tendons stretch: up to 2 % short is no finding for them.
    const std::int32_t first = rec.LINTYP(1, ITYP);
    if (LineCase::is_line(first)) {
      const float margin = total - (rec.ANCHGT(ITYP) + rec.RFLD(3, first) - barge.DRAFT);
      if (margin < 0.0f && (c.creator != kCreatorTlp || std::fabs(margin / total) > 0.02f)) c.short_type = ITYP;
    }
  }
}

// The lines of one type share a fairlead height.
void check_fairlead_heights_of_types(LineCase& c) {
  if (c.fairleads_differ) {
    c.pass.warning({" ++> Warning: Vertical positions of fairleads inconsistent",
                    "     with the specified number of distinct line types."});
  }
}

// The type named is the last with a subline not of positive length; its
// first such subline is the detail.
void check_line_lengths(LineCase& c) {
  const std::int32_t ITYP = c.nonpositive_type;
  if (ITYP == 0) return;
  std::string detail;
  const float* word = nullptr;  // the subline's length
  std::string count;            // the count of sublines that puts a later one in use
  for (std::int32_t IELEM = 1; IELEM <= c.nelem(ITYP) && detail.empty(); ++IELEM) {
    const float& length = c.rec.SLEN(IELEM, ITYP);
    if (length > 0.0f) continue;
    word = &length;
    std::string where = page_item(kSublinePage, kSublineLengthItem);
    // A later subline may be there only because the type counts too many.
    if (IELEM > 1) {
      count = "the type counts " + value_text(c.rec.NELEM(ITYP)) + " sublines, " +
              (ITYP == 1 ? page_item(kTowlinePage, kTowlineSublinesItem) : no_page("NELEM"));
      where += "; " + count;
    }
    detail = judged("the length of subline " + std::to_string(IELEM) + " of line type " + std::to_string(ITYP), where,
                    value_text(length), "positive");
  }
  c.pass.fatal_layout_judging(word, count, detail,
                              "(/,' ++> Fatal Warning: The line length for line type ',I0,', ',/,"
                              "'     and possibly others, is non-positive.')",
                              ITYP);
}

// Anchored lines that cannot reach the bottom (spars and tendons excepted).
void check_reach_to_anchor(LineCase& c) {
  if (c.rec.BTOUCH == 1 && c.short_type != 0 && c.creator != kCreatorSpar && c.rec.TENDON_FLG == 0) {
    c.pass.warning_layout(
        "(/,' ++> Warning: The line length for line type ',I2,', and possibly others,',/,"
        "'     is insufficient to reach the anchor.')",
        c.short_type);
  }
}

// The strain A1 T + A2 T^2 + A3 T^3 must rise with the tension T: its slope
// A1 + 2 A2 T + 3 A3 T^2 has no real root when A2^2 <= 3 A1 A3. Elements
// whose elasticity comes from the stress-strain file are not tested. One
// message a failing element, and one piece of advice after them all.
void check_elastic_curves(LineCase& c) {
  const TPCM& rec = c.rec;
  bool unrealizable = false;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    for (std::int32_t IELEM = 1; IELEM <= c.nelem(ITYP); ++IELEM) {
      if (BITVAL(rec.STRESS_STRAIN_FILE(ITYP), IELEM) == 1) continue;
      const float A1 = rec.ALPHA(1, IELEM, ITYP);
      const float A2 = rec.ALPHA(2, IELEM, ITYP);
      const float A3 = rec.ALPHA(3, IELEM, ITYP);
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
        c.pass.warning_layout(
            "(/,' ++> Warning: Physically unrealizable elastic ','characteristics or',/,"
            "'     multi-valued stress-elongation curve detected for ',/,"
            "'     (type,element) = (',I2,',',I2,').')",
            ITYP, IELEM);
      }
    }
  }
  if (unrealizable) {
    c.pass.warning({"     The simulation may run to completion but the interpolation tables will",
                    "     possibly be meaningless. You should re-check your Alpha coefficients."});
  }
}

// The weakest element against the largest load of the tables.
void check_breaking_strength(LineCase& c) {
  const TPCM& rec = c.rec;
  float weakest = 1.0E22f;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    for (std::int32_t IELEM = 1; IELEM <= c.nelem(ITYP); ++IELEM) {
      if (rec.TBRK(IELEM, ITYP) < weakest) weakest = rec.TBRK(IELEM, ITYP);
    }
  }
  if (weakest < 0.5f * c.barge.TLOAD) {
    c.pass.warning({" ++> Warning: Maximum horizontal load is greater than",
                    "     TWICE the breaking strength of the weakest line."});
  }
}

// The first element without a dry weight is named.
void check_dry_weights(LineCase& c) {
  const TPCM& rec = c.rec;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    for (std::int32_t IELEM = 1; IELEM <= c.nelem(ITYP); ++IELEM) {
      if (!(rec.DRYWT(IELEM, ITYP) > 0.0f)) {
        c.pass.warning_layout(
            "(/,' ++> Warning: Nonpositive dry weight detected for',/,"
            "'     (type,element) = (',I2,',',I2,'), and ','possibly others.',/,"
            "'     Default estimates will be applied.')",
            ITYP, IELEM);
        return;
      }
    }
  }
}

// ---- Options of the line loads ----

void check_spectral_estimates_at_nodes(LineCase& c) {
  if (c.rec.RMSFLG == 1 && c.rec.GETNODE == 1) {
    c.pass.warning({" ++> Warning: The option \"Spectral estimates for line load WF standard deviations\"",
                    "              is untested at nodes other than fairlead and anchor with",
                    "              \"Line loads and motions at element end points\" requested;",
                    "              consider disabling one or the other if possible."});
  }
}

// The wave height against the water depth. A regular wave given as a height
// counts as it is. One given as a maximum slope SLPHT in degrees, at the
// middle period T of the period list, is turned into T^2 g SLPHT / 720 pi
// (2261.95): in deep water, where the wavelength is g T^2 / 2 pi and the
// slope is the amplitude times the wave number, that is the amplitude of
// the wave, half its height. The check is defined with this amplitude, so a
// wave given by its slope warns only at twice the height of one given as a
// height; it is kept so. Irregular waves and swells count with the most
// probable largest wave of a storm of about 1000 waves, 1.86 Hs (of the sea
// and the swell together, the root of the sum of their squares).
float wave_to_depth_ratio(const LineCase& c) {
  const TPCM& rec = c.rec;
  if (c.creator != kCreatorCatenaryMooring && rec.LRANDM == 0 && rec.LSWELL == 0) {
    if (rec.LSLPHT == 0) return rec.SLPHT / rec.DEPTH;
    const std::int32_t mid = std::clamp(std::min(rec.NWP, 100) / 2, 1, 100);
    const float T = rec.T(mid);
    return T * T * gravity(rec.NUNTS) * rec.SLPHT / (2261.95f * rec.DEPTH);
  }
  float H = 0.0f;
  if (rec.LRANDM == 0) {
    H = rec.SWELHT;
  } else if (rec.LSWELL == 0) {
    H = rec.SWHT(1);
  } else {
    H = std::sqrt(rec.SWHT(1) * rec.SWHT(1) + rec.SWELHT * rec.SWELHT);
  }
  return 1.86f * H / rec.DEPTH;
}

// Steep waves over anchored lines suggest the large-amplitude model.
void check_wave_to_depth_ratio(LineCase& c) {
  const TPCM& rec = c.rec;
  const float ratio = wave_to_depth_ratio(c);
  if (rec.TENDON_FLG == 0 && c.creator != kCreatorCatenaryMooring && ratio > 0.05f && rec.NLWVFG == 0 &&
      rec.BTOUCH == 1) {
    c.pass.warning({" ++> Warning: [Wave Height]/[Water Depth] ratio suggests use of",
                    "     \"large-amplitude\" wave-frequency line load algorithm."});
  }
}

// The large-amplitude model interpolates between fairlead-height layers.
void check_large_amplitude_layers(LineCase& c) {
  const TPCM& rec = c.rec;
  if (rec.NLWVFG != 0 && c.creator != kCreatorCatenaryMooring && (rec.NLAYER <= 1 || !(rec.ZSPAN > 0.0f))) {
    c.pass.warning({" ++> Warning: Large-amplitude wave-frequency line load algorithm selected and",
                    "     no interpolation layers or zero vertical interpolation span."});
  }
}

// ---- Line numbers ----

// The lines of all types make up the lines; more types than lines is
// suspicious.
void check_line_counts(LineCase& c) {
  const TPCM& rec = c.rec;
  long long lines_of_types = 0;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) lines_of_types += rec.NLINE(ITYP);
  if (lines_of_types != rec.NLIN) {
    c.pass.fatal_layout("The line count NLIN is " + value_text(rec.NLIN) + " and the line counts NLINE of the NTYP = " +
                            value_text(rec.NTYP) + " line types add up to " + std::to_string(lines_of_types) +
                            " (no page shows these words); they must be equal.",
                        "(/,' ++> Fatal Warning: Incorrect total line number.',/,"
                        "'     total line number = ',I0,/,'     total line types  = ',I0)",
                        rec.NLIN, rec.NTYP);
  } else if (rec.NTYP > rec.NLIN) {
    c.pass.warning_layout(
        "(/,' ++> Warning: Incorrect total line number.',/,"
        "'     total line number = ',I0,/,'     total line types  = ',I0)",
        rec.NLIN, rec.NTYP);
  }
}

// The static analysis takes three sublines at most; the last crowded type is
// named.
void check_static_sublines(LineCase& c) {
  if (c.creator != kCreatorStaticMooring) return;
  std::int32_t crowded = 0;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    if (c.rec.NELEM(ITYP) > 3) crowded = ITYP;
  }
  if (crowded != 0) {
    c.pass.fatal_layout(
        judged("the number of sublines of line type " + std::to_string(crowded),
               no_page("NELEM(" + std::to_string(crowded) + ")"), value_text(c.rec.NELEM(crowded)), "3 or fewer"),
        "(/,' ++> Fatal Warning: More than three sublines in type ',I0,', and possibly others.',/,"
        "'     Consolidate sublines or use clump weight/spring ','buoy options.')",
        crowded);
  }
}

// Every listed line number is a line, and listed once; the type in which the
// first error is met is named.
void check_line_identification(LineCase& c) {
  const TPCM& rec = c.rec;
  std::map<std::int32_t, std::int32_t> listed;
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    for (std::int32_t I = 1; I <= c.nline(ITYP); ++I) {
      if (rec.LINTYP(I, ITYP) > 0) ++listed[rec.LINTYP(I, ITYP)];
    }
  }
  for (std::int32_t ITYP = 1; ITYP <= c.ntyp; ++ITYP) {
    for (std::int32_t I = 1; I <= c.nline(ITYP); ++I) {
      const std::int32_t L = rec.LINTYP(I, ITYP);
      if (L > 0 && (L > rec.NLIN || listed[L] > 1)) {
        const std::string must = L > rec.NLIN ? "a line of the case, 1 to " + value_text(rec.NLIN) + " (NLIN)"
                                              : "listed once, not in " + std::to_string(listed[L]) + " entries";
        c.pass.fatal_layout(
            judged("entry " + std::to_string(I) + " of the lines of line type " + std::to_string(ITYP),
                   no_page("LINTYP(" + std::to_string(I) + ", " + std::to_string(ITYP) + ")"), value_text(L), must),
            "(/,' ++> Fatal Warning: Line identification number error',/,"
            "'     or line number duplication in line type ',I0)",
            ITYP);
        return;
      }
    }
  }
}

// ---- Fairleads ----

// One pass over the lines: the second vessel's copies of the fairleads where
// a towline joins two vessels, and the sums and flags of the fairlead checks.
void survey_fairleads(LineCase& c) {
  const TPCM& rec = c.rec;
  for (std::int32_t I = 1; I <= c.nlin; ++I) {
    const float x = rec.RFLD(1, I);
    const float y = rec.RFLD(2, I);
    const float z = rec.RFLD(3, I);
    if (c.towline) {
      if (I <= kAttachments) {
        c.tug.RACC(1, I) = x;
        c.tug.RACC(2, I) = y;
        c.tug.RACC(3, I) = z;
      }
      if (I != c.HAWSLN && c.barge.IARCO == 1) c.hawser_free_x = c.hawser_free_x + x;
    }
    if (x != 0.0f || y != 0.0f || z != 0.0f) c.have_fairleads = true;
    if (rec.ANGDEP(I) != 0.0f) c.have_angles = true;
    const float dx = x - rec.RFLD(1, 1);
    const float dy = y - rec.RFLD(2, 1);
    c.spread2 = std::max(c.spread2, dx * dx + dy * dy);
    c.centroid_offset = c.centroid_offset + (x - c.barge.XSALM);
  }
}

// The second vessel's reference points: the CALM buoy's mean fairlead x of
// the lines but the hawser, and the hawser's fairlead height; the tug's
// towline attachment point (the barge's second attachment point is its
// first).
void derive_second_vessel_reference(LineCase& c) {
  const TPCM& rec = c.rec;
  VesselBlock& barge = c.barge;
  VesselBlock& tug = c.tug;
  if (c.creator == kCreatorCalmBuoy) {
    // With the hawser the only line there are no others to average.
    tug.XSALM = rec.NLIN > 1 ? c.hawser_free_x / static_cast<float>(rec.NLIN - 1) : 0.0f;
    if (c.HAWSLN >= 1 && c.HAWSLN <= kLines) tug.TLNHT = rec.RFLD(3, c.HAWSLN);
  }
  if (c.creator == kCreatorHarlox) {
    barge.RACC(1, 2) = barge.RACC(1, 1);
    barge.RACC(2, 2) = barge.RACC(2, 1);
    barge.RACC(3, 2) = barge.RACC(3, 1);
    tug.XSALM = tug.RACC(1, 1);
    tug.TLNHT = tug.RACC(3, 1);
  }
}

// Fairleads within a fifth of the waterline length of line 1's gather at one
// point: a single-point mooring; spread wider, a spread mooring.
void check_fairlead_pattern(LineCase& c) {
  const float L = 0.2f * c.barge.LWL;
  const float L2 = L * L;
  if (!((!c.single_point && c.spread2 < L2) || (c.single_point && c.spread2 > L2))) return;
  if (c.creator == kCreatorSpm) {
    c.pass.warning({" ++> Warning: Fairlead positions appear to be",
                    "     inconsistent with a turret mooring system."});
  } else {
    const std::string_view inserted = c.creator == kCreatorCatenaryMooring ? " " : " Pelkor with ";
    c.pass.warning_layout(
        "(/,' ++> Warning: Fairlead positions appear to be inconsistent with',"
        "' a spread mooring system.',/,"
        "'     If your mooring centroid is displaced longitudinally ','from your vessel centroid,',/,"
        "'     consider using',A,'the \"locked turret\" option.')",
        inserted);
  }
}

void check_locked_turret_search(LineCase& c) {
  if (c.single_point && c.rec.LOCK_TRT == 1 && c.rec.MS3DOF == 0) {
    c.pass.warning({" ++> Warning: With a locked turret, you probably want to use",
                    "     the \"Quilmar-style 3-DOF equilibrium search\" option."});
  }
}

// A mooring force of a single-point mooring acts at the turret centroid.
void check_mooring_force_points(LineCase& c) {
  if (!c.single_point) return;
  const VesselBlock& barge = c.barge;
  auto off_turret = [&barge](std::int32_t force_on, std::int32_t mooring, float xloc, float yloc) {
    return force_on == 1 && mooring == 1 && (barge.XSALM != xloc || yloc != 0.0f);
  };
  if (off_turret(barge.AUXFRC, barge.LVMR1, barge.XVLOC, barge.YVLOC) ||
      off_turret(barge.AXFC2, barge.LVMR2, barge.XVLOC2, barge.YVLOC2) ||
      off_turret(barge.AXFC3, barge.LVMR3, barge.XVLOC3, barge.YVLOC3)) {
    c.pass.warning({" ++> Warning: An external mooring force application point appears",
                    "     inconsistent with fairlead centroid."});
  }
}

// The first user force (of three) with a force spectrum and no direction.
// The external-force page shows the first force's components; the
// spectra and the other forces no page shows.
void check_force_spectrum_directions(LineCase& c) {
  const VesselBlock& b = c.barge;
  if (b.AUXFRC != 1) return;
  struct Force {
    std::string_view name;
    std::int32_t on;
    float spectrum, x, y;
    std::string_view spectrum_member;
    std::string components;  // where x and y are
  };
  const Force forces[] = {
      {"constant force", 1, b.SPECF1, b.XVFRC, b.YVFRC, "SPECF1",
       "page " + std::to_string(kExternalForcePage) + ", items " + std::to_string(kForceXItem) + " and " +
           std::to_string(kForceYItem)},
      {"second force", b.AXFC2, b.SPECF2, b.XVFRC2, b.YVFRC2, "SPECF2", "XVFRC2 and YVFRC2, which no page shows"},
      {"third force", b.AXFC3, b.SPECF3, b.XVFRC3, b.YVFRC3, "SPECF3", "XVFRC3 and YVFRC3, which no page shows"},
  };
  for (const Force& f : forces) {
    if (f.on != 1 || f.spectrum == 0.0f || f.x != 0.0f || f.y != 0.0f) continue;
    c.pass.fatal({" ++> Fatal Warning: A nonzero auxiliary force spectrum has no assigned direction."},
                 judged(c.owner(0) + std::string(f.name) + "'s spectral density", no_page(f.spectrum_member),
                        value_text(f.spectrum), "0 while its x and y (" + f.components + ") are both 0"));
    return;
  }
}

// ---- The towline or hawser ----

// The first vessel's reference point is its towline attachment point.
void derive_towline_attachment(LineCase& c) {
  if (!c.towline) return;
  c.barge.XSALM = c.barge.RACC(1, 1);
  c.barge.TLNHT = c.barge.RACC(3, 1);
}

// The hawser type holds the hawser line alone; its end stays off the bottom.
void check_hawser_type(LineCase& c) {
  TPCM& rec = c.rec;
  if (!c.towline || c.barge.IARCO != 1) return;
  if (c.hawser_type) rec.ANCTYP(c.HAWSTP) = 0;
  if (c.hawser_type && rec.NLINE(c.HAWSTP) == 1 && rec.LINTYP(1, c.HAWSTP) == c.HAWSLN) return;
  const std::string hawser = c.creator == kCreatorHarlox ? "towline" : "hawser";
  const std::string type = std::to_string(c.HAWSTP);
  std::string detail;
  if (!c.hawser_type) {
    detail = judged("the " + hawser + "'s line type", no_page("HAWSTP"), value_text(c.HAWSTP),
                    "a line type, 1 to " + std::to_string(kTypes));
  } else if (rec.NLINE(c.HAWSTP) != 1) {
    detail = judged("the number of lines of the " + hawser + "'s line type " + type, no_page("NLINE(" + type + ")"),
                    value_text(rec.NLINE(c.HAWSTP)), "1");
  } else {
    detail = judged("the line of the " + hawser + "'s line type " + type, no_page("LINTYP(1, " + type + ")"),
                    value_text(rec.LINTYP(1, c.HAWSTP)),
                    "the " + hawser + "'s line number, " + value_text(c.HAWSLN) + " (HAWSLN)");
  }
  c.pass.fatal_layout(detail,
                      "(/,' ++> Fatal Warning: Hawser line type has more than ','a single line',/,"
                      "'     OR hawser-associated line number is not equal to ',I0)",
                      c.HAWSLN);
}

void check_towline_attachment_given(LineCase& c) {
  const VesselBlock& barge = c.barge;
  if (c.towline && barge.RACC(1, 1) == 0.0f && barge.RACC(2, 1) == 0.0f && barge.RACC(3, 1) == 0.0f) {
    c.pass.warning_layout("(/,' ++> Warning: Missing',A,'fairlead data?')",
                          std::string_view(c.creator == kCreatorCalmBuoy ? " tanker " : " barge "));
  }
}

// ---- Fairleads, departure angles and reference points given ----

// The fairleads of a turret gather about its centroid (to 2 % of the beam).
void check_turret_centroid(LineCase& c) {
  if (c.single_point && !c.towline && c.creator != kCreatorCatenaryMooring &&
      std::fabs(c.centroid_offset) > 0.02f * c.barge.BWL) {
    c.pass.warning({" ++> Warning: Fairlead locations appear inconsistent",
                    "     with specified turret centroid x-coordinate."});
  }
}

void check_fairleads_given(LineCase& c) {
  if (c.have_fairleads) return;
  if (c.single_point) {
    c.pass.warning_layout("(/,' ++> Warning: Missing',A,'fairlead data?')", std::string_view(" "));
  } else if (c.towline) {
    // The towline's fairlead is the tug's attachment point on its centre
    // line.
    c.pass.fatal({" ++> Fatal Warning: Missing fairlead data."},
                 "The tug's towline attachment point (" + page_item(kTowlinePage, kTugPointItem) + ") has x " +
                     value_text(c.tug.RACC(1, 1)) + " and z " + value_text(c.tug.RACC(3, 1)) +
                     "; they must not both be 0.");
  } else {
    c.pass.fatal({" ++> Fatal Warning: Missing fairlead data."},
                 "Every fairlead of the " + value_text(c.rec.NLIN) + " lines (" + no_page("RFLD") +
                     ") is at (0, 0, 0); one at least must not be.");
  }
}

void check_departure_angles_given(LineCase& c) {
  if (c.have_angles) return;
  if ((c.rec.NLIN > 1 && c.single_point) || c.creator == kCreatorCatenaryMooring) {
    c.pass.warning({" ++> Warning: Missing line departure angle data?"});
  } else if (!c.single_point && c.rec.TENDON_FLG == 0) {
    c.pass.fatal({" ++> Fatal Warning: Missing line departure angle data."},
                 "Every departure angle of the " + value_text(c.rec.NLIN) + " lines (" + no_page("ANGDEP") +
                     ") is 0; one at least must not be.");
  }
}

void check_centroid_given(LineCase& c) {
  if (c.single_point && c.creator != kCreatorCatenaryMooring && c.barge.XSALM == 0.0f) {
    c.pass.warning_layout("(/,' ++> Warning: Missing ',A)",
                          std::string_view(c.towline ? "barge or tanker bow fairlead?" : "turret centroid data?"));
  }
}

// Moments are usually reported about the turret centroid.
void check_moment_centre(LineCase& c) {
  if (c.barge.XSALM != c.rec.RMCTR(1) && !c.towline && c.barge.IARCO != 1) {
    c.pass.warning_layout(
        "(/,' ++> Warning: Differing x values for {turret centroid, ','moment reporting center}:',/,/,"
        "'              {',F8.1,', ',F8.1,'}.',/,/,'     Is that what you really want?')",
        c.barge.XSALM, c.rec.RMCTR(1));
  }
}

// ---- Counts of the products with dynamic line evaluation ----

void check_single_line_system(LineCase& c) {
  if (mooring_family(c.creator) && c.rec.NLIN <= 1 && !c.single_point) {
    c.pass.fatal({" ++> Fatal Warning: Single line systems MUST use Pelkor."},
                 judged("the number of lines", no_page("NLIN"), value_text(c.rec.NLIN),
                        "2 or more without a single-point mooring (LSPM 0)"));
  }
}

void check_dynamic_lines(LineCase& c) {
  if (!mooring_family(c.creator)) return;
  const TPCM& rec = c.rec;
  const std::string lines = value_text(rec.NLIN) + " (NLIN)";
  std::string detail;
  if (rec.NDYNEV > rec.NLIN) {
    detail = judged("the number of lines for dynamic evaluation", no_page("NDYNEV"), value_text(rec.NDYNEV),
                    "at most the number of lines, " + lines);
  }
  const std::int32_t ndynev = std::clamp(rec.NDYNEV, 0, static_cast<std::int32_t>(rec.IDYNEV.size()));
  for (std::int32_t J = 1; J <= ndynev && detail.empty(); ++J) {
    if (rec.IDYNEV(J) <= rec.NLIN) continue;
    detail = judged("entry " + std::to_string(J) + " of the lines for dynamic evaluation",
                    no_page("IDYNEV(" + std::to_string(J) + ")"), value_text(rec.IDYNEV(J)),
                    "at most the number of lines, " + lines);
  }
  if (!detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: A line number for dynamic evaluation", "    exceeds the total line number."},
                 detail);
  }
}

void check_largest_counts(LineCase& c) {
  if (!mooring_family(c.creator) || (c.rec.NLIN <= kLargestCount && c.rec.NTYP <= kLargestCount)) return;
  const bool lines = c.rec.NLIN > kLargestCount;
  c.pass.fatal_layout(
      judged(lines ? "the number of lines" : "the number of line types", no_page(lines ? "NLIN" : "NTYP"),
             value_text(lines ? c.rec.NLIN : c.rec.NTYP), value_text(kLargestCount) + " or fewer"),
      "(/,' ++> Fatal Warning: This simulation supports a maximum',' of ',I3,' lines.')", kLargestCount);
}

// ---- Interpolation layers of spar and tendon systems ----

bool needs_layers(const LineCase& c) { return c.creator == kCreatorSpar || c.rec.TENDON_FLG == 1; }

void check_three_layers(LineCase& c) {
  if (needs_layers(c) && (c.rec.NLAYER < 3 || !(c.rec.ZSPAN > 0.0f))) {
    c.pass.fatal(
        {" ++> Fatal Warning: This simulation requires a minimum of three interpolation",
         "     layers and a positive-definite vertical interpolation span"},
        c.rec.NLAYER < 3
            ? judged("the number of interpolation layers", no_page("NLAYER"), value_text(c.rec.NLAYER), "3 or more")
            : judged("the vertical interpolation span", no_page("ZSPAN"), value_text(c.rec.ZSPAN), "positive"));
  }
}

// Several layers need a span between them, and a span several layers.
void check_layer_span(LineCase& c) {
  const TPCM& rec = c.rec;
  if (needs_layers(c) && ((rec.NLAYER <= 1 && rec.ZSPAN > 0.0f) || (rec.NLAYER > 1 && !(rec.ZSPAN > 0.0f)))) {
    c.pass.warning({" ++> Warning: Logical inconsistency between the number of interpolation layers",
                    "     and the specified vertical interpolation span."});
  }
}

// ---- User damping, periods and time-domain options ----

// The detail of a fatal warning about a damping, and the damping's word.
struct DampingFinding {
  std::string detail;           // "" for none
  const float* word = nullptr;
};

// The first user-specified surge, sway or yaw damping of the first vessel
// that fails TEST, as the detail of its fatal warning, which says it MUST
// be.
DampingFinding low_frequency_damping(const LineCase& c, bool (*test)(float), std::string_view must) {
  const VesselBlock& b = c.barge;
  struct Damping {
    std::string_view name;
    std::int32_t on;
    const float& value;
    std::int32_t item;
  };
  const Damping dampings[] = {{"surge", b.LSGLFD, b.SGLFDP, kSurgeDampingItem},
                              {"sway", b.LSWLFD, b.SWLFDP, kSwayDampingItem},
                              {"yaw", b.LYWLFD, b.YWLFDP, kYawDampingItem}};
  for (const Damping& d : dampings) {
    if (!on(d.on) || !test(d.value)) continue;
    return {judged(c.owner(0) + "user-specified " + std::string(d.name) + " low-frequency damping",
                   page_item(kDynamicsPage, d.item), value_text(d.value), must),
            &d.value};
  }
  return {};
}

// Surge, sway and yaw values the user specified (their switch on). With the
// low-frequency dynamics on, which divide by them, the value must be
// positive, as the check that follows says of a zero one: the first
// refusal states that rule too.
void check_low_frequency_damping(LineCase& c) {
  const std::string_view must = on(c.barge.LQUAS) ? "positive" : "0 or more";
  const DampingFinding f = low_frequency_damping(c, [](float d) { return d < 0.0f; }, must);
  if (!f.detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: Nonpositive user-specified low-frequency damping coefficient."}, f.detail,
                 f.word);
  }
}

// The moor-modified values of the first vessel, with mooring feedback on:
// the first negative one that its switch says the user specified is a fatal
// warning with MESSAGE. No page shows these values.
struct MoorModified {
  std::string_view name;    // "surge damping"
  std::int32_t on;          // its switch
  float value;              // the user's value
  std::string_view member;  // of the value
};
void check_moor_modified(LineCase& c, std::span<const MoorModified> values, std::string_view message) {
  if (!on(c.barge.MORFBK)) return;
  for (const MoorModified& m : values) {
    if (!on(m.on) || !(m.value < 0.0f)) continue;
    c.pass.fatal({message}, judged(c.owner(0) + "user-specified moor-modified " + std::string(m.name),
                                   no_page(m.member), value_text(m.value), "0 or more"));
    return;
  }
}

void check_moor_modified_damping(LineCase& c) {
  const VesselBlock& b = c.barge;
  const MoorModified values[] = {{"surge damping", b.LSGDMP, b.SGMDMP, "SGMDMP"},
                                 {"sway damping", b.LSWDMP, b.SWMDMP, "SWMDMP"},
                                 {"yaw damping", b.LYWDMP, b.YWMDMP, "YWMDMP"}};
  check_moor_modified(c, values, " ++> Fatal Warning: Nonpositive user-specified moor-modified damping coefficient.");
}

void check_moor_modified_periods(LineCase& c) {
  const VesselBlock& b = c.barge;
  const MoorModified values[] = {{"surge period", b.LSGPRD, b.SGK, "SGK"},
                                 {"sway period", b.LSWPRD, b.SWK, "SWK"},
                                 {"yaw period", b.LYWPRD, b.YWK, "YWK"}};
  check_moor_modified(c, values, " ++> Fatal Warning: Nonpositive user-specified moor-modified natural period.");
}

// Low-frequency dynamics need the user's damping positive, not only not
// negative.
void check_damping_for_low_frequency_dynamics(LineCase& c) {
  if (!on(c.barge.LQUAS)) return;
  const DampingFinding f = low_frequency_damping(c, [](float d) { return !(d > 0.0f); }, "positive");
  if (!f.detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: A user-specified low-frequency damping is nonpositive."}, f.detail, f.word);
  }
}

void check_legacy_modal_time_domain(LineCase& c) {
  if (c.rec.LEGACY_ID == 1 && c.barge.WriteAuxDatFiles == 1) {
    c.pass.fatal(
        {" ++> Fatal Warning: Legacy modal treatment untested with time-domain analysis."},
        judged("the legacy modal treatment switch", page_item(kOutputOptionsPage, kLegacyModalItem),
               value_text(c.rec.LEGACY_ID),
               "0 while the time-domain support files are written (" + no_page("WriteAuxDatFiles") + ", is 1)"));
  }
}

using Step = void (*)(LineCase&);

// The steps in the order they run: derived fields come before the checks
// that read them, and the messages appear in this order.
constexpr Step kSteps[] = {
    set_tension_leg_mode,
    derive_tendon_and_output_flags,
    derive_towline_fairlead,
    check_table_size,
    survey_line_types,
    check_fairlead_heights_of_types,
    check_line_lengths,
    check_reach_to_anchor,
    check_elastic_curves,
    check_breaking_strength,
    check_dry_weights,
    check_spectral_estimates_at_nodes,
    check_wave_to_depth_ratio,
    check_large_amplitude_layers,
    check_line_counts,
    check_static_sublines,
    check_line_identification,
    survey_fairleads,
    derive_second_vessel_reference,
    check_fairlead_pattern,
    check_locked_turret_search,
    check_mooring_force_points,
    check_force_spectrum_directions,
    derive_towline_attachment,
    check_hawser_type,
    check_towline_attachment_given,
    check_turret_centroid,
    check_fairleads_given,
    check_departure_angles_given,
    check_centroid_given,
    check_moment_centre,
    check_single_line_system,
    check_dynamic_lines,
    check_largest_counts,
    check_three_layers,
    check_layer_span,
    check_low_frequency_damping,
    check_moor_modified_damping,
    check_moor_modified_periods,
    check_damping_for_low_frequency_dynamics,
    check_legacy_modal_time_domain,
};

}  // namespace

void LINWRN(std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first) {
  LineCase c(tpcm, WARNEM, FWARN, first);
  for (Step step : kSteps) step(c);
}

}  // namespace harlox
