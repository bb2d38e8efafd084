#include "lines/sttout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/solve.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kPlotUnit = 14;
// The graph count the plot set announces (five graphs follow; readers of
// the file expect this number).
constexpr std::int32_t kGraphCount = 6;
// Element columns on one page of sections Ib and Ic.
constexpr std::int32_t kColumnsPerPage = 10;
// Caption codes (English; the metric one is the next).
constexpr std::int32_t kForceCaption = 0;
constexpr std::int32_t kAngleCaption = 2;
constexpr std::int32_t kDiameterCaption = 3;
constexpr std::int32_t kWeightCaption = 5;
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kDensityCaption = 11;
constexpr std::int32_t kSpeedCaption = 14;
// Submerged weights are printed in pounds or kilograms-force per length.
constexpr float kPerThousand = 1000.0f;
// The subline table's name field (its A8 after "(1X,I2,2X,"), from column 0.
constexpr std::size_t kNameColumn = 5, kNameWidth = 8;

// End labels of the report, by product.
struct EndLabels {
  std::string_view TOPTUG;  // upper-end label, 6 characters
  std::string_view BRGANC;  // lower-end label, 6 characters
  std::string_view HWSCHR;  // hawser suffix, 10 characters
  std::string_view ib_end;  // end words of the Ib pages
  std::string_view ic_end;  // end word of the Ic pages
};

EndLabels end_labels() {
  if (tpcm.CREATR == kCreatorHarlox) return {"  Tug ", " Barge", "          ", "tug-side, in ", "tug"};
  const bool hawser = (tpcm.CREATR == kCreatorCalmBuoy || tpcm.CREATR == kCreatorCatenaryMooring) &&
                      lincom.ITYP == tpcm.HAWSTP && tpcm.v1.IARCO == 1;
  if (hawser) return {" Buoy ", "Tanker", " [Hawser] ", "buoy-side, in ", "buoy"};
  return {"  Top ", "Anchor", "          ", "fairlead, in ", "fairlead"};
}

std::string caption(std::int32_t english) { return std::string(UNITS(english + tpcm.NUNTS).view()); }

// One report page: its state for the call.
struct Report {
  std::int32_t u;       // report unit
  EndLabels labels;
  char letter;          // the table's letter
  std::string length;   // captions
  std::string force;

  void pause() const {
    if (u == tpcm.EDUNIT) PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  }
  bool back() const { return tpcm.LBACK < 0; }
  void page() const { PAGE(u, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit); }

  void banner(std::string_view title) const {
    const std::string edge = "  **" + std::string(72, ' ') + "**";
    write_text(u, edge);
    write_text(u, "  " + std::string(title));
    write_text(u, edge);
  }

  void layer_lines() const {
    const LINCOM& L = lincom;
    if (tpcm.NLAYER > 1) {
      const float TMPLEV = static_cast<float>(L.MIDLYR - L.ILAYER) * L.DLAYER;
      write_fmt(u, "(' >>> Interpolation level ',I2,' for line type ',A1,' of ',I2,' type(s)')", L.ILAYER, letter,
                tpcm.NTYP);
      write_fmt(u, "('     Vertical distance to nominal fairlead ',F8.2,1X,A2)", TMPLEV, length);
      write_fmt(u, "('     Vertical separation between endpoints ',F8.2,1X,A2)", L.DELTAZ, length);
    } else {
      write_fmt(u, "(' >>> Line Type ',A1,' of ',I2,' type(s)',A)", letter, tpcm.NTYP, labels.HWSCHR);
      write_fmt(u, "('     Endpoint vertical separation = ',F8.2,1X,A2)", L.DELTAZ, length);
    }
  }

  // The lower-end tension of row r: the magnitude of the zero-load row's
  // vertical force (its angle says whether the line pulls the end up or
  // down), else the tension less the seabed friction, never below 0. The
  // tension is the horizontal load times the secant of the lower end's
  // slope, taken from the slope itself: near the vertical the cosine of the
  // stored 32-bit angle keeps no digit (at a load of 1.7E-07 kips on the
  // whole-run towline it printed 2.25 to 9.01 kips for some 5.7).
  float lower_end_tension(std::int32_t r) const {
    const LINCOM& L = lincom;
    if (r == 1) return std::fabs(L.BOTOMZ);
    const std::int32_t k = L.ILAYER, t = L.ITYP;
    const double slope = L.TANPHI(r, k, tpcm.NELEM(t) + 1);
    const float tension = static_cast<float>(static_cast<double>(L.HLOD(r)) * std::sqrt(1.0 + slope * slope));
    const float T = tension - L.FFRICT(r, k, t);
    return T < 0.0f ? 0.0f : T;
  }

  void section_one() const {
    const LINCOM& L = lincom;
    const std::int32_t t = L.ITYP;
    page();
    banner("*********************  I.  Line Characteristics Summary  *******************");
    LINES(u, 2);
    layer_lines();
    LINES(u, 2);
    write_text(u, " - Segment -   Length  Nominal  Submerged   ----   Elastic Coefficients   ----");
    write_text(u, "    Type               Diameter   Weight      Alpha 1     Alpha 2     Alpha 3");
    write_fmt(u, "('                (',A2,')     (',A2,')    (',A6,')   (',A5,'**-1) (',A5,'**-2) (',A5,'**-3)')",
              length, caption(kDiameterCaption), caption(kWeightCaption), force, force, force);
    LINES(u, 2);
    // A blank keeps an eight-letter name off a length that fills its field
    // (up to 99,999.9, the longest subline a run takes: "POLYESTR 99999.90");
    // the diameter (up to 9,999.99) keeps a blank of its own field before it.
    for (std::int32_t i = 1; i <= tpcm.NELEM(t); ++i) {
      const auto name = tpcm.SCOMP()(i, t).view();
      const float weight = tpcm.WETWT(i, t) * kPerThousand;
      if (BITVAL(tpcm.STRESS_STRAIN_FILE(t), i) != 0) {
        write_fmt(u, "(1X,I2,2X,A8,1X,F8.2,F8.2,F10.2,2X,'-> (TABULAR STRESS-STRAIN DATA FILE)')", i, name,
                  tpcm.SLEN(i, t), tpcm.DIAM(i, t), weight);
      } else {
        write_fmt(u, "(1X,I2,2X,A8,1X,F8.2,F8.2,F10.2,2X,3E12.3)", i, name, tpcm.SLEN(i, t), tpcm.DIAM(i, t),
                  weight, tpcm.ALPHA(1, i, t), tpcm.ALPHA(2, i, t), tpcm.ALPHA(3, i, t));
      }
      // The name as typed: no field of the run's check (util/file_scan.hpp).
      platform::units().note_case_text(u, kNameColumn, kNameWidth);
    }
  }

  void interpolation_table() const {
    LINCOM& L = lincom;
    const std::int32_t k = L.ILAYER, t = L.ITYP;
    LINES(u, 1);
    write_text(u, " " + std::string(77, '-'));
    LINES(u, 1);
    write_fmt(u, "('  Table  ',A,'    ',A,'    Horizontal  ','-- Line angle --   Endpoint   Bottom')", labels.TOPTUG,
              labels.BRGANC);
    write_fmt(u, "('  Index  Tension   Tension    Tension    ',A,'    ',A,'  Separation  Length')", labels.TOPTUG,
              labels.BRGANC);
    write_fmt(u, "('         (',A5,')   (',A5,')    (',A5,')    ','--   (deg)   ---     (',A2,')      (',A2,')')",
              force, force, force, length, length);
    LINES(u, 2);
    for (L.ITABLE = 1; L.ITABLE <= tpcm.v1.NUMTAB(); ++L.ITABLE) {
      const std::int32_t r = L.ITABLE;
      write_fmt(u, "(3X,I2,F11.2,F11.2,F11.2,F9.1,F9.1,3X,F10.2,F10.2)", r, L.TOPTEN(r, k, t), lower_end_tension(r),
                L.HLOD(r), L.TOPANG(r, k, t) * kDegPerRad5, L.BOTANG(r, k, t) * kDegPerRad5, L.ANCDST(r, k, t),
                L.BOTLEN(r, k, t));
      if (tpcm.NBUG == 1) {
        write_fmt(tpcm.EDUNIT, "(' ITYP,ITABLE,DPVAR,BOTANG'/2I5,2E10.4)", t, r, L.BOTANG(r, k, t), L.BOTANG(r, k, t));
      }
    }
  }

  // The element groups of the Ib and Ic pages: first and last element of
  // page p (from 0), for a last element `last`.
  std::int32_t pages() const {
    const std::int32_t n = tpcm.NELEM(lincom.ITYP);
    return n <= kColumnsPerPage ? 1 : (n <= 2 * kColumnsPerPage ? 2 : 3);
  }
  std::int32_t first_of(std::int32_t p) const { return p * kColumnsPerPage + 1; }
  std::int32_t last_of(std::int32_t p, std::int32_t last) const {
    return p + 1 == pages() ? last : (p + 1) * kColumnsPerPage;
  }

  // The line solved again at row r's load.
  void solve_row(std::int32_t r) const {
    LINCOM& L = lincom;
    const std::int32_t t = L.ITYP;
    L.DPHLD = L.HLOD(r);
    if (L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0) LOAD_ALPHAS(L.DPHLD, L.ILAYER);
    SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, tpcm.NELEM(t));
    BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, tpcm.NELEM(t));
    float TOPT1 = L.TANPHI(r, L.ILAYER, 1);
    float TOPT2 = TOPT1;
    ITER8P(TOPT1, TOPT2);
  }

  void position_page(std::int32_t p, char axis) const {
    const LINCOM& L = lincom;
    const std::int32_t t = L.ITYP;
    const std::int32_t first = first_of(p), last = last_of(p, tpcm.NELEM(t));
    page();
    LINES(u, 1);
    banner("******************   Ib.  Element Endpoint Position Table  *****************");
    LINES(u, 2);
    layer_lines();
    LINES(u, 1);
    write_fmt(u, "(' >>> Element \"i\" endpoint coordinates (Xi or Zi; from ',A,A2,')')", labels.ib_end, length);
    LINES(u, 2);
    write_text(u, "  Table");
    std::string head = "  Index    ";
    for (std::int32_t i = first; i <= last; ++i) head += fmt::format_v("(A1,I2,7X)", axis, i).lines[0];
    write_text(u, head);
    LINES(u, 2);
    float values[kColumnsPerPage];
    for (std::int32_t r = 2; r <= tpcm.v1.NUMTAB(); ++r) {
      solve_row(r);
      std::int32_t m = 0;
      for (std::int32_t i = first; i <= last; ++i) {
        const float* SLEN = tpcm.SLEN.at(1, t);
        const double v = axis == 'X' ? XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(), i,
                                             tpcm.NELEM(t), tpcm.ANCTYP(t), SLEN, L.DSLOPE)
                                     : -ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), i, SLEN, L.TMPTAN.data());
        values[m++] = static_cast<float>(v);
      }
      write_fmt(u, "(3X,I2,2X,10F10.3)", r, std::span<const float>(values, static_cast<std::size_t>(m)));
    }
  }

  void angle_page(std::int32_t p) const {
    const LINCOM& L = lincom;
    const std::int32_t t = L.ITYP;
    const std::int32_t first = first_of(p), last = last_of(p, tpcm.NELEM(t) + 1);
    page();
    LINES(u, 1);
    banner("*******************   Ic.  Element Endpoint Angle Table  *******************");
    LINES(u, 2);
    layer_lines();
    LINES(u, 1);
    write_fmt(u, "(' >>> Endpoint angle Ti at ',A,'-end of element \"i\" in degrees')", labels.ic_end);
    LINES(u, 2);
    write_text(u, "  Table");
    std::string head = "  Index    ";
    for (std::int32_t i = first; i <= last; ++i) head += fmt::format_v("('T',I2,5X)", i).lines[0];
    write_text(u, head);
    LINES(u, 2);
    float values[kColumnsPerPage + 1];
    for (std::int32_t r = 1; r <= tpcm.v1.NUMTAB(); ++r) {
      std::int32_t m = 0;
      for (std::int32_t i = first; i <= last; ++i) values[m++] = std::atan(L.TANPHI(r, L.ILAYER, i)) * kDegPerRad5;
      write_fmt(u, "(3X,I2,2X,11F8.2)", r, std::span<const float>(values, static_cast<std::size_t>(m)));
    }
  }

  void graph(std::string_view y_label, std::string_view title, bool with_x, std::string_view curve, int which) const {
    const LINCOM& L = lincom;
    const std::int32_t k = L.ILAYER, t = L.ITYP, n = tpcm.v1.NUMTAB();
    write_fmt(kPlotUnit, "(I5)", 1);
    write_fmt(kPlotUnit, "('Endpoint Separation (',A2,')')", length);
    write_text(kPlotUnit, y_label);
    write_text(kPlotUnit, title);
    write_fmt(kPlotUnit, "(I5)", n);
    write_fmt(kPlotUnit, "(I5)", with_x ? 1 : 0);
    if (with_x) {
      for (std::int32_t r = 1; r <= n; ++r) write_fmt(kPlotUnit, "(F10.2)", L.ANCDST(r, k, t));
    }
    for (std::int32_t r = 1; r <= n; ++r) {
      float y = 0.0f;
      switch (which) {
        case 1: y = L.HLOD(r); break;
        case 2: y = lower_end_tension(r); break;
        case 3: y = L.TOPTEN(r, k, t); break;
        case 4: y = L.BOTANG(r, k, t) * kDegPerRad5; break;
        default: y = L.TOPANG(r, k, t) * kDegPerRad5; break;
      }
      write_fmt(kPlotUnit, "(F10.2)", y);
    }
    write_text(kPlotUnit, curve);
  }

  void plot_set() const {
    write_fmt(kPlotUnit, "(I5)", u);
    write_fmt(kPlotUnit, "(I5)", kGraphCount);
    const std::string force_label = "Force in " + force.substr(0, 5);
    const std::string top(labels.TOPTUG), bottom(labels.BRGANC);
    graph(force_label, "Interpolation Table for Horizontal Force", true, "Net Horizontal Force", 1);
    graph(force_label, "Interpolation Table for Total Tension at " + bottom, false, "Line Tension at " + bottom, 2);
    graph(force_label, "Interpolation Table for Total Tension at" + top, false, "Line Tension at" + top, 3);
    graph("Angle in degrees", "Interpolation Table for Line angle at " + bottom, false, "Line angle at " + bottom, 4);
    graph("Angle in degrees", "Interpolation Table for Line angle at" + top, false, "Towline angle at" + top, 5);
  }

  void section_three() const {
    const LINCOM& L = lincom;
    const auto& v1 = tpcm.v1;
    const std::int32_t n = tpcm.NUNTS;
    page();
    write_text(u, " ");
    LINES(u, 1);
    banner("**********************  III.  Mean Condition Summary  **********************");
    auto block = [&](std::string_view heading) {
      LINES(u, 2);
      write_text(u, " " + std::string(heading));
      LINES(u, 1);
    };
    auto line = [&](std::string_view label, float value, std::int32_t english) {
      ONELIN(label, static_cast<std::int32_t>(label.size()), value, UNITS, english + n, u);
    };
    auto angle = [&](std::string_view label, float value) {
      ONELIN(label, static_cast<std::int32_t>(label.size()), value, UNITS, kAngleCaption, u);
    };
    block(" --- SITE:");
    line("Water Depth", tpcm.DEPTH, kLengthCaption);
    line("Water Density", tpcm.DWATR, kDensityCaption);
    line("Mean forward speed", v1.VFWD, kSpeedCaption);
    const VesselBlock& tug = tug_block(tpcm);
    const VesselBlock& barge = barge_block(tpcm);
    block(" --- TUGBOAT:");
    line("Displacement", tug.DISPL, kForceCaption);
    line("Transverse GM", tug.VKMT - tug.VKG, kLengthCaption);
    line("Draft", tug.DRAFT, kLengthCaption);
    line("Keel-to-Towpoint height", tug.TLNHT, kLengthCaption);
    block(" --- BARGE:");
    line("Displacement", barge.DISPL, kForceCaption);
    line("Transverse GM", barge.VKMT - barge.VKG, kLengthCaption);
    line("Draft", barge.DRAFT, kLengthCaption);
    line("Keel-to-Towpoint height", barge.TLNHT, kLengthCaption);
    block(" --- TOWLINE:");
    line("Mean horizontal tension", L.HMEAN, kForceCaption);
    line("Tugboat end total tension", static_cast<float>(L.TPTEN0), kForceCaption);
    angle("Tugboat end towline angle", tug.TLNANG * kDegPerRad5);
    line("Barge end total tension", static_cast<float>(L.BTTEN0), kForceCaption);
    angle("Barge end towline angle", barge.TLNANG * kDegPerRad5);
    line("Mean endpoint separation", L.ENDSEP, kLengthCaption);
  }
};

// Sections I to Ic and the plot set from the resume point S; false when a
// negative answer asks to start again there.
bool sections_from_start(const Report& rep) {
  rep.section_one();
  rep.pause();
  if (rep.back()) return false;
  return true;
}

// From the resume point T: the interpolation table, Ib, Ic and the plot set;
// false when a negative answer asks to go back to S.
bool sections_from_table(const Report& rep) {
  rep.interpolation_table();
  rep.pause();
  if (rep.back()) return false;
  if (BITVAL(tpcm.STAMOT, 2) == 0) return true;
  for (std::int32_t p = 0; p < rep.pages(); ++p) {
    rep.position_page(p, 'X');
    rep.pause();
  }
  for (std::int32_t p = 0; p < rep.pages(); ++p) {
    if (rep.back()) return false;
    rep.position_page(p, 'Z');
    rep.pause();
  }
  if (rep.back()) return false;
  for (std::int32_t p = 0; p < rep.pages(); ++p) {
    rep.angle_page(p);
    rep.pause();
  }
  if (rep.back()) return false;
  if (tpcm.IPLOTS != 0) rep.plot_set();
  return true;
}

}  // namespace

void STTOUT() {
  tpcm.LBACK = 0;
  const Report rep{tpcm.IUNIT, end_labels(), static_cast<char>('A' + lincom.ITYP - 1), caption(kLengthCaption),
                   caption(kForceCaption)};
  enum class Resume { Start, Table, Summary };
  Resume at = Resume::Start;
  for (;;) {
    if (at == Resume::Start) {
      if (tpcm.STAMOT == 0) {
        at = Resume::Summary;
      } else if (!sections_from_start(rep)) {
        continue;
      } else {
        at = Resume::Table;
      }
    }
    if (at == Resume::Table) {
      if (!sections_from_table(rep)) {
        at = Resume::Start;
        continue;
      }
    }
    if (tpcm.LEQCND == 0 || tpcm.CREATR != kCreatorHarlox) return;
    rep.section_three();
    rep.pause();
    if (!rep.back()) return;
    at = Resume::Table;
  }
}

}  // namespace harlox
