// Node values of one line: the node slopes and tensions of the re-solved
// catenary against the inextensible catenary's closed form, and the seabed
// friction passed up the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "linedyn/node_tensions.hpp"
#include "lines/line_case.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr std::int32_t kType = 3;
constexpr float kUntouched = -7.0f;

struct Nodes {
  float slope[26];
  float tension[26];
  Nodes() {
    for (int j = 0; j < 26; ++j) slope[j] = tension[j] = kUntouched;
  }
};

// Inextensible catenary (alpha 0), weight w 0.05 per length, horizontal load
// H 100, fairlead 300 above the anchor, 1000 long: the slope grows by
// wL/H = 0.5 from anchor to fairlead and the heights of the ends differ by
// (H/w)(sec top - sec bottom) = 300, so the top slope is 0.57330, the bottom
// one 0.07330, and the tensions H sec are 115.268 and 100.268 (their
// difference w x span = 15). Split into elements, each node takes the slope
// in proportion to the length above it. Every start estimate reaches it:
// inside the 0.9-1.1 bracket, below or above it, or 0.
TEST(NodeEval, InextensibleCatenaryAgainstItsClosedForm) {
  struct Case {
    int elements;
    float estimate;
  };
  for (const Case& c : {Case{1, 0.57f}, Case{1, 0.3f}, Case{1, 2.0f}, Case{1, 0.0f}, Case{4, 0.57f}}) {
    SCOPED_TRACE(::testing::Message() << c.elements << " elements, estimate " << c.estimate);
    const float len = 1000.0f / static_cast<float>(c.elements);
    if (c.elements == 1) {
      testing::set_line_type(kType, {{1000.0f, 0.05f}});
    } else {
      testing::set_line_type(kType, {{len, 0.05f}, {len, 0.05f}, {len, 0.05f}, {len, 0.05f}});
    }
    lincom.ITYP = kType;
    Nodes n;
    float estimate = c.estimate;
    const float unused = 0.0f, span = 300.0f, H = 100.0f;
    NODE_EVAL(unused, span, H, estimate, n.slope, n.tension);
    EXPECT_NEAR(n.slope[0], 0.57330f, 2e-5f);
    EXPECT_NEAR(n.slope[c.elements], 0.07330f, 2e-5f);
    EXPECT_NEAR(n.tension[0], 115.268f, 2e-3f);
    EXPECT_NEAR(n.tension[c.elements], 100.268f, 2e-3f);
    EXPECT_NEAR(n.tension[0] - n.tension[c.elements], 0.05f * 300.0f, 1e-3f);
    for (int j = 0; j <= c.elements; ++j) {
      const double t = 0.57330 - 0.5 * j / c.elements;
      EXPECT_NEAR(n.slope[j], t, 2e-5) << j;
      EXPECT_NEAR(n.tension[j], 100.0 * std::sqrt(1.0 + t * t), 2e-3) << j;
    }
    EXPECT_EQ(n.slope[c.elements + 1], kUntouched);
  }
}

// A slack state solves nothing: every node's slope and tension is 0, the
// estimate stays.
TEST(NodeEval, SlackStateGivesZeros) {
  testing::set_line_type(kType, {{500.0f, 0.05f}, {500.0f, 0.05f}});
  lincom.ITYP = kType;
  for (float H : {0.0f, -5.0f}) {
    Nodes n;
    float estimate = 0.4f;
    const float unused = 0.0f, span = 300.0f;
    NODE_EVAL(unused, span, H, estimate, n.slope, n.tension);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(n.slope[j], 0.0f) << H << " " << j;
      EXPECT_EQ(n.tension[j], 0.0f) << H << " " << j;
    }
    EXPECT_EQ(n.slope[3], kUntouched);
    EXPECT_EQ(estimate, 0.4f);
  }
}

// Friction from the anchor up: the full force at the anchor node, then less
// each element's capacity (coefficient x length x wet weight), never below
// 0, a buoyant element adding to it; a force of 0 or below passes up
// unchanged; node 1 is the caller's.
TEST(FrictUpd, FrictionPassedUpTheNodes) {
  struct Case {
    const char* name;
    std::int32_t nelem;
    float anchor;
    float wet[3];
    std::vector<float> expected;  // nodes 1..4
  };
  const Case cases[] = {
      {"reduced per element", 3, 40.0f, {0.1f, 0.2f, 0.3f}, {kUntouched, 15.0f, 25.0f, 40.0f}},
      {"capacity above the force", 3, 10.0f, {0.1f, 0.2f, 0.3f}, {kUntouched, 0.0f, 0.0f, 10.0f}},
      {"zero force", 3, 0.0f, {0.1f, 0.2f, 0.3f}, {kUntouched, 0.0f, 0.0f, 0.0f}},
      {"negative force", 3, -3.0f, {0.1f, 0.2f, 0.3f}, {kUntouched, -3.0f, -3.0f, -3.0f}},
      {"buoyant element", 3, 20.0f, {0.1f, -0.2f, 0.3f}, {kUntouched, 15.0f, 5.0f, 20.0f}},
      {"no elements", 0, 20.0f, {0.1f, 0.2f, 0.3f}, {kUntouched, kUntouched, kUntouched, kUntouched}},
  };
  const float slen[3] = {100.0f, 100.0f, 100.0f};
  for (const Case& c : cases) {
    float fr[26];
    for (float& v : fr) v = kUntouched;
    const float cof = 0.5f;
    FRICT_UPD(fr, c.nelem, c.anchor, slen, c.wet, cof);
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(fr[j], c.expected[j]) << c.name << " node " << j + 1;
    EXPECT_EQ(fr[4], kUntouched) << c.name;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
