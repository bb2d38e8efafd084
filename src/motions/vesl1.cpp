/*
 * Prepares a vessel pass: names, gravity and water constants, storm extremes, wave spreading,
 * headings and the frequency grid, followed by the hull's characteristics, the first force pass
 * and the optional summary pages. VESL1 drives the helpers in an order they depend on, since they
 * exchange data through the shared TPCM, HIMEM and WAVCOM records rather than arguments. Gravity
 * and WCONST come before the storm statistics, the even step count before the spreading constants,
 * the store layout before the grid is written into it, and the hull characteristics before the
 * natural periods are checked.
 */
#include "motions/vesl1.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "hulls/hull_table.hpp"
#include "lines/peak.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/localcs.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"
#include "util/report.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"
#include "util/titles.hpp"
#include "util/waves.hpp"

namespace harlox {

Vesl1Flags vesl1_flags;
void reset_vesl1_flags() { vesl1_flags = Vesl1Flags{}; }

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kDefaultCycles = 1000.0f;
constexpr float kDurfacOtherProducts = 1.3141f;  // 0.5 sqrt(ln 1000)
constexpr float kGaussFactor = 2.828f;
constexpr float kFullCircle = 360.0f;
// Divided by the sector in degrees, this gives the scaled angle at 180 degrees off the mean
// direction: a 720 degree sector gives 0.785, a quarter of pi.
constexpr float kHalfCircleScaled = 565.48669f;  // 180 pi
constexpr std::int32_t kIntegrationAttempts = 100;
constexpr std::int32_t kMostIntegrationSteps = 40;  // doubled once more at most: 80, the size of AUX
constexpr float kHullTolerance = 1.0e-5f;

struct HullNames {
  std::string_view SIMNAM, OUTFIL;
  float VERSN;
  std::string_view TITLE1;
  std::int32_t NUMTIT;
};

HullNames hull_names(std::int32_t VESTYP) {
  switch (VESTYP) {
    case kHullJackup: return {"Plovent ", "JACKSUM.ktxt", 1.0f, " Jack-Up Vessels Afloat", 23};
    case kHullSemi:
    case kHullTlp:
    case kHullSpar: return {"Dravent ", "SEMISUM.ktxt", 6.8f, " Semi-Submersible Offshore Vessels", 34};
    case kHullDiscBuoy: return {"Marnoth ", "DISCSUM.ktxt", 6.8f, " Disc-Shaped Buoys and Vessels", 30};
    default: return {"Corlith ", "SHIPSUM.ktxt", 6.8f, " Displacement-Hull Offshore Vessels", 35};
  }
}

[[noreturn]] void pause_and_stop(std::string_view message) {
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

// Sets the average period, the storm factor and the extreme wave. Creators below kCreatorHarlox
// get the fixed factor alone, and RANWVS stays false for them.
void storm_statistics(bool& RANWVS) {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  if (t.CREATR < kCreatorHarlox) {
    w.DURFAC = kDurfacOtherProducts;
    return;
  }
  RANWVS = true;
  if (t.LSWELL != 0 && t.LRANDM != 0) {
    const float s2 = t.SWELHT * t.SWELHT, h2 = w.SWH * w.SWH;
    // Periods are weighted by height squared, that is by energy: a swell of height 2 and period 15
    // with a sea of height 4 and period 10 gives (60 + 160) / 20 = 11.
    w.TAVG = (t.SWELPD * s2 + w.TPK * h2) / (s2 + h2);
  } else if (t.LRANDM != 0) {
    w.TAVG = w.TPK;
  } else if (t.LSWELL != 0) {
    w.TAVG = t.SWELPD;
  } else {
    w.TAVG = std::sqrt(w.G / t.v1.TDRAFT());
    RANWVS = false;
  }
  // DURATN is in hours. Three hours at an average period of 10.8 s is 1000 waves, for which the
  // factor below becomes 1.314.
  float RCYCLE = t.DURATN > 0.0f ? t.DURATN * 3600.0f / w.TAVG : kDefaultCycles;
  // A storm of less than one wave would take the root of a negative
  // logarithm: it counts the fewest cycles, as the line-load stages do.
  if (!(RCYCLE >= kFewestCycles)) RCYCLE = kFewestCycles;
  w.DURFAC = 0.5f * std::sqrt(std::log(RCYCLE));
  if (t.LSLPHT == 0) {
    // SLPHT is a height here. A random sea scales it by the storm factor, a regular wave simply
    // halves it to an amplitude.
    w.XTRMWV = RANWVS ? w.DURFAC * t.SLPHT : 0.5f * t.SLPHT;
    return;
  }
  float kh = 0.0f;
  // WAVVEC takes the frequency made dimensionless with sqrt(depth / g) and gives k times depth. A
  // slope in radians divided by k is an amplitude, hence the depth over kh in the last line.
  const float om = himem.WCONST * kTwoPi / w.TAVG;
  WAVVEC(om, kh);
  himem.RSLOPE = RANWVS ? 2.0f * w.DURFAC * t.SLPHT / kDegPerRad : t.SLPHT / kDegPerRad;
  w.XTRMWV = himem.RSLOPE * t.DEPTH / kh;
}

// The integral of the spreading function over a sector wider than a full
// circle, cut at 180 degrees either side.
float wide_sector_integral() {
  // The integrator calls COSPWR with the angle only, so the exponent has to travel through this
  // shared record.
  localcs.COSEXP() = tpcm.COSEXP;
  const float XL = 0.0f, XU = kHalfCircleScaled / tpcm.ANGSEC;
  float EPS = 1.0e-4f, QF = 0.0f;
  std::int32_t NDIM = 10, NITER = 0, IER = 0;
  std::array<float, 80> AUX{};
  for (;;) {
    if (++NITER > kIntegrationAttempts) {
      write_free(tpcm.EDUNIT, " ++> Possible COSEXP integration failure in VESL1");
      ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
      if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
      if (tpcm.EDUNIT == platform::kDiagnosticsUnit) {
        platform::stop_program(platform::kExitError, "Possible COSEXP integration failure in VESL1");
      }
      // Reached only if the user chose to go on, which grants another round of attempts.
      NITER = 0;
    }
    QATR(XL, XU, EPS, NDIM, RealFunc(COSPWR), QF, IER, AUX.data());
    if (IER == 1) {
      // Roundoff stopped the integration. The tolerance is loosened tenfold as long as it stays
      // below the size of the result; otherwise there is nothing meaningful left to accept.
      if (std::fabs(QF) > 10.0f * EPS) {
        EPS = 10.0f * EPS;
        continue;
      }
      constexpr std::string_view kRoundoff = " ++> FATAL error: unfixable roundoff error in VESL1";
      write_free(tpcm.EDUNIT, kRoundoff);
      pause_and_stop(kRoundoff);
    }
    if (IER == 2) {
      // The step limit grows 10, 20, 40, 80 and stops there, because AUX has 80 entries and must
      // hold that many.
      if (NDIM <= kMostIntegrationSteps) {
        NDIM = 2 * NDIM;
        continue;
      }
      constexpr std::string_view kTooManyLevels = "++> FATAL error: NDIM > NDMSUP in VESL1";
      write_text(tpcm.EDUNIT, kTooManyLevels);
      pause_and_stop(kTooManyLevels);
    }
    // Makes the absolute tolerance relative, at most one percent of the result. QF = 0.005 against
    // 0.0001 fails, so the integral is repeated with 0.00004, which then passes.
    if (0.01f * QF < EPS) {
      EPS = 0.008f * QF;
      continue;
    }
    // The integrand is even and only one half was integrated.
    return 2.0f * QF;
  }
}

void spreading_constants() {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  // Sectors wider than a full circle are stepped over 360 degrees only. A sector of 180 with NA =
  // 12 gives steps of 15 degrees, 0.262 radians. NA must be nonzero here, which
  // settle_spreading_steps arranges.
  float QQ = t.ANGSEC, QF = 0.0f;
  if (t.ANGSEC <= kFullCircle) {
    QF = FACTRI(t.COSEXP, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    QQ = kFullCircle;
    QF = wide_sector_integral();
  }
  const float na = static_cast<float>(t.NA);
  w.DA = QQ / (na * kDegPerRad);
  w.DADEG = QQ / na;
  w.ANGNRM = (180.0f / t.ANGSEC) * w.DA / (3.0f * QF);
}

void heading_table() {
  himem.NPASS = 0;
  for (std::int32_t i = 1; i <= kHeadingRoom; ++i) himem.LRAO(i) = 0;
  if (tpcm.LSPRED == 0) wavcom.LEXP = 0;
  LOADN();
  // The count is checked after LOADN; too many headings end the run before any later step uses
  // them.
  if (wavcom.NRAO > kMaxRao) {
    const fmt::Record msg = fmt::format_v(
        "(/,' ++> Too many regular wave raos requested (=',I4,').',/,'     Reduce total number to ',I4,' or less')",
        wavcom.NRAO, kMaxRao);
    write_record_set(tpcm.EDUNIT, msg);
    pause_and_stop(stop_cause(msg));
  }
}

void progress(std::string_view line) {
  if (tpcm.hideVeslSimReports != 0) return;
  write_fmt(tpcm.EDUNIT, "(/,A,/)", line);
}

void frequency_grid() {
  const TPCM& t = tpcm;
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  w.TL = t.T(std::max(nwp, 1));
  w.TS = t.T(1);
  w.NW = t.NWP - 1;
  // The step is taken from the first two periods alone, and the swell index below relies on it for
  // the whole array.
  w.DT = t.T(2) - t.T(1);
  w.DW = 0.0f;
  progress(" --> Computing shallow water wave lengths...");
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    h.LW = h.LCNW + h.IW - 1;
    h.LW2 = h.LCNW2 + h.IW - 1;
    h.LWK = h.LCNWK + h.IW - 1;
    const float om = kTwoPi / t.T(h.IW);
    h.RLDUM(h.LW) = om;
    w.W(h.IW) = om;
    h.RLDUM(h.LW2) = om * om;
    w.W2(h.IW) = om * om;
    float kh = 0.0f;
    // WAVVEC yields wave number times depth, so the division by depth below gives the wave number
    // itself.
    WAVVEC(h.WCONST * om, kh);
    h.RLDUM(h.LWK) = kh / t.DEPTH;
  }
  if (t.SWLTYP == 0) {
    // Nearest one-based period index; the 1.5 is one for the base plus a half for rounding. With
    // TS = 4, DT = 1 and a swell period of 10.3, 7.8 truncates to 7, the period of 10.
    w.NSWEL = static_cast<std::int32_t>((t.SWELPD - w.TS) / w.DT + 1.5f);
    w.DELSWL = t.SWLWID;
  }
}

void summary_pages(const PassNames& n) {
  TPCM& t = tpcm;
  do {
    PAGE(t.IUNIT, t.EDUNIT, kReportFileUnit, kPrinterUnit);
    TITLPG(t.CREATR, n.TITLE1, n.NUMTIT, n.SIMNAM, 8, n.VERSN, t.CID1P().view(), t.CID2P().view(), t.IUNIT);
    // Zeroed on each turn, so a report going to a file leaves the loop after one page; on the
    // screen a negative answer shows the title page again.
    t.LBACK = 0;
    if (t.IUNIT == t.EDUNIT) PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  } while (t.LBACK <= -1);
  if (const HullModel* m = hull_model()) {
    m->summary();
    m->output();
  }
}

void natural_period_check() {
  if (!vesl1_flags.FRQWN) return;
  HIMEM& h = himem;
  std::int32_t IERP = 0, IERH = 0, IERR = 0, MIN = 0;
  const float* w = h.rldum_at(h.LCNW);
  BSRCH(w, h.WP, IERP, MIN, tpcm.NWP);
  BSRCH(w, h.WH, IERH, MIN, tpcm.NWP);
  BSRCH(w, h.WR, IERR, MIN, tpcm.NWP);
  // Lowered before the hull test, so the check is spent even where no warning is given, and later
  // passes skip it until the flag is raised again.
  vesl1_flags.FRQWN = false;
  if (tpcm.v1.SEMI_LIKE != 0 || (IERP == 0 && IERH == 0 && IERR == 0)) return;
  write_fmt(tpcm.EDUNIT,
            "(/,' ++> Warning: A natural period of heave, pitch or roll lies ','outside the',/,"
            "'              assigned period array. Serious computational',' errors may result.',/,"
            "'              Consider widening your array to include ','all periods if possible.')");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
}

}  // namespace

float COSPWR(float& X) {
  // The absolute value keeps pow from a negative base, which has no real result for a fractional
  // exponent; near zero the result is set to 0 outright.
  const float c = std::fabs(std::cos(X));
  return c > 1.0e-10f ? std::pow(c, localcs.COSEXP()) : 0.0f;
}

void settle_spreading_steps() {
  TPCM& t = tpcm;
  // A count beyond the heading table's room (a damaged file's) is taken at
  // the room, which a spread sea refuses as too many headings: every later
  // count of NA + 1 directions, and the raise to an even count, stays in the
  // 32-bit range.
  t.NA = std::min(t.NA, kHeadingRoom);
  if (t.NA == 0) {
    // An odd count such as 7 becomes 8, so that the half count NA2 taken later is exact.
    t.NA = kDefaultSpreadSteps;
  } else if (t.NA % 2 != 0) {
    t.NA = t.NA + 1;
    write_fmt(t.EDUNIT, "(' ++> Note: NA raised to',I3,'; spreading needs an even number of steps.')", t.NA);
  }
}

// The hull type supplies the defaults and the first matching role overrides them. An empty file
// name keeps the hull's file, and with no match the service name and vessel word stay blank.
PassNames pass_names(std::int32_t VESTYP, std::int32_t ISPM, std::int32_t CREATR) {
  const HullNames hn = hull_names(VESTYP);
  PassNames n{hn.SIMNAM, hn.OUTFIL, hn.VERSN, hn.TITLE1, hn.NUMTIT, "       ", "                "};
  const auto set = [&](std::string_view aux, std::string_view file, std::string_view word) {
    n.AUXSIM = aux;
    if (!file.empty()) n.OUTFIL = file;
    n.TUGBRG = word;
  };
  if (ISPM == kRoleTanker) {
    set("Wobrint", "TANKSUM.ktxt", "tanker          ");
  } else if (ISPM == kRoleTug && CREATR == kCreatorCalmBuoy) {
    set("Yestrin", "BUOYSUM.ktxt", "CALM buoy       ");
  } else if (ISPM == kRoleTug && CREATR == kCreatorHarlox) {
    set("Harlox ", "TUGSUM.ktxt", "tugboat         ");
  } else if (ISPM == kRoleBarge && CREATR == kCreatorCalmBuoy) {
    set("Yestrin", "TANKSUM.ktxt", "moored vessel   ");
  } else if (ISPM == kRoleBarge && CREATR == kCreatorHarlox) {
    set("Harlox ", "BARGSUM.ktxt", "barge           ");
  } else if (ISPM == kRoleSpreadMoored) {
    set("Quilmar", "", "moored vessel   ");
  } else if (ISPM == kRoleSinglePoint) {
    set("Pelkor ", "", "moored vessel   ");
  } else if (ISPM == kRoleTlp) {
    set("Zandro ", "", "moored vessel   ");
  } else if (ISPM == kRoleSpar) {
    set("Fennick", "", "caisson spar    ");
  } else if (CREATR == kCreatorSlowDrift && ISPM != kRoleTug && ISPM != kRoleBarge) {
    set("Gantrel", "", "simulated vessel");
  }
  return n;
}

void VESL1() {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  const PassNames names = pass_names(t.v1.VESTYP, t.ISPM, t.CREATR);
  const bool report_file = t.IUNIT == kReportFileUnit && t.NEGSUM == 0;
  if (report_file) QZOPEN(names.OUTFIL, 1, 0, t.IDRIVE, t.IUNIT, names.SIMNAM, t.EDUNIT, t.CMPUTR);
  if (t.NBUG0 == 1) {
    write_free(t.EDUNIT, " ### In VESL1:");
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
  if (t.ISPM == kRoleNone && t.CREATR != kCreatorSlowDrift) CLEAR(t.EDUNIT);
  if ((t.ISPM != kRoleNone || t.CREATR == kCreatorSlowDrift) && t.hideVeslSimReports == 0)
    write_fmt(t.EDUNIT, "(/,' --> In ',A,' service for motions of ',A,/)", names.AUXSIM, names.TUGBRG);

  w.G = gravity(t.NUNTS);
  h.WCONST = std::sqrt(t.DEPTH / w.G);
  w.RHOWTR = 0.001f * t.DWATR / w.G;
  bool RANWVS = false;
  storm_statistics(RANWVS);
  w.GAUSFK = kGaussFactor * w.DURFAC;

  if (t.WAVTYP == kSpectrumUserFile || t.WAVTYP == kSpectrumLegacyCustom) t.NSEAHT() = 1;
  // Comes after the custom-spectrum line on purpose: without a sea the count must end at 0 even
  // for those spectrum types.
  if (t.LRANDM == 0) {
    t.NSEAHT() = 0;
    t.NSEAHG = 0;
  }
  t.NUM_SWEL = t.LSWELL + t.LSWEL2;
  // The sea and swell counts are final at this point, and frequency_grid later writes through the
  // store's positions.
  lay_out_response_store();

  settle_spreading_steps();
  w.LWVCMP = 0;
  w.NSPEC = t.WAVTYP;
  w.NA2 = t.NA / 2;
  w.LEXP = 1;
  spreading_constants();
  heading_table();
  h.EPS = kHullTolerance;
  frequency_grid();
  progress(" --> Computing vessel resonance characteristics...");
  w.SHPLNQ = t.v1.TLWL();
  w.BEAMQ = t.v1.TBWL();
  w.DRAFTQ = t.v1.TDRAFT();
  // Only the first force pass is made here; the responses are left to later stages. The periods
  // WP, WH and WR must be known before the check and the copy to WPITCH below.
  if (const HullModel* m = hull_model()) {
    m->characteristics();
    std::int32_t NPASS2 = kCharacteristicsPass;
    m->forces(NPASS2);
  }
  if (t.NEGSUM != 1) summary_pages(names);
  natural_period_check();
  w.BIGWVS = 1;
  // The larger system is chosen by height; on equal heights the sea keeps its place.
  if (t.LSWELL == 1 && t.SWELHT > t.SWHT(1)) w.BIGWVS = w.ISWELL;
  t.v1.WPITCH = h.WP;
  if (report_file) HCLOSE(t.IUNIT, names.OUTFIL, names.SIMNAM, t.EDUNIT);
}

}  // namespace harlox
