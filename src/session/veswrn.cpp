#include "session/veswrn.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "pages/chkpak.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/value_text.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kMaxSeaStates = 6;  // sea states of the record
constexpr std::int32_t kMaxPeriods = 100;  // regular-wave periods of the record

// The towing editor's pages and items of the values the fatal warnings are
// about (the first vessel's pages, then the second's).
constexpr std::int32_t kSitePage = 1, kDepthItem = 4;
constexpr std::int32_t kHydrostaticsPage[2] = {2, 9};
constexpr std::int32_t kKmtItem = 2, kKmlItem = 3, kWaterplaneItem = 7, kLengthItem = 8, kBeamItem = 9;
constexpr std::int32_t kDraftItem = 10, kHullTypeItem = 11;
constexpr std::int32_t kGyradiiPage[2] = {3, 10};
constexpr std::int32_t kPitchGyradiusItem = 1, kRollGyradiusItem = 2, kYawGyradiusItem = 3;
constexpr std::int32_t kHullMemberPage = 13;
constexpr std::int32_t kMemberDimensionsItem = 4, kMemberBaseItem = 10, kMemberTopItem = 12;
constexpr std::int32_t kLoadModelPage[2] = {5, 14};
// The wave drift models of Cx, Cy and Cz.
constexpr std::int32_t kDriftModelItems[3] = {22, 23, 24};
constexpr std::int32_t kAreasPage[2] = {8, 16};
constexpr std::int32_t kPeriodDampingPage[2] = {4, 11};
// The values of heave, pitch and roll in turn: the damping's items, then the
// period's.
constexpr std::int32_t kUserDampingItems[3] = {2, 4, 6};
constexpr std::int32_t kUserPeriodItems[3] = {8, 10, 12};
constexpr std::int32_t kRegularWavePage = 25, kPeriodCountItem = 1, kPeriodsItem = 2;
constexpr std::int32_t kSeaPage = 26, kSeaSwitchItem = 1, kSwellPage = 27;
constexpr std::int32_t kSignificantHeightItem = 6, kPeakPeriodItem = 7;

// What every check of one pass works on.
struct VesselCase : CheckedCase {
  using CheckedCase::CheckedCase;

  // Set by the preparation.
  bool barge_semi_like = false;
  bool tug_semi_like = false;
  bool got_waves = false;   // irregular waves or a swell
  std::int32_t nseaht = 0;  // sea states, held to the table
  std::int32_t nwp = 0;     // regular-wave periods, held to the table

  // Set by the hull-member check.
  bool members_checked = false;
  logical members_cross = 0;  // some member crosses the waterline (PRCFLG)
};

bool holds(const VesselCase& c, std::int32_t word, std::int32_t code) { return ONEON(word, code, c.pass.unit()) != 0; }

// ---- Preparation ----

// Dependent switches the pages may have left stale; kept in the case, and
// settled after one pass, so a second pass changes nothing further.
void normalise_dependent_switches(VesselCase& c) {
  TPCM& rec = c.rec;
  if (rec.LCOPY == 0) CLEAR(c.pass.unit());
  c.got_waves = rec.LRANDM == 1 || rec.LSWELL == 1;
  if (rec.LSWELL == 0) rec.LSWEL2 = 0;
  if (c.barge.VFWD == 0.0f) c.barge.VGLDIR = 0.0f;
  if (c.tug.VFWD == 0.0f) c.tug.VGLDIR = 0.0f;
  if (c.barge.AUXFRC == 0) {
    c.barge.AXFC2 = 0;
    c.barge.AXFC3 = 0;
  } else if (c.barge.AXFC2 == 0) {
    c.barge.AXFC3 = 0;
  }
  c.barge.SEMI_LIKE = semi_like(c.barge.VESTYP) ? 1 : 0;
  rec.IVERS_SUFX = 0;
  c.barge_semi_like = c.barge.SEMI_LIKE != 0;
  c.tug_semi_like = c.tug.SEMI_LIKE != 0;  // as the tug's pages stored it
  // Counts from a data file may exceed the tables they count.
  c.nseaht = std::clamp(rec.NSEAHT(), 0, kMaxSeaStates);
  c.nwp = std::clamp(rec.NWP, 0, kMaxPeriods);
}

// ---- Helpers of the checks ----

// Whether a metacentric height (KM - KG, transverse or longitudinal) of a
// tested vessel passes `test`. The tension-leg product has no such test: its
// platform is held upright by its tendons.
bool any_metacentric_height(const VesselCase& c, bool (*test)(float)) {
  const VesselBlock& a = c.barge;
  const VesselBlock& b = c.tug;
  if (c.two_vessels) {
    return test(a.VKMT - a.VKG) || test(b.VKMT - b.VKG) || test(a.VKML - a.VKG) || test(b.VKML - b.VKG);
  }
  if (c.creator == kCreatorTlp) return false;
  return test(a.VKMT - a.VKG) || test(a.VKML - a.VKG);
}

// Whether each of the three codes of a wave-drift model word suits the hull
// type; hull types without a rule (the floating jack-up) always pass.
bool drift_model_suits_hull(const VesselCase& c, const VesselBlock& v, bool semi) {
  static constexpr std::int32_t kShip[] = {kDriftUserFile, kDriftTankerLegacy, kDriftTanker2001};
  static constexpr std::int32_t kSemisubmersible[] = {kDriftUserFile, kDriftSemiLegacy, kDriftCaissonSpar,
                                                      kDriftSemi2001};
  static constexpr std::int32_t kDisc[] = {kDriftUserFile, kDriftRoundHull};
  std::span<const std::int32_t> allowed;
  if (v.VESTYP == kHullShip) {
    allowed = kShip;
  } else if (semi) {
    allowed = kSemisubmersible;
  } else if (v.VESTYP == kHullDiscBuoy) {
    allowed = kDisc;
  } else {
    return true;
  }
  for (std::int32_t n = kCx; n <= kCz; ++n) {
    const std::int32_t code = NIBVAL(v.LWVCOF, n, c.pass.unit());
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) return false;
  }
  return true;
}

// A "LOWDAT" table (code 1) for Cy or Cz whose first tabulated value is not
// 0: a curve that jumps at zero degrees, since Cy and Cz are odd about it.
bool discontinuous_at_zero(const VesselCase& c, const VesselBlock& v, const LowcofVessel& tables) {
  return (NIBVAL(v.LWBARG, kCy, c.pass.unit()) == kWindUserTable && tables.UWNCY(1) != 0.0f) ||
         (NIBVAL(v.LWBARG, kCz, c.pass.unit()) == kWindUserTable && tables.UWNCZ(1) != 0.0f) ||
         (NIBVAL(v.LCBARG, kCy, c.pass.unit()) == kCurrentUserTable && tables.UCRCY(1) != 0.0f) ||
         (NIBVAL(v.LCBARG, kCz, c.pass.unit()) == kCurrentUserTable && tables.UCRCZ(1) != 0.0f);
}

// The user-specified heave, pitch and roll values of a vessel (damping or
// natural periods), with their switches.
struct UserValues {
  std::int32_t on[3];
  float value[3];
};
UserValues user_damping(const VesselBlock& v) {
  return {{v.LHVDMP, v.LPTDMP, v.LRLDMP}, {v.HVDAMP, v.PTDAMP, v.RLDAMP}};
}
UserValues user_periods(const VesselBlock& v) {
  return {{v.LHVPRD, v.LPTPRD, v.LRLPRD}, {v.HEVPRD, v.PITPRD, v.ROLPRD}};
}
// The words of those values in vessel block V.
using UserWords = std::array<const float*, 3>;
UserWords damping_words(const VesselBlock& v) { return {&v.HVDAMP, &v.PTDAMP, &v.RLDAMP}; }
UserWords period_words(const VesselBlock& v) { return {&v.HEVPRD, &v.PITPRD, &v.ROLPRD}; }

// A fatal warning's detail, and the word of the case record it judges.
struct WordFinding {
  std::string detail;           // "" for none
  const float* word = nullptr;  // the value's word
};

// The first value specified but not positive, of the first vessel and then
// (where there are two) the second, as the detail of its fatal warning.
// NAME is what the values are ("damping", "natural period").
WordFinding nonpositive_user_value(const VesselCase& c, UserValues (*of)(const VesselBlock&),
                                   UserWords (*words)(const VesselBlock&), const std::int32_t (&items)[3],
                                   std::string_view name) {
  static constexpr std::string_view kMotions[3] = {"heave", "pitch", "roll"};
  for (int k = 0; k < c.vessel_count(); ++k) {
    const UserValues u = of(c.vessel(k));
    for (int m = 0; m < 3; ++m) {
      if (u.on[m] == 0 || u.value[m] > 0.0f) continue;
      return {judged(c.owner(k) + "user-specified " + std::string(kMotions[m]) + " " + std::string(name),
                     page_item(kPeriodDampingPage[k], items[m]), value_text(u.value[m]), "positive"),
              words(c.vessel(k))[m]};
    }
  }
  return {};
}

bool azimuthally_asymmetric(const VesselBlock& v) {
  return v.VESTYP == kHullDiscBuoy && (v.LWL != v.BWL || v.VKMT != v.VKML);
}

// Whether the regular wave SLPHT (a height, or a slope in degrees when
// LSLPHT is 1) is within 20 % of the regular wave equivalent to an irregular
// sea of significant height SIGHT at its peak period PKPRD: a height of
// Hs / sqrt(2), taken as 0.707 Hs, or the maximum slope of that wave. A
// slope needs a positive period and depth; without them nothing matches.
bool regular_height_matches(float SIGHT, float PKPRD, const TPCM& rec, float G) {
  float TMPHT = 0.707f * SIGHT;
  if (rec.LSLPHT == 1) {
    if (!(PKPRD > 0.0f && std::isfinite(PKPRD) && rec.DEPTH > 0.0f && std::isfinite(rec.DEPTH))) return false;
    CNHTSP(TMPHT, PKPRD, rec.DEPTH, G);
  }
  // Zero against zero is a match (the ratio is no number); a height against
  // a zero regular wave is not.
  const float RATIO = TMPHT / rec.SLPHT;
  const float DIFF = std::fabs(RATIO - 1.0f);
  return !(DIFF > 0.2f);
}

// The legacy option switches taken together.
enum LegacyState : std::int32_t {
  kNoLegacy = 0,     // none of them legacy
  kAllLegacy = 1,    // all of them legacy
  kMixedLegacy = 2,  // a mixture among them
};

// The peak-load and drag switches decide; the current-wave interaction
// switch counts only with current on. One of the first two legacy without
// the other counts as none.
LegacyState legacy_state(const TPCM& rec) {
  if (rec.LEGPKF == 0 && rec.LEGDRG == 0) return (rec.LCURNT == 1 && rec.LEGDFC != 0) ? kMixedLegacy : kNoLegacy;
  if (rec.LEGPKF == 1 && rec.LEGDRG == 1) return (rec.LCURNT == 1 && rec.LEGDFC != 1) ? kMixedLegacy : kAllLegacy;
  return kNoLegacy;
}

// ---- The checks, in the order they run ----

void check_speed_with_user_motions(VesselCase& c) {
  if ((c.barge.VFWD != 0.0f && c.barge.AUXVSH != 0) || (c.two_vessels && c.tug.VFWD != 0.0f && c.tug.AUXVSH != 0)) {
    c.pass.warning({" ++> Warning: Nonzero forward speed with User-specified vessel RAOs."});
  }
}

void check_zero_metacentric_heights(VesselCase& c) {
  if (any_metacentric_height(c, [](float gm) { return gm == 0.0f; })) {
    c.pass.warning({" ++> Warning: A vessel GM is zero."});
  }
}

// The first nonpositive gyradius, as the detail of its fatal warning, and
// the gyradius.
WordFinding nonpositive_gyradius(const VesselCase& c) {
  struct Gyradius {
    std::string_view name;
    float VesselBlock::*value;
    std::int32_t item;
  };
  static constexpr Gyradius kGyradii[] = {{"pitch gyradius", &VesselBlock::PGYR, kPitchGyradiusItem},
                                          {"roll gyradius", &VesselBlock::RGYR, kRollGyradiusItem},
                                          {"yaw gyradius", &VesselBlock::YGYR, kYawGyradiusItem}};
  for (int k = 0; k < c.vessel_count(); ++k) {
    for (const Gyradius& g : kGyradii) {
      const float value = c.vessel(k).*g.value;
      if (value <= 0.0f) {
        return {judged(c.owner(k) + std::string(g.name), page_item(kGyradiiPage[k], g.item), value_text(value),
                       "positive"),
                &(c.vessel(k).*g.value)};
      }
    }
  }
  return {};
}

void check_gyradii(VesselCase& c) {
  const WordFinding f = nonpositive_gyradius(c);
  if (!f.detail.empty()) c.pass.fatal({" ++> Fatal Warning: A vessel gyradii is nonpositive."}, f.detail, f.word);
}

// The hull-member page describes one vessel only.
void check_one_semisubmersible(VesselCase& c) {
  if (c.two_vessels && c.barge_semi_like && c.tug_semi_like) {
    c.pass.fatal(
        {" ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\"."},
        judged(c.owner(1) + "hull type", page_item(kHydrostaticsPage[1], kHullTypeItem), value_text(c.tug.VESTYP),
               "other than 3, 5 or 6 (semisubmersible-like) while the barge's (" +
                   page_item(kHydrostaticsPage[0], kHullTypeItem) + ") is " + value_text(c.barge.VESTYP)));
  }
}

// The summary of a member's fatal warnings, whose messages CHKPAK has
// written: a top below the base with both heights, or else the member's
// dimensions and ends, whose faults its messages name.
std::string hull_member_fault(const TPCM& rec, std::int32_t i) {
  const std::string member = "hull member " + std::to_string(i);
  if (rec.RCYLB(3, i) > rec.RCYLT(3, i)) {
    return judged(
        "the top height of " + member, page_item(kHullMemberPage, kMemberTopItem), value_text(rec.RCYLT(3, i)),
        "above its base height (item " + std::to_string(kMemberBaseItem) + "), " +
            value_text(rec.RCYLB(3, i), ValueDigits::Exact));
  }
  auto triple = [](float a, float b, float c) {
    return "(" + value_text(a) + ", " + value_text(b) + ", " + value_text(c) + ")";
  };
  return "Hull member " + std::to_string(i) + " (page " + std::to_string(kHullMemberPage) +
         ") is in error, as its fatal warning says: its dimensions (item " +
         std::to_string(kMemberDimensionsItem) + ") are " +
         triple(rec.DIAMS(1, i), rec.DIAMS(2, i), rec.DIAMS(3, i)) + ", its base (item " +
         std::to_string(kMemberBaseItem) + ") " + triple(rec.RCYLB(1, i), rec.RCYLB(2, i), rec.RCYLB(3, i)) +
         " and its top (item " + std::to_string(kMemberTopItem) + ") " +
         triple(rec.RCYLT(1, i), rec.RCYLT(2, i), rec.RCYLT(3, i)) + ".";
}

// The members of the semisubmersible-like vessel: CHKPAK writes its own
// messages; each member counts one fatal warning and then one warning as
// CHKPAK flags them (a fatally wrong member counts both).
void check_hull_members(VesselCase& c) {
  c.members_checked = c.two_vessels ? (c.barge_semi_like || c.tug_semi_like) : c.barge_semi_like;
  if (!c.members_checked) return;
  // With two vessels the crossing is taken as found, so the waterline check
  // below never fires for them.
  c.members_cross = c.two_vessels ? 1 : 0;
  for (std::int32_t ICYL = 1; ICYL <= kMaxHullMembers; ++ICYL) {
    std::int32_t WRNTMP = 0;
    std::int32_t FWTMP = 0;
    logical TMPFLG = 0;
    CHKPAK(ICYL, WRNTMP, FWTMP, TMPFLG, c.members_cross);
    if (FWTMP != 0) c.pass.count_fatal(hull_member_fault(c.rec, ICYL));
    if (WRNTMP != 0) c.pass.count_warning();
  }
}

void check_waterline_crossing(VesselCase& c) {
  if (c.members_checked && !c.two_vessels && c.members_cross == 0 && c.barge.AWP != 0.0f) {
    c.pass.warning({" ++> Warning: No member crosses the waterline."});
  }
}

// The shadowing and geometry factors of the semisubmersible-like vessel (of
// two vessels, of whichever of them is semisubmersible-like).
void check_shadowing_factors(VesselCase& c) {
  if (!c.members_checked || !mooring_family(c.creator)) return;
  const bool bad_barge = c.barge_semi_like && (c.barge.XSHDOW <= 0.0f || c.barge.YSHDOW <= 0.0f);
  const bool bad_tug = c.two_vessels && c.tug_semi_like && (c.tug.XSHDOW <= 0.0f || c.tug.YSHDOW <= 0.0f);
  if (bad_barge || bad_tug) {
    c.pass.warning({" ++> Warning: Nonpositive semisubmersible geometry & shadowing factors detected."});
  }
}

// Products with wind and current loads: the two-vessel ones and those above
// the towing program.
bool has_environmental_loads(const VesselCase& c) { return c.two_vessels || c.creator > kCreatorHarlox; }

void check_wind_areas(VesselCase& c) {
  const VesselBlock& a = c.barge;
  const VesselBlock& b = c.tug;
  if (has_environmental_loads(c) && c.rec.LWIND != 0 &&
      (a.XWNDAR <= 0.0f || a.YWNDAR <= 0.0f || a.WNDFAC <= 0.0f ||
       (c.two_vessels && (b.XWNDAR <= 0.0f || b.YWNDAR <= 0.0f || b.WNDFAC <= 0.0f)))) {
    c.pass.warning({" ++> Warning: A wind area or coefficient is nonpositive."});
  }
}

void check_current_areas(VesselCase& c) {
  const VesselBlock& a = c.barge;
  const VesselBlock& b = c.tug;
  if (has_environmental_loads(c) && c.rec.LCURNT != 0 &&
      (a.XCURAR <= 0.0f || a.YCURAR <= 0.0f || (c.two_vessels && (b.XCURAR <= 0.0f || b.YCURAR <= 0.0f)))) {
    c.pass.warning({" ++> Warning: A current area or coefficient is nonpositive."});
  }
}

// Worded as a warning, and counted as one.
void check_storm_duration(VesselCase& c) {
  if (!c.two_vessels && c.creator > kCreatorHarlox && c.rec.DURATN <= 0.0f) {
    c.pass.warning({" ++> Warning: Nonpositive storm duration detected."});
  }
}

// Heights of every sea state and swell, and peak periods where the spectrum
// takes one (Pierson-Moskowitz derives it from the height; a spectrum from
// the file or the legacy custom one has none): one message for all.
void check_irregular_waves(VesselCase& c) {
  const TPCM& rec = c.rec;
  WordFinding first;  // the first nonpositive value
  std::string count;  // the count that puts it in use, where the page does not show it
  std::string& detail = first.detail;
  auto note = [&first, &count, &rec](const float& value, const std::string& what, const std::string& where,
                                     std::int32_t I = 1) {
    if (!(value <= 0.0f) || !first.detail.empty()) return;
    first = {judged(what, where, value_text(value), "positive"), &value};
    if (I > 1) count = "NPARM, the count of sea states, is " + value_text(rec.NPARM);
  };
  if (rec.LRANDM != 0) {
    auto of_state = [&c](std::int32_t I) { return c.nseaht > 1 ? " of sea state " + std::to_string(I) : ""; };
    // The sea page shows the first sea state only (it sets the count to 1):
    // a later one is there because the file counts more.
    auto where = [&rec](std::string_view member, std::int32_t I, std::int32_t item) {
      if (I == 1) return page_item(kSeaPage, item);
      return no_page(std::string(member) + "(" + std::to_string(I) + ")") + "; NPARM, the count of sea states, is " +
             value_text(rec.NPARM);
    };
    for (std::int32_t I = 1; I <= c.nseaht; ++I) {
      note(rec.SWHT(I), "the significant wave height" + of_state(I), where("SWHT", I, kSignificantHeightItem), I);
    }
    if (rec.WAVTYP != kSpectrumPiersonMoskowitz && rec.WAVTYP != kSpectrumUserFile &&
        rec.WAVTYP != kSpectrumLegacyCustom) {
      for (std::int32_t J = 1; J <= c.nseaht; ++J) {
        note(rec.SIGPD(J), "the peak period" + of_state(J), where("SIGPD", J, kPeakPeriodItem), J);
      }
    }
  }
  if (rec.LSWELL != 0) {
    note(rec.SWELHT, "the swell height", page_item(kSwellPage, kSignificantHeightItem));
    note(rec.SWELPD, "the swell period", page_item(kSwellPage, kPeakPeriodItem));
  }
  // No page of this editor shows the second swell.
  if (rec.LSWEL2 != 0 && (rec.SWELHT2 <= 0.0f || rec.SWELPD2 <= 0.0f) && detail.empty()) {
    detail = "The second swell is on (" + no_page("LSWEL2") + ", is " + value_text(rec.LSWEL2) + ") with the height " +
             value_text(rec.SWELHT2) + " (SWELHT2) and the period " + value_text(rec.SWELPD2) +
             " (SWELPD2); both must be positive, or LSWEL2 must be 0.";
  }
  if (!detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: Irregular wave specification problem. Check for:",
                  "                  - A nonpositive significant wave height.",
                  "                  - A nonpositive peak period."},
                 detail, first.word, count);
  }
}

// The regular wave should stand for one of the sea states or the first
// swell; spectra from the file or the legacy custom one are not compared.
void check_regular_against_irregular_heights(VesselCase& c) {
  const TPCM& rec = c.rec;
  const bool comparable_sea =
      rec.LRANDM == 1 && rec.WAVTYP != kSpectrumUserFile && rec.WAVTYP != kSpectrumLegacyCustom;
  if (!comparable_sea && rec.LSWELL != 1) return;
  const float G = gravity(rec.NUNTS);
  bool matched = false;
  if (rec.LRANDM != 0) {
    for (std::int32_t I = 1; I <= c.nseaht; ++I) {
      float PKPRD = rec.SIGPD(I);
      // The peak period of a fully developed Pierson-Moskowitz sea of
      // significant height Hs: 15.66 sqrt(Hs / g), about 5 sqrt(Hs) seconds
      // with Hs in metres.
      if (rec.WAVTYP == kSpectrumPiersonMoskowitz) PKPRD = 15.66f * std::sqrt(rec.SWHT(I) / G);
      if (regular_height_matches(rec.SWHT(I), PKPRD, rec, G)) matched = true;
    }
  }
  if (rec.LSWELL != 0 && regular_height_matches(rec.SWELHT, rec.SWELPD, rec, G)) matched = true;
  if (!matched) {
    c.pass.warning({" ++> Warning: discrepancy between regular and irregular wave heights.",
                    "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2)."});
  }
}

void check_depth(VesselCase& c) {
  if (c.rec.DEPTH <= 0.0f) {
    c.pass.fatal({" ++> Fatal Warning: The water depth is nonpositive."},
                 judged("the water depth", page_item(kSitePage, kDepthItem), value_text(c.rec.DEPTH), "positive"),
                 &c.rec.DEPTH);
  }
}

void check_negative_metacentric_heights(VesselCase& c) {
  if (any_metacentric_height(c, [](float gm) { return gm < 0.0f; })) {
    c.pass.warning({" ++> Warning: A vessel GM is negative."});
  }
}

void check_main_dimensions(VesselCase& c) {
  const VesselBlock& a = c.barge;
  const VesselBlock& b = c.tug;
  if (a.DISPL <= 0.0f || a.DRAFT <= 0.0f || a.LWL <= 0.0f || a.BWL <= 0.0f ||
      (c.two_vessels && (b.DISPL <= 0.0f || b.DRAFT <= 0.0f || b.LWL <= 0.0f || b.BWL <= 0.0f))) {
    c.pass.warning({" ++> Warning: A vessel beam, length, draft,", "     or displacement is nonpositive."});
  }
}

// A hull described by members has no water plane area of its own.
void check_waterplane_areas(VesselCase& c) {
  const bool barge = c.barge.AWP <= 0.0f && !c.barge_semi_like;
  if (barge || (c.two_vessels && c.tug.AWP <= 0.0f && !c.tug_semi_like)) {
    const int k = barge ? 0 : 1;
    c.pass.fatal({" ++> Fatal Warning: A vessel water plane area is nonpositive."},
                 judged(c.owner(k) + "water plane area", page_item(kHydrostaticsPage[k], kWaterplaneItem),
                        value_text(c.vessel(k).AWP), "positive"),
                 &c.vessel(k).AWP);
  }
}

void check_draft_against_depth(VesselCase& c) {
  const bool barge = c.barge.DRAFT >= c.rec.DEPTH;
  if (barge || (c.two_vessels && c.tug.DRAFT >= c.rec.DEPTH)) {
    const int k = barge ? 0 : 1;
    c.pass.fatal(
        {" ++> Fatal Warning: A vessel draft exceeds water depth."},
        judged(c.owner(k) + "mean draft", page_item(kHydrostaticsPage[k], kDraftItem), value_text(c.vessel(k).DRAFT),
               "less than the water depth (" + page_item(kSitePage, kDepthItem) + "), " +
                   value_text(c.rec.DEPTH, ValueDigits::Exact)),
        &c.vessel(k).DRAFT);
  }
}

// Two vessels move together: the same speed, and the same direction when
// they move.
void check_vessels_move_together(VesselCase& c) {
  if (!c.two_vessels) return;
  if (c.barge.VFWD != c.tug.VFWD) {
    c.pass.warning({" ++> Warning: Unequal buoy/tug, tanker/barge speed values."});
  } else if (c.barge.VFWD != 0.0f && c.barge.VGLDIR != c.tug.VGLDIR) {
    c.pass.warning({" ++> Warning: Unequal buoy/tug, tanker/barge motion direction."});
  }
}

void check_heading_towards_global_zero(VesselCase& c) {
  if (c.creator == kCreatorHarlox && (c.barge.VGLDIR != 0.0f || c.tug.VGLDIR != 0.0f)) {
    c.pass.warning({" ++> Warning: Harlox rigorously supports only forward speed towards Golbal 0."});
  }
}

// The factors of the tanker drift models may be 0, not negative, although
// the message says "nonpositive": the bow shape and variable reflection
// factors of either model (legacy and 2001), the others of the 2001 model.
// The first negative one, of the first vessel and then the second, is named
// with the least the run accepts (which refuses a shape factor too sharp for
// the models' wedge, kSharpestShapeFactor, as well).
void check_drift_factors(VesselCase& c) {
  if (!mooring_family(c.creator)) return;
  struct Factor {
    std::string_view name;
    float VesselBlock::*value;
    std::int32_t item;      // of the areas page
    bool legacy_too;        // read by the legacy tanker model as well as the 2001 one
    float least;            // the least the run accepts
  };
  static constexpr Factor kFactors[] = {
      {"bow shape factor", &VesselBlock::BOWFAC, 21, true, kSharpestShapeFactor},
      {"stern shape factor", &VesselBlock::STRNFC, 22, false, kSharpestShapeFactor},
      {"head-on wave reflection factor", &VesselBlock::WVFCX, 23, false, 0.0f},
      {"beam-on wave reflection factor", &VesselBlock::WVFCY, 24, false, 0.0f},
      {"wave reflection moment factor", &VesselBlock::WVFCM, 25, false, 0.0f},
      {"variable wave reflection factor", &VesselBlock::VWDFAC, 26, true, 0.0f},
  };
  for (int k = 0; k < c.vessel_count(); ++k) {
    const VesselBlock& v = c.vessel(k);
    const bool model_2001 = holds(c, v.LWVCOF, kDriftTanker2001);
    const bool legacy = holds(c, v.LWVCOF, kDriftTankerLegacy);
    for (const Factor& f : kFactors) {
      const float value = v.*f.value;
      if (!(model_2001 || (f.legacy_too && legacy)) || !(value < 0.0f)) continue;
      c.pass.fatal(
          {" ++> Fatal Warning: A wave drift factor is nonpositive."},
          judged(c.owner(k) + std::string(f.name), page_item(kAreasPage[k], f.item), value_text(value),
                 value_text(f.least) + " or more"));
      return;
    }
  }
}

// Products with the newer drift models and the legacy switches: the mooring
// family but the slow-drift product.
bool has_legacy_switches(const VesselCase& c) {
  return mooring_family(c.creator) && c.creator != kCreatorSlowDrift;
}

// The legacy tanker drift model while the switches are not all legacy, a
// newer drift model while some switch is legacy, or a mixture among the
// switches.
void check_mixed_legacy_flags(VesselCase& c) {
  if (!has_legacy_switches(c) || !c.got_waves) return;
  const std::int32_t word = c.barge.LWVCOF;
  const LegacyState state = legacy_state(c.rec);
  const bool newer = holds(c, word, kDriftCaissonSpar) || holds(c, word, kDriftTanker2001) ||
                     holds(c, word, kDriftSemi2001);
  if ((state != kAllLegacy && holds(c, word, kDriftTankerLegacy)) || (state != kNoLegacy && newer) ||
      state == kMixedLegacy) {
    c.pass.warning({" ++> Warning: Mixed \"legacy\" flags detected for tanker, wave-current,",
                    "     wave dissipation and wave reflection peak load models;",
                    "     this is not generally recommended..."});
  }
}

void check_spar_and_semi_models(VesselCase& c) {
  if (!has_legacy_switches(c)) return;
  const std::int32_t word = c.barge.LWVCOF;
  if (holds(c, word, kDriftCaissonSpar) && holds(c, word, kDriftSemi2001)) {
    const auto code = [&c, word](std::int32_t n) { return value_text(NIBVAL(word, n, c.pass.unit())); };
    c.pass.fatal({" ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force\" models",
                  "                    is not permitted."},
                 capitalised(c.owner(0)) + "wave drift models of Cx, Cy and Cz (page " +
                     std::to_string(kLoadModelPage[0]) + ", items " + std::to_string(kDriftModelItems[0]) + " to " +
                     std::to_string(kDriftModelItems[2]) + ") are " + code(kCx) + ", " + code(kCy) + " and " +
                     code(kCz) + "; they must not mix the spar model (" + value_text(kDriftCaissonSpar) +
                     ") with the Semi (2001) model (" + value_text(kDriftSemi2001) + ").");
  }
}

// User-specified heave, pitch and roll damping and natural periods (of both
// vessels where there are two).
void check_user_damping(VesselCase& c) {
  const WordFinding f = nonpositive_user_value(c, user_damping, damping_words, kUserDampingItems, "damping");
  if (!f.detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: Nonpositive user-specified damping coefficient."}, f.detail, f.word);
  }
}

void check_user_periods(VesselCase& c) {
  const WordFinding f = nonpositive_user_value(c, user_periods, period_words, kUserPeriodItems, "natural period");
  if (!f.detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: Nonpositive user-specified natural period."}, f.detail, f.word);
  }
}

// The wave-drift model against the hull type, for both vessels where there
// are two.
void check_drift_model_against_hull(VesselCase& c) {
  if (!mooring_family(c.creator)) return;
  const bool bad = !drift_model_suits_hull(c, c.barge, c.barge_semi_like) ||
                   (c.two_vessels && !drift_model_suits_hull(c, c.tug, c.tug_semi_like));
  if (bad) c.pass.warning({" ++> Warning: Possible vessel type/wave drift force type mismatch."});
}

// User coefficient tables of both vessels where there are two.
void check_tables_continuous_at_zero(VesselCase& c) {
  if (discontinuous_at_zero(c, c.barge, lowcof.v1) || (c.two_vessels && discontinuous_at_zero(c, c.tug, lowcof.v2))) {
    c.pass.warning({" ++> Warning: Discontinuous user-specified wind/current coefficients about",
                    "              zero degrees can be very problematic. Be sure you have a",
                    "              second coefficient near zero (e.g., at 0.1 degree) to",
                    "              properly simulate your discontinuity using a LOWDAT file.", "",
                    "              That said, discontinuous coefficients are best represented",
                    "              using a user-supplied *text* file (e.g., WINDCOFS.txt)."});
  }
}

// Of vessel K: its length and beam, or else its metacentre heights.
void report_asymmetry(VesselCase& c, int k) {
  const VesselBlock& v = c.vessel(k);
  const bool plan_form = v.LWL != v.BWL;
  const std::string_view name = plan_form ? "waterline length" : "KMT";
  const std::string_view other = plan_form ? "waterline beam" : "KML";
  c.pass.fatal(
      {" ++> Fatal Warning: Azimuthal ASSYMMETRY detected in vessel of", "     \"Azimuthally Symmetric\" type."},
      judged(c.owner(k) + std::string(name), page_item(kHydrostaticsPage[k], plan_form ? kLengthItem : kKmtItem),
             value_text(plan_form ? v.LWL : v.VKMT),
             "equal to its " + std::string(other) + " (item " + std::to_string(plan_form ? kBeamItem : kKmlItem) +
                 "), " + value_text(plan_form ? v.BWL : v.VKML, ValueDigits::Exact) +
                 ", for a disc-shaped vessel (hull type " +
                 value_text(kHullDiscBuoy) + ")"));
}

// A disc-shaped vessel is the same all round: length and beam, and both
// metacentre heights.
void check_barge_symmetry(VesselCase& c) {
  if (azimuthally_asymmetric(c.barge)) report_asymmetry(c, 0);
}

void check_swell_lock(VesselCase& c) {
  const TPCM& rec = c.rec;
  // No page offers the lock without irregular waves.
  if (rec.LSWELL == 1 && rec.LSWLOK == 1 && rec.LRANDM == 0) {
    c.pass.fatal({" ++> Fatal Warning: Swell direction locked to irregular waves ",
                  "     but no irregular waves are specified."},
                 judged("the swell direction lock", no_page("LSWLOK"), value_text(rec.LSWLOK),
                        "0 while the irregular sea is off (" + page_item(kSeaPage, kSeaSwitchItem) + ")"));
  }
}

void check_tug_symmetry(VesselCase& c) {
  if (c.two_vessels && azimuthally_asymmetric(c.tug)) report_asymmetry(c, 1);
}

// "6 to 7.5 s": the periods a step from period I - 1 to I joins.
std::string step_ends(const TPCM& rec, std::int32_t I) {
  return value_text(rec.T(I - 1)) + " to " + value_text(rec.T(I)) + " s";
}

// The step to period I: the periods it joins and its size with its sign.
// "The step from wave period 2 to 3 (page 25, item 2), 6 to 7.5 s, is 1.5 s"
std::string step_to(const TPCM& rec, std::int32_t I, std::string_view periods) {
  return "The step from wave period " + std::to_string(I - 1) + " to " + std::to_string(I) + " (" +
         std::string(periods) + "), " + step_ends(rec, I) + ", is " + value_text(rec.T(I) - rec.T(I - 1)) + " s";
}

// The step to period I, which differs from the first: "...; it must equal
// the first step, 1 s (5 to 6 s), within 0.001 s."
std::string uneven_step(const TPCM& rec, std::int32_t I, std::string_view periods) {
  return step_to(rec, I, periods) + "; it must equal the first step, " + value_text(rec.T(2) - rec.T(1)) + " s (" +
         step_ends(rec, 2) + "), within 0.001 s.";
}

// The spectra take the wave periods rising, the first the shortest, by the
// first step: a first step that is not positive is named, as the whole grid
// where it falls (from a first period longer than the last of NWP).
std::string backward_first_step(const TPCM& rec, std::int32_t NWP, std::string_view periods) {
  if (rec.T(2) > rec.T(1)) return {};
  const std::string rise = "rise from the first to the last, each step the first's.";
  if (rec.T(NWP) < rec.T(1)) {
    return "The wave periods (" + std::string(periods) + ") fall, from " + value_text(rec.T(1)) + " s (period 1) to " +
           value_text(rec.T(NWP)) + " s (period " + std::to_string(NWP) + "); they must " + rise;
  }
  return step_to(rec, 2, periods) + "; it must be positive: the wave periods " + rise;
}

// The regular-wave periods also serve the spectra, which need them positive,
// rising by one step (to 0.001 s) and more than one. The steps are compared
// with their signs: a grid that falls gives the spectra negative moments
// (and turns the waves' drift round), one that turns back wrong ones.
void check_wave_periods(VesselCase& c) {
  const TPCM& rec = c.rec;
  const float EPSLN = 0.001f;
  const float DELTA1 = rec.T(2) - rec.T(1);
  const std::string periods = page_item(kRegularWavePage, kPeriodsItem);
  // The first bad period, as the detail of the fatal warning.
  std::string bad;
  for (std::int32_t I = 1; I <= c.nwp && bad.empty(); ++I) {
    if (rec.T(I) <= 0.0f) bad = judged("wave period " + std::to_string(I), periods, value_text(rec.T(I)), "positive");
  }
  if (bad.empty() && c.nwp >= 2) bad = backward_first_step(rec, c.nwp, periods);
  for (std::int32_t I = 2; I <= c.nwp && bad.empty(); ++I) {
    const float DELTA = rec.T(I) - rec.T(I - 1);
    if (std::fabs(DELTA - DELTA1) > EPSLN) bad = uneven_step(rec, I, periods);
  }
  std::string detail;
  if (rec.NWP <= 1) {
    detail = judged("the number of wave periods", page_item(kRegularWavePage, kPeriodCountItem), value_text(rec.NWP),
                    "2 or more");
  } else if (rec.LRANDM != 0 || rec.LSWELL != 0) {
    detail = bad;
  }
  if (!detail.empty()) {
    c.pass.fatal({" ++> Fatal Warning: Wave period array problem. Check for:",
                  "                  - Unequal RAO period intervals.",
                  "                  - A nonpositive wave period.",
                  "                  - A period array of only one value.", "",
                  "     Either deselect random wave option, or go back to the",
                  "     RAO period table and correct the problem."},
                 detail);
  }
}

using Check = void (*)(VesselCase&);

// The checks in the order their messages appear.
constexpr Check kChecks[] = {
    check_speed_with_user_motions,
    check_zero_metacentric_heights,
    check_gyradii,
    check_one_semisubmersible,
    check_hull_members,
    check_waterline_crossing,
    check_shadowing_factors,
    check_wind_areas,
    check_current_areas,
    check_storm_duration,
    check_irregular_waves,
    check_regular_against_irregular_heights,
    check_depth,
    check_negative_metacentric_heights,
    check_main_dimensions,
    check_waterplane_areas,
    check_draft_against_depth,
    check_vessels_move_together,
    check_heading_towards_global_zero,
    check_drift_factors,
    check_mixed_legacy_flags,
    check_spar_and_semi_models,
    check_user_damping,
    check_user_periods,
    check_drift_model_against_hull,
    check_tables_continuous_at_zero,
    check_barge_symmetry,
    check_swell_lock,
    check_tug_symmetry,
    check_wave_periods,
};

}  // namespace

void VESWRN(std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first) {
  VesselCase c(tpcm, WARNEM, FWARN, first);
  normalise_dependent_switches(c);
  for (Check check : kChecks) check(c);
}

}  // namespace harlox
