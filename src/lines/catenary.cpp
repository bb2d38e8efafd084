/*
 * Evaluates an elastic line from closed forms in the slope, so that no length is integrated
 * numerically. SCLWLD and BETALD have to run first, for the same tension, because the slope
 * functions and distance sums read the scaled weights and compliances they fill. ZDIST and XDIST
 * then add up drops and runs from the upper end, using node slopes and secants that the caller has
 * already found. TUCHDN walks the other way, from the lower end, to place the end of the grounded
 * length.
 */
#include "lines/catenary.hpp"

#include <cmath>

namespace harlox {

namespace {

// The three scaled compliances of element i.
struct Beta3 {
  double b1, b2, b3;
};
inline Beta3 beta_of(const double* BETA, std::int32_t i) {
  const double* b = BETA + 3 * (i - 1);
  return {b[0], b[1], b[2]};
}

// Index of the last element of 1..NELEM with a negative scaled weight, 0 when
// none: elements above it can never rest on the seabed.
std::int32_t last_buoyant(const double* SCLWT, std::int32_t NELEM) {
  // Scanning upward from the lower end makes the first hit the lowest buoyant element; a
  // weightless one does not count.
  for (std::int32_t i = NELEM; i >= 1; --i) {
    if (SCLWT[i - 1] < 0.0) return i;
  }
  return 0;
}

}  // namespace

double DCSPHI(const double& DQP) { return 1.0 / std::sqrt(DQP * DQP + 1.0); }

double DSNPHI(const double& DQP) { return DQP * DCSPHI(DQP); }

double XFCN(const double& R, const double& P, const std::int32_t& IELEM, const double* BETA) {
  const Beta3 b = beta_of(BETA, IELEM);
  // log(R + P) is the integral of 1 / R over the slope. It gains b2 / 2 because R integrates to (P
  // R + log(R + P)) / 2, so R must be the secant of P.
  return (1.0 + b.b2 / 2.0) * std::log(R + P) + P * (b.b1 + b.b2 * R / 2.0 + b.b3 * (R * R + 2.0) / 3.0);
}

double DZFCNOQ(const double& R, const std::int32_t& IELEM, const double* BETA) {
  const Beta3 b = beta_of(BETA, IELEM);
  return 1.0 / R + b.b1 + b.b2 * R + b.b3 * R * R;
}

double DZFCN(const double& R, const std::int32_t& IELEM, const double* BETA) {
  // The slope magnitude from the secant; R >= 1 up to rounding.
  const double q2 = R * R - 1.0;
  return DZFCNOQ(R, IELEM, BETA) * std::sqrt(q2 > 0.0 ? q2 : 0.0);
}

double DXFCN(const double& R, const double& P, const std::int32_t& IELEM, const double* BETA) {
  const Beta3 b = beta_of(BETA, IELEM);
  return (6.0 + 3.0 * b.b2 * (P + 1.0) + 2.0 * R * (3.0 * b.b1 + 2.0 * P * b.b3)) / (6.0 * R);
}

float EAINV(const float* ALPHA, const float& TENSN, const std::int32_t& IELEM) {
  const float* a = ALPHA + 3 * (IELEM - 1);
  return a[0] + 2.0f * a[1] * TENSN + 3.0f * a[2] * TENSN * TENSN;
}

// A zero weight stays exactly zero, which the distance sums test for before dividing by it.
void SCLWLD(double* SCLWT, const float* WETWT, const double& DPHLD, const std::int32_t& NELEM) {
  for (std::int32_t i = 1; i <= NELEM; ++i) SCLWT[i - 1] = static_cast<double>(WETWT[i - 1]) / DPHLD;
}

void BETALD(const float* ALPHA, double* BETA, const double& DPHLD, const std::int32_t& NELEM) {
  for (std::int32_t i = 1; i <= NELEM; ++i) {
    double power = 1.0;
    for (int k = 0; k < 3; ++k) {
      power = power * DPHLD;
      BETA[3 * (i - 1) + k] = static_cast<double>(ALPHA[3 * (i - 1) + k]) * power;
    }
  }
}

double ZDIST(const double* SCLWT, const double* R, const double* BETA, const std::int32_t& IELEM,
             const float* SLEN, const double* TMPTAN) {
  double z = 0.0;
  for (std::int32_t i = 1; i <= IELEM; ++i) {
    z += element_drop(SCLWT[i - 1], R[i - 1], R[i], TMPTAN[i - 1], i, BETA, SLEN[i - 1]);
  }
  return z;
}

double XDIST(const double* SCLWT, const double* R, const double* P, const double* BETA,
             const std::int32_t& IELEM, const std::int32_t& NELEM, const std::int32_t& BOTFLG,
             const float* SLEN, const double& DSLOPE) {
  const std::int32_t buoy_below_from = last_buoyant(SCLWT, NELEM);
  double x = 0.0;
  for (std::int32_t i = 1; i <= IELEM; ++i) {
    const double w = SCLWT[i - 1];
    const double len = SLEN[i - 1];
    if (w != 0.0) {
      x += (XFCN(R[i - 1], P[i - 1], i, BETA) - XFCN(R[i], P[i], i, BETA)) / w;
    } else {
      x += len * STRECH(P[i - 1], BETA, i) / R[i - 1];
    }
    const bool barred = P[i - 1] < 0.0 || i < buoy_below_from;
    // The hanging length is (P[i - 1] - DSLOPE) / w and the rest is grounded: with an upper slope
    // of 0.5, DSLOPE 0, w 0.01 and length 80, 50 hangs and 30 lies on the seabed. An element
    // grounded throughout has equal end slopes, so its whole run comes from this term.
    if (!barred && BOTFLG == 1 && P[i] <= DSLOPE && w != 0.0) {
      // The part of the element that did not hang lies stretched at the
      // seabed tension.
      x += STRECH(DSLOPE, BETA, i) * (len + (DSLOPE - P[i - 1]) / w);
    }
  }
  return x;
}

void TUCHDN(const float& BOTLEN, const float* WETWT, const float* SLEN, const double* BETA,
            const std::int32_t& NELEM, const double& DSLOPE, float& BOTWGT, std::int32_t& BOTELM,
            float& UNSTRL) {
  BOTELM = 0;
  UNSTRL = 0.0f;
  float stretched = 0.0f;
  float unstretched = 0.0f;
  float grounded_stretched = 0.0f;
  float grounded_weight = 0.0f;
  for (std::int32_t e = NELEM; e >= 1; --e) {
    stretched += SLEN[e - 1] * static_cast<float>(STRECH(DSLOPE, BETA, e));
    unstretched += SLEN[e - 1];
    // An element that ends exactly at BOTLEN still counts as grounded, and the touchdown point
    // then falls at the lower end of the next one up.
    if (stretched > BOTLEN) {
      if (BOTELM == 0) BOTELM = e;
    } else {
      grounded_stretched = stretched;
      UNSTRL = unstretched;
      grounded_weight += SLEN[e - 1] * WETWT[e - 1];
    }
  }
  if (BOTELM == 0) {
    // The whole line lies on the seabed: no element holds a touchdown point.
    BOTWGT = grounded_weight;
    return;
  }
  // Dividing by the stretch turns the remainder into unstretched length, the measure WETWT applies
  // to. Without stretch, BOTLEN 100 over lengths 60 and 80 from the bottom leaves x = 40 in the
  // second.
  const float x = (BOTLEN - grounded_stretched) / static_cast<float>(STRECH(DSLOPE, BETA, BOTELM));
  BOTWGT = grounded_weight + WETWT[BOTELM - 1] * x;
  UNSTRL = UNSTRL + x;
}

}  // namespace harlox
