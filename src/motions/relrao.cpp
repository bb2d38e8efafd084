/*
 * For one wave system, turns the six complex responses held in the store at each frequency into
 * drag and drift transfer quantities in PASCOM, and on request into motion statistics. RELRAO
 * walks the frequencies, builds a Motion from the store, lets fill_spectra write one ordinate per
 * spectrum, and then calls one of three drag routines chosen by hull type. If statistics are
 * wanted, combine_statistics folds the spectra into what PASCOM already holds, so
 * clear_relrao_statistics has to run before the first wave system of a set and not between
 * systems. The heading comes from shared records: REDANG and IRAO must be set before the call.
 */
#include "motions/relrao.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/moments.hpp"
#include "spectra/spcproces.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/quadrature.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

constexpr float kPiF = 3.14159265f;
constexpr std::int32_t kLateralStations = 5;
// Simpson's one third times the spacing L/5, taken per unit length L, gives 1/(3 x 5) = 1/15.
constexpr float kDragDivisor = 15.0f;           // divides the Simpson sums of the lateral stations
constexpr float kUpperPointHeightFeet = 100.0f;  // acceleration point 2 above point 1, ft
// Far beyond this value cosh would overflow a float, while the ratio of the two cosh terms has
// long settled to the exponential.
constexpr float kDeepWater = 10.0f;             // k x depth beyond which the depth factor is exp(-k draft)

// Height of acceleration point 2 above point 1 in the case's length unit:
// one point of the hull in both unit systems, so that a case and its metric
// conversion report the same accelerations there.
float upper_point_height() {
  return case_length(kUpperPointHeightFeet);
}

// The spectra one wave system gives, one entry per grid frequency.
enum Spectrum : int {
  kVx, kVy, kVz, kGx, kGy, kRel1, kRel2, kRoll, kPitch, kYaw, kMoon,   // SPCPROCES, in that order
  kMoonX, kRel1X, kRel2X, kBowZ, kMoorZ,                               // SMPINT, in that order
  kAx1, kAy1, kAz1, kAx2, kAy2, kAz2,                                  // SPCPROCES
  kSpectra
};
using Spectra = std::array<std::array<float, kNarray>, kSpectra>;

// Members a SPCPROCES spectrum feeds: RMS value, RMS rate, bandwidth, peak period.
struct Feeds {
  float PASCOM::*rms;
  float PASCOM::*rate;
  float PASCOM::*bandwidth;
  float PASCOM::*peak;
};

// The order matters: combine_statistics processes entries 0 to 10, then the plain integrals, then
// the rest from entry 11. A row added among the first eleven moves that split. The same table
// tells clear_relrao_statistics which members to zero.
constexpr std::array<std::pair<Spectrum, Feeds>, 17> kProcessed{{
    {kVx, {&PASCOM::WSGRMS, &PASCOM::WSGRMSDOT, &PASCOM::VXBANDW, &PASCOM::VXTPEAK}},
    {kVy, {&PASCOM::WSWRMS, &PASCOM::WSWRMSDOT, &PASCOM::VYBANDW, &PASCOM::VYTPEAK}},
    {kVz, {&PASCOM::WHVRMS, &PASCOM::WHVRMSDOT, &PASCOM::VZBANDW, &PASCOM::VZTPEAK}},
    {kGx, {&PASCOM::WXGRMS, &PASCOM::WXGRMSDOT, &PASCOM::GXBANDW, &PASCOM::GXTPEAK}},
    {kGy, {&PASCOM::WYGRMS, &PASCOM::WYGRMSDOT, &PASCOM::GYBANDW, &PASCOM::GYTPEAK}},
    {kRel1, {&PASCOM::GWSIG1, &PASCOM::GWSIG1DOT, &PASCOM::GW1BANDW, &PASCOM::GW1TPEAK}},
    {kRel2, {&PASCOM::GWSIG2, &PASCOM::GWSIG2DOT, &PASCOM::GW2BANDW, &PASCOM::GW2TPEAK}},
    {kRoll, {&PASCOM::WRLRMS, &PASCOM::WRLRMSDOT, &PASCOM::ROLBANDW, &PASCOM::ROLTPEAK}},
    {kPitch, {&PASCOM::WPTRMS, &PASCOM::WPTRMSDOT, &PASCOM::PTCHBANDW, &PASCOM::PTCHTPEAK}},
    {kYaw, {&PASCOM::WYWRMS, &PASCOM::WYWRMSDOT, &PASCOM::YAWBANDW, &PASCOM::YAWTPEAK}},
    {kMoon, {&PASCOM::WMOONRMS, &PASCOM::WMOONRMSDOT, &PASCOM::VMOONBANDW, &PASCOM::VMOONTPEAK}},
    {kAx1, {&PASCOM::ACXRMS1, &PASCOM::ACXDOT1, &PASCOM::ACX1BDW, &PASCOM::ACX1TPK}},
    {kAy1, {&PASCOM::ACYRMS1, &PASCOM::ACYDOT1, &PASCOM::ACY1BDW, &PASCOM::ACY1TPK}},
    {kAz1, {&PASCOM::ACZRMS1, &PASCOM::ACZDOT1, &PASCOM::ACZ1BDW, &PASCOM::ACZ1TPK}},
    {kAx2, {&PASCOM::ACXRMS2, &PASCOM::ACXDOT2, &PASCOM::ACX2BDW, &PASCOM::ACX2TPK}},
    {kAy2, {&PASCOM::ACYRMS2, &PASCOM::ACYDOT2, &PASCOM::ACY2BDW, &PASCOM::ACY2TPK}},
    {kAz2, {&PASCOM::ACZRMS2, &PASCOM::ACZDOT2, &PASCOM::ACZ2BDW, &PASCOM::ACZ2TPK}},
}};

// These integrals are added as they are, without a root. The cross terms among them can be
// negative, so they could not be kept as RMS values.
constexpr std::array<std::pair<Spectrum, float PASCOM::*>, 5> kIntegrated{{
    {kMoonX, &PASCOM::WMOON_X},
    {kRel1X, &PASCOM::GWSIG1_X},
    {kRel2X, &PASCOM::GWSIG2_X},
    {kBowZ, &PASCOM::BOW_Z_VAR},
    {kMoorZ, &PASCOM::MOORCTR_Z_VAR},
}};

// The responses of one frequency and the point motions built from them.
struct Motion {
  cfloat xi[6];   // surge, sway, heave, roll, pitch, yaw per unit wave amplitude
  float VTCRP, VTCRR;
  // Small-angle rigid-body motion: a rotation adds its lever arm times the angle. With pitch 0.02
  // per unit wave and a point 30 above VTCRP, X gains 0.6 over the surge. Pitch and roll have
  // separate lever origins, VTCRP and VTCRR.
  cfloat X(float z) const { return xi[0] + (z - VTCRP) * xi[4]; }
  cfloat Y(float x, float z) const { return xi[1] + x * xi[5] - (z - VTCRR) * xi[3]; }
  cfloat Z(float x, float y) const { return xi[2] + y * xi[3] - x * xi[4]; }
};

// The heading and hull values of one call.
struct Frame {
  float c, s, cpsi, spsi;  // wave heading and vessel heading cosines and sines
  float xb, xm, yw;        // bow, mooring point, side of the lateral drag stations
  bool offset_reference;   // the reference point is the mooring point at the waterline
  bool multi_column;       // member-based drift and drag
};

[[noreturn]] void invalid_wave_system() {
  write_free(silent_screen(platform::kScreenUnit), " +=> Invalid IWAVID in RELRAO");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, "Invalid IWAVID in RELRAO");
}

// Complex elevation of a unit wave at (x, y), with zero phase at the origin and magnitude 1
// everywhere. For c = 1, k = 0.1 and x = 31.4 the phase is -3.14 and the value about -1.
cfloat wave(float k, float x, float y, const Frame& f) {
  const float phase = -k * (x * f.c + y * f.s);
  return cfloat(std::cos(phase), std::sin(phase));
}

// The default branch stands for system 3; RELRAO has already turned away any other number.
float spectrum_ordinate(std::int32_t IWAVID, std::int32_t IW) {
  switch (IWAVID) {
    case 1: return wavcom.WPSD(IW);
    case 2: return wavcom.SWLPSD(IW);
    default: return wavcom.SWLPSD2(IW);
  }
}

Frame frame_of(const float& VESANG) {
  const VesselBlock& v = tpcm.v1;
  Frame f{};
  // REDANG is in degrees and is converted here, whereas VESANG arrives in radians.
  const float beta = himem.REDANG()(wavcom.IRAO) / kDegPerRad;
  f.c = std::cos(beta);
  f.s = std::sin(beta);
  f.cpsi = std::cos(VESANG);
  f.spsi = std::sin(VESANG);
  f.xb = 0.5f * v.TLWL();
  f.offset_reference = tpcm.CREATR == kCreatorCalmBuoy || tpcm.CREATR == kCreatorSpm;
  f.xm = f.offset_reference ? v.XSALM : 0.0f;
  const float half_beam = std::fabs(0.5f * v.TBWL());
  // The side is chosen opposite in sign to the sine of the wave heading, so the y part of the
  // phase, -k y s, is never negative at the stations.
  f.yw = f.s >= 0.0f ? -half_beam : half_beam;
  f.multi_column = v.SEMI_LIKE != 0 && (ONEON(v.LWVCOF, kDriftSemi2001, tpcm.EDUNIT) != 0 ||
                                        ONEON(v.LWVCOF, kDriftUserFile, tpcm.EDUNIT) != 0);
  return f;
}

float depth_factor(std::int32_t IW) {
  const float k = wavcom.WVK(IW), depth = tpcm.DEPTH, draft = tpcm.v1.TDRAFT();
  // Both forms give the decay of the wave effect from the surface down to the draft. With k =
  // 0.05, depth 400 and draft 20, k x depth is 20, so the factor is exp(-1) = 0.37.
  if (k * depth > kDeepWater) return std::exp(-k * draft);
  return std::cosh(k * (depth - draft)) / std::cosh(k * depth);
}

void fill_spectra(Spectra& sp, std::int32_t IW, const Motion& m, float w, float k, float S, const Frame& f) {
  const VesselBlock& v = tpcm.v1;
  const float G = wavcom.G, w2 = w * w;
  // std::norm is the squared magnitude, which is what a response spectrum needs: A = 3 + 4i with S
  // = 2 stores 50. IW counts from 1 and the arrays from 0.
  const auto put = [&](Spectrum which, const cfloat& A) { sp[which][IW - 1] = S * std::norm(A); };
  const cfloat Eb = wave(k, f.xb, 0.0f, f);
  const cfloat Zb = m.Z(f.xb, 0.0f);
  cfloat Xr, Yr, Zr, Er;
  if (f.offset_reference) {
    Xr = m.X(v.TDRAFT());
    Yr = m.Y(f.xm, v.TDRAFT());
    Zr = m.Z(f.xm, 0.0f);
    Er = wave(k, f.xm, 0.0f, f);
  } else {
    Xr = m.X(v.VKG);
    Yr = m.Y(0.0f, v.VKG);
    // At the origin the lever arms vanish and the wave phase is zero, so the heave alone and a
    // unit elevation are exact.
    Zr = m.xi[2];
    Er = cfloat(1.0f, 0.0f);
  }
  const float D = depth_factor(IW);
  // The tilt of the hull adds a gravity component to the inertial acceleration. The common sign of
  // the two terms is free, because only the magnitude is used, but their relative sign is not.
  const cfloat AX1 = w2 * m.X(0.0f) + G * m.xi[4];
  const cfloat AY1 = w2 * m.Y(f.xm, 0.0f) - G * m.xi[3];
  const cfloat AZ1 = w2 * m.Z(f.xm, 0.0f);
  put(kMoorZ, m.Z(f.xm, 0.0f));
  put(kBowZ, Zb);
  put(kVx, Xr);
  put(kVy, Yr);
  put(kVz, Zr);
  // Turns the vessel-axis motions into global axes. At a vessel heading of 90 degrees the global x
  // motion is -Yr and the global y motion is Xr.
  put(kGx, Xr * f.cpsi - Yr * f.spsi);
  put(kGy, Xr * f.spsi + Yr * f.cpsi);
  put(kRoll, m.xi[3]);
  put(kPitch, m.xi[4]);
  put(kYaw, m.xi[5]);
  put(kAx1, AX1);
  put(kAy1, AY1);
  put(kAz1, AZ1);
  const float h = upper_point_height();
  // Raising the point by h changes only the lever arm, so h times the angle is added to the
  // inertial part and the gravity part stays. The vertical acceleration does not depend on height
  // and is stored unchanged.
  put(kAx2, AX1 + h * w2 * m.xi[4]);
  put(kAy2, AY1 - h * w2 * m.xi[3]);
  put(kAz2, AZ1);
  put(kRel1, Zb - Eb);
  // Cross term of |Z - E|^2 = |Z|^2 + |E|^2 - 2 Re(Z conj E). It is already a product of two
  // amplitudes, so it is stored directly: put would square it again.
  sp[kRel1X][IW - 1] = S * (Zb * std::conj(Eb)).real();
  put(kRel2, Zr - Er);
  sp[kRel2X][IW - 1] = S * (Zr * std::conj(Er)).real();
  put(kMoon, Zr - D * Er);
  sp[kMoonX][IW - 1] = D * S * (Zr * std::conj(Er)).real();
}

// Forms w^2 times horizontal relative motion squared times vertical relative motion,
// longitudinally at the bow and laterally at five stations. RLRAOH2 is zeroed, and HRAO is not
// written on this path.
void ship_drag(std::int32_t IW, std::int32_t IWAVID, const Motion& m, float k, const cfloat& Hw, const Frame& f) {
  const VesselBlock& v = tpcm.v1;
  PASCOM& p = pascom;
  const float W2 = wavcom.W2(IW);
  const cfloat Eb = wave(k, f.xb, 0.0f, f);
  const cfloat Hx = m.X(v.TDRAFT()) + Hw * Eb * f.c;
  const cfloat Rz = m.Z(f.xb, 0.0f) - Eb;
  p.RLRAO2(IW, IWAVID) = W2 * std::abs(Hx * Hx * Rz);
  p.RLRAOH2(IW, IWAVID) = 0.0f;
  const float dx = v.TLWL() / static_cast<float>(kLateralStations);
  cfloat F(0.0f, 0.0f), M(0.0f, 0.0f);
  for (std::int32_t j = 1; j <= kLateralStations; ++j) {
    float wj = 0.0f;
    SMPFAC(j, kLateralStations, wj);
    // Stations sit at the middle of five equal slices: a length of 100 gives -40, -20, 0, 20 and
    // 40.
    const float xj = -v.TLWL() / 2.0f + (static_cast<float>(j) - 0.5f) * dx;
    const cfloat Ej = wave(k, xj, f.yw, f);
    const cfloat Yj = m.Y(xj, v.TDRAFT()) + Hw * Ej * f.s;
    const cfloat Rj = m.Z(xj, f.yw) - Ej;
    // The sums stay complex so that stations out of phase can cancel; the magnitude is taken only
    // after the loop.
    F += wj * Yj * Yj * Rj;
    M += wj * xj * Yj * Yj * Rj;
  }
  p.FDRGLAT(IW, IWAVID) = W2 * std::abs(F) / kDragDivisor;
  // The extra division by the length gives the moment the same units as the force.
  p.MDRGLAT(IW, IWAVID) = W2 * std::abs(M) / (kDragDivisor * v.TLWL());
}

// Averages the horizontal relative motion over the members flagged in LPIERCE, weighted by
// diameter. The hull motion is the same for all of them; only the wave phase at the member's end
// point differs.
void member_drag(std::int32_t IW, std::int32_t IWAVID, const Motion& m, float k, const cfloat& Hw, const Frame& f) {
  const VesselBlock& v = tpcm.v1;
  PASCOM& p = pascom;
  const float W2 = wavcom.W2(IW);
  float sumH2 = 0.0f, sumT2 = 0.0f, sumd = 0.0f;
  const std::int32_t members = std::clamp(tpcm.NCYL, 0, kSimcomMembers);
  const cfloat X = m.X(v.TDRAFT()), Y = m.Y(0.0f, v.TDRAFT());
  for (std::int32_t n = 1; n <= members; ++n) {
    if (simcom.LPIERCE(n) == 0) continue;
    const float x = tpcm.RCYLB(1, n) + simcom.CYLLEN(n) * simcom.DIRVEC(1, n);
    const float y = tpcm.RCYLB(2, n) + simcom.CYLLEN(n) * simcom.DIRVEC(2, n);
    // Diameter of the circle with the member's area: 78.54 gives 10.
    const float d = 2.0f * std::sqrt(tpcm.XAREA(n) / kPiF);
    const cfloat Em = wave(k, x, y, f);
    const cfloat Hx = X + Hw * Em * f.c, Hy = Y + Hw * Em * f.s;
    const float H2 = std::norm(Hx) + std::norm(Hy);
    const float T2 = W2 * H2 * std::abs(Em);
    sumH2 += H2 * d;
    sumT2 += T2 * d;
    sumd += d;
  }
  // With no piercing member the sums are all zero, and a divisor of 1 yields zero results instead
  // of 0/0.
  if (sumd <= 0.0f) sumd = 1.0f;
  const float T = sumT2 / sumd;
  p.RLRAOH2(IW, IWAVID) = sumH2 / sumd;
  p.RLRAO2(IW, IWAVID) = T * std::fabs(f.c);
  p.FDRGLAT(IW, IWAVID) = T * std::fabs(f.s);
  p.MDRGLAT(IW, IWAVID) = 0.0f;
  p.HRAO(IW, IWAVID) = std::sqrt(std::norm(X) + std::norm(Y));
}

void body_drag(std::int32_t IW, std::int32_t IWAVID, const Motion& m, const cfloat& Hw, const Frame& f) {
  const VesselBlock& v = tpcm.v1;
  PASCOM& p = pascom;
  const cfloat X = m.X(v.TDRAFT()), Y = m.Y(0.0f, v.TDRAFT());
  // The whole body is taken at the origin, where the unit wave is exactly 1, hence no phase factor
  // and heave minus 1 as the relative vertical motion.
  const cfloat Hx = X + Hw * f.c, Hy = Y + Hw * f.s, Rz = m.xi[2] - 1.0f;
  const float H2 = std::norm(Hx) + std::norm(Hy);
  const float T = wavcom.W2(IW) * H2 * std::abs(Rz);
  p.RLRAO2(IW, IWAVID) = T * std::fabs(f.c);
  p.FDRGLAT(IW, IWAVID) = T * std::fabs(f.s);
  p.MDRGLAT(IW, IWAVID) = 0.0f;
  p.RLRAOH2(IW, IWAVID) = H2;
  p.HRAO(IW, IWAVID) = std::sqrt(std::norm(X) + std::norm(Y));
}

float root_sum_square(float a, float b) { return std::sqrt(a * a + b * b); }

void combine_statistics(const Spectra& sp, std::int32_t IWAVID) {
  PASCOM& p = pascom;
  float rms = 0, rate = 0, bw = 0, peak = 0;
  // Only the bandwidths of the three wave spectra are kept; the other outputs are scratch that
  // process overwrites.
  SPCPROCES(wavcom.WPSD.data(), wavcom.W.data(), rms, rate, p.WVBANDW, peak);
  SPCPROCES(wavcom.SWLPSD.data(), wavcom.W.data(), rms, rate, p.SWLBANDW, peak);
  SPCPROCES(wavcom.SWLPSD2.data(), wavcom.W.data(), rms, rate, p.SWLBANDW2, peak);
  // Bandwidth and peak period cannot be summed over systems, so one system supplies them: the sea
  // if there is one, otherwise the first swell.
  const bool sets_shape = (IWAVID == 1 && tpcm.LRANDM != 0) || (IWAVID == 2 && tpcm.LRANDM == 0);
  const auto process = [&](const std::pair<Spectrum, Feeds>& e) {
    SPCPROCES(sp[e.first].data(), wavcom.W.data(), rms, rate, bw, peak);
    // Variances of separate wave systems add: an RMS of 3 already held and a new one of 4 give 5.
    p.*e.second.rms = root_sum_square(p.*e.second.rms, rms);
    p.*e.second.rate = root_sum_square(p.*e.second.rate, rate);
    if (sets_shape) {
      p.*e.second.bandwidth = bw;
      p.*e.second.peak = peak;
    }
  };
  // The order of the calls is the order of the spectra: SPCPROCES on the
  // first eleven, the five integrals, then the accelerations.
  for (std::size_t i = 0; i < 11; ++i) process(kProcessed[i]);
  for (const auto& [which, member] : kIntegrated) {
    float v = 0, vdot = 0;
    SMPINT(sp[which].data(), v, vdot);
    p.*member += v;
  }
  for (std::size_t i = 11; i < kProcessed.size(); ++i) process(kProcessed[i]);
}

}  // namespace

// Bandwidths and peak periods are left alone, since they are replaced rather than accumulated.
void clear_relrao_statistics() {
  PASCOM& p = pascom;
  for (const auto& [which, feeds] : kProcessed) {
    p.*feeds.rms = 0.0f;
    p.*feeds.rate = 0.0f;
  }
  for (const auto& [which, member] : kIntegrated) p.*member = 0.0f;
}

void RELRAO(const float& VESANG, const logical& DOSPEC, const std::int32_t& IWAVID) {
  if (IWAVID < 1 || IWAVID > 3) invalid_wave_system();
  HIMEM& h = himem;
  const Frame f = frame_of(VESANG);
  // Zeroed, so entries beyond the last used frequency contribute nothing when the full arrays are
  // handed on.
  Spectra sp{};
  const std::int32_t nwp = std::clamp(tpcm.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    // INDXUP works from the shared h.IW and sets the store positions read just below, so it must
    // run after each step of the index and before any read.
    INDXUP();
    const std::int32_t IW = h.IW;
    Motion m{{h.CXDUM(h.LSG), h.CXDUM(h.LSW), h.CXDUM(h.LHV), h.CXDUM(h.LRL), h.CXDUM(h.LPT), h.CXDUM(h.LYA)},
             h.VTCRP, h.VTCRR};
    const float w = h.RLDUM(h.LW), k = h.RLDUM(h.LWK);
    // The magnitude k g / w^2 is the horizontal surface displacement of the water per unit wave
    // amplitude, 1 in deep water where w^2 = g k. The factor i puts it a quarter cycle from the
    // elevation.
    const cfloat Hw(0.0f, k * wavcom.G / (w * w));
    pascom.HOR_WAV_RAO(IW, IWAVID) = m.xi[0] * f.c + m.xi[1] * f.s;
    pascom.ANG_WAV_RAO(IW, IWAVID) = m.xi[4] * f.c - m.xi[3] * f.s;
    fill_spectra(sp, IW, m, w, k, spectrum_ordinate(IWAVID, IW), f);
    // The ship test comes first, so a ship never takes the member-based path whatever its other
    // flags say.
    if (tpcm.v1.VESTYP == kHullShip) {
      ship_drag(IW, IWAVID, m, k, Hw, f);
    } else if (f.multi_column) {
      member_drag(IW, IWAVID, m, k, Hw, f);
    } else {
      body_drag(IW, IWAVID, m, Hw, f);
    }
  }
  if (DOSPEC == 0) return;
  combine_statistics(sp, IWAVID);
}

}  // namespace harlox
