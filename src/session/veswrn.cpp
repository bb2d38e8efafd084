#include "session/veswrn.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>

#include "pages/chkpak.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/edlines.hpp"
#include "util/output.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKeyboard = 5;
constexpr std::int32_t kWarningScreen = 7;  // messages of both kinds held per screen
constexpr std::int32_t kMaxMembers = 50;
constexpr std::int32_t kMaxSeaStates = 6;
constexpr std::int32_t kMaxPeriods = 100;

// The running pass: where messages go and what they are counted in.
struct Pass {
  std::int32_t& WARNEM;
  std::int32_t& FWARN;
  std::int32_t EDUNIT;

  // An empty line, the message lines, and the count.
  void report(bool fatal, std::initializer_list<std::string_view> lines) {
    write_text(EDUNIT, "");
    for (std::string_view line : lines) write_text(EDUNIT, line);
    WRNINC(fatal ? FWARN : WARNEM, WARNEM, FWARN, EDUNIT, kKeyboard, kWarningScreen);
  }
  void warning(std::initializer_list<std::string_view> lines) { report(false, lines); }
  void fatal(std::initializer_list<std::string_view> lines) { report(true, lines); }
};

bool holds(std::int32_t word, std::int32_t code, std::int32_t unit) { return ONEON(word, code, unit) != 0; }

// Whether each of the three codes of a wave-drift model word suits the hull
// type; hull types without a rule (the floating jack-up) always pass.
bool drift_model_suits_hull(std::int32_t vestyp, bool semi_like, std::int32_t word, std::int32_t unit) {
  static constexpr std::int32_t kDisplacement[] = {1, 2, 6};
  static constexpr std::int32_t kSemisubmersible[] = {1, 3, 5, 7};
  static constexpr std::int32_t kDisc[] = {1, 4};
  std::span<const std::int32_t> allowed;
  if (vestyp == 1) {
    allowed = kDisplacement;
  } else if (semi_like) {
    allowed = kSemisubmersible;
  } else if (vestyp == 4) {
    allowed = kDisc;
  } else {
    return true;
  }
  for (std::int32_t n = 1; n <= 3; ++n) {
    const std::int32_t code = NIBVAL(word, n, unit);
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) return false;
  }
  return true;
}

// A user table (code 1) for Cy or Cz whose first tabulated value is not 0.
bool discontinuous_at_zero(std::int32_t wind_word, std::int32_t current_word, const LowcofVessel& tables,
                           std::int32_t unit) {
  return (NIBVAL(wind_word, 2, unit) == 1 && tables.UWNCY(1) != 0.0f) ||
         (NIBVAL(wind_word, 3, unit) == 1 && tables.UWNCZ(1) != 0.0f) ||
         (NIBVAL(current_word, 2, unit) == 1 && tables.UCRCY(1) != 0.0f) ||
         (NIBVAL(current_word, 3, unit) == 1 && tables.UCRCZ(1) != 0.0f);
}

bool nonpositive_damping(const VesselBlock& v) {
  return (v.LHVDMP != 0 && v.HVDAMP <= 0.0f) || (v.LPTDMP != 0 && v.PTDAMP <= 0.0f) ||
         (v.LRLDMP != 0 && v.RLDAMP <= 0.0f);
}

bool nonpositive_period(const VesselBlock& v) {
  return (v.LHVPRD != 0 && v.HEVPRD <= 0.0f) || (v.LPTPRD != 0 && v.PITPRD <= 0.0f) ||
         (v.LRLPRD != 0 && v.ROLPRD <= 0.0f);
}

bool azimuthally_asymmetric(const VesselBlock& v) { return v.VESTYP == 4 && (v.LWL != v.BWL || v.VKMT != v.VKML); }

// Whether a regular wave of SLPHT (a height, or a slope in degrees when
// LSLPHT is 1) is within 20 % of 0.707 times the significant height SIGHT at
// the peak period PKPRD. A slope needs a positive period and depth; without
// them nothing matches.
bool regular_height_matches(float SIGHT, float PKPRD, const TPCM& p, float G) {
  float TMPHT = 0.707f * SIGHT;
  if (p.LSLPHT == 1) {
    if (!(PKPRD > 0.0f && std::isfinite(PKPRD) && p.DEPTH > 0.0f && std::isfinite(p.DEPTH))) return false;
    CNHTSP(TMPHT, PKPRD, p.DEPTH, G);
  }
  // Zero against zero is a match (the ratio is no number); a height against
  // a zero regular wave is not.
  const float RATIO = TMPHT / p.SLPHT;
  const float DIFF = std::fabs(RATIO - 1.0f);
  return !(DIFF > 0.2f);
}

// Classification of the legacy option switches: 0 none legacy, 1 all legacy,
// 2 a mixture among them.
std::int32_t legacy_state(const TPCM& p) {
  if (p.LEGPKF == 0 && p.LEGDRG == 0) return (p.LCURNT == 1 && p.LEGDFC != 0) ? 2 : 0;
  if (p.LEGPKF == 1 && p.LEGDRG == 1) return (p.LCURNT == 1 && p.LEGDFC != 1) ? 2 : 1;
  return 0;
}

}  // namespace

void VESWRN(std::int32_t& WARNEM, std::int32_t& FWARN) {
  TPCM& p = tpcm;
  VesselBlock& a = p.v1;  // the barge (tanker for creator 13; the only vessel of the others)
  VesselBlock& b = p.v2;  // the tug (buoy for creator 13)
  const std::int32_t C = p.CREATR;
  const std::int32_t U = p.EDUNIT;
  const bool two = C == 10 || C == 13;
  Pass pass{WARNEM, FWARN, U};

  // ---- Preparation ----
  if (p.LCOPY == 0) CLEAR(U);
  const bool GOTWAVES = p.LRANDM == 1 || p.LSWELL == 1;
  if (p.LSWELL == 0) p.LSWEL2 = 0;
  if (a.VFWD == 0.0f) a.VGLDIR = 0.0f;
  if (b.VFWD == 0.0f) b.VGLDIR = 0.0f;
  if (a.AUXFRC == 0) {
    a.AXFC2 = 0;
    a.AXFC3 = 0;
  } else if (a.AXFC2 == 0) {
    a.AXFC3 = 0;
  }
  a.SEMI_LIKE = (a.VESTYP == 3 || a.VESTYP == 5 || a.VESTYP == 6) ? 1 : 0;
  p.IVERS_SUFX = 0;
  const bool SEMI_LIKE = a.SEMI_LIKE != 0;
  const bool B_SEMI_LIKE = b.SEMI_LIKE != 0;

  // Counts from a data file may exceed the tables they count.
  const std::int32_t nseaht = std::clamp(p.NSEAHT(), 0, kMaxSeaStates);
  const std::int32_t nwp = std::clamp(p.NWP, 0, kMaxPeriods);

  // 1: speed with user-supplied motions.
  if ((a.VFWD != 0.0f && a.AUXVSH != 0) || (two && b.VFWD != 0.0f && b.AUXVSH != 0)) {
    pass.warning({" ++> Warning: Nonzero forward speed with User-specified vessel RAOs."});
  }

  // 2: metacentric heights of exactly zero.
  auto gm_any = [&](auto test) {
    if (two) {
      return test(a.VKMT - a.VKG) || test(b.VKMT - b.VKG) || test(a.VKML - a.VKG) || test(b.VKML - b.VKG);
    }
    if (C == 14) return false;
    return test(a.VKMT - a.VKG) || test(a.VKML - a.VKG);
  };
  if (gm_any([](float gm) { return gm == 0.0f; })) pass.warning({" ++> Warning: A vessel GM is zero."});

  // 3: gyradii.
  if (a.YGYR <= 0.0f || a.RGYR <= 0.0f || a.PGYR <= 0.0f ||
      (two && (b.YGYR <= 0.0f || b.RGYR <= 0.0f || b.PGYR <= 0.0f))) {
    pass.fatal({" ++> Fatal Warning: A vessel gyradii is nonpositive."});
  }

  // 4: one semisubmersible at most.
  if (two && SEMI_LIKE && B_SEMI_LIKE) {
    pass.fatal({" ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\"."});
  }

  // 5, 6: the hull members of the semisubmersible-like vessel.
  const bool members_checked = two ? (SEMI_LIKE || B_SEMI_LIKE) : SEMI_LIKE;
  if (members_checked) {
    // For two vessels the waterline test below is not made: the flag starts set.
    logical PRCFLG = two ? 1 : 0;
    for (std::int32_t ICYL = 1; ICYL <= kMaxMembers; ++ICYL) {
      std::int32_t WRNTMP = 0;
      std::int32_t FWTMP = 0;
      logical TMPFLG = 0;
      CHKPAK(ICYL, WRNTMP, FWTMP, TMPFLG, PRCFLG);
      if (FWTMP != 0) WRNINC(FWARN, WARNEM, FWARN, U, kKeyboard, kWarningScreen);
      if (WRNTMP != 0) WRNINC(WARNEM, WARNEM, FWARN, U, kKeyboard, kWarningScreen);
    }
    if (!two && PRCFLG == 0 && a.AWP != 0.0f) {
      pass.warning({" ++> Warning: No member crosses the waterline."});
    }
  }

  // 7: shadowing and geometry factors of the semisubmersible-like vessel
  // (for two vessels, of whichever of them is semisubmersible-like).
  if (members_checked && C >= 10) {
    const bool bad_a = SEMI_LIKE && (a.XSHDOW <= 0.0f || a.YSHDOW <= 0.0f);
    const bool bad_b = two && B_SEMI_LIKE && (b.XSHDOW <= 0.0f || b.YSHDOW <= 0.0f);
    if (bad_a || bad_b) {
      pass.warning({" ++> Warning: Nonpositive semisubmersible geometry & shadowing factors detected."});
    }
  }

  // 8, 9: wind and current areas.
  if (two || C > 10) {
    if (p.LWIND != 0 && (a.XWNDAR <= 0.0f || a.YWNDAR <= 0.0f || a.WNDFAC <= 0.0f ||
                         (two && (b.XWNDAR <= 0.0f || b.YWNDAR <= 0.0f || b.WNDFAC <= 0.0f)))) {
      pass.warning({" ++> Warning: A wind area or coefficient is nonpositive."});
    }
    if (p.LCURNT != 0 &&
        (a.XCURAR <= 0.0f || a.YCURAR <= 0.0f || (two && (b.XCURAR <= 0.0f || b.YCURAR <= 0.0f)))) {
      pass.warning({" ++> Warning: A current area or coefficient is nonpositive."});
    }
  }

  // 10: storm duration (a warning, counted as one).
  if (!two && C > 10 && p.DURATN <= 0.0f) {
    pass.warning({" ++> Warning: Nonpositive storm duration detected."});
  }

  // 11: irregular waves and swells.
  {
    bool problem = false;
    if (p.LRANDM != 0) {
      for (std::int32_t I = 1; I <= nseaht; ++I) problem = problem || p.SWHT(I) <= 0.0f;
      if (p.WAVTYP != 1 && p.WAVTYP != 7 && p.WAVTYP != 8) {
        for (std::int32_t J = 1; J <= nseaht; ++J) problem = problem || p.SIGPD(J) <= 0.0f;
      }
    }
    if (p.LSWELL != 0 && (p.SWELHT <= 0.0f || p.SWELPD <= 0.0f)) problem = true;
    if (p.LSWEL2 != 0 && (p.SWELHT2 <= 0.0f || p.SWELPD2 <= 0.0f)) problem = true;
    if (problem) {
      pass.fatal({" ++> Fatal Warning: Irregular wave specification problem. Check for:",
                  "                  - A nonpositive significant wave height.",
                  "                  - A nonpositive peak period."});
    }
  }

  // 12: the regular wave against the irregular ones.
  if ((p.LRANDM == 1 && p.WAVTYP != 7 && p.WAVTYP != 8) || p.LSWELL == 1) {
    const float G = p.NUNTS == 1 ? 9.8f : 32.152f;
    bool matched = false;
    if (p.LRANDM != 0) {
      for (std::int32_t I = 1; I <= nseaht; ++I) {
        float PKPRD = p.SIGPD(I);
        if (p.WAVTYP == 1) PKPRD = 15.66f * std::sqrt(p.SWHT(I) / G);
        if (regular_height_matches(p.SWHT(I), PKPRD, p, G)) matched = true;
      }
    }
    if (p.LSWELL != 0 && regular_height_matches(p.SWELHT, p.SWELPD, p, G)) matched = true;
    if (!matched) {
      pass.warning({" ++> Warning: discrepancy between regular and irregular wave heights.",
                    "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2)."});
    }
  }

  // 13: depth.
  if (p.DEPTH <= 0.0f) pass.fatal({" ++> Fatal Warning: The water depth is nonpositive."});

  // 14: negative metacentric heights.
  if (gm_any([](float gm) { return gm < 0.0f; })) pass.warning({" ++> Warning: A vessel GM is negative."});

  // 15: main dimensions.
  if (a.DISPL <= 0.0f || a.DRAFT <= 0.0f || a.LWL <= 0.0f || a.BWL <= 0.0f ||
      (two && (b.DISPL <= 0.0f || b.DRAFT <= 0.0f || b.LWL <= 0.0f || b.BWL <= 0.0f))) {
    pass.warning({" ++> Warning: A vessel beam, length, draft,", "     or displacement is nonpositive."});
  }

  // 16: water plane area (not for a hull described by members).
  if ((a.AWP <= 0.0f && !SEMI_LIKE) || (two && b.AWP <= 0.0f && !B_SEMI_LIKE)) {
    pass.fatal({" ++> Fatal Warning: A vessel water plane area is nonpositive."});
  }

  // 17: draft against depth.
  if (a.DRAFT >= p.DEPTH || (two && b.DRAFT >= p.DEPTH)) {
    pass.fatal({" ++> Fatal Warning: A vessel draft exceeds water depth."});
  }

  // 18, 19: the two vessels move together, towards global 0.
  if (two) {
    if (a.VFWD != b.VFWD) {
      pass.warning({" ++> Warning: Unequal buoy/tug, tanker/barge speed values."});
    } else if (a.VFWD != 0.0f && a.VGLDIR != b.VGLDIR) {
      pass.warning({" ++> Warning: Unequal buoy/tug, tanker/barge motion direction."});
    }
  }
  if (C == 10 && (a.VGLDIR != 0.0f || b.VGLDIR != 0.0f)) {
    pass.warning({" ++> Warning: Harlox rigorously supports only forward speed towards Golbal 0."});
  }

  // 20: wave drift factors of the tanker drift models (2 legacy, 6 of 2001).
  if (C >= 10) {
    auto tanker_model = [&](std::int32_t word) { return holds(word, 2, U) || holds(word, 6, U); };
    const bool bad = (tanker_model(a.LWVCOF) && (a.BOWFAC < 0.0f || a.VWDFAC < 0.0f)) ||
                     (two && tanker_model(b.LWVCOF) && (b.BOWFAC < 0.0f || b.VWDFAC < 0.0f)) ||
                     (holds(a.LWVCOF, 6, U) &&
                      (a.STRNFC < 0.0f || a.WVFCX < 0.0f || a.WVFCY < 0.0f || a.WVFCM < 0.0f)) ||
                     (two && holds(b.LWVCOF, 6, U) &&
                      (b.STRNFC < 0.0f || b.WVFCX < 0.0f || b.WVFCY < 0.0f || b.WVFCM < 0.0f));
    if (bad) pass.fatal({" ++> Fatal Warning: A wave drift factor is nonpositive."});
  }

  // 21, 22: legacy and newer drift models.
  if (C >= 10 && C != 16) {
    if (GOTWAVES) {
      const std::int32_t LEGFLG = legacy_state(p);
      const bool newer = holds(a.LWVCOF, 5, U) || holds(a.LWVCOF, 6, U) || holds(a.LWVCOF, 7, U);
      if ((LEGFLG != 1 && holds(a.LWVCOF, 2, U)) || (LEGFLG != 0 && newer) || LEGFLG == 2) {
        pass.warning({" ++> Warning: Mixed \"legacy\" flags detected for tanker, wave-current,",
                      "     wave dissipation and wave reflection peak load models;",
                      "     this is not generally recommended..."});
      }
    }
    if (holds(a.LWVCOF, 5, U) && holds(a.LWVCOF, 7, U)) {
      pass.fatal({" ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force\" models",
                  "                    is not permitted."});
    }
  }

  // 23, 24: user-specified damping and natural periods (of both vessels
  // where there are two).
  if (nonpositive_damping(a) || (two && nonpositive_damping(b))) {
    pass.fatal({" ++> Fatal Warning: Nonpositive user-specified damping coefficient."});
  }
  if (nonpositive_period(a) || (two && nonpositive_period(b))) {
    pass.fatal({" ++> Fatal Warning: Nonpositive user-specified natural period."});
  }

  // 25: wave-drift model against hull type: the first vessel from creator 10
  // up, the second of the two-vessel codes.
  if (C >= 10) {
    const bool bad = !drift_model_suits_hull(a.VESTYP, SEMI_LIKE, a.LWVCOF, U) ||
                     (two && !drift_model_suits_hull(b.VESTYP, B_SEMI_LIKE, b.LWVCOF, U));
    if (bad) pass.warning({" ++> Warning: Possible vessel type/wave drift force type mismatch."});
  }

  // 26: user coefficient tables discontinuous about zero degrees (of both
  // vessels where there are two).
  if (discontinuous_at_zero(a.LWBARG, a.LCBARG, lowcof.v1, U) ||
      (two && discontinuous_at_zero(b.LWBARG, b.LCBARG, lowcof.v2, U))) {
    pass.warning({" ++> Warning: Discontinuous user-specified wind/current coefficients about",
                  "              zero degrees can be very problematic. Be sure you have a",
                  "              second coefficient near zero (e.g., at 0.1 degree) to",
                  "              properly simulate your discontinuity using a LOWDAT file.", "",
                  "              That said, discontinuous coefficients are best represented",
                  "              using a user-supplied *text* file (e.g., WINDCOFS.txt)."});
  }

  // 27: a disc-shaped first vessel must be symmetric.
  auto asymmetry = [&pass] {
    pass.fatal({" ++> Fatal Warning: Azimuthal ASSYMMETRY detected in vessel of",
                "     \"Azimuthally Symmetric\" type."});
  };
  if (azimuthally_asymmetric(a)) asymmetry();

  // 28: swell locked to irregular waves that are not there.
  if (p.LSWELL == 1 && p.LSWLOK == 1 && p.LRANDM == 0) {
    pass.fatal({" ++> Fatal Warning: Swell direction locked to irregular waves ",
                "     but no irregular waves are specified."});
  }

  // 29: a disc-shaped second vessel.
  if (two && azimuthally_asymmetric(b)) asymmetry();

  // 30: the wave period table: positive, evenly spaced, more than one.
  {
    const float EPSLN = 0.001f;
    const float DELTA1 = std::fabs(p.T(2) - p.T(1));
    bool bad = false;
    for (std::int32_t I = 1; I <= nwp && !bad; ++I) bad = p.T(I) <= 0.0f;
    for (std::int32_t I = 2; I <= nwp && !bad; ++I) {
      const float DELTA = std::fabs(p.T(I) - p.T(I - 1));
      bad = std::fabs(DELTA - DELTA1) > EPSLN;
    }
    if (p.NWP <= 1 || ((p.LRANDM != 0 || p.LSWELL != 0) && bad)) {
      pass.fatal({" ++> Fatal Warning: Wave period array problem. Check for:",
                  "                  - Unequal RAO period intervals.",
                  "                  - A nonpositive wave period.",
                  "                  - A period array of only one value.", "",
                  "     Either deselect random wave option, or go back to the",
                  "     RAO period table and correct the problem."});
    }
  }
}

}  // namespace harlox
