#include "linedyn/tension_rao.hpp"

#include <array>
#include <cmath>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/wf_statistics.hpp"
#include "lines/peak.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/matrix.hpp"

namespace harlox {

static_assert(DynlinWork::kDynMaxNodes == kMaxNodes, "the node arrays of the work values hold every node of a line type");

LineSolverSeam line_solver_seam{DYNCOD};

void reset_line_solver_seam() { line_solver_seam = LineSolverSeam{DYNCOD}; }

namespace {

using cfloat = std::complex<float>;

// 2 pi as the frequency loops write it.
constexpr float kTwoPi = 6.2831855f;

// DYNCOD with the axial end excitations CQZF A and CQZB A, CATSKP false and
// no inertial-correction warning; the results stay in the work values.
void solve_at_amplitude(DynlinWork& w, const float* RANCPT, float A) {
  catcom.CAFLD = w.CQZF * A;
  catcom.CABOT = w.CQZB * A;
  w.CATSKP = 0;
  const logical no_warning = 0;
  line_solver_seam.solve(w.ILIN, w.TX, w.CATSKP, w.WFREQ, w.DIAMFC, w.TFAC, w.CYCATP, w.CYCATM, w.CYELAP, w.CYELAM,
                         w.CTOPFP, w.CBOTFP, w.CTOPFM, w.CBOTFM, w.STOPFP, w.STOPFM, RANCPT, w.CTOPFIP.data(),
                         w.CTOPFIM.data(), w.CXTEND_N.data(), w.C_ADA_END_N.data(), tpcm.GETNODE, w.XCATP, no_warning);
}

// Amplitude of hinge level IHINGE: SIGWAV_AMP, twice it, GAUSFK times it.
float hinge_level_amplitude(const DynlinWork& w, std::int32_t IHINGE) {
  switch (IHINGE) {
    case 1:
      return w.SIGWAV_AMP;
    case 2:
      return 2.0f * w.SIGWAV_AMP;
    default:
      return wavcom.GAUSFK * w.SIGWAV_AMP;
  }
}

// Level 1: the vessel's hinge angles, the relative axial end motion and the
// out-of-plane swing of the catenary over its span, on the hinge axes.
void keep_level_one_angles(DynlinWork& w, const float* RANCPT) {
  const std::int32_t IW = w.IW;
  w.CHINGE_X(IW) = w.CQFLD_X;
  w.CHINGE_Y(IW) = w.CQFLD_Y;
  w.CHINGE_Z(IW) = w.CQFLD_Z;
  w.ADA_RAO(IW) = w.CQZF - w.CQZB;
  const float span = RANCPT[w.ILIN - 1];
  // A line without horizontal span has no swing angle to speak of.
  const cfloat swing = span != 0.0f ? (w.CQYF - w.CQYB) / span : cfloat();
  const float hinge = outcom.TOP_HINGAY_MEAN(w.ILIN);
  w.CAT_ANG_X_RAO(IW) = swing * std::cos(hinge);
  w.CAT_ANG_Z_RAO(IW) = swing * std::sin(hinge);
}

// Every level: the in-plane catenary angle per unit wave amplitude (through
// XCATP nonlinear in the amplitude; 0 at a zero amplitude) and the catenary
// share of the axial fairlead motion.
void keep_level_angles(DynlinWork& w, std::int32_t IHINGE) {
  const std::int32_t IW = w.IW;
  const float rate = w.XCATP * static_cast<float>(lincom.DPHIF_DAF(w.ILIN));
  w.CAT_ANG_Y_RAO(IW, IHINGE) =
      w.WVAMPQ != 0.0f ? -(rate * (catcom.CAFLD - catcom.CABOT)) / w.WVAMPQ : cfloat();
  w.XCAT_FRACT_Y_RAO(IW, IHINGE) = w.CQZF * w.XCATP;
}

// The net vessel force and moment of one side for top tension T: the
// dynamic tension along the mean line direction plus the mean tension vector
// turned with the vessel, moments about the moment centre, turned back by
// transpose(ROTVES) with trim or heel.
void add_side(const DynlinWork& w, const cfloat& T, DynFreqComplex& FX, DynFreqComplex& FY, DynFreqComplex& FZ,
              DynFreqComplex& MX, DynFreqComplex& MY, DynFreqComplex& MZ) {
  std::array<cfloat, 3> F{T * w.XFAC - w.CPIT * w.RFZTMP + w.CYAW * w.RFYTMP,
                          T * w.YFAC - w.CYAW * w.RFXTMP + w.CROL * w.RFZTMP,
                          T * w.ZFAC - w.CROL * w.RFYTMP + w.CPIT * w.RFXTMP};
  const float dx = w.XFLD - tpcm.XMCTR();
  const float dy = w.YFLD - tpcm.YMCTR();
  const float dz = w.ZFLD - tpcm.ZMCTR();
  std::array<cfloat, 3> M{dy * F[2] - dz * F[1], dz * F[0] - dx * F[2], dx * F[1] - dy * F[0]};
  if (w.ROTREQ != 0) {
    const std::array<cfloat, 3> f = F;
    const std::array<cfloat, 3> m = M;
    GTPDCX(w.ROTVES.data(), f.data(), F.data(), 3, 3, 1);
    GTPDCX(w.ROTVES.data(), m.data(), M.data(), 3, 3, 1);
  }
  const std::int32_t IW = w.IW;
  FX(IW) += F[0];
  FY(IW) += F[1];
  FZ(IW) += F[2];
  MX(IW) += M[0];
  MY(IW) += M[1];
  MZ(IW) += M[2];
}

}  // namespace

void line_frequency_step(DynlinWork& work, const float* RANCPT) {
  if (!(endcom.WVAMP > 0.0f)) {
    clear_skipped_frequency(work);
    return;
  }
  if (tpcm.DOHINGE() != 0) hinge_level_solutions(work, RANCPT);
  line_solution_at_wave_amplitude(work, RANCPT);
  frequency_spectral_densities(work);
  store_tension_raos(work);
  add_net_load_raos(work);
}

void clear_skipped_frequency(DynlinWork& work) {
  const std::int32_t IW = work.IW;
  // The line's report shows this period as unsolved (zero), never another
  // line's tensions.
  endcom.CFBOTP(IW) = endcom.CFTOPP(IW) = endcom.CFBOTM(IW) = endcom.CFTOPM(IW) = cfloat();
  endcom.STFARP(IW) = endcom.STFARM(IW) = 0.0f;
  work.WPSDTOT(IW) = 0.0f;
  work.TTPSDP(IW) = 0.0f;
  work.BTPSDP(IW) = 0.0f;
  work.TTPSDM(IW) = 0.0f;
  work.BTPSDM(IW) = 0.0f;
  for (std::int32_t k = 1; k <= kMaxNodes; ++k) {
    work.TTPSDPI(IW, k) = 0.0f;
    work.TTPSDMI(IW, k) = 0.0f;
  }
  work.CHINGE_X(IW) = work.CHINGE_Y(IW) = work.CHINGE_Z(IW) = cfloat();
  work.ADA_RAO(IW) = work.CAT_ANG_X_RAO(IW) = work.CAT_ANG_Z_RAO(IW) = cfloat();
  for (std::int32_t level = 1; level <= kDynHingeLevels; ++level) {
    work.CAT_ANG_Y_RAO(IW, level) = cfloat();
    work.XCAT_FRACT_Y_RAO(IW, level) = cfloat();
  }
}

void hinge_level_solutions(DynlinWork& work, const float* RANCPT) {
  for (work.IHINGE = 1; work.IHINGE <= kDynHingeLevels; ++work.IHINGE) {
    work.WVAMPQ = hinge_level_amplitude(work, work.IHINGE);
    solve_at_amplitude(work, RANCPT, work.WVAMPQ);
    if (work.IHINGE == 1) keep_level_one_angles(work, RANCPT);
    keep_level_angles(work, work.IHINGE);
  }
}

void line_solution_at_wave_amplitude(DynlinWork& work, const float* RANCPT) {
  solve_at_amplitude(work, RANCPT, endcom.WVAMP);
}

void store_tension_raos(DynlinWork& work) {
  const std::int32_t IW = work.IW;
  endcom.CFBOTP(IW) = work.CBOTFP;
  endcom.CFTOPP(IW) = work.CTOPFP;
  endcom.CFBOTM(IW) = work.CBOTFM;
  endcom.CFTOPM(IW) = work.CTOPFM;
  endcom.STFARP(IW) = work.STOPFP;
  endcom.STFARM(IW) = work.STOPFM;
}

void add_net_load_raos(DynlinWork& work) {
  if (work.IPASS != 2) return;
  if (tpcm.CREATR == kCreatorCalmBuoy && work.ILIN == tpcm.HAWSLN) return;
  const std::int32_t IW = work.IW;
  const cfloat CTOPMN =
      slack_limited_minus_tension(work.CTOPFM, endcom.WVAMP, endcom.CRTOPZ(IW), endcom.CRBOTZ(IW), tpcm.T(IW));
  add_side(work, work.CTOPFP, work.CFXMAX, work.CFYMAX, work.CFZMAX, work.CTXMAX, work.CTYMAX, work.CTZMAX);
  add_side(work, CTOPMN, work.CFXMIN, work.CFYMIN, work.CFZMIN, work.CTXMIN, work.CTYMIN, work.CTZMIN);
}

std::complex<float> slack_limited_minus_tension(const std::complex<float>& CTOPFM, float WVAMP,
                                                const std::complex<float>& CRTOPZ, const std::complex<float>& CRBOTZ,
                                                float PERIOD) {
  const float amplitude = std::abs(CTOPFM);
  const double TPTEN0 = lincom.TPTEN0;
  // Only a minus side larger than the mean tension is limited, so the
  // division below never meets a zero.
  if (tpcm.INRLFG != 0 || !(static_cast<double>(amplitude) > TPTEN0)) return CTOPFM;
  const float WFREQ = kTwoPi / PERIOD;
  const float ENDACC = WVAMP * std::abs(CRTOPZ - CRBOTZ) * WFREQ * WFREQ / wavcom.G;
  const float FMIN0 = lincom.HMEAN * FMIN_QZ(ENDACC, lincom.QF);
  const float AMTOPF = static_cast<float>(TPTEN0) - FMIN0;
  return (AMTOPF / amplitude) * CTOPFM;
}

}  // namespace harlox
