// The excursion envelope against its closed form: R(theta) = sum V cos^2
// (theta - phi) is a constant plus a sinusoid in 2 theta, so its maximum lies
// at theta* = atan2(sum V sin 2phi, sum V cos 2phi) / 2 (mod pi) with value
// sum V / 2 + |sum V e^(2 i phi)| / 2, and the box extents are the variances
// along the global axes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "excursions/envelope.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/temp_get_ang.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr double kPi = 3.14159265358979323846;

// One source as a global motion line: variance V along direction phi.
struct Source {
  double V;
  double phi;
};

// The XY_SIG_ROT2 inputs that put the given sources on components 2, 3, ...
// (normal-mode axes turned by `turn` from the global ones), with a net
// component of variance `net` along x.
struct Inputs {
  float rms_x[13] = {};
  float rms_y[13] = {};
  float phif_nm[13] = {};

  Inputs(const std::vector<Source>& sources, double turn, double net = 1.0) {
    set(0, {net, 0.0}, turn);
    for (std::size_t k = 0; k < sources.size(); ++k) set(static_cast<int>(k) + 1, sources[k], turn);
  }
  void set(int at, Source s, double turn) {
    const double nm = s.phi + turn;
    rms_x[at] = static_cast<float>(std::sqrt(s.V) * std::fabs(std::cos(nm)));
    rms_y[at] = static_cast<float>(std::sqrt(s.V) * std::fabs(std::sin(nm)));
    phif_nm[at] = static_cast<float>(nm);
  }
};

struct Closed {
  double theta;  // principal direction, (-pi/2, pi/2]
  double rmax;   // envelope at it
  double bx;     // variance along global x
  double by;     // variance along global y
};

Closed closed_form(const std::vector<Source>& sources) {
  std::complex<double> z{};
  double sum = 0, bx = 0, by = 0;
  for (const Source& s : sources) {
    z += s.V * std::polar(1.0, 2 * s.phi);
    sum += s.V;
    bx += s.V * std::pow(std::cos(s.phi), 2);
    by += s.V * std::pow(std::sin(s.phi), 2);
  }
  return {0.5 * std::arg(z), 0.5 * sum + 0.5 * std::abs(z), bx, by};
}

// The difference of two axis directions, modulo pi, in (-pi/2, pi/2].
double axis_difference(double a, double b) {
  return std::remainder(a - b, kPi);
}

struct Result {
  float gx_x, gy_x, gx_y, gy_y, gx_r, gy_r, parity;
};

Result run(const Inputs& in, float turn, logical lplus, float fac_x = 1.0f, float fac_y = 1.0f,
           logical parity_only = 0) {
  Result r{};
  XY_SIG_ROT2(r.gx_x, r.gy_x, r.gx_y, r.gy_y, r.gx_r, r.gy_r, r.parity, turn, in.rms_x, in.rms_y, in.phif_nm,
              parity_only, fac_x, fac_y, lplus);
  return r;
}

class ExcursionEnvelope : public ::testing::Test {
 protected:
  void SetUp() override { tpcm.EDUNIT = platform::kScreenUnit; }
};

struct EnvelopeCase {
  const char* name;
  std::vector<Source> sources;
  double turn;  // XNM_TO_XGLOB_ANG
};

// The principal direction, the envelope's largest value and the box extents
// against the closed form, over single and several sources and turned
// normal-mode axes. The first row is the worked example: V (4, 1),
// phi (0, pi/2 + 0.3) gives theta* -0.0880092 and R 4.1122434.
TEST_F(ExcursionEnvelope, PrincipalAxisAndExtentsMatchTheClosedForm) {
  const std::vector<EnvelopeCase> cases = {
      {"worked example", {{4, 0}, {1, kPi / 2 + 0.3}}, 0.0},
      {"worked example, turned axes", {{4, 0}, {1, kPi / 2 + 0.3}}, 0.7},
      {"one source along x", {{9, 0}}, 0.0},
      {"one source at 60 degrees", {{2.5, kPi / 3}}, -0.4},
      {"near the y axis", {{3, 1.5}, {0.5, -0.2}}, 0.2},
      {"three sources", {{1, 0.3}, {2, 2.0}, {0.7, -1.1}}, 1.3},
      {"twelve sources", {{1, 0.1}, {2, 0.5}, {0.3, 1.0}, {0.8, 1.6}, {1.1, 2.2}, {0.2, 2.9},
                          {0.5, -0.4}, {0.9, -1.2}, {1.4, -2.0}, {0.6, -2.8}, {0.4, 3.0}, {0.1, 0.0}},
       -2.5},
  };
  for (const EnvelopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Inputs in(c.sources, c.turn);
    const Closed want = closed_form(c.sources);
    const float turn = static_cast<float>(c.turn);
    const float one = 1.0f;
    envelope_steps::fill_component_lines(turn, in.rms_x, in.rms_y, in.phif_nm, one, one);
    const envelope_steps::GlobalExtents ext = envelope_steps::global_extents();
    EXPECT_NEAR(ext.VAR_TOTL_BX, want.bx, 2e-6 * (want.bx + want.by));
    EXPECT_NEAR(ext.VAR_TOTL_BY, want.by, 2e-6 * (want.bx + want.by));
    const float theta = envelope_steps::principal_direction(ext);
    EXPECT_GE(theta, -0.7853982f);
    EXPECT_LE(theta, 3.1415927f);
    EXPECT_NEAR(axis_difference(theta, want.theta), 0.0, 2e-5);
    EXPECT_NEAR(R_ENVELOPE(theta), want.rmax, 2e-6 * want.rmax);
    EXPECT_LT(SECOND_DERIV(theta), 0.0f);

    const Result r = run(in, turn, 1);
    EXPECT_EQ(r.parity, std::tan(theta + turn) < 0 ? -1.0f : 1.0f);
    EXPECT_NEAR(std::fabs(r.gx_r), std::sqrt(want.bx), 2e-6 * std::sqrt(want.bx + want.by));
    EXPECT_NEAR(std::fabs(r.gy_r), std::sqrt(want.by), 2e-6 * std::sqrt(want.bx + want.by));
  }
}

// The worked example's own numbers, and its parity: the principal axis lies
// just below the x axis, in the fourth quadrant.
TEST_F(ExcursionEnvelope, WorkedExampleNumbers) {
  const Inputs in({{4, 0}, {1, kPi / 2 + 0.3}}, 0.0);
  const Result r = run(in, 0.0f, 1);
  const envelope_steps::GlobalExtents ext = envelope_steps::global_extents();
  const float theta = envelope_steps::principal_direction(ext);
  // The search brackets [0, pi/2] here and finds the minimum first; the
  // maximum a quarter turn on is the same axis as -0.0880092.
  EXPECT_NEAR(theta, 3.0535835f, 4e-6f);
  EXPECT_NEAR(axis_difference(theta, -0.0880092), 0.0, 2e-6);
  EXPECT_NEAR(R_ENVELOPE(theta), 4.1122434f, 4e-6f);
  EXPECT_NEAR(ext.GX_MOT * ext.GX_MOT, 4.0 + std::pow(std::sin(0.3), 2), 4e-6);
  EXPECT_NEAR(ext.GY_MOT * ext.GY_MOT, std::pow(std::cos(0.3), 2), 2e-6);
  EXPECT_EQ(r.parity, -1.0f);
  // The envelope's derivatives agree with central differences of R.
  for (float t : {-1.0f, 0.2f, 1.3f, 2.9f}) {
    const float h = 1e-2f;
    const double d1 = (R_ENVELOPE(t + h) - R_ENVELOPE(t - h)) / (2.0 * h);
    const double d2 = (R_ENVELOPE(t + h) - 2.0 * R_ENVELOPE(t) + R_ENVELOPE(t - h)) / (h * h);
    EXPECT_NEAR(FIRST_DERIV(t), -d1, 2e-3) << t;
    EXPECT_NEAR(SECOND_DERIV(t), d2, 2e-2) << t;
  }
}

// The corner farthest from the global origin follows the mean position's
// quadrant; the nearest is the opposite corner. At the origin all four tie
// and the numbering decides: (+, +) and (-, -).
TEST_F(ExcursionEnvelope, SelectedCornerFollowsTheMeanPosition) {
  const Inputs in({{4, 0.2}, {1, 1.9}}, 0.0);
  const float one = 1.0f;
  envelope_steps::fill_component_lines(0.0f, in.rms_x, in.rms_y, in.phif_nm, one, one);
  const envelope_steps::GlobalExtents ext = envelope_steps::global_extents();
  struct Case {
    float x, y;
    float far_x, far_y;  // signs of the far corner's offsets
  };
  for (const Case& c : {Case{100, 50, 1, 1}, Case{100, -50, 1, -1}, Case{-100, 50, -1, 1},
                        Case{-100, -50, -1, -1}, Case{0, 0, 1, 1}}) {
    equilb.XCGVAR = c.x;
    equilb.YCGVAR = c.y;
    const Result far = run(in, 0.0f, 1);
    EXPECT_EQ(far.gx_r, c.far_x * ext.GX_MOT) << c.x << ' ' << c.y;
    EXPECT_EQ(far.gy_r, c.far_y * ext.GY_MOT) << c.x << ' ' << c.y;
    EXPECT_EQ(far.gx_x, far.gx_r);
    EXPECT_EQ(far.gy_y, far.gy_r);
    EXPECT_EQ(far.gx_y, far.gx_r);
    EXPECT_EQ(far.gy_x, far.gy_r);
    const Result near = run(in, 0.0f, 0);
    EXPECT_EQ(near.gx_r, -c.far_x * ext.GX_MOT);
    EXPECT_EQ(near.gy_r, -c.far_y * ext.GY_MOT);
  }
}

// Scaling both factors by s scales the box by |s| and keeps the corner and
// the parity; the parity-only switch changes nothing; a source whose force
// turns by pi moves along the same line.
TEST_F(ExcursionEnvelope, InvariancesOfTheEnvelope) {
  equilb.XCGVAR = 30;
  equilb.YCGVAR = -80;
  const Inputs in({{2, 0.4}, {1, 2.1}, {0.5, -0.9}}, 0.3);
  const Result base = run(in, 0.3f, 1);
  const Result scaled = run(in, 0.3f, 1, -2.5f, -2.5f);
  EXPECT_NEAR(scaled.gx_r, 2.5f * base.gx_r, 1e-5f);
  EXPECT_NEAR(scaled.gy_r, 2.5f * base.gy_r, 1e-5f);
  EXPECT_EQ(scaled.parity, base.parity);
  const Result parity_only = run(in, 0.3f, 1, 1.0f, 1.0f, 1);
  EXPECT_EQ(parity_only.gx_r, base.gx_r);
  EXPECT_EQ(parity_only.gy_r, base.gy_r);
  EXPECT_EQ(parity_only.parity, base.parity);

  Inputs flipped = in;
  flipped.phif_nm[2] = flipped.phif_nm[2] + 3.14159265f;
  const Result f = run(flipped, 0.3f, 1);
  EXPECT_NEAR(f.gx_r, base.gx_r, 1e-6f);
  EXPECT_NEAR(f.gy_r, base.gy_r, 1e-6f);
  EXPECT_EQ(f.parity, base.parity);
}

// No motion at all: a zero box, no message, no stop. A single source along
// x: principal direction 0 and parity +1.
TEST_F(ExcursionEnvelope, DegenerateEnvelopes) {
  testing::ConsoleSession session;
  equilb.XCGVAR = 10;
  const Inputs none({}, 0.0, 0.0);
  Result r{};
  EXPECT_EQ(testing::stop_status([&] { r = run(none, 0.0f, 1); }), testing::kNoStop);
  EXPECT_EQ(r.gx_r, 0.0f);
  EXPECT_EQ(r.gy_r, 0.0f);
  const envelope_steps::GlobalExtents ext = envelope_steps::global_extents();
  EXPECT_EQ(envelope_steps::principal_direction(ext), -0.7853982f);
  EXPECT_EQ(session.screen(), "");

  const Inputs along_x({{5, 0}}, 0.0);
  r = run(along_x, 0.0f, 1);
  EXPECT_EQ(r.parity, 1.0f);
  EXPECT_EQ(r.gy_r, 0.0f);
  EXPECT_FLOAT_EQ(r.gx_r, std::sqrt(5.0f));
  EXPECT_EQ(envelope_steps::principal_direction(envelope_steps::global_extents()), 0.0f);
}

// A principal direction that cannot be found for a net motion of some size
// is reported, waits for the user and stops with status 1.
TEST_F(ExcursionEnvelope, FailedSearchIsReportedAndStops) {
  testing::ConsoleSession session({""});
  Inputs bad({{1, 0.3}}, 0.0, 4.0);
  bad.rms_x[1] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(testing::stop_status([&] { run(bad, 0.0f, 1); }), platform::kExitError);
  EXPECT_NE(session.screen().find(" ++> IER =  2 in XY_SIG_ROT2. Please report this to Kelvane."),
            std::string::npos)
      << session.screen();
}

// The ranking of the four corners: descending keys, ties keep their order.
TEST(EnvelopeSort, RanksCornersAndKeepsTiesInOrder) {
  struct Case {
    float r[4];
    int top;     // original number of the top corner
    int bottom;  // original number of the bottom corner
  };
  for (const Case& c : {Case{{1, 2, 3, 4}, 4, 1}, Case{{4, 3, 2, 1}, 1, 4}, Case{{2, 4, 1, 3}, 2, 3},
                        Case{{5, 5, 5, 5}, 1, 4}, Case{{1, 7, 7, 1}, 2, 4}, Case{{3, 1, 3, 1}, 1, 4},
                        Case{{2, 2, 9, 0}, 3, 4}}) {
    float R[4], GX[4], GY[4], DGX[4], DGY[4];
    for (int k = 0; k < 4; ++k) {
      R[k] = c.r[k];
      GX[k] = 10.0f * (k + 1);
      GY[k] = 20.0f * (k + 1);
      DGX[k] = 30.0f * (k + 1);
      DGY[k] = 40.0f * (k + 1);
    }
    float out[10];
    ENVELOPE_SORT1(R[0], R[1], R[2], R[3], GX[0], GY[0], GX[1], GY[1], GX[2], GY[2], GX[3], GY[3], DGX[0],
                   DGY[0], DGX[1], DGY[1], DGX[2], DGY[2], DGX[3], DGY[3], out[0], out[1], out[2], out[3],
                   out[4], out[5], out[6], out[7], out[8], out[9]);
    for (int k = 0; k < 3; ++k) EXPECT_GE(R[k], R[k + 1]);
    for (int k = 0; k < 4; ++k) {
      // Every corner's values travel together.
      const float n = GX[k] / 10.0f;
      EXPECT_EQ(GY[k], 20.0f * n);
      EXPECT_EQ(DGX[k], 30.0f * n);
      EXPECT_EQ(DGY[k], 40.0f * n);
      EXPECT_EQ(R[k], c.r[static_cast<int>(n) - 1]);
    }
    EXPECT_EQ(out[0], 10.0f * c.top);
    EXPECT_EQ(out[1], 20.0f * c.top);
    EXPECT_EQ(out[2], 30.0f * c.top);
    EXPECT_EQ(out[3], 40.0f * c.top);
    EXPECT_EQ(out[4], c.r[c.top - 1]);
    EXPECT_EQ(out[5], 10.0f * c.bottom);
    EXPECT_EQ(out[8], 40.0f * c.bottom);
    EXPECT_EQ(out[9], c.r[c.bottom - 1]);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
