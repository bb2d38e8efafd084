#include "util/tables.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace harlox {

namespace {

// Bisection for the lower index of the interval that brackets wp. entry(i)
// gives the table value of row i (1-based). The first trial is made before
// the first test, so one- and two-point tables end after one trial.
template <class Entry, class T>
std::int32_t bisect(const Entry& entry, const T& wp, bool ascending, std::int32_t nwp) {
  std::int32_t lower = 1;
  std::int32_t upper = nwp;
  do {
    const std::int32_t trial = (lower + upper) / 2;
    if (entry(trial) < wp) {
      if (ascending) {
        lower = trial;
      } else {
        upper = trial;
      }
    } else {
      if (ascending) {
        upper = trial;
      } else {
        lower = trial;
      }
    }
  } while (upper - lower > 1);
  return lower;
}

// Range code from the end values w1 = W(1) and wn = W(NWP) of a table of the
// given direction: 1 below the smaller end value, 2 above the larger one.
std::int32_t range_code(float w1, float wn, float wp, bool ascending) {
  if (ascending) {
    if (w1 <= wp && wp <= wn) return 0;
    return wp > wn ? 2 : 1;
  }
  if (wn <= wp && wp <= w1) return 0;
  return wp < wn ? 1 : 2;
}

// Range code of the layered searches: from the plain ends, whatever the
// direction of the blended column.
template <class T>
std::int32_t layered_range_code(T w1, T wn, T wp) {
  if (wp > w1 && wp > wn) return 2;
  if (wp < w1 && wp < wn) return 1;
  return 0;
}

template <class T>
T blend(const T* a, T dellay) {
  return (T(1) - dellay) * a[0] + dellay * a[kLayerStride];
}

template <class T>
void layered_search(const T* W, T DELLAY, T WP, std::int32_t& IER, std::int32_t& MIN,
                    std::int32_t NWP) {
  assert(NWP >= 1);
  IER = layered_range_code(W[0], W[NWP - 1], WP);
  const bool ascending = blend(W, DELLAY) - blend(W + (NWP - 1), DELLAY) <= T(0);
  MIN = bisect([W, DELLAY](std::int32_t i) { return blend(W + (i - 1), DELLAY); }, WP, ascending,
               NWP);
}

// YMIN + (YMAX - YMIN) * (XVAL - XMIN) / (XMAX - XMIN), no clamp.
template <class T>
T along(T xmin, T xmax, T ymin, T ymax, T xval) {
  return ymin + (ymax - ymin) * (xval - xmin) / (xmax - xmin);
}

}  // namespace

void BSRCH(const float* W, const float& WP, std::int32_t& IER, std::int32_t& MIN,
           const std::int32_t& NWP) {
  assert(NWP >= 1);
  const float w1 = W[0];
  const float wn = W[NWP - 1];
  // A flat table counts as ascending.
  const bool ascending = w1 - wn <= 0.0f;
  IER = range_code(w1, wn, WP, ascending);
  MIN = bisect([W](std::int32_t i) { return W[i - 1]; }, WP, ascending, NWP);
}

void BSRCH_MOOR(const float* W, const float& WP, std::int32_t& IER, std::int32_t& MIN,
                const std::int32_t& NWP) {
  assert(NWP >= 2);
  const float w1 = W[0];
  const float w2 = W[1];
  const float wm = W[NWP - 2];
  const float wn = W[NWP - 1];
  // The end steps of a mooring table may be spoiled by a bad first or last
  // row, so the direction comes from the inner points.
  const bool ascending = w2 - wm <= 0.0f;
  const bool first_agrees = ascending ? w1 <= w2 : w1 >= w2;
  if (!first_agrees) {
    IER = -1;
  } else {
    const bool last_agrees = ascending ? wm <= wn : wm >= wn;
    IER = last_agrees ? range_code(w1, wn, WP, ascending) : -2;
  }
  MIN = bisect([W](std::int32_t i) { return W[i - 1]; }, WP, ascending, NWP);
}

void BSRCHQ(const float* W, const float& DELLAY, const float& WP, std::int32_t& IER,
            std::int32_t& MIN, const std::int32_t& NWP) {
  layered_search<float>(W, DELLAY, WP, IER, MIN, NWP);
}

void BSRCDP(const double* W, const double& DELLAY, const double& WP, std::int32_t& IER,
            std::int32_t& MIN, const std::int32_t& NWP) {
  layered_search<double>(W, DELLAY, WP, IER, MIN, NWP);
}

float MIDLAY(const float* ANCLY, const float& DELLAY) { return blend(ANCLY, DELLAY); }

double MDLYDP(const double* ANCLY, const double& DELLAY) { return blend(ANCLY, DELLAY); }

void INTRPQ(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY) {
  const float* x = XARRAY + (MIN - 1);
  const float* y = YARRAY + (MIN - 1);
  YVAL = along(blend(x, DELLAY), blend(x + 1, DELLAY), blend(y, DELLAY), blend(y + 1, DELLAY),
               XVAL);
}

void INTRPR(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY) {
  const float* x = XARRAY + (MIN - 1);
  const float* y = YARRAY + (MIN - 1);
  YVAL = along(blend(x, DELLAY), blend(x + 1, DELLAY), y[0], y[1], XVAL);
}

void INTRPS(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY) {
  const float* x = XARRAY + (MIN - 1);
  const float* y = YARRAY + (MIN - 1);
  YVAL = along(x[0], x[1], blend(y, DELLAY), blend(y + 1, DELLAY), XVAL);
}

void INTDPQ(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY) {
  const double* x = XARRAY + (MIN - 1);
  const double* y = YARRAY + (MIN - 1);
  YVAL = along(blend(x, DELLAY), blend(x + 1, DELLAY), blend(y, DELLAY), blend(y + 1, DELLAY),
               XVAL);
}

void INTDPR(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY) {
  const double* x = XARRAY + (MIN - 1);
  const double* y = YARRAY + (MIN - 1);
  YVAL = along(blend(x, DELLAY), blend(x + 1, DELLAY), y[0], y[1], XVAL);
}

void INTDPS(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY) {
  const double* x = XARRAY + (MIN - 1);
  const double* y = YARRAY + (MIN - 1);
  YVAL = along(x[0], x[1], blend(y, DELLAY), blend(y + 1, DELLAY), XVAL);
}

void INTERP(const float* X, const float* Y, const float& XVAL, float& YVAL, const std::int32_t& MN) {
  const float* x = X + (MN - 1);
  const float* y = Y + (MN - 1);
  // The fraction of the interval first, then the rise.
  YVAL = y[0] + (XVAL - x[0]) / (x[1] - x[0]) * (y[1] - y[0]);
}

float symmetric_angle_table(const float* ANG, const float* CF, std::int32_t N, float PHI, bool LATERAL) {
  // A count read from a file is never trusted beyond the table's room.
  N = std::clamp(N, 0, 21);
  const float a = std::fabs(PHI);
  float value = 0.0f;
  if (N == 1) {
    value = CF[0];
  } else if (N >= 2) {
    std::int32_t ier = 0, mn = 1;
    BSRCH(ANG, a, ier, mn, N);
    if (ANG[mn] == ANG[mn - 1]) {
      value = CF[mn - 1];
    } else {
      INTERP(ANG, CF, a, value, mn);
    }
  }
  return (LATERAL && PHI < 0.0f) ? -value : value;
}

void CINTRP(const float* X, const std::complex<float>* CY, const float& XVAL,
            std::complex<float>& CYVAL, const std::int32_t& MN) {
  const float* x = X + (MN - 1);
  const std::complex<float>* cy = CY + (MN - 1);
  const float t = (XVAL - x[0]) / (x[1] - x[0]);
  // Real and imaginary parts along straight lines, not amplitude and phase.
  CYVAL = std::complex<float>(cy[0].real() + t * (cy[1].real() - cy[0].real()),
                              cy[0].imag() + t * (cy[1].imag() - cy[0].imag()));
}

void RNGCHK(const float* ARRAY, const std::int32_t& MINI, const std::int32_t& MAXI,
            const float& VAL, std::int32_t& RNGFLG) {
  RNGFLG = 0;
  if (MINI == MAXI) return;
  const float first = ARRAY[MINI - 1];
  const float last = ARRAY[MAXI - 1];
  const bool rises = last - first > 0.0f;
  bool monotone = true;
  for (std::int32_t i = MINI; i < MAXI; ++i) {
    const float a = ARRAY[i - 1];
    const float b = ARRAY[i];
    if (rises ? b < a : b > a) monotone = false;
  }
  if (rises) {
    if (VAL < first || VAL > last) RNGFLG = 1;
  } else {
    if (VAL > first || VAL < last) RNGFLG = 2;
  }
  if (!monotone) RNGFLG += 3;
}

void MAX_MIN(const float* ARRAY, const std::int32_t& N, std::int32_t& MINI, std::int32_t& MAXI,
             float& MINVAL, float& MAXVAL, logical& MONOTN, logical& ASCEND) {
  assert(N >= 1);
  const bool ascend = ARRAY[N - 1] - ARRAY[0] > 0.0f;
  bool monotone = true;
  for (std::int32_t i = 1; i < N; ++i) {
    const float a = ARRAY[i - 1];
    const float b = ARRAY[i];
    if (ascend ? b < a : b > a) monotone = false;
  }
  MONOTN = monotone ? 1 : 0;
  ASCEND = ascend ? 1 : 0;
  MINVAL = 1.0e30f;
  MAXVAL = -1.0e30f;
  for (std::int32_t i = 1; i <= N; ++i) {
    const float a = ARRAY[i - 1];
    if (a > MAXVAL) {
      MAXVAL = a;
      MAXI = i;
    }
    if (a < MINVAL) {
      MINVAL = a;
      MINI = i;
    }
  }
}

}  // namespace harlox
