// Timing of the wave drift and member drag of the environmental loads on a
// grid of 100 periods: one mean drift sweep of the 2001 tanker in a current
// crossing the waves, and the broad-band preparation of one moving member in
// a current (11 depth points, slowly varying densities included). Neither
// may allocate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>

#include "allocation_count.hpp"
#include "environment/drift.hpp"
#include "environment/member_drag.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/waves.hpp"

namespace {

using namespace harlox;

// 100 periods from 3 s at 0.25 s in 100 m of water (metric), a tanker of
// 250 x 45 x 15 m with its planform, a 1.5 kn current toward 60 degrees.
void case_setup() {
  TPCM& t = tpcm;
  t.NWP = 100;
  t.DEPTH = 100.0f;
  t.NUNTS = kUnitsMetric;
  t.EDUNIT = 6;
  t.CREATR = 10;
  t.ISPM = kRoleBarge;
  for (int i = 1; i <= 100; ++i) t.T(i) = 3.0f + 0.25f * static_cast<float>(i - 1);
  lay_out_response_store();
  WAVCOM& w = wavcom;
  w.G = 9.8f;
  w.TS = 3.0f;
  w.DT = 0.25f;
  w.NW = 99;
  const float scale = std::sqrt(t.DEPTH / w.G);
  for (int i = 1; i <= 100; ++i) {
    const float om = 6.2831855f / t.T(i);
    w.W(i) = om;
    w.W2(i) = om * om;
    float kh = 0.0f;
    WAVVEC(scale * om, kh);
    w.WVK(i) = kh / t.DEPTH;
  }
  VesselBlock& v = t.v1;
  v.LWL = 250.0f;
  v.BWL = 45.0f;
  v.DRAFT = 15.0f;
  v.WPITCH = 0.45f;
  v.VESTYP = kHullShip;
  v.WVFCX = v.WVFCY = v.WVFCM = 1.0f;
  v.MUNKFAC1 = 1.05f;
  v.XCURNTDN = v.XCURNTUP = v.YCURNTDN = 1.0f;
  for (int c = 1; c <= 3; ++c) NIBSET(v.LWVCOF, c, kDriftTanker2001, 6);
  EQUILB& e = equilb;
  e.BOWANG = 0.6435011f;
  e.STRNAN = 0.5f;
  e.COTBOW = 4.0f / 3.0f;
  e.COTSTN = 1.8305f;
  e.BLRAT0 = 0.18f;
  e.BOWARM = 0.44f;
  e.STRNRM = 0.42f;
  e.LEFRAT = 0.76f;
  e.LEFRT2 = 0.72f;
  e.MOMCOF = 0.08f;
  t.LCURNT = 1;
  t.CURSPD = 1.5f;
  t.CURHDG = 60.0f;
  for (int i = 1; i <= 100; ++i) pascom.RLRAOH2(i, 1) = 1.0f;
  pascom.MENWLX = pascom.MENWLY = 16.0f;
}

// A sea with its peak near 10 s.
void spectrum(float* psd) {
  for (int i = 1; i <= 100; ++i) {
    const float w = wavcom.W(i);
    const float x = 0.63f / w;
    psd[i - 1] = 5.0f * std::pow(x, 5.0f) * std::exp(-1.25f * std::pow(x, 4.0f));
  }
}

void BM_DRIFTF_Tanker2001InCurrent(benchmark::State& state) {
  case_setup();
  float psd[100];
  spectrum(psd);
  float wc = 0.05f;
  const std::size_t before = bench::allocations.load();
  for (auto _ : state) {
    float f = DRIFTF(0, 2, 0.6f, psd, wc, 0, 1);
    benchmark::DoNotOptimize(f);
  }
  if (bench::allocations.load() != before) state.SkipWithError("a drift sweep allocated");
}
BENCHMARK(BM_DRIFTF_Tanker2001InCurrent);

void BM_G_FRC_PREP_MovingMemberInCurrent(benchmark::State& state) {
  case_setup();
  tpcm.v1.DRAFT = 20.0f;
  float psd[100];
  spectrum(psd);
  std::complex<float> h[100];
  std::complex<float> a[100];
  for (int i = 0; i < 100; ++i) {
    h[i] = std::complex<float>(0.3f, 0.1f * static_cast<float>(i % 7));
    a[i] = std::complex<float>(0.002f, -0.001f);
  }
  float out[12];
  const std::size_t before = bench::allocations.load();
  for (auto _ : state) {
    float wc = 0.05f;
    std::int32_t nd = 11;
    G_FRC_PREP(wc, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9], out[10], out[11],
               1, psd, 1.5f, 0.0f, 12.0f, 10.0f, h, a, 27, 0, 7, "", 0.6f, 1, "DRAGF ", 0.5f, 0.866f, 200.0f, 1, nd);
    benchmark::DoNotOptimize(out);
  }
  if (bench::allocations.load() != before) state.SkipWithError("a member preparation allocated");
}
BENCHMARK(BM_G_FRC_PREP_MovingMemberInCurrent);

}  // namespace
