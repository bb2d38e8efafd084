// The column-by-column central differences shared by the single- and the
// double-precision mooring stiffness matrices: the base evaluation, the
// rotation steps sized by the fairlead extent, the two evaluations per
// column and matrix, the symmetrizing corrections and the archive columns.
//
// Real is the working precision; the matrices and archives are single
// precision and receive each entry rounded once. An evaluation is a callable
//   Loads6<Real> eval(std::int32_t DRVFLG, const Real* EPS, const Real* EPSROT, Real* ASMCOR)
// that runs the mooring-force sweep of its precision for one perturbation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "lines/fmoor2.hpp"
#include "util/logical.hpp"
#include "util/matrix.hpp"
#include "util/vectors.hpp"

namespace harlox::stiffness {

// Rows of an archive column.
inline constexpr int kArchiveRows = 150;
// Fairlead extent beyond which a rotation step is reduced.
inline constexpr float kExtentLimit = 500.0f;

// What an evaluation returns: loads along the earth axes (force, moment) and
// the vessel axes, and the two rotation matrices of the pose.
template <class Real>
struct Loads6 {
  Real FG[3], TG[3], FV[3], TV[3];
  Real ROTVO[9], ZROTL[9];
};

// The loads of a mooring-force sweep of either precision (FMOOR2's or
// FMRDP2's totals) as an evaluation returns them.
template <class Real, class Sweep>
Loads6<Real> loads_of(const Sweep& m) {
  Loads6<Real> l{{m.FGXMOR, m.FGYMOR, m.FGZMOR}, {m.TGXMOR, m.TGYMOR, m.TGZMOR}, {m.FVXMOR, m.FVYMOR, m.FVZMOR},
                 {m.TVXMOR, m.TVYMOR, m.TVZMOR}, {}, {}};
  std::copy(m.ROTVO, m.ROTVO + 9, l.ROTVO);
  std::copy(m.ZROTL, m.ZROTL + 9, l.ZROTL);
  return l;
}

inline void mul(const float* A, const float* B, float* R, int n, int m, int l) { GMPRD(A, B, R, n, m, l); }
inline void mul(const double* A, const double* B, double* R, int n, int m, int l) { DGMPRD(A, B, R, n, m, l); }
inline void tmul(const float* A, const float* B, float* R, int n, int m, int l) { GTPRD(A, B, R, n, m, l); }
inline void tmul(const double* A, const double* B, double* R, int n, int m, int l) { DGTPRD(A, B, R, n, m, l); }

template <class Real>
void cross(const Real* a, const Real* b, Real* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The request of one call.
template <class Real>
struct Job {
  const Real* ZROTV;   // plan rotation, 2 x 2
  const Real* TRIMHL;  // trim and heel rotation, 3 x 3
  logical TRIMFL;      // vessel-axis results in trim axes
  const Real* RFLD;    // fairleads of the case's lines, 3 per line
  std::int32_t NLIN;   // lines of the case
  Real EPSRAD;         // nominal rotation step, radians
  Real EPSDST;         // translation step
  std::int32_t INCVAL, NSTIFG, NSTIFV;
  bool sym_g, sym_v;   // subtract the earth / vessel corrections
  float* STFMXG;
  float* STFMXV;
  float* GSTF66;
  float* VSTF66;
};

// Rotation steps about x, y, z: EPSRAD, reduced so that no fairlead of the
// base pose moves more than about 500 EPSRAD.
template <class Real>
void rotation_steps(const Job<Real>& job, const Loads6<Real>& base, Real* EPS) {
  Real E[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (job.NLIN <= 0) break;
    Real lo = job.RFLD[k], hi = job.RFLD[k];
    for (std::int32_t L = 2; L <= job.NLIN; ++L) {
      lo = std::min(lo, job.RFLD[3 * (L - 1) + k]);
      hi = std::max(hi, job.RFLD[3 * (L - 1) + k]);
    }
    E[k] = hi - lo;
  }
  Real a[3], b[3];
  mul(base.ROTVO, E, a, 3, 3, 1);
  mul(base.ZROTL, a, b, 3, 3, 1);
  tmul(base.ROTVO, b, E, 3, 3, 1);
  const Real plan[2] = {E[0], E[1]};
  mul(job.ZROTV, plan, E, 2, 2, 1);
  const Real D[3] = {std::sqrt(E[1] * E[1] + E[2] * E[2]), std::sqrt(E[0] * E[0] + E[2] * E[2]),
                     std::sqrt(E[0] * E[0] + E[1] * E[1])};
  const Real limit = static_cast<Real>(kExtentLimit);
  for (int k = 0; k < 3; ++k) EPS[3 + k] = D[k] <= limit ? job.EPSRAD : limit * job.EPSRAD / D[k];
}

// The step of column I (1..6), positive or negative: a translation in EPS or
// a right-handed turn in EPSROT.
template <class Real>
void set_step(std::int32_t I, bool positive, Real EPSDST, Real* EPS, Real* EPSROT) {
  std::fill(EPSROT, EPSROT + 9, Real(0));
  EPSROT[0] = EPSROT[4] = EPSROT[8] = Real(1);
  EPS[0] = EPS[1] = EPS[2] = Real(0);
  if (I <= 3) {
    EPS[I - 1] = positive ? EPSDST : -EPSDST;
    return;
  }
  const int a = I - 3, b = a % 3 + 1, c = (a + 1) % 3 + 1;
  auto at = [&](int i, int j) -> Real& { return EPSROT[(j - 1) * 3 + (i - 1)]; };
  const Real th = EPS[I - 1];
  at(b, b) = at(c, c) = std::cos(th);
  at(b, c) = positive ? -std::sin(th) : std::sin(th);
  at(c, b) = positive ? std::sin(th) : -std::sin(th);
}

template <class Real>
void vessel_loads(const Job<Real>& job, const Loads6<Real>& l, Real* Q) {
  if (job.TRIMFL != 0) {
    tmul(job.TRIMHL, l.FV, Q, 3, 3, 1);
    tmul(job.TRIMHL, l.TV, Q + 3, 3, 3, 1);
    return;
  }
  std::copy(l.FV, l.FV + 3, Q);
  std::copy(l.TV, l.TV + 3, Q + 3);
}

template <class Real>
void earth_loads(const Loads6<Real>& l, Real* Q) {
  std::copy(l.FG, l.FG + 3, Q);
  std::copy(l.TG, l.TG + 3, Q + 3);
}

// The vessel correction of column I: the base force seen from turned axes,
// and the base-load term of the rotation block.
template <class Real>
void vessel_correction(std::int32_t I, const Real* FV0, const Real* ASMCOR, Real* C) {
  std::fill(C, C + 6, Real(0));
  if (I <= 3) return;
  const int a = I - 3;
  Real e[3] = {0, 0, 0};
  e[a - 1] = 1;
  cross(FV0, e, C);
  for (int J = 4; J <= 6; ++J) C[J - 1] = ASMCOR[(a - 1) * 3 + (J - 4)];
}

// The earth correction of column I: the moment the base force gains about
// the fixed reference point, and the transposed base-load term.
template <class Real>
void earth_correction(std::int32_t I, const Real* FG0, const Real* ASMCOR, Real* C) {
  std::fill(C, C + 6, Real(0));
  if (I <= 3) {
    Real e[3] = {0, 0, 0};
    e[I - 1] = 1;
    cross(e, FG0, C + 3);
    return;
  }
  for (int J = 4; J <= 6; ++J) C[J - 1] = ASMCOR[(J - 4) * 3 + (I - 4)];
}

// One column of a matrix from the loads of the two steps, rounded once, and
// its archive entries.
template <class Real>
void file_column(std::int32_t I, const Real* Qp, const Real* Qm, Real step, bool sym, const Real* C, float* M,
                 float* archive, std::int32_t INCVAL) {
  for (std::int32_t J = 1; J <= 6; ++J) {
    Real v = Real(0.5) * (Qp[J - 1] - Qm[J - 1]) / std::fabs(step);
    if (sym) v = v - C[J - 1];
    const float entry = static_cast<float>(v);
    M[(I - 1) * 6 + (J - 1)] = entry;
    archive[static_cast<std::size_t>(INCVAL - 1) * kArchiveRows + static_cast<std::size_t>((I - 1) * 6 + (J - 1))] =
        entry;
  }
}

template <class Real, class Evaluate>
void columns(const Job<Real>& job, Evaluate&& eval) {
  Real EPS[6] = {0, 0, 0, 0, 0, 0};
  Real EPSROT[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (job.NSTIFG == 0 && job.NSTIFV == 0) return;
  Real ASMCOR[9];
  const Loads6<Real> base = eval(kMoorAccumulate, EPS, EPSROT, ASMCOR);
  if (job.TRIMFL != 0) {
    Real T[9];
    tmul(job.TRIMHL, ASMCOR, T, 3, 3, 3);
    mul(T, job.TRIMHL, ASMCOR, 3, 3, 3);
  }
  rotation_steps(job, base, EPS);
  Real scratch[9];
  Real Qp[6], Qm[6], C[6];
  for (std::int32_t I = 1; I <= 6; ++I) {
    if (job.NSTIFV == 1) {
      set_step(I, true, job.EPSDST, EPS, EPSROT);
      vessel_loads(job, eval(kMoorPerturbBody, EPS, EPSROT, scratch), Qp);
      set_step(I, false, job.EPSDST, EPS, EPSROT);
      vessel_loads(job, eval(kMoorPerturbBody, EPS, EPSROT, scratch), Qm);
      vessel_correction(I, base.FV, ASMCOR, C);
      file_column(I, Qp, Qm, EPS[I - 1], job.sym_v, C, job.VSTF66, job.STFMXV, job.INCVAL);
    }
    if (job.NSTIFG == 1) {
      set_step(I, true, job.EPSDST, EPS, EPSROT);
      earth_loads(eval(kMoorPerturbEarth, EPS, EPSROT, scratch), Qp);
      set_step(I, false, job.EPSDST, EPS, EPSROT);
      earth_loads(eval(kMoorPerturbEarth, EPS, EPSROT, scratch), Qm);
      earth_correction(I, base.FG, ASMCOR, C);
      file_column(I, Qp, Qm, EPS[I - 1], job.sym_g, C, job.GSTF66, job.STFMXG, job.INCVAL);
    }
  }
}

}  // namespace harlox::stiffness
