/*
 * Prints the irregular-wave statistics pages of a vessel and copies its RMS values into pascom.
 * VESL3 opens the report file where one is wanted and steps the shared himem.IHD and IHT over sea
 * headings and wave heights, calling STATOT for each pair. STATOT fills pascom, then prints the
 * dynamics page and, where asked for, the local motion page, each headed by HEADER. The numbers
 * come from variance pairs in himem.RLDUM, addressed through IHD and IHT, so both must be set and
 * the response pass must have stored its statistics before a page is printed.
 */
#include "motions/vesl3.hpp"

#include <algorithm>
#include <cmath>

#include "motions/headers.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr float kRotationFactor = 114.59155f;          // radians to degrees, doubled
constexpr float kTwoPi = 6.2831855f;
constexpr float kWindFactor = 0.877f;
constexpr std::int32_t kMetric = 1;
constexpr std::int32_t kHeaveDof = 3;
constexpr std::string_view kLabel = "VESLSIM3     ";
constexpr std::string_view kDots = "..............................";
constexpr std::string_view kDegrees = "DEGREES ";
constexpr std::string_view kSeconds = "SECONDS ";
constexpr std::string_view kVesselCentre = "vessel center of gravity (VKG)";

float force_factor(std::int32_t d) { return d == kHeaveDof ? himem.SCALE(d) : kDegPerRad * himem.SCALE(d); }

// Zero-upcrossing period of a pair; 0 without rate variance.
float upcrossing(float m0, float m2) { return m2 > 0.0f ? kTwoPi * std::sqrt(m0 / m2) : 0.0f; }

// Leader dots between a caption and its value. In HEADER the caption and its dots add up to 40
// columns, for example 21 + 19 for the peak period and 13 + 27 for the swell period, so the values
// line up; a reworded caption needs its count changed, both here and in the format's A width.
std::string_view dots(std::size_t n) { return kDots.substr(0, n); }

// Serves the sea and both swells. Codes 7 and 8 share a caption, and a code outside 0 to 10 prints
// as blanks.
std::string_view spectrum_caption(std::int32_t code) {
  switch (code) {
    case 0: return "KELVANE DEFAULT SWELL         ";
    case 1: return "STANDARD PIERSON-MOSKOWITZ    ";
    case 2: return "MEAN JONSWAP                  ";
    case 3: return "SHARP JONSWAP                 ";
    case 4: return "VERY SHARP JONSWAP            ";
    case 5: return "GENERAL JONSWAP               ";
    case 6: return "BRETSCHNEIDER                 ";
    case 7:
    case 8: return "USER-DEFINED                  ";
    case 9: return "OCHI_HUBBLE                   ";
    case 10: return "TMA SHALLOW WATER             ";
    default: return "                              ";
  }
}

// Index in RLDUM of the variance of one degree of freedom, for the current IHD and IHT; the
// variance of its rate is the next word. The region is LCNFTQ for forces or LCNMOT for motions,
// the same offsets VESL2 gives to STAT1.
std::int32_t pair_of(std::int32_t dof, std::int32_t region) {
  const HIMEM& h = himem;
  return LOCAT0(h.NHTNHD, h.MAXHT, h.IHD, h.IHT, dof, region);
}

// The same kind of pair for one component, 1 to 3, of a motion point.
std::int32_t point_pair(std::int32_t point, std::int32_t comp, std::int32_t region) {
  const HIMEM& h = himem;
  return LOCAT1(h.NHTNHD, h.MAXHT, h.IHD, h.IHT, point, comp, region);
}

// Stores plain RMS values, the square roots of the variances, while the printed pages show twice
// the RMS. Rotations stay in radians here and become degrees only on the page. Each call
// overwrites the one before, so after VESL3 pascom holds the last heading and height.
void fill_pascom() {
  const HIMEM& h = himem;
  PASCOM& p = pascom;
  for (std::int32_t d = 1; d <= 6; ++d) {
    const std::int32_t f = pair_of(d, h.LCNFTQ), m = pair_of(d, h.LCNMOT);
    p.NETVESFRC_RMS(d) = force_factor(d) * std::sqrt(h.RLDUM(f));
    p.NETVESFRC_RATE(d) = force_factor(d) * std::sqrt(h.RLDUM(f + 1));
    p.NETVESMOT_RMS(d) = p.VES_MOT_RMS(d) = std::sqrt(h.RLDUM(m));
    p.NETVESMOT_RATE(d) = p.VES_RAT_RMS(d) = std::sqrt(h.RLDUM(m + 1));
  }
  const std::int32_t points = std::clamp(tpcm.v1.NACC, 0, kMaxMotionPoints);
  for (std::int32_t pt = 1; pt <= points; ++pt) {
    // Only the third component of each point is kept, for the displacements and the hinge angles
    // alike.
    const std::int32_t dsp = point_pair(pt, 3, h.LCNDSP), hng = point_pair(pt, 3, h.LCNHNG);
    p.FLD_RMS(pt) = std::sqrt(h.RLDUM(dsp));
    p.FLD_RAT(pt) = std::sqrt(h.RLDUM(dsp + 1));
    p.FLD_ANG_RMS(pt) = std::sqrt(h.RLDUM(hng));
    p.FLD_ANG_RAT(pt) = std::sqrt(h.RLDUM(hng + 1));
  }
}

void column_headings(std::int32_t u) {
  write_fmt(u, "(27X,'SIGNIFICANT',5X,'SIGNIFICANT',3X,' ZERO UPCROSS ',/,30X,'VALUE',11X,'RATE',8X,'PERIOD (SEC)',/)");
}

void dynamics_page() {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  const std::int32_t u = t.IUNIT;
  const bool metric = t.NUNTS == kMetric;
  HEADER();
  write_fmt(u, "(/,/,5X,'----  VESSEL DYNAMICS SUMMARY  ----')");
  // With user-supplied transfer functions the force table is left out and only the motions are
  // printed.
  if (t.v1.AUXVSH != 0) {
    write_fmt(u, "(/,' >>> Note: The following motions are computed',' from USER-SUPPLIED RAO data',/)");
  } else {
    write_fmt(u, "(/,' >>> Note: Moments evaluated about ',A,/)",
              t.LCGFLG == 1 ? kVesselCentre : std::string_view("\"natural\" roll and pitch centers"));
    write_fmt(u, "(/,22X,'+++ SIGNIFICANT SINGLE AMPLITUDE',' FORCES/TORQUES +++',/,/)");
    column_headings(u);
    for (std::int32_t d = 1; d <= 6; ++d) {
      // Degrees of freedom switched off in MOTION get no row, here and in the motion table below.
      if (t.MOTION(d) == 0) continue;
      const std::int32_t L = pair_of(d, h.LCNFTQ);
      // A significant single amplitude is twice the RMS, hence the 2. The period uses the unscaled
      // pair because a common factor cancels in the ratio: m0 = 4 and m2 = 1 give 6.283 * sqrt(4),
      // or 12.57 seconds.
      const float k = 2.0f * force_factor(d), m0 = h.RLDUM(L), m2 = h.RLDUM(L + 1);
      const std::string_view caption =
          d <= 3 ? (metric ? "(M.TONS)   " : "(K.LBS)    ") : (metric ? "(M.TON-MTR)" : "(K.LBS-FT.)");
      write_fmt(u, "(3X,A5,1X,A11,3F16.3)", DOF(d).view(), caption, k * std::sqrt(m0), k * std::sqrt(m2),
                upcrossing(m0, m2));
    }
  }
  write_fmt(u, "(/,' >>> Note: Surge and sway motions evaluated at ',A,/)",
            t.LCGFLG == 1 ? kVesselCentre : std::string_view("\"natural\" pitch and roll centers"));
  write_fmt(u, "(/,26X,'+++ SIGNIFICANT SINGLE AMPLITUDE',' MOTIONS +++',/,/)");
  column_headings(u);
  const FText<8> length = CAPUN(t.NUNTS + 2);
  for (std::int32_t d = 1; d <= 6; ++d) {
    if (t.MOTION(d) == 0) continue;
    const std::int32_t L = pair_of(d, h.LCNMOT);
    // Translations are only doubled, while rotations are doubled and turned into degrees in one
    // factor: a roll variance of 0.0025 has an RMS of 0.05 radians and prints as 5.73 degrees.
    const float k = d <= 3 ? 2.0f : kRotationFactor, m0 = h.RLDUM(L), m2 = h.RLDUM(L + 1);
    const std::string_view unit = d <= 3 ? length.view().substr(0, 3) : std::string_view("DEG");
    write_fmt(u, "(3X,A5,1X,A1,A3,A1,6X,3F16.3)", DOF(d).view(), "(", unit, ")", k * std::sqrt(m0),
              k * std::sqrt(m2), upcrossing(m0, m2));
  }
}

void local_motion_page() {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  const VesselBlock& v = t.v1;
  const std::int32_t n = std::clamp(v.NACC, 0, kMaxMotionPoints);
  HEADER();
  if (v.LACC == 1)
    DUMOUT(t.ISPM == kRoleNone ? "SINGLE AMPL. <<ACCELERATIONS>>" : "SINGLE AMPL. <<DISPLACEMENTS>> ", h.LCNACC,
           v.RACC.data(), n);
  if (v.LVEL == 1) DUMOUT("SINGLE AMP. <<VELOCITIES>>  ", h.LCNVEL, v.RACC.data(), n);
  if (v.LDSP == 1) {
    DUMOUT(t.LGAP == 0 ? "SINGLE AMPL. <<DISPLACEMENTS>> " : "SINGLE AMPL. <RELATIVE MOTION>", h.LCNDSP,
           v.RACC.data(), n);
    // Hinge angles appear only together with the displacements, and only for the roles that hang
    // on lines.
    if (role_on_lines(t.ISPM)) DUMOUT("S.A. BALL HINGE ANGLES (HA_ves)", h.LCNHNG, v.RACC.data(), n);
  }
}

// A page, and again while the screen pause answers back.
template <class Page>
void repeat_page(Page page) {
  TPCM& t = tpcm;
  do {
    page();
    // Only output to the screen pauses. A page sent to a file or printer is written once, whatever
    // value LBACK still holds from an earlier pause.
    if (t.IUNIT != t.EDUNIT) break;
    PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  } while (t.LBACK < 0);
}

}  // namespace

// Index of a variance pair in a point region. Wave height runs fastest, then heading, then
// component, then point, and each entry takes two words, the variance and that of the rate. IDOF
// carries the point number and ICOMP the component; all indices count from 1. NHTNHD is the number
// of pairs kept for one component, so it must cover MAXHT times the headings or components would
// overlap.
std::int32_t LOCAT1(const std::int32_t& NHTNHD, const std::int32_t& MAXHT, const std::int32_t& IHD,
                    const std::int32_t& IHT, const std::int32_t& IDOF, const std::int32_t& ICOMP,
                    const std::int32_t& LOCN0) {
  // With MAXHT 4, NHTNHD 8, heading 2, height 3, point 2, component 3 and a region at 100: 100 + 2
  // * (2 + 4 + 24) + 2 * 8 * 2 = 192.
  return LOCN0 + 2 * ((IHT - 1) + (IHD - 1) * MAXHT + 3 * NHTNHD * (IDOF - 1)) + 2 * NHTNHD * (ICOMP - 1);
}

// Role and product decide first. A tug or barge role in any other product, and the remaining
// roles, fall through to the hull type, and a hull that matches none of the tests gets the DISCRAN
// name. TANKRAN serves both the tanker role and the barge role of the buoy product.
std::string_view statistics_file(std::int32_t ISPM, std::int32_t SIMTYP, std::int32_t VESTYP, bool semi_like) {
  if (ISPM == kRoleTanker) return "TANKRAN.ktxt";
  if (ISPM == kRoleTug && SIMTYP == kCreatorHarlox) return "TUGRAN.ktxt";
  if (ISPM == kRoleTug && SIMTYP == kCreatorCalmBuoy) return "BUOYRAN.ktxt";
  if (ISPM == kRoleBarge && SIMTYP == kCreatorHarlox) return "BARGRAN.ktxt";
  if (ISPM == kRoleBarge && SIMTYP == kCreatorCalmBuoy) return "TANKRAN.ktxt";
  if (VESTYP == kHullShip) return "SHIPRAN.ktxt";
  if (VESTYP == kHullJackup) return "JACKRAN.ktxt";
  if (semi_like) return "SEMIRAN.ktxt";
  return "DISCRAN.ktxt";
}

// Starts a new page and describes the sea and swells behind the figures that follow. The sea block
// depends on the current IHT and IHD; the swell blocks do not, so they repeat unchanged on every
// page.
void HEADER() {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  const std::int32_t u = t.IUNIT;
  const std::string_view stars = "********";
  PAGE(u, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(u, "(3X,A2,72X,A2,/,3X,2A8,'   III.  IRREGULAR WAVE STATISTICS',' SUMMARY   ',A8,A7,/,3X,A2,72X,A2)",
            stars, stars, stars, stars, stars, stars, stars, stars);
  write_fmt(u, "(1X,/,/,5X,'----  ENVIRONMENTAL CHARACTERISTICS  ----',/,/)");
  const FText<8> length = CAPUN(t.NUNTS + 2);
  if (t.LRANDM != 0) {
    // Each wave height owns three words: the variance, the second moment and the peak period.
    // Height 2 therefore starts at LCNWV + 3.
    const std::int32_t L = h.LCNWV + 3 * (h.IHT - 1);
    const float m0 = h.RLDUM(L), m2 = h.RLDUM(L + 1), Tp = h.RLDUM(L + 2);
    write_fmt(u, "(5X,'WAVE SPECTRAL TYPE  -- ',A)", spectrum_caption(t.WAVTYP));
    write_fmt(u, "(25X,A,/,/)",
              wavcom.LEXP != 0 ? std::string_view("-> SHORT-CRESTED SEAS         ")
                               : std::string_view("-> LONG-CRESTED SEAS          "));
    if (wavcom.LEXP != 0) {
      write_fmt(u, "(15X,'ANGULAR SECTOR CONTAINING WAVE ENERGY ',A2,F7.2,1X,A8)", dots(2), t.ANGSEC, kDegrees);
      write_fmt(u, "(15X,'POWER OF COSINE IN SPREADING FACTOR ',A4,F7.2)", dots(4), t.COSEXP);
    }
    // Significant height is four times the root of the variance, so a variance of 1 prints as
    // 4.00.
    write_fmt(u, "(15X,'CALCULATED SIGNIFICANT WAVE HEIGHT ',A5,F7.2,1X,A4)", dots(5), 4.0f * std::sqrt(m0),
              length.view());
    write_fmt(u, "(15X,'SPECTRUM PEAK PERIOD ',A19,F7.2,1X,A8)", dots(19), Tp, kSeconds);
    write_fmt(u, "(15X,'SPECTRUM ZERO UPCROSS PERIOD ',A11,F7.2,1X,A8)", dots(11), upcrossing(m0, m2), kSeconds);
    // G * Tp / 2 pi is the deep-water phase speed at the peak period, then scaled by kWindFactor:
    // a Tp of 10 s with G at 9.81 gives 15.61 * 0.877 = 13.69.
    write_fmt(u, "(15X,'CHARACTERISTIC WIND SPEED ',A14,F7.2,1X,A2,'/',A6)", dots(14),
              Tp * wavcom.G * kWindFactor / kTwoPi, length.view(), kSeconds);
    write_fmt(u, "(15X,'DIRECTION OF MAXIMUM SEAS ',A14,F7.2,1X,A8)", dots(14), t.SEAHDG(std::max(h.IHD, 1)),
              kDegrees);
  }
  // One layout for both swells. A swell has a single variance word, with no step for wave height.
  const auto swell = [&](std::string_view tag, std::int32_t type, std::string_view crest, std::int32_t var,
                         float heading, float period) {
    write_fmt(u, "(/,/,5X,'SWELL',A,'SPECTRAL TYPE -- ',A)", tag, spectrum_caption(type));
    write_fmt(u, "(25X,A,/,/)", crest);
    write_fmt(u, "(15X,'CALCULATED SIGNIFICANT SWELL HEIGHT ',A4,F7.2,1X,A8)", dots(4), 4.0f * std::sqrt(h.RLDUM(var)),
              length.view());
    // LSWLOK at 0 means one direction for the whole case; otherwise the printed angle is relative.
    if (t.LSWLOK == 0) {
      write_fmt(u, "(15X,'GLOBAL SWELL DIRECTION ',A17,F7.2,1X,A8)", dots(17), heading, kDegrees);
    } else {
      write_fmt(u, "(15X,'RELATIVE SWELL DIRECTION ',A15,F7.2,1X,A8)", dots(15), heading, kDegrees);
    }
    write_fmt(u, "(15X,'SWELL PERIOD ',A27,F7.2,1X,A8)", dots(27), period, kSeconds);
  };
  if (t.LSWELL != 0) swell(" ", t.SWLTYP, "-> LONG-CRESTED SEAS", h.LCNSWL, t.SWLHDG, t.SWELPD);
  if (t.LSWEL2 != 0) swell(" #2 ", t.SWLTYP2, "   -> LONG-CRESTED SEAS", h.LCNSWL2, t.SWLHDG2, t.SWELPD2);
}

// Prints one quantity for all points, as twice the RMS of each component. LCNVAR is the start of
// the region for that quantity, and RRR holds the coordinates packed as x, y, z per point. An
// NLOOP of 0 leaves the notes and headings without rows.
void DUMOUT(std::string_view CHRTMP, const std::int32_t& LCNVAR, const float* RRR, const std::int32_t& NLOOP) {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  const std::int32_t u = t.IUNIT;
  write_fmt(u, "(/,/,5X,'----  LOCAL MOTION SUMMARIES: SELECTED ','POINTS  ----',/,/)");
  if (t.v1.AUXVSH != 0)
    write_fmt(u, "(' >>> Note: The following motions are computed',' from USER-SUPPLIED RAO data',/,/)");
  if (role_on_lines(t.ISPM)) {
    // The note on axes depends on the tilt: its plain form holds only for a vessel with neither
    // trim nor heel.
    if (t.v1.TRIMDG == 0.0f && t.v1.HEELDG == 0.0f) {
      write_fmt(u,
                "(/,' >>> Mooring Support Notes: ','\"POINT COORDINATES\"',' in the vessel ','system.',/,"
                "'     Global fairlead line departure angles (vertical and ','horizontal)',/,"
                "'     determined by the ','\"Line peak load calculation algorithm\"','.',/,"
                "'     Vectorial components [x,y,z] given along rotated axes ','comprising:',/,/,"
                "'     Origin at the fairlead;',/,'     (x,z) in the (vertical) line plane;',/,"
                "'     z points away from the anchor along the line tangent;',/,"
                "'     y horizontal, [x,y] orientations set by z (and the right ','hand rule).',/)");
    } else {
      earth_vertical_note(u);
    }
  }
  write_fmt(u, "(26X,'+++  SIGNIFICANT ',A,' +++',/)", CHRTMP);
  write_fmt(u, "(3X,'POINT COORDINATES',10X,'X COMP',10X,'Y COMP',10X,'Z COMP',/,6X,'( X, Y, Z)',/)");
  // The distance from one component to the next, equal to the ICOMP step in LOCAT1. L, L + J and L
  // + 2 * J are thus x, y and z of the same point, and a change of layout there must be matched
  // here.
  const std::int32_t J = 2 * h.NHTNHD;
  for (std::int32_t p = 1; p <= NLOOP; ++p) {
    const std::int32_t L = LOCAT1(h.NHTNHD, h.MAXHT, h.IHD, h.IHT, p, 1, LCNVAR);
    // Point p starts at element 3 * (p - 1), so point 2 takes elements 3, 4 and 5.
    write_fmt(u, "(1X,A1,F7.1,A1,F7.1,A1,F7.1,A1,2X,F8.3,2(8X,F8.3))", "(", RRR[3 * (p - 1)], ",",
              RRR[3 * (p - 1) + 1], ",", RRR[3 * (p - 1) + 2], ")", 2.0f * std::sqrt(h.RLDUM(L)),
              2.0f * std::sqrt(h.RLDUM(L + J)), 2.0f * std::sqrt(h.RLDUM(L + 2 * J)));
  }
}

void STATOT() {
  const TPCM& t = tpcm;
  // Runs before the NEGSUM test, so pascom is filled even when the pages are suppressed.
  fill_pascom();
  if (t.NEGSUM != 0) return;
  repeat_page(dynamics_page);
  const VesselBlock& v = t.v1;
  if (v.LVEL == 1 || v.LACC == 1 || v.LDSP == 1) repeat_page(local_motion_page);
}

void VESL3() {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  const std::string_view name = statistics_file(t.ISPM, t.SIMTYP(), t.v1.VESTYP, t.v1.SEMI_LIKE != 0);
  // Without a sea or a swell there are no statistics: no file is opened and pascom stays as it
  // was.
  if (t.LRANDM == 0 && t.LSWELL == 0) return;
  const bool file = t.IUNIT == kReportFileUnit && t.NEGSUM == 0;
  if (file) QZOPEN(name, 1, 0, t.IDRIVE, t.IUNIT, kLabel, t.EDUNIT, t.CMPUTR);
  write_fmt(t.EDUNIT, "(/,' --> Outputting statistics data ...',/)");
  // A case with swell alone has one set of results. The indices are set to 1 because the offsets
  // are computed from them, and the heading and height counts in the case record are set to 1 as
  // well and stay so afterwards.
  if (t.LRANDM == 0) {
    h.IHT = h.IHD = 1;
    t.NSEAHT() = 1;
    t.NSEAHG = 1;
    STATOT();
  } else {
    const std::int32_t headings = std::clamp(t.NSEAHG, 0, kMaxHdg), heights = std::clamp(t.NSEAHT(), 0, kMaxHt);
    // The counters are the shared IHD and IHT, from which the page routines find their data; after
    // the loops they stand one past the last heading and height.
    for (h.IHD = 1; h.IHD <= headings; ++h.IHD)
      for (h.IHT = 1; h.IHT <= heights; ++h.IHT) STATOT();
  }
  if (file) HCLOSE(t.IUNIT, name, kLabel, t.EDUNIT);
}

}  // namespace harlox
