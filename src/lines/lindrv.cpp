/*
 * Differentiates each line's end tensions, node positions and top angle by finite differences over
 * three solved states: the mean, one with the fairlead raised at the same horizontal load, and one
 * with more load at the same height. LINDRV loops over the lines and line_derivatives does the
 * work, with mean_row supplying the mean load and the table rows that bracket the top slope. The
 * states pass through the shared LINCOM arrays, which each solve overwrites, so results must be
 * copied out before the next solve. The derivatives end up in CATCOM, the top-angle one in LINCOM.
 */
#include "lines/lindrv.hpp"

#include <cmath>
#include <utility>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/layers.hpp"
#include "lines/shared.hpp"
#include "lines/solve.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Load step over the mean load, and height step over the line length.
constexpr double kLoadStep = 0.0078125;
constexpr float kHeightStep = 0.001f;
// Half-width of the slope bracket when both table rows give one tangent.
constexpr float kBracketHalfWidth = 0.1f;

// For these programs ZANCHR shifts the line's height: it enters the mean span and selects the
// table layers. Otherwise the middle layer is used and ZANCHR is ignored.
bool layered_program() { return tpcm.CREATR == kCreatorTlp || tpcm.CREATR == kCreatorSpar; }

bool trace() { return tpcm.NBUG == 1; }
void prompt() {
  if (trace()) INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
}

// The mean vertical span of a line of type t: the fairlead of the type's
// first line above the bottom end.
float mean_span(std::int32_t t, std::int32_t line, const float* ZANCHR) {
  const auto& v1 = tpcm.v1;
  const float z = tpcm.RFLD(3, tpcm.LINTYP(1, t));
  const std::int32_t c = tpcm.CREATR;
  const bool towing = c == kCreatorHarlox || ((c == kCreatorCalmBuoy || c == kCreatorCatenaryMooring) && v1.IARCO == 1);
  // A tow's towline reaches up to the tug's own towpoint, also where a stage
  // describes it from the barge's end (its fairlead then on the barge).
  if (c == kCreatorHarlox && t == tpcm.HAWSTP) return towline_height_span(tpcm);
  // The test above has already taken kCreatorHarlox towlines, so this one is reached only by the
  // other two programs with IARCO 1, which pass their own fairlead height.
  if (towing && t == tpcm.HAWSTP) return towline_height_span(tpcm, z);
  if (towing) return z - tpcm.BDRAFT() + tpcm.ANCHGT(t);
  if (layered_program()) return z - v1.TDRAFT() + tpcm.ANCHGT(t) + ZANCHR[line - 1];
  return z - v1.TDRAFT() + tpcm.ANCHGT(t);
}

// The row interval and the mean horizontal load at the line's end distance,
// with the layers of the slope bracket.
struct MeanRow {
  // Lower row of the interval; the bracket reads rows MIN and MIN + 1.
  std::int32_t MIN = 1;
  std::int32_t INDEX1 = 1;
  std::int32_t INDEX2 = 1;
  std::int32_t layer = 1;  // the layer of the compliance fit
};

// Besides the returned rows it sets HMEAN in LINCOM, and ILAYER for the layered programs, so it
// must run before the mean load is read.
MeanRow mean_row(std::int32_t t, std::int32_t line, const float* RANCHR, const float* ZANCHR) {
  LINCOM& L = lincom;
  MeanRow m;
  const std::int32_t ntab = tpcm.v1.NUMTAB();
  std::int32_t ier = 0;
  if (layered_program()) {
    if (trace()) write_free(tpcm.EDUNIT, "Before SETLYR call; ILINE = ", line);
    float DELLAY = 0.0f;
    std::int32_t outside = 0;
    SETLYR(tpcm.NLAYER, L.MIDLYR, L.DLAYER, tpcm.ZSPAN, ZANCHR[line - 1], L.ILAYER, DELLAY, outside);
    BSRCHQ(L.ANCDST.at(1, L.ILAYER, t), DELLAY, RANCHR[line - 1], ier, m.MIN, ntab);
    INTRPR(L.ANCDST.at(1, L.ILAYER, t), L.HLOD.data(), RANCHR[line - 1], L.HMEAN, m.MIN, DELLAY);
    m.layer = L.ILAYER;
    m.INDEX1 = L.ILAYER;
    // With several layers SETLYR returns at most NLAYER - 1, so the upper neighbour exists; a
    // single layer gives ILAYER 1 and must serve as both members.
    m.INDEX2 = L.ILAYER < tpcm.NLAYER ? L.ILAYER + 1 : L.ILAYER;
  } else {
    const float* column = L.ANCDST.at(1, L.MIDLYR, t);
    BSRCH(column, RANCHR[line - 1], ier, m.MIN, ntab);
    INTERP(column, L.HLOD.data(), RANCHR[line - 1], L.HMEAN, m.MIN);
    m.layer = L.MIDLYR;
    m.INDEX1 = L.MIDLYR;
    m.INDEX2 = L.MIDLYR;
  }
  if (trace()) {
    write_fmt(tpcm.EDUNIT, "('DPHLD,DPHLD2,DHFRAC'/(6E12.4))", L.DPHLD, L.DPHLD2, L.DHFRAC);
    write_fmt(tpcm.EDUNIT, "(' SETTING MEAN TMPTANS & SECARRS: MIN = ',I5)", m.MIN);
  }
  if (L.HMEAN <= 0.0f) {
    // A line at or below the first row has no catenary to differentiate: the
    // smallest tabulated load stands in.
    write_fmt(tpcm.EDUNIT, "(/' ++> Line',I3,': no mean horizontal load; HLOD(2) used in LINDRV.'/)", line);
    // Only the load is replaced: MIN stays as found, so the slope bracket still comes from that
    // row interval.
    L.HMEAN = L.HLOD(2);
  }
  return m;
}

// Solves the state described by the height, load, weights and compliances now in LINCOM, leaving
// its tangents and secants in TMPTAN and SECARR. The two starting slopes come from opposite
// corners of the table cell.
void solve_from_rows(std::int32_t t, const MeanRow& m) {
  const LINCOM& L = lincom;
  float TOPT1 = std::tan(L.TOPANG(m.MIN + 1, m.INDEX1, t));
  float TOPT2 = std::tan(L.TOPANG(m.MIN, m.INDEX2, t));
  if (TOPT1 == TOPT2) {
    // Equal slopes would give a bracket of no width, so it is opened by 0.1 either way: two slopes
    // of 1.5 become 1.6 here and 1.4 in the next statement.
    TOPT2 = TOPT1 + kBracketHalfWidth;
    TOPT1 = TOPT2 - 2.0f * kBracketHalfWidth;
  }
  ITER8P(TOPT1, TOPT2);
}

// Horizontal distances X(e) and drops Z(e) from the fairlead to the lower
// end of every element, for one line state; X(0) = Z(0) = 0.
struct Positions {
  double X[kMaxElements + 1];
  double Z[kMaxElements + 1];
};

// SCLWT, R (secants), P (tangents) and BETA must all belong to one state, as nothing here can
// detect a mixture. Note that ZDIST takes the tangents last, unlike XDIST.
Positions positions(std::int32_t t, const double* SCLWT, const double* R, const double* P, const double* BETA) {
  Positions pos{};
  const std::int32_t n = tpcm.NELEM(t);
  const float* SLEN = tpcm.SLEN.at(1, t);
  for (std::int32_t e = 1; e <= n; ++e) {
    pos.X[e] = XDIST(SCLWT, R, P, BETA, e, n, tpcm.ANCTYP(t), SLEN, lincom.DSLOPE);
    pos.Z[e] = ZDIST(SCLWT, R, BETA, e, SLEN, P);
  }
  return pos;
}

[[noreturn]] void no_span_change(std::int32_t line) {
  report_and_stop("(/' ++> Line',I3,': no span change in LINDRV.'/)", line);
}

void line_derivatives(std::int32_t line, const float* RANCHR, const float* ZANCHR) {
  LINCOM& L = lincom;
  CATCOM& C = catcom;
  const std::int32_t t = L.ITYP;
  const std::int32_t n = tpcm.NELEM(t);
  L.TOTLEN = 0.0f;
  for (std::int32_t i = 1; i <= n; ++i) L.TOTLEN += tpcm.SLEN(i, t);
  // Without length a height step of a thousandth of it would be no step.
  if (n < 1 || !(L.TOTLEN > 0.0f)) no_span_change(line);
  const float span = mean_span(t, line, ZANCHR);
  L.DELTAZ = span;
  const MeanRow m = mean_row(t, line, RANCHR, ZANCHR);
  L.DPHLD = L.HMEAN;
  // The compliance fit must precede BETALD, which reads ALPHA. It is made at the mean load.
  if (L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0) LOAD_ALPHAS(L.DPHLD, m.layer);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, n);
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, n);

  // The mean state.
  if (trace()) write_fmt(tpcm.EDUNIT, "('ITERATION LOOP FOLLOWS:')");
  prompt();
  solve_from_rows(t, m);
  FArray<double, kMaxElements> SCLWT0 = L.SCLWT;
  prompt();
  for (std::int32_t j = 1; j <= n + 1; ++j) C.TANARR(j, line) = static_cast<float>(L.TMPTAN(j));
  const double DQF0 = L.TMPTAN(1);
  // Must run while the mean state is still in LINCOM, before the raised solve replaces it.
  store_end_state(n);
  const double TZTEN0 = -L.DPHLD * L.TMPTAN(1);
  if (trace()) {
    write_fmt(tpcm.EDUNIT, "('HMEAN,RANCHR,TPTEN0,BTTEN0,BOTLNM,BXCOMP,BZCOMP,FXCOMP,FZCOMP'/(6E12.4))", L.HMEAN,
              RANCHR[line - 1], L.TPTEN0, L.BTTEN0, L.BOTLNM, L.BXCOMP, L.BZCOMP, L.FXCOMP, L.FZCOMP);
    write_fmt(tpcm.EDUNIT, "('Dynamic line request: ILINE,ILINE,ITYP'/(10I6))", line, line, t);
  }
  // Keeps the mean secants and tangents, since both later solves write over SECARR and TMPTAN.
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    L.AVSEC(j) = L.SECARR(j);
    L.AVTAN(j) = L.TMPTAN(j);
  }
  const Positions mean = positions(t, SCLWT0.data(), L.AVSEC.data(), L.AVTAN.data(), L.BETA.data());

  // The raised state: the fairlead a thousandth of the line length higher.
  const double dz = static_cast<double>(L.DZFRAC) * L.TOTLEN;
  // The load is unchanged, so the scaled weights and compliances are not recomputed; only the
  // height differs.
  L.DELTAZ = static_cast<float>(span + dz);
  if (trace()) write_fmt(tpcm.EDUNIT, "('ITERATION LOOP FOLLOWS:')");
  prompt();
  solve_from_rows(t, m);
  const FArray<double, kMaxElements> SCLWTH = L.SCLWT;
  prompt();
  L.TPTEN_CSTH = L.DPHLD * L.SECARR(1);
  L.BTTEN_CSTH = L.DPHLD * L.SECARR(n + 1);
  const double TZTEN_CSTH = -L.DPHLD * L.TMPTAN(1);
  C.DTZFDZ(line) = static_cast<float>((TZTEN_CSTH - TZTEN0) / dz);
  const float DQF_DZF = static_cast<float>((L.TMPTAN(1) - DQF0) / dz);
  const Positions raised = positions(t, SCLWTH.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data());
  const double dXN = raised.X[n] - mean.X[n];
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    if (trace()) write_fmt(tpcm.EDUNIT, "('BEFORE DXSDZF')");
    // X is measured from the fairlead, so subtracting a node's change from the whole line's change
    // refers it to the lower end: node n + 1 gives 0 and node 1 the full dXN / dz.
    C.DXSDZF(j, line) = static_cast<float>((dXN - (raised.X[j - 1] - mean.X[j - 1])) / dz);
    if (trace()) write_fmt(tpcm.EDUNIT, "('BEFORE DZSDZF')");
    // The fairlead itself rises by the full step, so node 1 gives exactly 1; a node whose drop
    // grew by 0.25 dz gives 0.75.
    C.DZSDZF(j, line) = static_cast<float>(1.0 - (raised.Z[j - 1] - mean.Z[j - 1]) / dz);
  }

  // The loaded state: the horizontal load 1/128 higher.
  L.DELTAZ = span;
  // A mean load of 128 becomes 129, making dH below equal to 1.
  L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD2, n);
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD2, n);
  // The solver takes its load from DPHLD, so the raised load is swapped in for the solve and out
  // again directly after it; everything below relies on DPHLD being the mean load.
  std::swap(L.DPHLD, L.DPHLD2);
  solve_from_rows(t, m);
  std::swap(L.DPHLD, L.DPHLD2);
  L.SCLWTP = L.SCLWT;
  prompt();
  L.TPTEN_CSTZ = L.DPHLD2 * L.SECARR(1);
  L.BTTEN_CSTZ = L.DPHLD2 * L.SECARR(n + 1);
  const double TZTEN_CSTZ = -L.DPHLD2 * L.TMPTAN(1);
  const double dH = L.DHFRAC * L.DPHLD;
  C.DTZFDH(line) = static_cast<float>((TZTEN_CSTZ - TZTEN0) / dH);
  const double DQF_DH = (L.TMPTAN(1) - DQF0) / dH;
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETAP.data(), L.DPHLD2, n);
  // Puts the mean weights, and next the mean BETA, back in LINCOM. SCLWTP and BETAP hold the
  // loaded values by now, while SECARR and TMPTAN still describe the loaded state.
  L.SCLWT = SCLWT0;
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, n);
  const Positions loaded = positions(t, L.SCLWTP.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETAP.data());
  const double dXNH = loaded.X[n] - mean.X[n];
  const double dZNH = loaded.Z[n] - mean.Z[n];
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    if (trace()) write_fmt(tpcm.EDUNIT, "('BEFORE DXSDH')");
    C.DXSDH(j, line) = static_cast<float>((dXNH - (loaded.X[j - 1] - mean.X[j - 1])) / dH);
    if (trace()) write_fmt(tpcm.EDUNIT, "('BEFORE DZSDH')");
    C.DZSDH(j, line) = static_cast<float>((dZNH - (loaded.Z[j - 1] - mean.Z[j - 1])) / dH);
  }
  if (trace()) {
    for (std::int32_t j = 1; j <= n + 1; ++j) {
      write_fmt(tpcm.EDUNIT, "(' I,DXSDZF(I,ILINE),DZSDZF(I,ILINE),DXSDH(I,ILINE)',',DZSDH(IELEM,ILINE)'/I5,4E12.4)",
                j, C.DXSDZF(j, line), C.DZSDZF(j, line), C.DXSDH(j, line), C.DZSDH(j, line));
    }
  }

  // End-tension derivatives.
  const float DENOM = static_cast<float>(C.DXSDH(1, line) * L.DHFRAC * L.HMEAN);
  // DENOM is the change of end distance caused by the load step; at zero the divisions below have
  // no meaning.
  if (DENOM == 0.0f) no_span_change(line);
  C.DTFDXF(line) = static_cast<float>((L.TPTEN_CSTZ - L.TPTEN0) / DENOM);
  // The difference is reversed because moving the lower end along x shortens the distance that
  // moving the fairlead lengthens.
  C.DTBDXB(line) = static_cast<float>((L.BTTEN0 - L.BTTEN_CSTZ) / DENOM);
  // Raising the fairlead at constant load also changes the end distance, so that share is removed
  // to leave the rate at fixed distance: a raw rate of 0.5 with DXSDZF -0.2 and DTFDXF 2 gives 0.5
  // + 0.4 = 0.9.
  C.DTFDZF(line) = static_cast<float>((L.TPTEN_CSTH - L.TPTEN0) / dz - C.DXSDZF(1, line) * static_cast<double>(C.DTFDXF(line)));
  C.DTBDZB(line) = static_cast<float>((L.BTTEN0 - L.BTTEN_CSTH) / dz - C.DXSDZF(1, line) * static_cast<double>(C.DTBDXB(line)));
  C.DTFDAF(line) = C.DTFDXF(line) * L.FXCOMP + C.DTFDZF(line) * L.FZCOMP;
  C.DTBDAB(line) = C.DTBDXB(line) * L.BXCOMP + C.DTBDZB(line) * L.BZCOMP;

  // Top-angle derivative along the top direction.
  const float DQF_DXF = static_cast<float>(DQF_DH / C.DXSDH(1, line));
  // DQF0 is a tangent, so its rate is divided by 1 + DQF0^2 to become an angle rate; a slope of 2
  // divides by 5.
  L.DPHIF_DAF(line) = (static_cast<double>(DQF_DXF) * L.FXCOMP + static_cast<double>(DQF_DZF) * L.FZCOMP) /
                      (DQF0 * DQF0 + 1.0);
}

}  // namespace

void LINDRV(const float* RANCHR, const float* ZANCHR) {
  LINCOM& L = lincom;
  if (tpcm.NBUG0 == 1) {
    write_fmt(tpcm.EDUNIT, "(' ### In LINDRV:')");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  } else {
    tpcm.NBUG = 0;
  }
  L.DHFRAC = kLoadStep;
  L.DZFRAC = kHeightStep;
  for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
    L.ITYP = line_table(L.LINEID(line));
    // An excluded line is skipped after ITYP has been set, and its derivative entries keep
    // whatever they held before.
    if (line_excluded(L.LINEID(line))) continue;
    line_derivatives(line, RANCHR, ZANCHR);
  }
}

}  // namespace harlox
