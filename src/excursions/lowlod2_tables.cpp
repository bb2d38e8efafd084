/*
 * Evaluates, stores and prints the low-frequency line loads one level and side at a time, then
 * closes the section with the net vessel loads. Each line goes from an anchor distance through the
 * mid-layer tables or the layered catenary method into a Lowlod2LineState, which is copied to
 * OUTCOM and, where wanted, printed as a row. A side takes two passes over the lines, first at its
 * extreme, then at the turnaround chosen as snapshot. The work values must already hold the level,
 * the side, that side's distances and the snapshot choice. The closing step recomputes the mean
 * load before the load tables read it.
 */
#include "excursions/lowlod2_tables.hpp"

#include <cmath>
#include <string_view>

#include "excursions/excursion_sides.hpp"
#include "excursions/snapshot_elements.hpp"
#include "excursions/snapshot_load.hpp"
#include "excursions/snapshot_pose.hpp"
#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/loadup.hpp"
#include "lines/tnswrn.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "statics/menset.hpp"
#include "statics/tenadj.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"
#include "util/trim_heel.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

// Caption indexes: the force unit at NUNTS, the length unit 7 further on.
constexpr std::int32_t kLengthCaptionOffset = 7;
// The subject of the tension warnings.
constexpr std::string_view kWarnSubject = "An estimated tension";
// The lateral fairlead offset handed to the node evaluation: the line lies in
// its own vertical plane, as in the mean-state report.
constexpr float kInPlaneFairlead = 0.0f;

bool creator_is(std::int32_t code) { return tpcm.CREATR == code; }

// The catenary (layered) method of the six-degree-of-freedom products.
bool catenary_method() {
  // A TLP takes this method only while LEGTLP is 0; with LEGTLP set it works from the mid-layer
  // tables, like the creators not named here.
  return creator_is(kCreatorSpar) || (creator_is(kCreatorTlp) && tpcm.LEGTLP == 0);
}

// Creator codes whose snapshot poses carry a vertical offset.
bool poses_with_gz() { return creator_is(kCreatorSpar) || creator_is(kCreatorTlp); }

// The buoy configuration: a buoy with a tanker on a hawser.
bool buoy_configuration() { return creator_is(kCreatorCalmBuoy) && tpcm.v1.IARCO == 1; }

// Points at the first row of one layer and type. BSRCH and INTERP read on from there, so the rows
// of a column must lie next to each other in memory.
const float* column(const LineTable& table, std::int32_t layer, std::int32_t ITYP) {
  return table.at(1, layer, ITYP);
}

// The table method on the mid-layer tables: row, horizontal load from the
// distance, then the state from the load.
void table_state(std::int32_t ITYP, Lowlod2LineState& S) {
  const LINCOM& L = lincom;
  const std::int32_t k = L.MIDLYR;
  std::int32_t IER = 0;
  // BSRCH must run first, because it sets MIN, the row that every INTERP call here shares. HMEAN
  // comes next, since the later columns are entered by load and not by distance. DZTOT and BTEN
  // are left for the caller to fill.
  BSRCH(column(L.ANCDST, k, ITYP), S.FLDANC, IER, S.MIN, tpcm.v1.NUMTAB());
  INTERP(column(L.ANCDST, k, ITYP), L.HLOD.data(), S.FLDANC, S.HMEAN, S.MIN);
  INTERP(L.HLOD.data(), column(L.TOPTEN, k, ITYP), S.HMEAN, S.TTEN, S.MIN);
  INTERP(L.HLOD.data(), column(L.TOPANG, k, ITYP), S.HMEAN, S.TANG, S.MIN);
  INTERP(L.HLOD.data(), column(L.BOTANG, k, ITYP), S.HMEAN, S.BANG, S.MIN);
  INTERP(L.HLOD.data(), column(L.BOTLEN, k, ITYP), S.HMEAN, S.BLEN, S.MIN);
  INTERP(L.HLOD.data(), column(L.FFRICT, k, ITYP), S.HMEAN, S.FTEN, S.MIN);
  S.ILAYER = k;
}

// The catenary method through the layered tables; DELLAY is the layer
// fraction of the evaluation.
void catenary_state(std::int32_t I, std::int32_t ITYP, Lowlod2LineState& S, float& DELLAY) {
  const LINCOM& L = lincom;
  const TPCM& t = tpcm;
  // The fairlead's third coordinate, the draft and the anchor z go in with the distance, so this
  // method follows the vertical position of the line's ends. ILAYER and DELLAY come back to tell
  // which layer and fraction were used. The friction FTEN is not among the arguments;
  // lowlod2_line_state interpolates it afterwards from those two.
  LOADUP(S.FLDANC, S.ZANCQ, t.RFLD(3, I), t.v1.DRAFT, ITYP, t.NLAYER, L.DLAYER, L.MIDLYR, t.ZSPAN, t.v1.NUMTAB(),
         L.HLOD.data(), t.ANCHGT.data(), L.TOTWT.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, S.DZTOT,
         S.MIN, DELLAY, L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), S.HMEAN, S.TTEN, S.FZTOP, S.TANG, S.BANG, S.BLEN,
         S.ILAYER, t.EDUNIT, kKeyboardUnit);
}

// Node arrays of line I at (case, side), replacing the top angle, top and
// bottom tension by those of the element-by-element solution. A line without
// horizontal load has no catenary to solve and keeps its node arrays.
void line_nodes(std::int32_t I, std::int32_t ITYP, std::int32_t CASE, std::int32_t SIDE, Lowlod2LineState& S) {
  // The negated comparison also returns on a NaN load. The angle and tensions already in S then
  // stand as the result.
  if (!(S.HMEAN > 0.0f)) return;
  OUTCOM& o = outcom;
  NODE_EVAL2(ITYP, I, S.DZTOT, S.HMEAN, S.TANG, S.ILAYER, S.TTEN, S.BTEN, S.FZTOP, S.BANG, kInPlaneFairlead,
             o.NODE_T.at(1, I, CASE, SIDE), o.TMEANI.at(1, I, CASE, SIDE), o.NODE_X.at(1, I, CASE, SIDE),
             o.NODE_Y.at(1, I, CASE, SIDE), o.NODE_Z.at(1, I, CASE, SIDE));
}

void tension_warnings(const Lowlod2Work& W, std::int32_t I, std::int32_t ITYP, const Lowlod2LineState& S) {
  TPCM& t = tpcm;
  // The two tests are independent, so one line can raise both warnings. Since lowlod2_line_state
  // calls this in both passes, the extreme and the snapshot are each checked.
  if (S.MIN == 1 && lincom.VRTFLG(lincom.MIDLYR, ITYP) == 0) {
    TNSWRN(t.EDUNIT, kKeyboardUnit, W.ITYP1, I, ITYP, kWarnSubject, kWarnFirstInterval, t.MRWRNS);
  }
  if (S.HMEAN > t.v1.TLOAD) {
    TNSWRN(t.EDUNIT, kKeyboardUnit, W.ITYP1, I, ITYP, kWarnSubject, kWarnOutsideRange, t.MRWRNS);
  }
}

// One ensemble level (5 or 6) of line I at distance FLDANQ: both sides of
// the top tension, distance, span, horizontal load and top angle.
void ensemble_level(std::int32_t I, std::int32_t ITYP, std::int32_t CASE, float FLDANQ, float ZANCQ) {
  const LINCOM& L = lincom;
  OUTCOM& o = outcom;
  Lowlod2LineState Q{};
  Q.FLDANC = FLDANQ;
  Q.ZANCQ = ZANCQ;
  if (catenary_method()) {
    float DELLAY = 0.0f;
    catenary_state(I, ITYP, Q, DELLAY);
  } else {
    const std::int32_t k = L.MIDLYR;
    std::int32_t IER = 0;
    BSRCH(column(L.ANCDST, k, ITYP), FLDANQ, IER, Q.MIN, tpcm.v1.NUMTAB());
    INTERP(column(L.ANCDST, k, ITYP), L.HLOD.data(), FLDANQ, Q.HMEAN, Q.MIN);
    // Top tension is read on distance, the angles below on the load just found. All use the row
    // MIN from BSRCH, so the search and the load have to come before the angles.
    INTERP(column(L.ANCDST, k, ITYP), column(L.TOPTEN, k, ITYP), FLDANQ, Q.TTEN, Q.MIN);
    INTERP(L.HLOD.data(), column(L.TOPANG, k, ITYP), Q.HMEAN, Q.TANG, Q.MIN);
    // The node solution also needs the bottom angle and tension.
    INTERP(L.HLOD.data(), column(L.BOTANG, k, ITYP), Q.HMEAN, Q.BANG, Q.MIN);
    // The table method gives no span of its own, so the mean case's value from side 1 is used;
    // lowlod2_line_state does the same.
    Q.DZTOT = o.DZTOTL(I, kOffsetCaseMean, 1);
    Q.ILAYER = k;
  }
  Q.BTEN = Q.HMEAN / std::cos(Q.BANG);
  // The nodes go under the plus side only. This has to precede the loop, because line_nodes can
  // replace TTEN and TANG, and both sides must receive the replaced values.
  if (tpcm.GETNODE != 0) line_nodes(I, ITYP, CASE, kLowlod2PlusSide, Q);
  for (std::int32_t side = 1; side <= kExcursionSides; ++side) {
    o.TQSRAN(I, CASE, side) = Q.TTEN;
    o.RLOVAR(I, CASE, side) = FLDANQ;
    o.DZTOTL(I, CASE, side) = Q.DZTOT;
    o.H_MEAN(I, CASE, side) = Q.HMEAN;
    o.TOPANG_MEAN(I, CASE, side) = Q.TANG;
  }
}

// The plan rotation of heading a (vessel to global).
struct PlanRotation {
  float m[4];
  explicit PlanRotation(float a) { V_G_ROTMAT(m, a); }
};

}  // namespace

void lowlod2_section_title(std::int32_t IUNIT) {
  write_fmt(IUNIT, "(2X,'**',72X,'**')");
  write_fmt(IUNIT, "(2X,'*********  VI.  Low-Frequency Maximum/Minumum Li','ne Loads Summary   *********')");
  write_fmt(IUNIT, "(2X,'**',72X,'**')");
}

void lowlod2_level_heading(const Lowlod2Work& W) {
  write_fmt(tpcm.IUNIT, "(/1X,' +++ ',A,' <<',A,'>>',' LOW-FREQUENCY line loads +++')", W.CPEAK[W.LFINDEX - 1].view(),
            W.PLUMIN[W.PLSMIN - 1].view());
}

void lowlod2_column_header(std::int32_t IUNIT, std::int32_t NUNTS, std::string_view TUGFLD) {
  const FText<16> force = UNITS(NUNTS);
  const FText<16> length = UNITS(NUNTS + kLengthCaptionOffset);
  write_fmt(IUNIT, "(/62X,'   Line  ')");
  write_fmt(IUNIT, "('   Line   - Total Tension -  Horizontal','  Endpoint   Bottom     Line Angle  ')");
  write_fmt(IUNIT, "('  #/Type       (',A,')        Tension   ','Separation  Length    Plan   Profile')",
            force.view());
  write_fmt(IUNIT, "(1X,'           ',A,'     (',A,')      (',A,')      (',A,')        (deg)'//)", TUGFLD,
            force.view(), length.view(), length.view());
}

void lowlod2_snapshot_note(const Lowlod2Work& W) {
  const bool plus = W.PLSMIN == kLowlod2PlusSide;
  const FArray<float, 4>& pose = plus ? W.GXTRMP : W.GXTRMM;
  const std::int32_t id = plus ? W.IMAXID : W.IMINID;
  const std::int32_t u = tpcm.IUNIT;
  write_fmt(u, "(//' >>> Line load snapshot taken at the low-frequency turnaround',' point with')");
  // IMAXID and IMINID count from 1 in the order of the CMAXMN labels. An IMAXID of 2 prints
  // "maximum VFy+", so the plus-side snapshot can be a y turnaround as well as an x one.
  write_fmt(u, "('     ',A,' net vessel loads (the ',A,' turnaround point)'/)",
            std::string_view(plus ? "maximum" : "minimum"), W.CMAXMN[id - 1].view());
  write_fmt(u, "('                   (Gx,Gy,Yaw) = (',F9.2,',',F9.2,',',F9.2,')')", pose(1), pose(2),
            pose(3) * kDegPerRad);
}

// Turns one line's end geometry into its tensions, angles and lengths. ISNAP 1 works at the side's
// extreme, with ANCDUM holding the distances of the current side; ISNAP 2 works at the snapshot
// turnaround. S is reset first, so nothing carries over from the previous line in fields that the
// chosen method does not set.
void lowlod2_line_state(Lowlod2Work& W, std::int32_t I, std::int32_t ISNAP, Lowlod2LineState& S) {
  const LINCOM& L = lincom;
  S = Lowlod2LineState{};
  // Anchor configuration: the chosen turnaround, or the level's extreme.
  if (ISNAP == 2 || creator_is(kCreatorTlp)) {
    const bool plus = W.PLSMIN == kLowlod2PlusSide;
    S.FLDANC = plus ? L.RSNPMX(I) : L.RSNPMN(I);
    S.PLNANG = plus ? L.ASNPMX(I) : L.ASNPMN(I);
    S.ZANCQ = plus ? L.ZSNPMX(I) : L.ZSNPMN(I);
    // Only a TLP gets here, because it uses the turnaround geometry in the first pass too. The
    // level's record then has to carry the z that the line was evaluated with.
    if (ISNAP == 1) lincom.ZEXTRM(I, W.LFINDEX, W.PLSMIN) = S.ZANCQ;
  } else {
    S.FLDANC = W.ANCDUM(I);
    S.PLNANG = L.ANGDPP(I);
    S.ZANCQ = L.ZANCP(I);
  }
  const std::int32_t ITYP = line_table(L.LINEID(I));
  if (catenary_method()) {
    float DELLAY = 0.0f;
    catenary_state(I, ITYP, S, DELLAY);
    // This must follow catenary_state: the layer ILAYER, the row MIN and the fraction DELLAY are
    // all results of that call.
    INTRPS(L.HLOD.data(), column(L.FFRICT, S.ILAYER, ITYP), S.HMEAN, S.FTEN, S.MIN, DELLAY);
  } else {
    table_state(ITYP, S);
    S.DZTOT = outcom.DZTOTL(I, kOffsetCaseMean, 1);
  }
  // The horizontal load is the same at both ends of a hanging line, so the bottom tension is that
  // load over the cosine of the bottom angle: a load of 100 at 60 degrees gives 200. It is set
  // before the node solutions because they take it as an argument.
  S.BTEN = S.HMEAN / std::cos(S.BANG);
  if (ISNAP == 1) {
    // The extreme fills the node arrays of this level and side, and only when GETNODE asks for
    // them. The snapshot runs its own element solution whatever GETNODE says.
    if (tpcm.GETNODE != 0) line_nodes(I, ITYP, W.LFINDEX, W.PLSMIN, S);
  } else {
    snapshot_element_solution(ITYP, I, S.DZTOT, S.HMEAN, S.ILAYER, S.TANG, S.TTEN, S.BTEN, S.FZTOP, S.BANG);
  }
  tension_warnings(W, I, ITYP, S);
}

void lowlod2_ensemble_levels(Lowlod2Work& W, std::int32_t I, float ZANCQ) {
  const std::int32_t ITYP = line_table(lincom.LINEID(I));
  // ENSDMM and ENSDMS are filled at the storm level on the plus side, which is the one case in
  // which lowlod2_store_line_state calls this. Both distances are evaluated with the anchor z of
  // the line's own extreme.
  ensemble_level(I, ITYP, 5, W.ENSDMM(I), ZANCQ);
  ensemble_level(I, ITYP, 6, W.ENSDMS(I), ZANCQ);
}

void lowlod2_store_line_state(Lowlod2Work& W, std::int32_t I, std::int32_t ISNAP, const Lowlod2LineState& S) {
  OUTCOM& o = outcom;
  const std::int32_t Lv = W.LFINDEX;
  const std::int32_t Sd = W.PLSMIN;
  if (ISNAP == 1) {
    o.TQSRAN(I, Lv, Sd) = S.TTEN;
    o.BQSRAN(I, Lv, Sd) = S.BTEN;
    o.RLOVAR(I, Lv, Sd) = S.FLDANC;
    o.DZTOTL(I, Lv, Sd) = S.DZTOT;
    o.H_MEAN(I, Lv, Sd) = S.HMEAN;
    o.TOPANG_MEAN(I, Lv, Sd) = S.TANG;
  }
  // From here on only the plus side stores anything. The snapshot tensions TQSSNP and BQSSNP have
  // no side index, so a minus-side store would overwrite them, and the ensemble levels fill both
  // sides in one plus-side call.
  if (Sd != kLowlod2PlusSide) return;
  if (ISNAP == 1 && Lv == kLowlod2StormLevel) {
    lowlod2_ensemble_levels(W, I, S.ZANCQ);
  } else if (ISNAP == 2) {
    o.TQSSNP(I, Lv) = S.TTEN;
    o.BQSSNP(I, Lv) = S.BTEN;
  }
}

void lowlod2_line_row(const Lowlod2Work& W, std::int32_t I, const Lowlod2LineState& S) {
  const std::int32_t id = lincom.LINEID(I);
  // Types count from 1, so type 1 prints ITYP1 itself and type 3 the letter two places after it.
  const char letter = static_cast<char>(W.ITYP1 + line_table(id) - 1);
  const std::string_view CHTYP1(&letter, 1);
  const std::int32_t u = tpcm.IUNIT;
  // An excluded line keeps a row of zeros, so the table still runs through every line number. Only
  // the row is blanked: lowlod2_side_tables has evaluated and stored the line like the others.
  if (id >= kLineExcluded) {
    const float z = 0.0f;
    write_fmt(u, "(1X,I3,'/',A1,2X,2F10.2,1X,3F10.2,1X,2F8.2)", I, CHTYP1, z, z, z, z, z, z, z);
    return;
  }
  // The anchor end after the seabed friction.
  float bottom = S.BTEN - S.FTEN;
  // Friction can exceed the bottom tension: 50 less 80 would give -30, and the row shows 0. The
  // stored BQSRAN and BQSSNP are the tension before this friction is taken off.
  if (bottom < 0.0f) bottom = 0.0f;
  write_fmt(u, "(1X,I3,'/',A1,2X,2F10.2,1X,3F10.2,1X,2F8.2)", I, CHTYP1, S.TTEN, bottom, S.HMEAN, S.FLDANC, S.BLEN,
            REDDEG(S.PLNANG), S.TANG * kDegPerRad);
}

// Takes one side of the current level through both passes, line by line: evaluate, store, then
// print. Returns true when the prompt comes back with LBACK at -1 or lower. If that happens after
// the first table, the second pass is not run and its snapshot tensions are not stored for this
// call.
bool lowlod2_side_tables(Lowlod2Work& W) {
  TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  const bool storm = W.LFINDEX == kLowlod2StormLevel;
  if (W.LPRINT != 0) {
    // The storm level's minus side starts a new page, so the section title is written again above
    // it.
    if (storm && W.PLSMIN == kLowlod2MinusSide) {
      PAGE(u, t.EDUNIT, kReportFileUnit, kPrinterUnit);
      lowlod2_section_title(u);
    }
    lowlod2_level_heading(W);
  }
  const std::string_view TUGFLD = creator_is(kCreatorHarlox) ? "Tug     Barge" : "Top    Anchor";
  for (std::int32_t ISNAP = 1; ISNAP <= 2; ++ISNAP) {
    // The snapshot pass is computed at every level but printed at the storm level alone; the other
    // levels still get their TQSSNP and BQSSNP from it.
    const bool LPRNT2 = ISNAP == 1 || storm;
    const bool print = W.LPRINT != 0 && LPRNT2;
    if (W.LPRINT != 0) {
      if (storm && ISNAP == 2) lowlod2_snapshot_note(W);
      if (LPRNT2) lowlod2_column_header(u, t.NUNTS, TUGFLD);
    }
    for (std::int32_t I = 1; I <= t.NLIN; ++I) {
      Lowlod2LineState S;
      lowlod2_line_state(W, I, ISNAP, S);
      lowlod2_store_line_state(W, I, ISNAP, S);
      if (print) lowlod2_line_row(W, I, S);
    }
    // The prompt comes only when the report goes to the EDUNIT unit and a table was just printed,
    // so a run writing elsewhere never stops here.
    if (u == t.EDUNIT && print) {
      PRSRET(t.EDUNIT, kKeyboardUnit, t.LBACK);
      if (t.LBACK <= -1) return true;
    }
  }
  return false;
}

void lowlod2_mean_case() {
  OUTCOM& o = outcom;
  LINCOM& L = lincom;
  // Covers kMaxLines and not just NLIN, so entries past the lines in use are set too. The mean has
  // no plus or minus, hence equal values on both sides.
  for (std::int32_t I = 1; I <= kMaxLines; ++I) {
    for (std::int32_t side = 1; side <= kExcursionSides; ++side) {
      L.REXTRM(I, kOffsetCaseMean, side) = L.RANCP(I);
      L.ZEXTRM(I, kOffsetCaseMean, side) = L.ZANCP(I);
      o.TQSRAN(I, kOffsetCaseMean, side) = o.TMEAN(I);
      o.BQSRAN(I, kOffsetCaseMean, side) = o.BMEAN(I);
    }
  }
}

namespace {

// The mean pose and force-routine settings of the closing page.
struct MeanPose {
  float RLODUM[3];   // x, y, heading of the mean pose
  float VSANGP;      // mean heading, radians
  float VSNGP0;      // reference heading
  float XCENTR;      // x of the single-point attachment
  logical SPMFLG;    // single-point flag of the force routine
  std::int32_t MAXLN;  // last line of the evaluation
};

MeanPose mean_pose() {
  const EQUILB& e = equilb;
  const TPCM& t = tpcm;
  MeanPose p{};
  if (buoy_configuration()) {
    p.MAXLN = t.NLIN - 1;
    p.XCENTR = t.BXSALM();
    p.VSANGP = e.BUYNGL;
    p.VSNGP0 = t.BVSAN0();
    p.SPMFLG = 0;
    p.RLODUM[0] = e.RXBUY;
    p.RLODUM[1] = e.RYBUY;
    p.RLODUM[2] = e.BUYNGL;
  } else {
    p.MAXLN = t.NLIN;
    p.XCENTR = t.v1.XSALM;
    p.VSANGP = e.VESANG;
    p.VSNGP0 = t.v1.VESAN0;
    p.SPMFLG = t.v1.LSPM;
    p.RLODUM[0] = e.XCGVAR;
    p.RLODUM[1] = e.YCGVAR;
    p.RLODUM[2] = e.VESANG;
  }
  return p;
}

// The heading of the mean row and of the mean line of the notes.
float mean_row_heading() { return creator_is(kCreatorCalmBuoy) ? equilb.BUYNGL : equilb.VESANG; }

}  // namespace

// Leaves the net mean load in OUTCOM FXMEAN to TZMEAN: first the line forces at the mean pose,
// then the current on the lines and the user forces on top. Forces are in global axes and moments
// in earth-vertical axes at the heading, the form that the load rows and lowlod2_mean_vessel_axes
// expect.
void lowlod2_mean_load(const Lowlod2Work& /*W*/) {
  OUTCOM& o = outcom;
  EQUILB& e = equilb;
  TPCM& t = tpcm;
  LINCOM& L = lincom;
  MeanPose p = mean_pose();
  constexpr std::int32_t MINLN = 1;
  if (catenary_method()) {
    // The heading comes before the vertical, the same order as in the turnaround records.
    float pose[4] = {p.RLODUM[0], p.RLODUM[1], p.RLODUM[2], e.ZCGVAR};
    float XVEC[6] = {0, 0, 0, 0, 0, 0};
    float ZLEVL = 0, ROTVLQ = 0, ROTMDQ = 0;
    float ROTDRQ[3] = {1, 0, 0};
    XVECUPD(pose, XVEC, ZLEVL, ROTDRQ, ROTVLQ, ROTMDQ);
    const MooringPose mp{{pose[0], pose[1]}, p.VSNGP0, p.VSNGP0, ZLEVL, {ROTDRQ[0], ROTDRQ[1], ROTDRQ[2]}, ROTVLQ,
                         ROTMDQ};
    // These arrays take the per-line results of the force routine and are dropped on return; only
    // the net loads in m are kept.
    float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines], BOTLIN[kMaxLines],
        BOTAN[kMaxLines], LINERG[kMaxLines];
    const MooringLines lines{t.ANGDEP.data(), L.ANGDPP.data(), L.RANC.data(), L.RANCP.data(), L.ZANCP.data(),
                             t.RFLD.data(),   L.LINEID.data(), MINLN,         p.MAXLN,        kNoLineGeometry,
                             t.TENDON_FLG,    TOPTH,           TOPTZ,         TOPTT,          TOPAN,
                             BOTLIN,          BOTAN,           LINERG};
    const MooringCentres centres{t.XMCTR(), t.YMCTR(), t.ZMCTR(), 0.0f, 0.0f, t.v1.VKG};
    MooringWarning warn{0, 0, t.EDUNIT, kKeyboardUnit};
    MooringLoads m{};
    FMOOR2(m, mp, MooringPerturbation{}, run_mooring_tables(), lines, centres, warn);
    o.FXMEAN = m.FGXMOR;
    o.FYMEAN = m.FGYMOR;
    o.FZMEAN = m.FGZMOR;
    o.TXMEAN = m.TVXMOR;
    o.TYMEAN = m.TVYMOR;
    o.TZMEAN = m.TVZMOR;
  } else {
    FMOOR(o.FXMEAN, o.FYMEAN, o.FZMEAN, o.TXMEAN, o.TYMEAN, o.TZMEAN, p.RLODUM, p.VSANGP, p.VSNGP0, e.TRTNGL,
          e.TRTNG0, L.HLOD.data(), t.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG,
          L.BOTANG, L.MIDLYR, L.RANC.data(), L.RANCP.data(), t.RFLD.data(), L.LINEID.data(), MINLN, p.MAXLN,
          t.v1.NUMTAB(), t.XMCTR(), t.YMCTR(), t.ZMCTR(), t.NBUG0, t.EDUNIT, kKeyboardUnit, kNoLineGeometry,
          p.XCENTR, p.SPMFLG);
  }
  // Both flags must be set. The force is split along the global angle a, while the moments belong
  // to axes at the heading and so use a - VSANGP. When the two angles are equal, TXMEAN gains
  // nothing and TYMEAN loses the whole of XYCRMB.
  if (t.LCURNT != 0 && t.LCURML != 0) {
    const float a = L.CURF_ANG_LINS;
    o.FXMEAN += L.FCURNT_LNS * std::cos(a);
    o.FYMEAN += L.FCURNT_LNS * std::sin(a);
    o.TXMEAN += L.XYCRMB * std::sin(a - p.VSANGP);
    o.TYMEAN -= L.XYCRMB * std::cos(a - p.VSANGP);
  }
  // Only the two horizontal forces are handed over, so the user forces leave FZMEAN and the three
  // moments as they are.
  if (t.v1.AUXFRC == 1) TENADJ2(o.FXMEAN, o.FYMEAN, e.VFCANG, p.VSNGP0, kForceAxesGlobal);
}

namespace {

void bounding_region(const Lowlod2Work& W) {
  const OUTCOM& o = outcom;
  const std::int32_t u = tpcm.IUNIT;
  // SIGSEL is 1 or 2 and picks the column of items (c) and (d), which NUMSIG names; items (a) and
  // (b) take column 3. In each pair the maximum is printed before the minimum.
  const std::int32_t s = W.SIGSEL;
  write_fmt(u, "(//' >>> ',A,'Bounding Box estimates:'/)",
            std::string_view(creator_is(kCreatorCalmBuoy) ? "Buoy " : " "));
  write_fmt(u, "('        Bounding region estimates for quasi-static'/'        mooring centroid offsets (Gx,Gy):'/)");
  write_fmt(u, "('       (a) Most Probable Gx Boundaries:       ','(',F9.2,',',F9.2,')')", o.BXMAX(3), o.BXMIN(3));
  write_fmt(u, "('       (b) Most Probable Gy Boundaries:       ','(',F9.2,',',F9.2,')')", o.BYMAX(3), o.BYMIN(3));
  write_fmt(u, "('       (c) ','\"','Typical ',A,' Sigma','\"',' Gx Boundaries: ','(',F9.2,',',F9.2,')')",
            W.NUMSIG.view(), o.BXMAX(s), o.BXMIN(s));
  write_fmt(u, "('       (d) ','\"','Typical ',A,' Sigma','\"',' Gy Boundaries: ','(',F9.2,',',F9.2,')')",
            W.NUMSIG.view(), o.BYMAX(s), o.BYMIN(s));
}

// One point line of the notes: its lead text and the pose of a record
// column (x, y, [vertical,] heading in degrees).
void note_point(std::string_view lead, const float* pose, bool with_gz) {
  // Records keep the heading at index 2 and the vertical at index 3, so the Gz form prints them in
  // swapped order. Without Gz, index 3 is not read and a pose of three values is enough. The lead
  // text must end with the opening bracket that the format closes.
  const std::int32_t u = tpcm.IUNIT;
  if (with_gz) {
    write_fmt(u, "(A,F9.2,',',F9.2,',',F9.2,',',F9.2,')')", lead, pose[0], pose[1], pose[3], pose[2] * kDegPerRad);
  } else {
    write_fmt(u, "(A,F9.2,',',F9.2,',',F9.2,')')", lead, pose[0], pose[1], pose[2] * kDegPerRad);
  }
}

void snapshot_notes(const Lowlod2Work& W, const MeanPose& p) {
  const OUTCOM& o = outcom;
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  const std::int32_t s = W.SIGSEL;
  const bool gz = poses_with_gz();
  // Lead texts: 3 blanks before the items with Gz, 7 without.
  const std::string_view in = gz ? "   " : "       ";
  std::string sigma = std::string("typical ") + std::string(W.NUMSIG.view());
  if (gz) {
    write_fmt(u, "(//' >>> Snapshot load notes:'/)");
    write_fmt(u, "(' 1. This summary comprises ','\"quasi-static\"',' NET load',' snapshots taken at')");
    write_fmt(u, "('    a selection of mooring centroid global offset points ','(Gx,Gy,Gz,Yaw):'/)");
  } else {
    write_fmt(u, "(//' >>> ',A,'Snapshot load notes:'/)",
              std::string_view(creator_is(kCreatorCalmBuoy) ? "Buoy " : " "));
    write_fmt(u, "('     1. This summary comprises ','\"quasi-static\"',' NET load',' snapshots taken at')");
    write_fmt(u, "('        a selection of mooring centroid global offset points ','(Gx,Gy,Yaw):'/)");
  }
  const std::string a = std::string(in) + "(a) The \"Maximum VFx+\" turnaround: (";
  const std::string b = std::string(in) + "(b) The \"Maximum VFy+\" turnaround: (";
  const std::string c = std::string(in) + "(c) A \"" + sigma + " Sigma+\" offset: (";
  const std::string d = std::string(in) + "(d) The mean vessel offset:        (";
  const std::string e = std::string(in) + "(e) A \"" + sigma + " Sigma-\" offset: (";
  const std::string f = std::string(in) + "(f) The \"Minimum VFx-\" turnaround: (";
  const std::string g = std::string(in) + "(g) The \"Minimum VFy-\" turnaround: (";
  // The four turnarounds come from column 3 of their records. The two sigma offsets come from
  // column s of the y records, GYMAXQ and GYMINQ.
  note_point(a, o.GXMAXQ.at(1, 3), gz);
  note_point(b, o.GYMAXQ.at(1, 3), gz);
  note_point(c, o.GYMAXQ.at(1, s), gz);
  if (gz) {
    const float mean[4] = {p.RLODUM[0], p.RLODUM[1], equilb.VESANG, equilb.ZCGVAR};
    note_point(d, mean, true);
  } else {
    const float mean[3] = {p.RLODUM[0], p.RLODUM[1], mean_row_heading()};
    note_point(d, mean, false);
  }
  note_point(e, o.GYMINQ.at(1, s), gz);
  note_point(f, o.GXMINQ.at(1, 3), gz);
  note_point(g, o.GYMINQ.at(1, 3), gz);
  if (gz) {
    write_fmt(u, "(//' 2. Mooring moments are reported about the ','Vessel coordinate point'/)");
    write_fmt(u, "('           (Vx,Vy,Vz) = (',ES10.3,',',ES10.3,',',ES10.3,')')", t.RMCTR(1), t.RMCTR(2),
              t.RMCTR(3));
  } else {
    write_fmt(u, "(//'     2. Mooring moments are reported about the ','Vessel coordinate point'/)");
    write_fmt(u, "('               (Vx,Vy,Vz) = (',ES10.3,',',ES10.3,',',ES10.3,')')", t.RMCTR(1), t.RMCTR(2),
              t.RMCTR(3));
  }
}

// One row of a net load table.
struct LoadRow {
  std::string_view label1;  // first label text
  std::string_view label2;  // second label text
  const float* F;           // force triple, global axes (row 4: OUTCOM FXMEAN ..)
  const float* T;           // moment triple, earth-vertical axes at the heading
  float a;                  // heading of the row's rotation
};

void load_table_header(bool vessel) {
  const std::int32_t u = tpcm.IUNIT;
  const FText<16> force = UNITS(tpcm.NUNTS);
  const FText<16> length = UNITS(tpcm.NUNTS + kLengthCaptionOffset);
  write_fmt(u, "(//22X,'+++++ Resolved in ',A,' Coordinates +++++')",
            std::string_view(vessel ? "VESSEL" : "GLOBAL"));
  if (creator_is(kCreatorCalmBuoy)) write_fmt(u, "(22X,'    (Net Buoy Loads Excluding Hawser)')");
  write_fmt(u, "(//14X,'------ Net Vessel Loads ----','   ------- Net Vessel Moments -------')");
  write_fmt(u, "('                X          Y          Z     ','     X           Y           Z')");
  write_fmt(u, "(14X,'---------- (',A,')  --------   ----------- (',A,'*',A,') -----------'/)", force.view(),
            force.view(), length.view());
}

void load_row(const LoadRow& r, const float* F, const float* T) {
  write_fmt(tpcm.IUNIT, "(1X,A,A,F9.2,F10.2,F11.2,3ES12.3)", r.label1, r.label2, F[0], F[1], F[2], T[0], T[1], T[2]);
}

void global_row(const LoadRow& r) {
  // The forces are global already and print unchanged. The moments are in axes at the row's
  // heading, so the horizontal pair is turned through r.a, while a plan rotation leaves the
  // vertical moment alone.
  const PlanRotation M(r.a);
  float T[3];
  GMPRD(M.m, r.T, T, 2, 2, 1);
  T[2] = r.T[2];
  load_row(r, r.F, T);
}

// The vessel's deck axes, with the trim and heel.
void vessel_row(const Lowlod2Work& W, const LoadRow& r) {
  float F[3], T[3];
  // Forces start from global axes and need the heading as well as the trim and heel. Moments
  // already sit at the heading, so ROTVES alone is applied; passing r.a for them too would turn
  // them twice.
  global_to_deck_axes(W.ROTVES.data(), r.a, r.F, F);
  to_deck_axes(W.ROTVES.data(), r.T, T);
  load_row(r, F, T);
}

}  // namespace

void lowlod2_closing_page(const Lowlod2Work& W) {
  const TPCM& t = tpcm;
  const OUTCOM& c = outcom;
  const std::int32_t u = t.IUNIT;
  PAGE(u, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  lowlod2_section_title(u);
  if (t.v1.LSPM != 0) bounding_region(W);
  const MeanPose p = mean_pose();
  // Has to run before the load tables: their "Mean" row points at the OUTCOM values that this call
  // fills.
  lowlod2_mean_load(W);
  snapshot_notes(W, p);
  const float TMPANG = mean_row_heading();
  const std::string_view sig_plus = " Sigma+: ";
  const std::string_view sig_minus = " Sigma-: ";
  // Each row is rotated by the heading in element 3 of its own pose record, so loads and heading
  // must come from the same record column. The rows hold pointers and not copies; W and OUTCOM
  // have to keep their values until both tables are printed.
  const LoadRow rows[7] = {
      {"Max.", " VFx+:  ", W.FVMAXX.data(), W.TVMAXX.data(), c.GXMAXQ(3, 3)},
      {"Max.", " VFy+:  ", W.FVMAXY.data(), W.TVMAXY.data(), c.GYMAXQ(3, 3)},
      {W.NUMSIG.view(), sig_plus, W.FVSIGP.data(), W.TVSIGP.data(), c.GYMAXQ(3, W.SIGSEL)},
      {"Mean", " load:  ", c.FVMEAN(), c.TVMEAN(), TMPANG},
      {W.NUMSIG.view(), sig_minus, W.FVSIGM.data(), W.TVSIGM.data(), c.GYMINQ(3, W.SIGSEL)},
      {"Min.", " VFx-:  ", W.FVMINX.data(), W.TVMINX.data(), c.GXMINQ(3, 3)},
      {"Min.", " VFy-:  ", W.FVMINY.data(), W.TVMINY.data(), c.GYMINQ(3, 3)},
  };
  load_table_header(false);
  for (const LoadRow& r : rows) global_row(r);
  load_table_header(true);
  for (const LoadRow& r : rows) vessel_row(W, r);
}

// Call this after lowlod2_mean_load, whose result it reads. The array takes the three forces first
// and the three moments from index 3, and goes to keep_mean_load as one block of six.
void lowlod2_mean_vessel_axes(const Lowlod2Work& W) {
  const OUTCOM& o = outcom;
  float deck[6];
  global_to_deck_axes(W.ROTVES.data(), mean_row_heading(), o.FVMEAN(), deck);
  to_deck_axes(W.ROTVES.data(), o.TVMEAN(), deck + 3);
  keep_mean_load(deck);
}

// Orders the sides and sets the mean case before either way out. With LOWMOT at 0 the mean load is
// still computed and kept. Otherwise the page is printed, and when it goes to the EDUNIT unit, an
// LBACK of -1 or lower repeats the whole round, page included.
void lowlod2_closing(Lowlod2Work& W) {
  TPCM& t = tpcm;
  for (;;) {
    order_excursion_sides();
    lowlod2_mean_case();
    if (t.LOWMOT == 0) {
      // The summary reads the mean load in every run: stored as the page
      // would leave it, without the page.
      lowlod2_mean_load(W);
      lowlod2_mean_vessel_axes(W);
      return;
    }
    lowlod2_closing_page(W);
    lowlod2_mean_vessel_axes(W);
    if (t.IUNIT != t.EDUNIT) return;
    PRSRET(t.EDUNIT, kKeyboardUnit, t.LBACK);
    if (t.LBACK > -1) return;
  }
}

}  // namespace harlox
