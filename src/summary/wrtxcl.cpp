#include "summary/wrtxcl.hpp"

#include <array>
#include <string>

#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Units of the three files when the case writes its reports to files.
constexpr std::int32_t kSummaryUnit = 21;
constexpr std::int32_t kNodeMotionUnit = 123;
constexpr std::int32_t kHingeUnit = 124;
constexpr std::string_view kSummaryFile = "XCLDAT.ktxt";
constexpr std::string_view kNodeMotionFile = "Node_Motn.ktxt";
constexpr std::string_view kHingeFile = "Hinge_Motn.ktxt";
constexpr std::string_view kOpenCaller = "WRTXCL";
constexpr std::string_view kCloseCaller = "XCLDAT";
constexpr std::int32_t kFormatted = 1;  // QZOPEN IFORM
constexpr std::int32_t kReplace = 0;    // QZOPEN IOREWR: a new, empty file

// Algorithm blocks and statistic levels.
constexpr std::int32_t kBlockOwnCode = 1, kBlockBestEstimate = 2;
constexpr std::int32_t kOneSigma = 1, kTwoSigma = 2, kExtremeLevel = 3;

constexpr std::int32_t kTitleWidth = 72;  // of the rule and the case's title lines
constexpr std::size_t kColonRuleWidth = 42;

// The treatment names by code, the n-sigma ones in both forms; padded to
// 75 characters when written.
constexpr std::array<std::string_view, 7> kTwoSigmaNames = {
    R"(Kelvane "lower bound" algorithm)",
    R"(Kelvane "upper bound" algorithm)",
    R"(API "two-sigma LF, peak HF" algorithm)",
    R"(Kelvane "two-sigma LF, peak HF" algorithm)",
    R"(API "peak LF, two-sigma HF" algorithm)",
    R"(Kelvane "full joint probability distribution" algorithm)",
    R"(API "net loads best estimate" algorithm)",
};
constexpr std::array<std::string_view, 3> kOneSigmaNames = {
    R"(API "one-sigma LF, peak HF" algorithm)",
    R"(Kelvane "one-sigma LF, peak HF" algorithm)",
    R"(API "peak LF, one-sigma HF" algorithm)",
};

constexpr std::array<std::string_view, 12> kTags = {
    "<<Mean>>",       "<<LF_RMS>>",  "<<WF_RMS>>", "<<WF_Bandwdth>>", "<<WF_SpecPeak>>", "<<WF_Zero_Up>>",
    "<<Net_RMS>>",    "<<LF_Max>>",  "<<LF_Min>>", "<<WF_Max>>",      "<<Net_Max>>",     "<<Net_Min>>",
};

// Snapshot columns of the four sides: positive x, negative x, positive y,
// negative y.
struct SnapshotColumns {
  std::int32_t xp, xm, yp, ym;
};
constexpr SnapshotColumns kTurnaroundColumns = {1, 3, 2, 4};
constexpr SnapshotColumns kOneSigmaColumns = {9, 10, 5, 6};
constexpr SnapshotColumns kTwoSigmaColumns = {11, 12, 7, 8};

bool has_name(std::int32_t code) { return code >= kPeakLoadLowerBound && code <= kPeakLoadBestEstimate; }

void set_columns(XclWork& w, const SnapshotColumns& c) {
  w.MSNPXP_WF = c.xp;
  w.MSNPXM_WF = c.xm;
  w.MSNPYP_WF = c.yp;
  w.MSNPYM_WF = c.ym;
}

void write_rule(std::int32_t unit) { write_text(unit, " " + std::string(kTitleWidth, '=')); }
void write_colon_rule(std::int32_t unit) { write_text(unit, " " + std::string(kColonRuleWidth, ':')); }

// Entry: the console note, the scale and the three units.
void open_files(XclWork& w) {
  const TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(/,' >>> Prepping XCLDAT summaries...',/)");
  w.CFAC = t.NUNTS == kUnitsMetric && t.LFBASIN == 1 ? wavcom.G : 1.0f;
  const bool to_files = t.IUNIT == kReportFileUnit;
  const auto open = [&](std::int32_t unit, std::string_view name) {
    if (!to_files) return t.IUNIT;
    QZOPEN(name, kFormatted, kReplace, t.IDRIVE, unit, kOpenCaller, t.EDUNIT, t.CMPUTR);
    return unit;
  };
  w.IOUNT2 = open(kSummaryUnit, kSummaryFile);
  // The side files are this program's own: never for a legacy case or the
  // tension-leg creator.
  const bool side_files = t.LEGACY_ID == 0 && t.SIMTYP() != kCreatorTlp;
  w.WRITE_HINGE_MOTN = t.DOHINGE() != 0 && side_files;
  if (w.WRITE_HINGE_MOTN) w.IOUNT4 = open(kHingeUnit, kHingeFile);
  w.WRITE_NODE_MOTN = t.GETNODE != 0 && side_files;
  if (w.WRITE_NODE_MOTN) w.IOUNT3 = open(kNodeMotionUnit, kNodeMotionFile);
  w.NALG = t.LBOUND == kPeakLoadUpperBound ? 2 : 3;
}

// The head of a file: rule, titles, storm duration, version, the notes.
void write_file_header(std::int32_t unit, bool summary_file) {
  const TPCM& t = tpcm;
  write_rule(unit);
  // The case's identification lines, as typed: no field of the run's
  // check (util/file_scan.hpp) in these columns.
  constexpr std::size_t kTitleColumn = 1;
  write_fmt(unit, "(1X,A72)", FText<kTitleWidth>(t.CID1P().view()).view());
  platform::units().note_case_text(unit, kTitleColumn, kTitleWidth);
  write_fmt(unit, "(1X,A72)", FText<kTitleWidth>(t.CID2P().view()).view());
  platform::units().note_case_text(unit, kTitleColumn, kTitleWidth);
  write_fmt(unit, "(' Storm Duration:  ',F4.1,' hr')", t.DURATN);
  write_fmt(unit, "(' Software ',A17)", VERSION_STRING(t.VERNO).view());
  if (t.LSWELL != 0 && t.LRANDM != 0) {
    LINES(unit, 1);
    write_text(unit, " ++> Note: Bandwidth and SpecPeak data lack swell contributions.");
  } else if (t.LSWELL != 0 && t.LSWEL2 != 0 && t.LRANDM == 0) {
    LINES(unit, 1);
    write_text(unit, " ++> Note: Bandwidth and SpecPeak data lack second swell contributions.");
  }
  if (summary_file && t.RMSFLG == 1 && t.GETNODE == 1) {
    LINES(unit, 1);
    write_text(unit, R"( ++> Note: User options "Spectral estimates for line load WF standard deviations")");
    write_text(unit, R"(           and "Line loads and motions at element end points" are presently)");
    write_text(unit, R"(           incompatible. Please disable one or the other.)");
  }
  write_rule(unit);
}

void write_headers(const XclWork& w) {
  write_file_header(w.IOUNT2, true);
  if (w.WRITE_NODE_MOTN) write_file_header(w.IOUNT3, false);
  if (w.WRITE_HINGE_MOTN) write_file_header(w.IOUNT4, false);
}

// The treatment banner: colon rule, the block's name, colon rule.
void write_treatment_banner(std::int32_t unit, std::string_view name) {
  LINES(unit, 1);
  write_colon_rule(unit);
  write_text(unit, " :: Line peak load calculation treatment ::   ==> " + std::string(name));
  write_colon_rule(unit);
  LINES(unit, 1);
}

void write_tag_row(std::int32_t unit) {
  std::string row = " ";
  for (std::string_view tag : kTags) {
    row += kXclTab;
    row += tag;
  }
  write_text(unit, row);
  write_text(unit, " ");
}

// The block's opening in each file written.
void open_block(const XclWork& w) {
  const std::string name = xcl_treatment_name(w.LBNDQ, w.SIGSEL);
  write_treatment_banner(w.IOUNT2, name);
  write_tag_row(w.IOUNT2);
  if (w.WRITE_NODE_MOTN) {
    write_treatment_banner(w.IOUNT3, name);
    const float heading = REDDEG(kDegPerRad5 * equilb.VESANG);
    write_fmt(w.IOUNT3, "(1X,A1,'Vessel Heading: ',A1,F7.2)", kXclTab, kXclTab, heading);
    LINES(w.IOUNT3, 1);
  }
  if (w.WRITE_HINGE_MOTN) write_treatment_banner(w.IOUNT4, name);
}

// The row groups; each leaves values for the groups after it.
void write_row_groups(XclWork& w) {
  write_vessel_motion_rows(w);
  write_vessel_load_rows(w);
  write_line_load_rows(w);
  write_hinge_section(w);
  write_relative_motion_rows(w);
  write_acceleration_rows(w);
}

// Two empty records, and the pause when the summary is on the console.
void close_block(const XclWork& w) {
  TPCM& t = tpcm;
  LINES(w.IOUNT2, 2);
  if (w.IOUNT2 == t.EDUNIT) PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
}

// Files only: a summary written to the console stays open.
void close_files(const XclWork& w) {
  const TPCM& t = tpcm;
  if (t.IUNIT != kReportFileUnit) return;
  HCLOSE(w.IOUNT2, kSummaryFile, kCloseCaller, t.EDUNIT);
  if (w.WRITE_HINGE_MOTN) HCLOSE(w.IOUNT4, kHingeFile, kCloseCaller, t.EDUNIT);
  if (w.WRITE_NODE_MOTN) HCLOSE(w.IOUNT3, kNodeMotionFile, kCloseCaller, t.EDUNIT);
}

}  // namespace

std::string xcl_treatment_name(std::int32_t LBNDQ, std::int32_t SIGSEL) {
  const std::int32_t code = has_name(LBNDQ) ? LBNDQ : kPeakLoadUpperBound;
  const bool one_sigma_form = SIGSEL == kOneSigma && code >= kPeakLoadApiSigmaLf && code <= kPeakLoadApiPeakLf;
  std::string name(one_sigma_form ? kOneSigmaNames[static_cast<std::size_t>(code - kPeakLoadApiSigmaLf)]
                                  : kTwoSigmaNames[static_cast<std::size_t>(code)]);
  name.resize(kXclNameLength, ' ');
  return name;
}

std::int32_t xcl_block_code(std::int32_t IALG, std::int32_t LBOUND) {
  if (IALG == kBlockOwnCode) return LBOUND;
  if (IALG == kBlockBestEstimate) return kPeakLoadBestEstimate;
  return kPeakLoadUpperBound;
}

void select_peak_levels(XclWork& w, float GAUSFK) {
  // The case's own block with a code the editor never stores (5, or any
  // other outside 0 to 4) runs on the upper bound's selectors.
  const bool own_code_known = stored_peak_load_code(w.LBNDQ);
  const std::int32_t code = w.IALG == kBlockOwnCode && !own_code_known ? kPeakLoadUpperBound : w.LBNDQ;
  switch (code) {
    case kPeakLoadBestEstimate:
      // Always block 2: the peak factor and columns stay as block 1 set them.
      w.LFPKID = kExtremeLevel;
      w.WFPKID = kExtremeLevel;
      return;
    case kPeakLoadApiPeakLf:
      w.LFPKID = kExtremeLevel;
      w.WFPKID = w.SIGSEL;
      w.WFPKFC = static_cast<float>(w.SIGSEL);
      set_columns(w, kTurnaroundColumns);
      return;
    case kPeakLoadApiSigmaLf:
    case kPeakLoadSigmaLf:
      w.LFPKID = w.SIGSEL;
      w.WFPKID = kExtremeLevel;
      w.WFPKFC = GAUSFK;
      set_columns(w, w.SIGSEL == kOneSigma ? kOneSigmaColumns : kTwoSigmaColumns);
      return;
    case kPeakLoadLowerBound:
      w.LFPKID = kExtremeLevel;
      w.WFPKID = kExtremeLevel;
      w.WFPKFC = GAUSFK;
      set_columns(w, kOneSigmaColumns);
      return;
    default:  // the upper bound, and any code without a selection of its own
      w.LFPKID = kExtremeLevel;
      w.WFPKID = kExtremeLevel;
      w.WFPKFC = GAUSFK;
      set_columns(w, kTurnaroundColumns);
      return;
  }
}

void WRTXCL() {
  const TPCM& t = tpcm;
  XclWork w;
  open_files(w);
  write_headers(w);
  w.SIGSEL = t.ONETWO == 0 ? kTwoSigma : kOneSigma;
  for (w.IALG = 1; w.IALG <= w.NALG; ++w.IALG) {
    w.LBNDQ = xcl_block_code(w.IALG, t.LBOUND);
    open_block(w);
    select_peak_levels(w, wavcom.GAUSFK);
    write_row_groups(w);
    close_block(w);
  }
  close_files(w);
}

}  // namespace harlox
