#include "lowfreq/qdamp.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

#include "lines/catdmp.hpp"
#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/solve.hpp"
#include "lowfreq/line_steps.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// pi / 4 in single precision.
constexpr float kQuarterPi = 0.7853982f;

// The virtual mass of one line for a unit mode motion.
struct LineMasses {
  float MASS_L = 0.0f;    // lengthwise, material only
  float MASS_T = 0.0f;    // crosswise in the line's plane, with added mass
  float MASS_OOP = 0.0f;  // out of the line's plane, with added mass
};

// The trace line and the debug level; LBACK cleared.
void enter_trace() {
  tpcm.LBACK = 0;
  if (tpcm.NBUG0 == 1) {
    write_text(tpcm.EDUNIT, " ### In QDAMP:");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  } else {
    tpcm.NBUG = 0;
  }
}

// The yaw lever of the fairlead of line ILIN along and across the line at
// bearing ANG.
float yaw_lever_along(std::int32_t ILIN, float ANG) {
  return -tpcm.RFLD(1, ILIN) * std::sin(ANG) + tpcm.RFLD(2, ILIN) * std::cos(ANG);
}
float yaw_lever_across(std::int32_t ILIN, float ANG) {
  return tpcm.RFLD(1, ILIN) * std::cos(ANG) + tpcm.RFLD(2, ILIN) * std::sin(ANG);
}

// The catenary work state at the mean pose, in its own order: the perturbed
// state first (its weights kept before the line's own span is set), then
// the base state.
void mean_work_state(const MeanState& mean) {
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  const bool strain = L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0;
  const bool water_line = tpcm.WLFLAG == 1;
  float TOPT1 = mean.TOPT1, TOPT2 = mean.TOPT2;
  if (strain) LOAD_ALPHAS(L.DPHLD2, L.MIDLYR);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD2, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETAP.data(), L.DPHLD2, tpcm.NELEM(t));
  if (water_line) ITER8P(TOPT1, TOPT2);
  for (std::int32_t i = 1; i <= tpcm.NELEM(t); ++i) L.SCLWTP(i) = L.SCLWT(i);
  if (water_line) {
    L.DELTAZ = water_line_span(t);
    if (strain) LOAD_ALPHAS(L.DPHLD2, L.MIDLYR);
    ITER8P(TOPT1, TOPT2);
  }
  if (strain) LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, tpcm.NELEM(t));
  if (water_line) ITER8P(TOPT1, TOPT2);
}

// The element loop of line ILIN whose fairlead moves TMPQ_IP along the line
// and TMPQ_OP across its plane: the drag-weighted dissipation, and with
// `masses` the virtual masses (anchor distance RANC).
float element_loop(std::int32_t ILIN, float TMPQ_IP, float TMPQ_OP, float RANC, float DIAMFC, bool masses,
                   logical DO_OOP, LineMasses& m) {
  const LINCOM& L = lincom;
  const CATCOM& C = catcom;
  const std::int32_t t = L.ITYP;
  const float G = wavcom.G;
  const float DWOVRG = 0.001f * tpcm.DWATR / G;
  const std::complex<float> DELH1 = {TMPQ_IP / C.DXSDH(1, ILIN), 0.0f};
  // The sideways turn of the line's plane about its anchor per unit mode motion.
  const float turn = RANC != 0.0f ? std::fabs(TMPQ_OP) / RANC : 0.0f;
  float TMPDIS = 0.0f;
  for (std::int32_t IELEM = 1; IELEM <= tpcm.NELEM(t); ++IELEM) {
    const double DQTOP = C.TANARR(IELEM, ILIN);
    const double DQBOT = C.TANARR(IELEM + 1, ILIN);
    if (DQTOP == DQBOT) continue;
    const std::int32_t BOTFLG = L.BOTELM != 0 && IELEM == L.BOTELM ? 1 : 0;
    tpcm.COFMAS = tpcm.COFMST(IELEM, t);
    tpcm.COFDMP = tpcm.COFDMT(IELEM, t);
    const double TX = L.DPHLD / tpcm.WETWT(IELEM, t);
    const std::complex<float> DXBOT1 = C.DXSDH(IELEM + 1, ILIN) * DELH1;
    const std::complex<float> DZBOT1 = C.DZSDH(IELEM + 1, ILIN) * DELH1;
    const std::complex<float> DXTOP2 = C.DXSDH(IELEM, ILIN) * DELH1 - DXBOT1;
    const std::complex<float> DZTOP2 = C.DZSDH(IELEM, ILIN) * DELH1 - DZBOT1;
    const std::int32_t NQP = element_points(DQTOP - DQBOT, 10.0);
    float XBASE = 0.0f;
    if (masses) {
      XBASE = RANC - static_cast<float>(XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(),
                                              IELEM, tpcm.NELEM(t), tpcm.ANCTYP(t), tpcm.SLEN.at(1, t), L.DSLOPE));
    }
    float DISIPD = 0.0f, DISOOP = 0.0f, KEELMT = 0.0f, KEELML = 0.0f, KEOOP = 0.0f;
    float ADAMAX = 0.0f, ADATOP = 0.0f, LONTOP = 0.0f;
    std::complex<float> CTXACC, CTZACC;
    const float ZBASE = 0.0f;
    const logical oop = masses ? DO_OOP : 0;
    CATDMP(TX, DQTOP, DQBOT, DISIPD, DISOOP, KEELMT, KEELML, KEOOP, XBASE, ZBASE, NQP, DXTOP2, DZTOP2, DXBOT1,
           DZBOT1, ADAMAX, ADATOP, LONTOP, tpcm.NBUG, IELEM, CTXACC, CTZACC, BOTFLG, oop);
    if (masses) {
      const float DRY = tpcm.DRYWT(IELEM, t);
      const float WET = tpcm.WETWT(IELEM, t);
      const float D = tpcm.DIAM(IELEM, t) * DIAMFC;
      const float MASDSP = DRY > 0.0f ? (DRY - WET) / G : kQuarterPi * DWOVRG * D * D;
      float TMPMAS = std::max(WET / G + MASDSP, 0.0f);
      m.MASS_L = m.MASS_L + 2.0f * KEELML * TMPMAS;
      TMPMAS = std::max(TMPMAS + tpcm.COFMAS * MASDSP, 0.0f);
      m.MASS_T = m.MASS_T + 2.0f * KEELMT * TMPMAS;
      m.MASS_OOP = m.MASS_OOP + 2.0f * KEOOP * TMPMAS * turn * turn;
    }
    const float DIATMP = tpcm.DIAM(IELEM, t) * DWOVRG * DIAMFC;
    TMPDIS = TMPDIS + DISIPD * DIATMP * tpcm.COFDMP;
  }
  return TMPDIS;
}

}  // namespace

void QDAMP2(const std::int32_t& IMOTN, float& DISSIP) {
  enter_trace();
  const float DIAMFC = diameter_factor();
  DISSIP = 0.0f;
  LINCOM& L = lincom;
  for (std::int32_t ILIN = 1; ILIN <= tpcm.NLIN; ++ILIN) {
    if (line_excluded(L.LINEID(ILIN))) continue;
    L.ITYP = line_table(L.LINEID(ILIN));
    const MeanState mean = line_mean_state(ILIN, L.RANCP(ILIN), false, true);
    // A line without mean horizontal load (the slack towline of a calm
    // tow) has no catenary to move: it dissipates nothing here, where its
    // zero catenary parameter would give 0/0.
    if (!(L.HMEAN > 0.0)) continue;
    L.DPHLD = L.HMEAN;
    L.DPHLD2 = L.HMEAN * (1.0 + L.DHFRAC);
    mean_work_state(mean);
    touchdown_element(mean.MINI);
    const float TMPANG = relative_bearing(L.ANGDPP(ILIN), equilb.VESANG);
    float TMPQ = 0.0f;
    if (IMOTN == 1) {
      TMPQ = std::cos(TMPANG - equilb.MODE_ROT_ANG);
    } else if (IMOTN == 2) {
      TMPQ = std::sin(TMPANG - equilb.MODE_ROT_ANG);
    } else {
      TMPQ = yaw_lever_along(ILIN, TMPANG);
    }
    LineMasses unused;
    DISSIP = DISSIP + element_loop(ILIN, TMPQ, 0.0f, 0.0f, DIAMFC, false, 0, unused);
  }
}

void QDAMP(const float* RANCPQ, const float* ANGDPPQ, const std::int32_t& IMOTN, float& DISSIP,
           const float& VESANGQ, const logical& L_ROT, float& MASS_L, float& MASS_T, float& MASS_OOP,
           float& SYS_VIRTUAL_INERTIA, const logical& DO_OOP) {
  enter_trace();
  const float DIAMFC = diameter_factor();
  DISSIP = 0.0f;
  const float ROT_ANG = L_ROT != 0 ? equilb.BOW_ANC_CTR_ANG : 0.0f;
  SYS_VIRTUAL_INERTIA = 0.0f;
  LINCOM& L = lincom;
  for (std::int32_t ILIN = 1; ILIN <= tpcm.NLIN; ++ILIN) {
    MASS_L = MASS_T = MASS_OOP = 0.0f;
    if (line_excluded(L.LINEID(ILIN))) continue;
    L.ITYP = line_table(L.LINEID(ILIN));
    const float RANC = RANCPQ[ILIN - 1];
    const MeanState mean = line_mean_state(ILIN, RANC, false, true);
    L.DPHLD = L.HMEAN;
    L.DPHLD2 = L.HMEAN * (1.0 + L.DHFRAC);
    offset_work_state(ILIN, mean, true);
    touchdown_element(mean.MINI);
    const float TMPANG0 = relative_bearing(ANGDPPQ[ILIN - 1], VESANGQ);
    const float TMPANG = TMPANG0 - ROT_ANG;
    float TMPQ_IP = 0.0f, TMPQ_OP = 0.0f;
    if (IMOTN == 1) {
      TMPQ_IP = std::cos(TMPANG);
      TMPQ_OP = -std::sin(TMPANG);
    } else if (IMOTN == 2) {
      TMPQ_IP = std::sin(TMPANG);
      TMPQ_OP = std::cos(TMPANG);
    } else {
      TMPQ_IP = yaw_lever_along(ILIN, TMPANG0);
      TMPQ_OP = yaw_lever_across(ILIN, TMPANG0);
    }
    LineMasses m;
    DISSIP = DISSIP + element_loop(ILIN, TMPQ_IP, TMPQ_OP, RANC, DIAMFC, true, DO_OOP, m);
    MASS_L = m.MASS_L;
    MASS_T = m.MASS_T;
    MASS_OOP = m.MASS_OOP;
    SYS_VIRTUAL_INERTIA = SYS_VIRTUAL_INERTIA + MASS_L + MASS_T + MASS_OOP;
  }
}

}  // namespace harlox
