/*
 * Works out how a box hull's blocking of a wave scales one force component, surge, sway or yaw.
 * OPACITY reduces wave number, heading and hull size to two depth factors and two half phase
 * angles, from which waterplane() gives the shape terms that the three formulas share. Only the
 * yaw formula reads the facets in opacity_facets, a global record that build_facets refills when
 * the planform passed differs from the stored one.
 */
#include "environment/opacity.hpp"

#include <cmath>

namespace harlox {

OpacityFacets opacity_facets{};

namespace {

// Up to this half-angle waterplane() uses the limits of its quotients, because a * c - s is a
// difference of nearly equal numbers there and a itself may be 0.
constexpr float kSmallArgument = 0.0001f;

// The facets belong to one planform: each vessel passes its own, so a change
// of planform rebuilds them rather than serving one vessel's facets to the
// other.
void build_facets(const float (&planform)[6]) {
  OpacityFacets& f = opacity_facets;
  const float LWL = planform[0];
  const float BWL = planform[1];
  const float BOWARM = planform[2];
  const float STRNRM = planform[3];
  const float b = planform[4];
  const float s = planform[5];
  // The angles tilt the normals from the length axis: with b = 0 both bow normals are (1, 0), and
  // the minus on the cosine of s turns the stern pair aft.
  const float nunit[4][2] = {{std::cos(b), std::sin(b)},
                             {-std::cos(s), std::sin(s)},
                             {-std::cos(s), -std::sin(s)},
                             {std::cos(b), -std::sin(b)}};
  const float Q = BWL / 4.0f;
  const float rfacet[4][2] = {{BOWARM * LWL, Q}, {-STRNRM * LWL, Q}, {-STRNRM * LWL, -Q}, {BOWARM * LWL, -Q}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      f.NUNIT[i][j] = nunit[i][j];
      f.RFACET[i][j] = rfacet[i][j];
    }
  }
  // Kept beside the facets so that same_planform() can tell on the next call whether they still
  // fit.
  for (int i = 0; i < 6; ++i) f.planform[i] = planform[i];
  f.built = 1;
}

bool same_planform(const float (&planform)[6]) {
  for (int i = 0; i < 6; ++i) {
    if (opacity_facets.planform[i] != planform[i]) return false;
  }
  return true;
}

// The waterplane functions S, Q and F of one half-angle a.
struct Waterplane {
  float S;
  float Q;
  float F;
};
Waterplane waterplane(float a) {
  if (std::fabs(a) > kSmallArgument) {
    const float s = std::sin(a);
    const float c = std::cos(a);
    const float S = s / a;
    return {S, (a * c - s) / (a * a * a), (S - c) / a};
  }
  return {1.0f, -0.33333334f, a / 3.0f};
}

}  // namespace

float DOTP2D(const float* X, const float* Y) { return X[0] * Y[0] + X[1] * Y[1]; }

float XPRD2D(const float* X, const float* Y) { return X[0] * Y[1] - X[1] * Y[0]; }

void OPACITY(float& RELMFC, const float& WK, const float& THETA, const float& LWL, const float& BWL,
             const float& DRAFT, const float& BOWARM, const float& STRNRM, const float& BOWANG, const float& STRNAN,
             const std::int32_t& DOFFLG) {
  const float k = WK;
  const float L = LWL;
  const float B = BWL;
  const float kappa = k * DRAFT;
  // Mean square distance of the points of an L by B rectangle from its centre; for 12 by 6 it is
  // (144 + 36) / 12 = 15.
  const float R2 = (L * L + B * B) / 12.0f;
  const float ct = std::cos(THETA);
  const float st = std::sin(THETA);
  const float K[2] = {k * ct, k * st};
  const float ax = 0.5f * k * ct * L;
  const float ay = 0.5f * k * st * B;
  // Both depth functions tend to 1 as the draft vanishes.
  const float D1 = kappa == 0.0f ? 1.0f : (1.0f - std::exp(-kappa)) / kappa;
  const float D2 = kappa == 0.0f ? 1.0f : (1.0f - std::exp(-2.0f * kappa)) / (2.0f * kappa);
  const float planform[6] = {LWL, BWL, BOWARM, STRNRM, BOWANG, STRNAN};
  if (opacity_facets.built == 0 || !same_planform(planform)) build_facets(planform);

  const Waterplane x = waterplane(ax);
  const Waterplane y = waterplane(ay);
  const float GY = D1 * x.S * y.S;
  const float GP = (0.25f * D1 * k * B * L / R2) * ((L / B) * y.S * x.Q - (B / L) * x.S * y.Q);

  switch (DOFFLG) {
    case 1:
      RELMFC = 1.0f - 2.0f * (D1 / D2) * std::cos(ax) * (GY * y.S - 0.5f * GP * st * B * y.F) +
               (GY * GY + (B * GP * st) * (B * GP * st) / 12.0f) / D2;
      return;
    // Same form as surge with the axes exchanged: ay for ax, the x shape terms for the y ones,
    // cosine for sine and L for B.
    case 2:
      RELMFC = 1.0f - 2.0f * (D1 / D2) * std::cos(ay) * (GY * x.S - 0.5f * GP * ct * L * x.F) +
               (GY * GY + (L * GP * ct) * (L * GP * ct) / 12.0f) / D2;
      return;
    case 3: {
      const OpacityFacets& f = opacity_facets;
      const float dir[2] = {ct, st};
      float sd2 = 0.0f;
      float sc2 = 0.0f;
      float CT = 0.0f;
      float ST = 0.0f;
      // Each facet enters with weight d * d, the squared cosine between its normal and the wave
      // direction; c is the lever of that normal about the hull centre and phi the wave phase at
      // the facet's centre point.
      for (int i = 0; i < 4; ++i) {
        const float d = DOTP2D(f.NUNIT[i], dir);
        const float c = XPRD2D(f.NUNIT[i], f.RFACET[i]);
        const float phi = DOTP2D(K, f.RFACET[i]);
        sd2 += d * d;
        sc2 += c * c;
        CT += d * d * std::cos(phi);
        ST += c * d * std::sin(phi);
      }
      const float gpsc = GP * st * ct;
      if (sd2 == 0.0f) {
        // Every facet lies along the wave (a transom at both ends in head or
        // following waves): the facets carry no weight.
        RELMFC = 1.0f + GY * GY / D2;
        return;
      }
      RELMFC = 1.0f + (GY * GY + gpsc * gpsc * sc2 / sd2) / D2 + 2.0f * D1 * (st * ct * GP * ST - GY * CT) / (D2 * sd2);
      return;
    }
    default:
      return;
  }
}

void reset_opacity_facets() { opacity_facets = OpacityFacets{}; }

}  // namespace harlox
