/*
 * Evaluates Fourier series in an attack angle and blends two tables or two numbers linearly.
 * TRIGLD stores ten harmonics in the shared record sines, and CCOF and SCOF, and through them
 * table_series and INTRPA, read whatever the last call left there, so one TRIGLD serves many
 * coefficients at the same angle. INTRPB blends plain numbers and needs no harmonics.
 */
#include "environment/series.hpp"

#include <cmath>

#include "records/sines.hpp"

namespace harlox {

void TRIGLD(float THETA) {
  // Every step is a float expression, so each harmonic is rounded to 32 bits
  // before the next one uses it.
  SINES& s = sines;
  s.S1 = std::sin(THETA);
  s.C1 = std::cos(THETA);
  // From here on only products and sums are used: even harmonics double an earlier angle, odd ones
  // add two, as 7 = 4 + 3. Each step reads earlier results, so the order matters.
  s.S2 = (s.S1 + s.S1) * s.C1;
  s.C2 = s.C1 * s.C1 - s.S1 * s.S1;
  s.S3 = s.S2 * s.C1 + s.C2 * s.S1;
  s.C3 = s.C1 * s.C2 - s.S1 * s.S2;
  s.S4 = (s.S2 + s.S2) * s.C2;
  s.C4 = s.C2 * s.C2 - s.S2 * s.S2;
  s.S5 = s.S4 * s.C1 + s.S1 * s.C4;
  s.C5 = s.C1 * s.C4 - s.S1 * s.S4;
  s.S6 = (s.S3 + s.S3) * s.C3;
  s.C6 = s.C3 * s.C3 - s.S3 * s.S3;
  s.S7 = s.S4 * s.C3 + s.C4 * s.S3;
  s.C7 = s.C3 * s.C4 - s.S3 * s.S4;
  s.S8 = (s.S4 + s.S4) * s.C4;
  s.C8 = s.C4 * s.C4 - s.S4 * s.S4;
  s.S9 = s.S5 * s.C4 + s.C5 * s.S4;
  s.C9 = s.C4 * s.C5 - s.S4 * s.S5;
  s.S10 = (s.S5 + s.S5) * s.C5;
  s.C10 = s.C5 * s.C5 - s.S5 * s.S5;
}

float CCOF(const float* A) {
  const SINES& s = sines;
  const float c[10] = {s.C1, s.C2, s.C3, s.C4, s.C5, s.C6, s.C7, s.C8, s.C9, s.C10};
  float r = A[0];
  for (int n = 0; n < 10; ++n) r += A[n + 1] * c[n];
  return r;
}

float SCOF(const float* A) {
  const SINES& s = sines;
  const float sn[10] = {s.S1, s.S2, s.S3, s.S4, s.S5, s.S6, s.S7, s.S8, s.S9, s.S10};
  float r = 0.0f;
  for (int n = 0; n < 10; ++n) r += A[n] * sn[n];
  return r;
}

float table_series(const CoefTable& t, int IXYZ) { return IXYZ == 1 ? CCOF(t.at(1, 1)) : SCOF(t.at(1, IXYZ)); }

float INTRPA(float MIDVAL, float LOSIDE, float HISIDE, const CoefTable& LOARR, const CoefTable& HIARR,
             int IXYZ) {
  const float lo = table_series(LOARR, IXYZ);
  // Equal sides would divide by 0; otherwise a value of 3 between sides 2 and 4 gives the mean of
  // the two series.
  if (HISIDE - LOSIDE == 0.0f) return lo;
  return lo + (MIDVAL - LOSIDE) / (HISIDE - LOSIDE) * (table_series(HIARR, IXYZ) - lo);
}

float INTRPB(float MIDVAL, float LOSIDE, float HISIDE, float LOARR, float HIARR) {
  if (HISIDE - LOSIDE == 0.0f) return LOARR;
  return LOARR + (MIDVAL - LOSIDE) / (HISIDE - LOSIDE) * (HIARR - LOARR);
}

}  // namespace harlox
