/*
 * Steps a moored body through the phases of one wave, solves its equilibrium at each and prints
 * the collected results as tables. body_wave_forces first clears and refills the transfer
 * functions in HIMEM; design_wave then stores its grid index there, so the two cannot change
 * places. Each phase goes through applied_load, EQFND2, line_results and summary_columns, which
 * fill one column of BuoyTables, and TBLOT1 prints the columns after the last step. The helpers
 * also pass values through the shared records TPCM, LINCOM and EQUILB.
 */
#include "lowfreq/buydyn.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>

#include "hulls/dskfrc.hpp"
#include "hulls/jackup.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/shpfrc.hpp"
#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "mooring/eqfnd2.hpp"
#include "mooring/tblot1.hpp"
#include "motions/auxprp.hpp"
#include "motions/vesl1.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/bits.hpp"
#include "util/degrees.hpp"
#include "util/farray.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;
// Steps 37 and 38 repeat the phases of steps 1 and 2, since 360 and 370 degrees equal 0 and 10.
constexpr std::int32_t kSteps = 38;          // wave phases 0 to 370 degrees
constexpr std::int32_t kPhasesPerCycle = 36;
// Must not be less than kSteps, because the step number is the column index.
constexpr std::int32_t kColumns = 50;        // table columns (steps) of the writer
constexpr float kRandomSeaSlopeFactor = 2.63f;
constexpr float kLeastForce = 0.01f;         // forces shown as 0 below this
constexpr float kLeastMoment = 0.1f;         // moments shown as 0 below this
constexpr std::int32_t kMostFailures = 25;   // failed steps recorded
constexpr std::int32_t kFailureSpan = 31;    // steps after the first failure that can be recorded
constexpr std::int32_t kPassCode = 5;        // the wave-force pass of these tables
constexpr std::int32_t kLinesPerPage = 8;

// Table kinds handed to the writer: the columns of a user offset file under
// the heading of continuous equilibrium under specified forcing.
constexpr std::int32_t kUserFileColumns = 6;
constexpr std::int32_t kSpecifiedForcing = 7;

using Table = FArray<float, kMaxLines, kColumns>;

// The tables of one call, one column per step.
struct BuoyTables {
  Table TOPTT, TOPTH, TOPTZ, TOPAN, BOTLIN, BOTAN, BOTTZ, BOTTH, LINERG, SUSLNQ;
  // Here the row is a quantity, not a line: up to eight rows per step, filled by summary_columns.
  Table MSTEXP, SYSERG, HWSDAT, HWSERG, EQLDAT, XCPLAR;
  FArray<float, kColumns> OFFVAL, BYOFF;
  FArray<float, 3, kColumns> FRCVEC, TRQVEC;
};

// The headings and switches the vessel pass is run with, kept to restore.
struct SavedCase {
  float SEAHDG, WAVHDG, CURHDG, WNDHDG, SWLHDG, SWLHDG2, VGLDIR;
  std::int32_t IPLOTS, NEGSUM;
};

// The wave-force transfer functions of the body at its pose: headings made
// relative to the body for the characteristics pass and the hull's force
// operation, then restored.
void body_wave_forces() {
  TPCM& t = tpcm;
  // Taken before turn_headings changes the record; the values are copied back at the end, so no
  // rounding from turning there and back is left in the headings.
  const SavedCase saved{t.SEAHDG(1), t.WAVHDG(1), t.CURHDG, t.WNDHDG, t.SWLHDG, t.SWLHDG2, t.v1.VGLDIR,
                        t.IPLOTS,    t.NEGSUM};
  turn_headings(equilb.VESANG);
  t.IPLOTS = 0;
  t.NEGSUM = 1;
  // Wipes HIMEM, so anything to be kept there has to be stored after this function returns.
  reset_himem();
  VESL1();
  const std::int32_t pass = kPassCode;
  if (t.v1.VESTYP == kHullShip) SHPFRC(pass);
  if (t.v1.VESTYP == kHullJackup) JCKFRC(pass);
  if (t.v1.SEMI_LIKE != 0) {
    std::int32_t p = pass;
    SEMFRC(p);
  }
  if (t.v1.VESTYP == kHullDiscBuoy) DSKFRC(pass);
  t.v1.VGLDIR = saved.VGLDIR;
  t.SWLHDG = saved.SWLHDG;
  t.SWLHDG2 = saved.SWLHDG2;
  t.CURHDG = saved.CURHDG;
  t.WNDHDG = saved.WNDHDG;
  t.SEAHDG(1) = saved.SEAHDG;
  t.WAVHDG(1) = saved.WAVHDG;
  t.IPLOTS = saved.IPLOTS;
  t.NEGSUM = saved.NEGSUM;
}

// The design wave: its grid index (stored in HIMEM), amplitude and slope.
struct DesignWave {
  float WVAMP = 0.0f;  // wave amplitude, length
  float SLOPE = 0.0f;  // wave slope, radians
};
DesignWave design_wave() {
  const TPCM& t = tpcm;
  DesignWave d;
  std::int32_t IW = 1;
  if (t.LRANDM == 1) {
    std::int32_t IER = 0;
    // The random sea takes the grid entry that the search in T finds for TPK.
    BSRCH(t.T.data(), wavcom.TPK, IER, IW, t.NWP);
    // LSLPHT tells what SLPHT holds: 0 means a height, from which the slope follows as wave number
    // times amplitude; otherwise a slope in degrees, from which the amplitude follows by dividing
    // by the wave number.
    if (t.LSLPHT == 0) {
      d.WVAMP = t.SLPHT * wavcom.DURFAC;
      d.SLOPE = wavcom.WVK(IW) * d.WVAMP;
    } else {
      d.SLOPE = kRandomSeaSlopeFactor * t.SLPHT / kDegPerRad;
      d.WVAMP = d.SLOPE / wavcom.WVK(IW);
    }
  } else {
    // A regular wave uses the middle of the grid: entry 10 of 21. The lower bound keeps the index
    // at 1 when NWP is 1, where the halving gives 0.
    IW = std::max(t.NWP / 2, 1);
    if (t.LSLPHT == 0) {
      // Half the height is the amplitude: a height of 10 gives 5.
      d.WVAMP = 0.5f * t.SLPHT;
      d.SLOPE = d.WVAMP * wavcom.WVK(IW);
    } else {
      d.SLOPE = t.SLPHT / kDegPerRad;
      d.WVAMP = d.SLOPE / wavcom.WVK(IW);
    }
  }
  // INDXUP takes no arguments, so the index must be in HIMEM before the call.
  himem.IW = IW;
  INDXUP();
  return d;
}

// The applied load at step INCVAL: the wave load at its phase plus the
// steady load.
void applied_load(std::int32_t INCVAL, const DesignWave& wave, const float* steady, float* FEXT) {
  // Step 1 is phase 0 and step 10 is 90 degrees, where C is i and the real part below becomes
  // minus the imaginary part of the transfer function.
  const float phi = static_cast<float>(INCVAL - 1) * kTwoPi / static_cast<float>(kPhasesPerCycle);
  const std::complex<float> C(std::cos(phi), std::sin(phi));
  const HIMEM& h = himem;
  const std::int32_t at[6] = {h.LSG, h.LSW, h.LHV, h.LRL, h.LPT, h.LYA};
  for (int k = 0; k < 6; ++k) {
    // Heave (k = 2) is scaled by the wave amplitude as a length, the other five motions by the
    // slope in degrees.
    const float amplitude = k == 2 ? wave.WVAMP : wave.SLOPE * kDegPerRad;
    FEXT[k] = amplitude * h.SCALE(k + 1) * (himem.CXDUM(at[k]) * C).real() + steady[k];
  }
}

// Anchor loads and suspended length of every line at step INCVAL; the most
// exposed line (0 when no line is a candidate).
std::int32_t line_results(BuoyTables& w, std::int32_t INCVAL, RestoringOverflows& over) {
  LINCOM& L = lincom;
  const TPCM& t = tpcm;
  float BIGLOD = 0.0f;
  std::int32_t NBIGLD = 0;
  for (std::int32_t ILINE = 1; ILINE <= t.NLIN; ++ILINE) {
    const std::int32_t ITYP = line_table(L.LINEID(ILINE));
    if (!line_excluded(L.LINEID(ILINE))) {
      // With IARCO 1 the hawser itself cannot be the most exposed line; with a value other than 0
      // or 1 no line is a candidate and the result stays 0.
      const bool candidate = t.v1.IARCO == 0 || (t.v1.IARCO == 1 && ILINE != t.HAWSLN);
      // The strict comparison keeps the lower line number on a tie and passes over lines without
      // tension.
      if (candidate && w.TOPTT(ILINE, INCVAL) > BIGLOD) {
        BIGLOD = w.TOPTT(ILINE, INCVAL);
        NBIGLD = ILINE;
      }
      L.ITYP = ITYP;
      L.HMEAN = w.TOPTH(ILINE, INCVAL);
      std::int32_t IER = 0, MINI = 1;
      // MINI, the place of the load in HLOD, is reused by INTERP to read the friction at the same
      // load.
      BSRCH(L.HLOD.data(), L.HMEAN, IER, MINI, t.v1.NUMTAB());
      float friction = 0.0f;
      INTERP(L.HLOD.data(), L.FFRICT.at(1, L.MIDLYR, ITYP), L.HMEAN, friction, MINI);
      // Friction can take up the whole horizontal load but not reverse it: load 50 with friction
      // 80 leaves 0.
      w.BOTTH(ILINE, INCVAL) = std::max(L.HMEAN - friction, 0.0f);
      float UNSTRL = 0.0f;
      // Without horizontal load the bottom angle gives no vertical load through its tangent, so
      // that case is worked out from the weight instead.
      if (L.HMEAN > 0.0f) {
        w.BOTTZ(ILINE, INCVAL) = L.HMEAN * std::tan(w.BOTAN(ILINE, INCVAL));
        L.DPHLD = L.HMEAN;
        if (L.NEED_STRAIN_FILE != 0 && t.STRESS_STRAIN_FILE(ITYP) != 0) LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
        // The weights and compliance terms depend on the load in DPHLD, so both are rebuilt for
        // this line before TUCHDN uses BETA.
        SCLWLD(L.SCLWT.data(), t.WETWT.at(1, ITYP), L.DPHLD, t.NELEM(ITYP));
        BETALD(t.ALPHA.at(1, 1, ITYP), L.BETA.data(), L.DPHLD, t.NELEM(ITYP));
        float weight = 0.0f;
        TUCHDN(w.BOTLIN(ILINE, INCVAL), t.WETWT.at(1, ITYP), t.SLEN.at(1, ITYP), L.BETA.data(), t.NELEM(ITYP),
               L.DSLOPE, weight, L.BOTELM, UNSTRL);
      } else {
        // At zero load the grounded length is used as it stands, without conversion by TUCHDN.
        UNSTRL = w.BOTLIN(ILINE, INCVAL);
        // Vertical balance of the line: weight 100 with TOPTZ -80 leaves -20 at the bottom.
        w.BOTTZ(ILINE, INCVAL) = -(L.TOTWT(ITYP) + w.TOPTZ(ILINE, INCVAL));
      }
      // Total length less the part on the seabed: 1000 with 300 grounded gives 700.
      w.SUSLNQ(ILINE, INCVAL) = L.TOTLN(ITYP) - UNSTRL;
    } else {
      w.BOTTH(ILINE, INCVAL) = w.BOTTZ(ILINE, INCVAL) = w.SUSLNQ(ILINE, INCVAL) = 0.0f;
    }
    // Only the first overflow of the whole run is recorded, because the caller keeps one record
    // over all steps. Excluded lines are tested as well.
    if (over.OVRFLO == 0 && w.TOPTH(ILINE, INCVAL) > t.v1.TLOAD) {
      over.OVRFLO = 1;
      over.BADLIN = ILINE;
      over.NOVFLO = INCVAL;
    }
  }
  return NBIGLD;
}

// The summary columns of step INCVAL.
void summary_columns(BuoyTables& w, std::int32_t INCVAL, std::int32_t NBIGLD, const EquilibriumLoads& q,
                     const float* XVEC, const float* FEXT, float PARFRC, float PERPFC) {
  const TPCM& t = tpcm;
  const float BIGLDN = static_cast<float>(NBIGLD);
  // A line's value, or 0 when there is no such line.
  auto of = [&](const Table& table, std::int32_t line) { return line > 0 ? table(line, INCVAL) : 0.0f; };
  const float m[8] = {BIGLDN,
                      of(w.TOPTT, NBIGLD),
                      of(w.TOPTH, NBIGLD),
                      of(w.TOPTZ, NBIGLD),
                      of(w.SUSLNQ, NBIGLD),
                      of(w.BOTTH, NBIGLD),
                      of(w.BOTTZ, NBIGLD),
                      PARFRC};
  const float e[7] = {BIGLDN, of(w.TOPTT, NBIGLD), of(w.TOPTH, NBIGLD), of(w.TOPTZ, NBIGLD), of(w.SUSLNQ, NBIGLD),
                      of(w.LINERG, NBIGLD), q.ERGMOR};
  const float s[8] = {VMOD(FEXT),
                      VMOD(FEXT + 3),
                      XVEC[0],
                      XVEC[1],
                      XVEC[2],
                      q.PITANG * kDegPerRad,
                      q.ROLANG * kDegPerRad,
                      q.YAWANG * kDegPerRad};
  const float c[8] = {PARFRC, q.TVXTMP, q.TVYTMP, q.TVZTMP, PERPFC, q.FVXTMP, q.FVYTMP, q.FVZTMP};
  for (int i = 0; i < 8; ++i) {
    w.MSTEXP(i + 1, INCVAL) = m[i];
    w.EQLDAT(i + 1, INCVAL) = s[i];
    w.XCPLAR(i + 1, INCVAL) = c[i];
  }
  for (int i = 0; i < 7; ++i) w.SYSERG(i + 1, INCVAL) = e[i];
  // A hawser number outside the lines has no values to show.
  if (t.v1.IARCO == 1 && t.HAWSLN >= 1 && t.HAWSLN <= t.NLIN) {
    const std::int32_t H = t.HAWSLN;
    const float ERGHWS = w.LINERG(H, INCVAL);
    const float h[8] = {lincom.RANCP(H), w.TOPTT(H, INCVAL), w.TOPTH(H, INCVAL), w.TOPTZ(H, INCVAL),
                        w.SUSLNQ(H, INCVAL), w.BOTTH(H, INCVAL), w.BOTTZ(H, INCVAL), w.TOPTH(H, INCVAL)};
    // The last three entries split the energy into the hawser's share, the rest and the total.
    const float he[7] = {lincom.RANCP(H), w.TOPTT(H, INCVAL), w.TOPTH(H, INCVAL), w.TOPTZ(H, INCVAL),
                         ERGHWS, q.ERGMOR - ERGHWS, q.ERGMOR};
    for (int i = 0; i < 8; ++i) w.HWSDAT(i + 1, INCVAL) = h[i];
    for (int i = 0; i < 7; ++i) w.HWSERG(i + 1, INCVAL) = he[i];
  }
}

// Shown as 0 below the display thresholds.
void clear_small(EquilibriumLoads& q) {
  // The pointers let the loop change the members of q in place.
  for (float* f : {&q.FGXTMP, &q.FGYTMP, &q.FGZTMP, &q.FVXTMP, &q.FVYTMP, &q.FVZTMP}) {
    if (std::fabs(*f) < kLeastForce) *f = 0.0f;
  }
  for (float* m : {&q.TVXTMP, &q.TVYTMP, &q.TVZTMP, &q.TGXTMP, &q.TGYTMP, &q.TGZTMP}) {
    if (std::fabs(*m) < kLeastMoment) *m = 0.0f;
  }
}

}  // namespace

// Runs the steps in sequence and stops early when EQFND2 raises QUITFG. A step that fails to
// converge is recorded but still tabulated, and the run goes on.
void BUYDYN(const float& FXXTRN, const float& FYXTRN, const float& FZXTRN, const float& TXXTRN,
            const float& TYXTRN, const float& TZXTRN) {
  TPCM& t = tpcm;
  // Rounds up: 8 lines need one page, 9 need two.
  const std::int32_t NPAG = (t.NLIN + kLinesPerPage - 1) / kLinesPerPage;
  RestoringOverflows over{};
  ConvergenceFailures failures{};
  std::int32_t QUITFG = 0;
  lincom.DSLOPE = 0.0;
  std::int32_t IOFLAG = 1;
  body_wave_forces();
  const DesignWave wave = design_wave();
  const float FAPPNT[3] = {0.0f, 0.0f, t.v1.VKG};
  std::int32_t NOFF = kSteps;
  himem.IREP = 1;

  auto w = std::make_unique<BuoyTables>();
  const float steady[6] = {FXXTRN, FYXTRN, FZXTRN, TXXTRN, TYXTRN, TZXTRN};
  for (std::int32_t INCVAL = 1; INCVAL <= kSteps; ++INCVAL) {
    float FEXT[6];
    applied_load(INCVAL, wave, steady, FEXT);
    UNITIZ(FEXT, w->FRCVEC.at(1, INCVAL));
    UNITIZ(FEXT + 3, w->TRQVEC.at(1, INCVAL));
    equilb.ROTVAL = 0.0f;
    // The step number serves as the offset value of the tables; BYOFF is replaced below when there
    // is a hawser.
    w->OFFVAL(INCVAL) = w->BYOFF(INCVAL) = static_cast<float>(INCVAL);
    // The pose starts from zero at each step, not from the result of the step before.
    float XVEC[6] = {};
    EquilibriumLoads q{};
    // These point straight into column INCVAL of the tables, so the line results of the solution
    // need no copying.
    const EquilibriumLines lines{w->TOPTH.at(1, INCVAL), w->TOPTZ.at(1, INCVAL), w->TOPTT.at(1, INCVAL),
                                 w->TOPAN.at(1, INCVAL), w->BOTLIN.at(1, INCVAL), w->BOTAN.at(1, INCVAL),
                                 w->BOTTZ.at(1, INCVAL), w->BOTTH.at(1, INCVAL), w->LINERG.at(1, INCVAL)};
    std::int32_t ILAYR = 0;
    float DELLAY = 0.0f;
    logical ITFAIL = 0;
    const std::int32_t none = 0, first = 1;
    EQFND2(FEXT, XVEC, INCVAL, q, lines, none, none, FAPPNT, ILAYR, DELLAY, QUITFG, ITFAIL, first, t.NLIN, IOFLAG);
    if (ITFAIL != 0) {
      if (failures.FRSTFL == 0) failures.FRSTFL = INCVAL;
      failures.ITFLWN = failures.ITFLWN + 1;
      // Bits count from the first failure, which is bit 1: with failures at steps 5 and 8, step 8
      // sets bit 4.
      const std::int32_t bit = INCVAL - failures.FRSTFL + 1;
      // ITFLWN goes on counting past these limits; only the marking of steps stops.
      if (failures.ITFLWN <= kMostFailures && bit <= kFailureSpan) BITSET(failures.NITRFL, bit, 1, t.EDUNIT);
    }
    // The column of the quitting step is still filled before the loop ends, so it counts among the
    // columns to print.
    if (QUITFG > 0) NOFF = INCVAL;
    // The mooring force along the applied force, and across it; rounding
    // can leave the square of the rest slightly negative.
    const float G[3] = {q.FGXTMP, q.FGYTMP, q.FGZTMP};
    // With the force along x and G = (3, 4, 0), PARFRC is 3 and PERPFC is the root of 25 - 9,
    // which is 4.
    const float PARFRC = DOTP(w->FRCVEC.at(1, INCVAL), G);
    const float PERPFC = std::sqrt(std::max(DOTP(G, G) - PARFRC * PARFRC, 0.0f));
    // Done after the two projections, so that they use the full values and only the tables see the
    // zeros.
    clear_small(q);
    // The horizontal distance from the starting position: a move of (3, 4) gives 5.
    if (t.v1.IARCO == 1) w->BYOFF(INCVAL) = std::sqrt(XVEC[0] * XVEC[0] + XVEC[1] * XVEC[1]);
    // Must come before summary_columns, which reads the bottom loads and suspended lengths filled
    // here.
    const std::int32_t NBIGLD = line_results(*w, INCVAL, over);
    summary_columns(*w, INCVAL, NBIGLD, q, XVEC, FEXT, PARFRC, PERPFC);
    if (QUITFG > 0) break;
  }

  // Stands in for the sequences these tables do not use; three values per column cover the vector
  // ones.
  const float zeros[3 * kColumns] = {};
  const OffsetSequences sequences{zeros, zeros, 0.0f, 0.0f, 0.0f, 0.0f, zeros, zeros, FAPPNT,
                                  w->FRCVEC.data(), w->TRQVEC.data(), zeros, zeros};
  const RestoringOptions options{0, 1, 0, 0, 1};
  struct Print {
    std::int32_t IDENT;
    const float* OFF;
    const Table* ARRAY;
    bool hawser_only;
  };
  const Print prints[] = {{99, w->OFFVAL.data(), &w->MSTEXP, false}, {95, w->OFFVAL.data(), &w->EQLDAT, false},
                          {97, w->BYOFF.data(), &w->HWSDAT, true},   {96, w->BYOFF.data(), &w->SYSERG, false},
                          {94, w->BYOFF.data(), &w->HWSERG, true},   {98, w->OFFVAL.data(), &w->XCPLAR, false},
                          {1, w->OFFVAL.data(), &w->TOPTT, false},   {3, w->OFFVAL.data(), &w->TOPTZ, false},
                          {12, w->OFFVAL.data(), &w->LINERG, false}};
  for (const Print& p : prints) {
    // The hawser tables are filled only with IARCO 1, so they are skipped otherwise.
    if (p.hawser_only && t.v1.IARCO != 1) continue;
    const RestoringTable table{p.OFF, p.ARRAY->data(), p.IDENT, kUserFileColumns, himem.IREP, NPAG,
                               kSpecifiedForcing};
    // A fresh copy for each table, so NOFF stays the same for the next one.
    std::int32_t NROW = NOFF;
    TBLOT1(table, over, options, sequences, failures, NROW);
  }
}

}  // namespace harlox
