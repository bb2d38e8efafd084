#include "lowfreq/line_steps.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/kelast.hpp"
#include "lines/solve.hpp"
#include "lowfreq/elmdmp.hpp"
#include "motions/motion_files.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/localc.hpp"
#include "records/outcom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// The relative-motion file of a two-body case.
constexpr const char* kRelativeMotionFile = "RELMOT";
// Records of hinge-angle pairs before a line's motion statistics.
constexpr int kHingeRecords = 3;
// A horizontal-load change below this counts as no along-line motion.
constexpr float kLeastExtension = 1.0e-9f;
// Below this ratio of extension to critical amplitude the damping takes the
// linear limit of the integral ratio.
constexpr float kLeastDelta = 1.0e-10f;
// Catenary-to-elastic spring ratios from here on leave no damping.
constexpr float kRigidRatio = 1.0e15f;
// 3 pi in single precision.
constexpr float kThreePi = 9.424778f;
// Small-argument limit of the ratio of the drag integrals.
constexpr float kSmallDeltaRatio = 1.06066f;

// One record of the end-point motion files; an end of file or read error
// reports the file through FILERR and stops.
template <class R>
R read_record(std::int32_t unit, const char* name) {
  R rec{};
  read_motion_record(unit, rec, name, kLineDampingName);
  return rec;
}

// The heading record and the heading-flag record that opens the heading's
// motion records (one point-motion call: the displacements).
void read_heading(std::int32_t unit, const char* name) {
  endcom.WVDIR = read_record<MotionHeadingRecord>(unit, name).heading;
  wavcom.NRAO = read_record<MotionFlagRecord>(unit, name).NRAO;
}

// A point's statistics records: three hinge-angle pairs (not used), then the
// motion across the line and the motion along it.
struct EndPairs {
  PairStatsRecord normal;  // across the line: sigma and rate sigma
  PairStatsRecord along;   // along the line: sigma and rate sigma
};
void skip_hinge_pairs(std::int32_t unit, const char* name) {
  for (int k = 0; k < kHingeRecords; ++k) read_record<PairStatsRecord>(unit, name);
}
EndPairs read_end_pairs(std::int32_t unit, const char* name) {
  EndPairs e;
  e.normal = read_record<PairStatsRecord>(unit, name);
  e.along = read_record<PairStatsRecord>(unit, name);
  return e;
}

// Passes over the hawser's line-end records of one heading in both files.
// They were written period by period, the top end's record before the far
// end's, and reading them so would first fail at the earlier of the two
// files' first missing records: that file is reported.
void skip_hawser_records(const MotionFiles& f, std::size_t periods) {
  constexpr std::size_t kRecord = sizeof(LineEndMotionRecord);
  if (periods == 0) return;
  platform::Units& u = platform::units();
  std::size_t top = 0, far = 0;
  const bool top_whole = u.skip_bytes(kDampingTopUnit, periods * kRecord, &top) == platform::IoResult::Ok;
  const bool far_whole = u.skip_bytes(kDampingFarUnit, periods * kRecord, &far) == platform::IoResult::Ok;
  if (top_whole && far_whole) return;
  const std::size_t top_records = top_whole ? periods : top / kRecord;
  const std::size_t far_records = far_whole ? periods : far / kRecord;
  FILERR(top_records <= far_records ? f.top : f.far, kLineDampingName, tpcm.EDUNIT, platform::kKeyboardUnit);
}

// A table column: rows 1.. of layer MIDLYR of table ITYP.
const float* column(const LineTable& table) { return table.at(1, lincom.MIDLYR, lincom.ITYP); }

}  // namespace

float water_line_span(std::int32_t ITYP) {
  const std::int32_t creator = tpcm.SIMTYP();
  const bool buoy_family = creator == kCreatorCalmBuoy || creator == kCreatorCatenaryMooring;
  const bool hawser = buoy_family && tpcm.v1.IARCO == 1;
  const float far_end = tpcm.v1.TLNHT - tpcm.v1.DRAFT;
  // The towline's top is the tug's towpoint. The stages that evaluate the
  // barge describe the towline from the barge's end (RFLD(.,1) on the
  // barge's towpoint), so its top height comes from the tug's own word.
  if (creator == kCreatorHarlox) return towline_height_span(tpcm);
  if (hawser && ITYP == tpcm.HAWSTP) {
    return (tpcm.RFLD(3, tpcm.LINTYP(1, tpcm.HAWSTP)) - tpcm.BDRAFT()) - far_end;
  }
  if (hawser) return tpcm.RFLD(3, tpcm.LINTYP(1, ITYP)) - tpcm.BDRAFT() + tpcm.ANCHGT(ITYP);
  return tpcm.RFLD(3, tpcm.LINTYP(1, ITYP)) - tpcm.v1.DRAFT + tpcm.ANCHGT(ITYP);
}

float relative_bearing(float ANGDPP, float HEADING) {
  const EQUILB& Q = equilb;
  const float ANGTMP = tpcm.SIMTYP() == kCreatorCalmBuoy ? Q.BUYNGL + Q.VOFANG : HEADING;
  return ANGDPP / kDegPerRad - ANGTMP;
}

bool two_body_case() { return two_vessels(tpcm.SIMTYP()) && tpcm.v1.IANC == 0; }

MotionFiles open_motion_files() {
  MotionFiles f;
  const std::int32_t creator = tpcm.SIMTYP();
  f.two_body = two_body_case();
  f.top = creator == kCreatorHarlox ? "TUGSTERN" : creator == kCreatorCalmBuoy ? "BUOYMOTN" : "FAIRMOT";
  f.far = creator == kCreatorHarlox ? "BARGEBOW" : "TANKBOW";
  if (f.two_body) {
    QZOPEN(f.far, 0, 1, tpcm.IDRIVE, kDampingFarUnit, kLineDampingName, tpcm.EDUNIT, tpcm.CMPUTR);
    QZOPEN(kRelativeMotionFile, 0, 1, tpcm.IDRIVE, kDampingRelativeUnit, kLineDampingName, tpcm.EDUNIT, tpcm.CMPUTR);
  }
  QZOPEN(f.top, 0, 1, tpcm.IDRIVE, kDampingTopUnit, kLineDampingName, tpcm.EDUNIT, tpcm.CMPUTR);
  return f;
}

void close_motion_files(const MotionFiles& f) {
  if (f.two_body) {
    HCLOSE(kDampingFarUnit, f.far, kLineDampingName, tpcm.EDUNIT);
    HCLOSE(kDampingRelativeUnit, kRelativeMotionFile, kLineDampingName, tpcm.EDUNIT);
  }
  HCLOSE(kDampingTopUnit, f.top, kLineDampingName, tpcm.EDUNIT);
}

void skip_transfer_functions(const MotionFiles& f) {
  // The vessel passes write at most kNarray periods a line: reading more
  // runs past what they wrote, and the stop that follows says why.
  if (tpcm.NWP > kNarray) {
    platform::note_file_fault(f.top, "the case has more than " + std::to_string(kNarray) + " wave periods");
  }
  wavcom.NRAO = read_record<std::int32_t>(kDampingTopUnit, f.top);
  if (f.two_body) wavcom.NRAO = read_record<std::int32_t>(kDampingFarUnit, f.far);
  // The line-end records are passed over unread, each run of one file's
  // records at once.
  const std::size_t periods = static_cast<std::size_t>(std::max(tpcm.NWP, 0));
  const std::size_t lines = static_cast<std::size_t>(std::max(tpcm.NLIN, 0));
  const std::size_t line_bytes = periods * sizeof(LineEndMotionRecord);
  const bool far_hawser = f.two_body && tpcm.HAWSLN >= 1 && tpcm.HAWSLN <= tpcm.NLIN;
  const std::size_t before = far_hawser ? static_cast<std::size_t>(tpcm.HAWSLN - 1) : lines;
  const std::size_t after = far_hawser ? lines - before - 1 : 0;
  const std::int32_t headings = wavcom.NRAO;
  for (std::int32_t h = 1; h <= headings; ++h) {
    read_heading(kDampingTopUnit, f.top);
    if (f.two_body) read_heading(kDampingFarUnit, f.far);
    skip_motion_records(kDampingTopUnit, before * line_bytes, f.top, kLineDampingName);
    if (!far_hawser) continue;
    skip_hawser_records(f, periods);
    skip_motion_records(kDampingTopUnit, after * line_bytes, f.top, kLineDampingName);
  }
}

void read_sea_state(const MotionFiles& f) {
  SeaStateStatsRecord S = read_record<SeaStateStatsRecord>(kDampingTopUnit, f.top);
  if (f.two_body) S = read_record<SeaStateStatsRecord>(kDampingFarUnit, f.far);
  ENDCOM& E = endcom;
  E.CWVHT = S.sea_height;
  E.CSWLHT = S.swell_height;
  E.CSWLHT2 = S.swell2_height;
  E.TPEAK = S.sea_peak;
}

void read_line_statistics(const MotionFiles& f, std::int32_t ILIN) {
  ENDCOM& E = endcom;
  skip_hinge_pairs(kDampingTopUnit, f.top);
  const EndPairs top = read_end_pairs(kDampingTopUnit, f.top);
  E.TGNRM1 = top.normal.rms;
  E.TGNRM2 = top.normal.rate;
  E.TGTAN1 = top.along.rms;
  E.TGTAN2 = top.along.rate;
  if (f.two_body && ILIN == tpcm.HAWSLN) {
    skip_hinge_pairs(kDampingFarUnit, f.far);
    skip_hinge_pairs(kDampingRelativeUnit, kRelativeMotionFile);
    const EndPairs bottom = read_end_pairs(kDampingFarUnit, f.far);
    const EndPairs relative = read_end_pairs(kDampingRelativeUnit, kRelativeMotionFile);
    E.BGNRM1 = bottom.normal.rms;
    E.BGNRM2 = bottom.normal.rate;
    E.BGTAN1 = bottom.along.rms;
    E.BGTAN2 = bottom.along.rate;
    E.RLNRM1 = relative.normal.rms;
    E.RLNRM2 = relative.normal.rate;
    E.RLTAN1 = relative.along.rms;
    E.RLTAN2 = relative.along.rate;
    return;
  }
  // A fixed far end: no bottom-end motion, whatever an earlier hawser left.
  E.BGNRM1 = E.BGNRM2 = E.BGTAN1 = E.BGTAN2 = 0.0f;
  E.RLNRM1 = E.TGNRM1;
  E.RLNRM2 = E.TGNRM2;
  E.RLTAN1 = E.TGTAN1;
  E.RLTAN2 = E.TGTAN2;
}

float diameter_factor() { return tpcm.NUNTS == 1 ? 0.001f : 0.0833f; }

bool mean_state_from_results() {
  return tpcm.SIMTYP() == kCreatorSpar || (tpcm.SIMTYP() == kCreatorTlp && tpcm.LEGTLP == 0);
}

MeanState line_mean_state(std::int32_t ILIN, float RANC, bool tensions, bool tlp_bracket_from_tangent) {
  LINCOM& L = lincom;
  MeanState m;
  if (tensions) {
    L.QF = catcom.TANARR(1, ILIN);
    L.QB = catcom.TANARR(tpcm.NELEM(L.ITYP) + 1, ILIN);
  }
  const std::int32_t rows = tpcm.v1.NUMTAB();
  std::int32_t IER = 0;
  BSRCH(column(L.SEPVES()), RANC, IER, m.MINI, rows);
  float friction = 0.0f;
  if (mean_state_from_results()) {
    L.HMEAN = outcom.H_MEAN(ILIN, 4, 1);
    if (tlp_bracket_from_tangent) {
      m.TOPT1 = 0.5f * catcom.TANARR(1, ILIN);
      m.TOPT2 = 4.0f * catcom.TANARR(1, ILIN);
    } else {
      m.TOPT1 = 0.5f * std::tan(outcom.TOPANG_MEAN(ILIN, 4, 1));
      m.TOPT2 = 4.0f * m.TOPT1;
    }
    if (tensions) {
      L.TPTEN0 = outcom.TMEAN(ILIN);
      INTERP(L.HLOD.data(), column(L.FFRICT), L.HMEAN, friction, m.MINI);
      L.BTTEN0 = static_cast<double>(outcom.BMEAN(ILIN)) - friction;
    }
    return m;
  }
  INTERP(column(L.SEPVES()), L.HLOD.data(), RANC, L.HMEAN, m.MINI);
  m.TOPT1 = std::tan(column(L.TOPANG)[m.MINI]);
  m.TOPT2 = std::tan(column(L.TOPANG)[m.MINI - 1]);
  if (tensions) {
    float top = 0.0f;
    INTERP(L.HLOD.data(), column(L.TOPTEN), L.HMEAN, top, m.MINI);
    L.TPTEN0 = top;
    INTERP(L.HLOD.data(), column(L.FFRICT), L.HMEAN, friction, m.MINI);
    const float bottom = L.HMEAN * std::sqrt(1.0f + L.QB * L.QB) - friction;
    L.BTTEN0 = std::max(bottom, 0.0f);
  }
  return m;
}

void touchdown_element(std::int32_t MINI) {
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  L.BOTELM = 0;
  if (tpcm.ANCTYP(t) == 0) return;
  float grounded = 0.0f;
  INTERP(L.HLOD.data(), column(L.BOTLEN), L.HMEAN, grounded, MINI);
  if (grounded <= 0.0f) return;
  float weight = 0.0f, unstretched = 0.0f;
  TUCHDN(grounded, tpcm.WETWT.at(1, t), tpcm.SLEN.at(1, t), L.BETA.data(), tpcm.NELEM(t), L.DSLOPE, weight,
         L.BOTELM, unstretched);
}

WaveEndMotion wave_end_motion(std::int32_t ILIN) {
  LINCOM& L = lincom;
  const ENDCOM& E = endcom;
  const CATCOM& C = catcom;
  L.FXCOMP = COSPHT(L.QF);
  L.FZCOMP = SINPHT(L.QF);
  L.BXCOMP = COSPHT(L.QB);
  L.BZCOMP = SINPHT(L.QB);
  WaveEndMotion w;
  const float AMP = E.TGTAN1 * E.TGTAN1 + E.BGTAN1 * E.BGTAN1;
  if (AMP == 0.0f || E.RLTAN1 == 0.0f) return w;
  w.moves = true;
  w.FRACT = E.TGTAN1 * E.TGTAN1 / AMP;
  w.FRACB = E.BGTAN1 * E.BGTAN1 / AMP;
  w.CAFLDH = {w.FRACT * E.RLTAN1, 0.0f};
  w.CABOTH = {-w.FRACB * E.RLTAN1, 0.0f};
  w.WFREQ = E.RLTAN2 / E.RLTAN1;
  const std::complex<float> DXFLDH = w.CAFLDH * L.FXCOMP;
  w.DZFLD = w.CAFLDH * L.FZCOMP;
  w.DXBOT = w.CABOTH * L.BXCOMP;
  w.DZBOT = w.CABOTH * L.BZCOMP;
  w.AXTNDH = std::abs(w.CAFLDH - w.CABOTH);
  const std::complex<float> DELH1H = (DXFLDH - C.DXSDZF(1, ILIN) * w.DZFLD) / C.DXSDH(1, ILIN);
  const std::complex<float> DELH2H = (C.DXSDZF(1, ILIN) * w.DZBOT - w.DXBOT) / C.DXSDH(1, ILIN);
  w.DELH = DELH1H + DELH2H;
  return w;
}

SlowEndMotion slow_end_motion(std::int32_t IMOTN, std::int32_t ILIN, float ANGMODE, float ANGYAW) {
  const LINCOM& L = lincom;
  float TMPHQ = 0.0f, TMPVQ = 0.0f;
  const float arm = tpcm.RFLD(3, ILIN) - tpcm.v1.VKG;
  switch (IMOTN) {
    case 1: TMPHQ = std::cos(ANGMODE); break;
    case 2: TMPHQ = std::sin(ANGMODE); break;
    case 3: TMPHQ = tpcm.RFLD(2, ILIN) * std::cos(ANGYAW) - tpcm.RFLD(1, ILIN) * std::sin(ANGYAW); break;
    case 4:
      TMPHQ = arm * std::sin(ANGMODE) * L.FXCOMP;
      TMPVQ = TMPHQ * L.QF;
      break;
    case 5:
      TMPHQ = arm * std::cos(ANGMODE) * L.FXCOMP;
      TMPVQ = TMPHQ * L.QF;
      break;
    default: TMPVQ = L.FZCOMP; break;
  }
  SlowEndMotion s;
  s.DZFLD = {TMPVQ, 0.0f};
  s.DELH = {(TMPHQ - catcom.DXSDZF(1, ILIN) * TMPVQ) / catcom.DXSDH(1, ILIN), 0.0f};
  return s;
}

std::int32_t element_points(double DQ, double PER_UNIT) {
  // The count is taken within its bounds before it becomes an integer: a
  // line hanging nearly straight down turns its tangents by millions.
  constexpr std::int32_t kFewest = 5, kMost = 19;
  std::int32_t JSCALE = static_cast<std::int32_t>(std::min(std::fabs(PER_UNIT * DQ), double{kMost}));
  JSCALE = JSCALE - (JSCALE & 1) + 1;
  return std::max(JSCALE, kFewest);
}

ElementSums element_sums(std::int32_t ILIN, const WaveEndMotion& wave, const SlowEndMotion& slow) {
  const CATCOM& C = catcom;
  const LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  ElementSums s;
  // Node i of the line under the end motions (the slow bottom end stays).
  auto node_x = [&](std::int32_t i, const std::complex<float>& DELH, const std::complex<float>& DZ,
                    const std::complex<float>& DXB, const std::complex<float>& DZB) {
    return C.DXSDH(i, ILIN) * DELH + C.DXSDZF(i, ILIN) * (DZ - DZB) + DXB;
  };
  auto node_z = [&](std::int32_t i, const std::complex<float>& DELH, const std::complex<float>& DZ,
                    const std::complex<float>& DZB) {
    return C.DZSDH(i, ILIN) * DELH + C.DZSDZF(i, ILIN) * (DZ - DZB) + DZB;
  };
  const std::complex<float> zero{};
  for (std::int32_t IELEM = 1; IELEM <= tpcm.NELEM(t); ++IELEM) {
    const std::int32_t BOTFLG = L.BOTELM != 0 && IELEM == L.BOTELM ? 1 : 0;
    tpcm.COFMAS = tpcm.COFMST(IELEM, t);
    tpcm.COFDMP = tpcm.COFDMT(IELEM, t);
    const double TX = L.DPHLD / tpcm.WETWT(IELEM, t);
    const std::complex<float> DXTP1L = node_x(IELEM, slow.DELH, slow.DZFLD, zero, zero);
    const std::complex<float> DZTP1L = node_z(IELEM, slow.DELH, slow.DZFLD, zero);
    const std::complex<float> DXBT1L = node_x(IELEM + 1, slow.DELH, slow.DZFLD, zero, zero);
    const std::complex<float> DZBT1L = node_z(IELEM + 1, slow.DELH, slow.DZFLD, zero);
    const std::complex<float> DXTP1H = node_x(IELEM, wave.DELH, wave.DZFLD, wave.DXBOT, wave.DZBOT);
    const std::complex<float> DZTP1H = node_z(IELEM, wave.DELH, wave.DZFLD, wave.DZBOT);
    const std::complex<float> DXBT1H = node_x(IELEM + 1, wave.DELH, wave.DZFLD, wave.DXBOT, wave.DZBOT);
    const std::complex<float> DZBT1H = node_z(IELEM + 1, wave.DELH, wave.DZFLD, wave.DZBOT);
    const double DQTOP = C.TANARR(IELEM, ILIN);
    const double DQBOT = C.TANARR(IELEM + 1, ILIN);
    const std::int32_t NQP = element_points(DQTOP - DQBOT, 100.0);
    float DISIPD = 0.0f, CQTMP = 0.0f;
    ELMDMP(TX, DQTOP, DQBOT, DISIPD, CQTMP, NQP, DXTP1L - DXBT1L, DZTP1L - DZBT1L, DXBT1L, DZBT1L,
           DXTP1H - DXBT1H, DZTP1H - DZBT1H, DXBT1H, DZBT1H, IELEM, BOTFLG);
    s.TMPCQ = s.TMPCQ + CQTMP * tpcm.COFDMP * tpcm.DIAM(IELEM, t);
    s.TMPDIS = s.TMPDIS + DISIPD * tpcm.COFDMP * tpcm.DIAM(IELEM, t);
  }
  return s;
}

float line_damping(std::int32_t ILIN, const WaveEndMotion& wave, ElementSums sums, float DIAMFC) {
  const float AXTNDH = wave.AXTNDH;
  if (!(AXTNDH > kLeastExtension) || sums.TMPDIS == 0.0f) return 0.0f;
  const float G = wavcom.G;
  sums.TMPCQ = 3.0f * sums.TMPCQ * (0.001f * tpcm.DWATR / G) * DIAMFC / (8.0f * AXTNDH * AXTNDH * AXTNDH);
  sums.TMPDIS = sums.TMPDIS * DIAMFC / AXTNDH;
  LINCOM& L = lincom;
  const float TPTEMP = static_cast<float>(L.TPTEN0);
  float KELAS = 0.0f, KCAT = 0.0f, KSTAT = 0.0f;
  KELAST(KELAS, L.ITYP, L.WAVEK.data(), wave.WFREQ, TPTEMP);
  KCATN(KCAT, KELAS, KSTAT, wave.CAFLDH, wave.CABOTH, catcom.DTFDAF(ILIN), catcom.DTBDAB(ILIN));
  const float ALPHAP = KCAT / KELAS + 1.0f;
  if (ALPHAP >= kRigidRatio) return 0.0f;
  const float BETAPM = 8.0f * sums.TMPCQ * wave.WFREQ * wave.WFREQ / (kThreePi * KELAS);
  const float ACRIT = ALPHAP * ALPHAP / (2.0f * BETAPM);
  // A line of vanishing drag (a drag coefficient or diameter so small that
  // BETAPM leaves the 32-bit range) is in the small-extension limit, where
  // BETAPM cancels: FAC1 * ALPHAP / BETAPM tends to 2 * 1.06066 * AXTNDH / ALPHAP.
  if (!std::isfinite(ALPHAP / BETAPM) || !std::isfinite(ACRIT)) {
    return wave.WFREQ * (2.0f * kSmallDeltaRatio * AXTNDH / ALPHAP) * sums.TMPDIS;
  }
  const float DELTMP = AXTNDH / ACRIT;
  float FAC1 = 0.0f;
  if (DELTMP > kLeastDelta) {
    float RI3 = 0.0f, RI2 = 0.0f;
    localc.DELTA() = DELTMP * DELTMP;
    localc.RNOVR2() = 1.5f;
    DMPINT(RI3, tpcm.EDUNIT);
    localc.RNOVR2() = 1.0f;
    DMPINT(RI2, tpcm.EDUNIT);
    FAC1 = RI3 / RI2;
  } else {
    FAC1 = kSmallDeltaRatio * DELTMP;
  }
  return wave.WFREQ * FAC1 * (ALPHAP / BETAPM) * sums.TMPDIS;
}

void offset_work_state(std::int32_t ILIN, const MeanState& mean, bool solve) {
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  L.DELTAZ = outcom.DZTOTL(ILIN, 4, 1);
  if (L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0) LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, tpcm.NELEM(t));
  if (solve) {
    float TOPT1 = mean.TOPT1, TOPT2 = mean.TOPT2;
    ITER8P(TOPT1, TOPT2);
  }
  SCLWLD(L.SCLWTP.data(), tpcm.WETWT.at(1, t), L.DPHLD2, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETAP.data(), L.DPHLD2, tpcm.NELEM(t));
}

}  // namespace harlox
