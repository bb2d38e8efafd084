#include "lines/mrstat.hpp"

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "lines/shared.hpp"
#include "lines/stage.hpp"
#include "lines/strain_file.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/titles.hpp"

namespace harlox {

namespace {

// Diameters (inches or millimetres) into lengths (feet or metres).
constexpr float kInchToFoot = 0.0833f;
constexpr float kMillimetreToMetre = 0.001f;
// The plot unit and file of the stage.
constexpr std::int32_t kPlotUnit = 14;
constexpr std::string_view kPlotFile = "STATPLT.plt";
// Types 1 to this many have a clump weight and a spring buoy in the case.
constexpr std::int32_t kTypesWithClumps = 12;
// Exclusion words of 30 lines each, for lines 1 to 120.
constexpr std::int32_t kLinesPerWord = 30;
constexpr std::int32_t kExcludableLines = 120;

// The product of a creator code: its names on files and on the title page.
struct Product {
  std::int32_t creator;
  std::string_view name;         // caller name of file messages
  std::string_view report_file;  // the main report
  std::string_view title;        // title text of the title page
};
constexpr Product kProducts[] = {
    {kCreatorCatenaryMooring, "Druvik", "DRUOUT.ktxt", "Catenary-Elastic Mooring Statics Calculator"},
    {kCreatorHarlox, "Harlox", "HAROUT.ktxt", "Tugboat, Barge and Towline Simulation"},
    {kCreatorSpreadMooring, "Quilmar", "QUIOUT.ktxt", "Catenary Spread-Moor Vessel Simulation"},
    {kCreatorCalmBuoy, "Yestrin", "YESOUT.ktxt", "Tanker, Buoy and Hawser Simulation"},
    {kCreatorTlp, "Zandro", "ZANOUT.ktxt", "Tension Leg Platform Simulation"},
    {kCreatorSpm, "Pelkor", "PELOUT.ktxt", "Catenary Single-point Mooring Simulation"},
    {kCreatorSpar, "Fennick", "FENOUT.ktxt", "Caisson Spar Mooring Simulation"},
};
constexpr Product kNoProduct{0, "", "", ""};

const Product& product_of(std::int32_t creator) {
  for (const Product& p : kProducts) {
    if (p.creator == creator) return p;
  }
  return kNoProduct;
}

// The counts the stop's three columns hold; a wider one (a damaged file's
// 2147483647) is written whole rather than as asterisks.
constexpr std::int32_t kFewestInThreeColumns = -99;
constexpr std::int32_t kMostInThreeColumns = 999;

// A count of the case outside what the tables can hold.
void check_count(std::string_view name, std::int32_t value, std::int32_t lo, std::int32_t hi,
                 std::string_view condition = "") {
  if (value >= lo && value <= hi) return;
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  if (value >= kFewestInThreeColumns && value <= kMostInThreeColumns) {
    report_and_stop("(/' ++> ',A,' = ',I3,' lies outside ',A,A,'; correct data file and re-try.'/)", name, value,
                    range, condition);
  }
  report_and_stop("(/' ++> ',A,' = ',I0,' lies outside ',A,A,'; correct data file and re-try.'/)", name, value, range,
                  condition);
}

// Every count that sizes the tables, before anything is built.
void check_counts() {
  // The same range as the checks before a run judge the count by.
  check_count("NUMTAB", tpcm.v1.NUMTAB(), fewest_table_rows(tpcm), kMaxTableRows);
  check_count("NLAYER", tpcm.NLAYER, 1, kMaxLayers);
  if (tpcm.TENDON_FLG == 1 && tpcm.NLAYER == 2) {
    // The tendon scheme puts the middle layer two below the top.
    check_count("NLAYER", tpcm.NLAYER, 3, kMaxLayers, " for tendons");
  }
  check_count("NTYP", tpcm.NTYP, 0, kMaxTables);
  check_count("NLIN", tpcm.NLIN, 0, kMaxLines);
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    // A type with lines needs an element to solve.
    check_count("NELEM", tpcm.NELEM(t), tpcm.NLINE(t) > 0 ? 1 : 0, kMaxElements);
    check_count("NLINE", tpcm.NLINE(t), 0, kMaxLines);
    for (std::int32_t i = 1; i <= tpcm.NLINE(t); ++i) check_count("LINTYP", tpcm.LINTYP(i, t), 1, kMaxLines);
  }
}

// Rotation of a point relative to the waterline by the static trim and heel.
struct TrimHeel {
  float cT, sT, cH, sH;
  void rotate(float& x, float& y, float& z) const {
    const float x0 = x, y0 = y, z0 = z;
    x = cT * x0 + sT * z0;
    y = sT * sH * x0 + cH * y0 - cT * sH * z0;
    z = -sT * cH * x0 + sH * y0 + cT * cH * z0;
  }
  // A point in vessel axes (z from the keel) about the waterline.
  void rotate_from_keel(float& x, float& y, float& z) const {
    float zw = z - tpcm.v1.TDRAFT();
    rotate(x, y, zw);
    z = zw + tpcm.v1.TDRAFT();
  }
};

void copy_element(TPCM& to, const TPCM& from, std::int32_t IELTO, std::int32_t IELFRM, std::int32_t ITPTO,
                  std::int32_t ITPFRM) {
  to.SCOMP()(IELTO, ITPTO) = from.SCOMP()(IELFRM, ITPFRM);
  to.SLEN(IELTO, ITPTO) = from.SLEN(IELFRM, ITPFRM);
  to.DIAM(IELTO, ITPTO) = from.DIAM(IELFRM, ITPFRM);
  to.WETWT(IELTO, ITPTO) = from.WETWT(IELFRM, ITPFRM);
  to.DRYWT(IELTO, ITPTO) = from.DRYWT(IELFRM, ITPFRM);
  to.MOORDUMMY(IELTO, ITPTO) = from.MOORDUMMY(IELFRM, ITPFRM);
  to.COFMST(IELTO, ITPTO) = from.COFMST(IELFRM, ITPFRM);
  to.COFDMT(IELTO, ITPTO) = from.COFDMT(IELFRM, ITPFRM);
  to.TBRK(IELTO, ITPTO) = from.TBRK(IELFRM, ITPFRM);
  for (int k = 1; k <= 3; ++k) to.ALPHA(k, IELTO, ITPTO) = from.ALPHA(k, IELFRM, ITPFRM);
  // Only the first twelve types have these two values; no stage reads them.
  if (ITPTO <= kTypesWithClumps && ITPFRM <= kTypesWithClumps) {
    to.CLUMP(ITPTO) = from.CLUMP(ITPFRM);
    to.SPRGBY(ITPTO) = from.SPRGBY(ITPFRM);
  }
}

void trim_notice() {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> Notice: A nonzero trim or heel angle requires ','adjustment of fairlead'/"
            "'             locations and a separate interpolation ','table to be evaluated'/"
            "'             for each mooring line. No changes will ','be made to the input '/"
            "'             file BUT line TYPE assignments in the ','output stream may differ'/"
            "'             from input line type assignments.'/)");
  std::int32_t answer = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, answer);
  if (answer == -1) platform::stop_program(platform::kExitOk);
}

// Trim and heel: the fairleads and the moment centre rotated, and one table
// per line, copied from a snapshot of the case so that no type is overwritten
// before it has been copied. The stress-strain flags follow their lines.
void apply_trim_and_heel() {
  const float trim = tpcm.v1.TRIMDG / kDegPerRad5;
  const float heel = tpcm.v1.HEELDG / kDegPerRad5;
  const TrimHeel rot{std::cos(trim), std::sin(trim), std::cos(heel), std::sin(heel)};
  if (tpcm.NLIN > 1) trim_notice();
  rot.rotate_from_keel(tpcm.XMCTR(), tpcm.YMCTR(), tpcm.ZMCTR());

  const auto snapshot = std::make_unique<TPCM>(tpcm);
  const TPCM& old = *snapshot;
  std::int32_t s = tpcm.NLIN;
  std::int32_t line_of_slot[kMaxLines + 1] = {};
  for (std::int32_t t = old.NTYP; t >= 1; --t) {
    for (std::int32_t i = old.NLINE(t); i >= 1; --i) {
      if (s < 1) break;  // more listed lines than the case has
      const std::int32_t L = old.LINTYP(i, t);
      rot.rotate_from_keel(tpcm.RFLD(1, L), tpcm.RFLD(2, L), tpcm.RFLD(3, L));
      line_of_slot[s] = L;
      tpcm.NELEM(s) = old.NELEM(t);
      for (std::int32_t e = 1; e <= old.NELEM(t); ++e) copy_element(tpcm, old, e, e, s, t);
      tpcm.ANCHGT(s) = old.ANCHGT(t);
      tpcm.ANCTYP(s) = old.ANCTYP(t);
      tpcm.STRESS_STRAIN_FILE(s) = old.STRESS_STRAIN_FILE(t);
      s = s - 1;
    }
  }
  for (std::int32_t slot = 1; slot <= tpcm.NLIN; ++slot) {
    tpcm.NLINE(slot) = 1;
    tpcm.LINTYP(1, slot) = line_of_slot[slot];
  }
  tpcm.NTYP = tpcm.NLIN;
}

void layer_scheme(LineStage& stage) {
  LINCOM& L = lincom;
  if (tpcm.NLAYER > 1) {
    L.MIDLYR = tpcm.TENDON_FLG == 1 ? tpcm.NLAYER - 2 : (tpcm.NLAYER + 1) / 2;
    L.DLAYER = tpcm.ZSPAN / static_cast<float>(tpcm.NLAYER - 1);
  } else {
    tpcm.ZSPAN = 0.0f;
    L.DLAYER = 0.0f;
    L.MIDLYR = 1;
  }
  stage.ZBOT = static_cast<float>(1 - L.MIDLYR) * L.DLAYER;
}

void debug_level() {
  if (tpcm.NBUG0 == 1) {
    write_fmt(tpcm.EDUNIT, "(' ### In MRSTAT:')");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  } else {
    tpcm.NBUG = 0;
  }
  tpcm.LBACK = 0;
}

void line_identifiers(LineStage& stage) {
  LINCOM& L = lincom;
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    for (std::int32_t i = 1; i <= tpcm.NLINE(t); ++i) {
      const std::int32_t line = tpcm.LINTYP(i, t);
      L.LINEID(line) = t;
      stage.fairlead(1, line) = tpcm.RFLD(1, line);
      stage.fairlead(2, line) = tpcm.RFLD(2, line);
      stage.fairlead(3, line) = tpcm.RFLD(3, line) + stage.ZBOT;
      if (tpcm.NBUG == 1) {
        write_fmt(tpcm.EDUNIT, "(' ITYP,NTYP,ILINE,NLIN,LINTYP(ILINE,ITYP),LINEID(ILINE)'/6I6)", t, tpcm.NTYP, i,
                  tpcm.NLIN, line, L.LINEID(line));
      }
    }
    read_strain_curves(t);
  }
  if (tpcm.NBUG == 1 && tpcm.NLIN > 0) {
    write_fmt(tpcm.EDUNIT, "(' (LINEID(I),I=1,NLIN)'/(10I6))",
              std::span<const std::int32_t>(L.LINEID.data(), static_cast<std::size_t>(tpcm.NLIN)));
  }
}

// The exclusion bit of line L in a set of four words of 30 lines each.
std::int32_t excluded_bit(std::int32_t L, std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4) {
  if (L > kExcludableLines) return 0;
  const std::int32_t words[4] = {w1, w2, w3, w4};
  return BITVAL(words[(L - 1) / kLinesPerWord], (L - 1) % kLinesPerWord + 1);
}

void line_exclusions() {
  LINCOM& L = lincom;
  if (tpcm.NEXCLUDE != 0) {
    for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
      if (excluded_bit(line, tpcm.IDEXCLUDE1, tpcm.IDEXCLUDE2, tpcm.IDEXCLUDE3, tpcm.IDEXCLUDE4) != 0) {
        L.LINEID(line) = L.LINEID(line) + kLineExcluded;
      }
    }
  }
  if (tpcm.NEXCLD_I != 0) {
    for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
      L.INRT_EXCL(line) = excluded_bit(line, tpcm.IDEXCLD1_I, tpcm.IDEXCLD2_I, tpcm.IDEXCLD3_I, tpcm.IDEXCLD4_I);
    }
  }
}

void open_reports(const Product& product) {
  if (tpcm.IUNIT == kReportFileUnit) {
    QZOPEN(product.report_file, 1, 0, tpcm.IDRIVE, kReportFileUnit, product.name, tpcm.EDUNIT, tpcm.CMPUTR);
  }
  if (tpcm.IPLOTS != 0) QZOPEN(kPlotFile, 1, 0, tpcm.IDRIVE, kPlotUnit, product.name, tpcm.EDUNIT, tpcm.CMPUTR);
}

void title_page(const Product& product) {
  const std::string title_name = product.name.empty() ? std::string() : std::string(product.name) + " ";
  for (;;) {
    PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
    TITLPG(tpcm.CREATR, product.title, static_cast<std::int32_t>(product.title.size()), title_name,
           static_cast<std::int32_t>(title_name.size()), tpcm.VERNO, tpcm.CID1P().view(), tpcm.CID2P().view(),
           tpcm.IUNIT);
    if (tpcm.EDUNIT != tpcm.IUNIT) return;
    PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
    if (tpcm.LBACK >= 0) return;
  }
}

void close_reports(const Product& product) {
  if (tpcm.IPLOTS != 0) HCLOSE(kPlotUnit, kPlotFile, product.name, tpcm.EDUNIT);
  if (tpcm.IUNIT == kReportFileUnit) HCLOSE(kReportFileUnit, product.report_file, product.name, tpcm.EDUNIT);
}

}  // namespace

void COPY2(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
           const std::int32_t& ITPFRM) {
  copy_element(tpcm, tpcm, IELTO, IELFRM, ITPTO, ITPFRM);
}

void MRSTAT() {
  // Gravity turns line weights into masses; it is set before this stage.
  if (!(wavcom.G > 0.0f)) platform::internal_error("MRSTAT: gravity is not set before the line tables");
  check_counts();

  LineStage stage;
  LINCOM& L = lincom;
  stage.diameter_factor = tpcm.NUNTS == kUnitsMetric ? kMillimetreToMetre : kInchToFoot;
  tpcm.XMCTR() = tpcm.RMCTR(1);
  tpcm.YMCTR() = tpcm.RMCTR(2);
  tpcm.ZMCTR() = tpcm.RMCTR(3);
  if (tpcm.v1.TRIMDG != 0.0f || tpcm.v1.HEELDG != 0.0f) apply_trim_and_heel();

  catcom.ZERO = {0.0f, 0.0f};
  catcom.ONE = {1.0f, 0.0f};
  catcom.IMAG = {0.0f, 1.0f};
  layer_scheme(stage);
  const Product& product = product_of(tpcm.CREATR);
  debug_level();
  open_strain_file();
  line_identifiers(stage);
  line_exclusions();
  open_reports(product);
  L.BOTLN = 0.0;
  L.BOTLNM = 0.0;
  L.DSLOPE = 0.0;
  title_page(product);
  pascom.HTENDN = pascom.PTENDN = pascom.RTENDN = pascom.NET_TNDN_FRC = 0.0f;

  build_line_tables(stage);
  close_reports(product);
}

}  // namespace harlox
