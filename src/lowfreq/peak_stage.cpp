#include "lowfreq/peak_stage.hpp"

#include <cstdint>

#include "lowfreq/peak_factors.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/wave_damping.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kSurge = 1;
constexpr std::int32_t kLowSwayYaw = 2;
constexpr std::int32_t kHighSwayYaw = 3;
constexpr std::int32_t kRoll = 4;
constexpr std::int32_t kPitch = 5;
// Force components of the drift-force peak search.
constexpr std::int32_t kSurgeForce = 1;
constexpr std::int32_t kSwayForce = 2;
constexpr std::int32_t kYawMoment = 3;

// Slots of the per-mode records: the larger set's most probable, mean,
// median and mean-plus-sigma factors, the smaller set's four, and the
// peak-side marker.
constexpr int kPeakSlot = 21;
constexpr int kPeakMeanSlot = 25;
constexpr int kPeakMedianSlot = 26;
constexpr int kPeakSigmaSlot = 27;
constexpr int kSmallerPeakSlot = 34;
constexpr int kSmallerMeanSlot = 35;
constexpr int kSmallerMedianSlot = 36;
constexpr int kSmallerSigmaSlot = 37;
constexpr int kPeakSideSlot = 38;

// The inputs of one PKCALC2 call besides the wave forces.
struct ModeInputs {
  std::int32_t IMOTN;
  std::int32_t IFORC;
  float TVAL;    // natural period, s
  float GAMMOD;  // damping ratio handed on
  float VARMOD;  // total variance
};

void store(std::int32_t mode, const PeakStatistics& P, const PeakStatistics& Q) {
  auto& r = equilb.mode_record(mode);
  r(kPeakSlot) = P.FAC;
  r(kPeakMeanSlot) = P.MEN;
  r(kPeakMedianSlot) = P.MED;
  r(kPeakSigmaSlot) = P.SIG;
  r(kSmallerPeakSlot) = Q.FAC;
  r(kSmallerMeanSlot) = Q.MEN;
  r(kSmallerMedianSlot) = Q.MED;
  r(kSmallerSigmaSlot) = Q.SIG;
}

// The sign, along the axis of MODE's mean wave forces, of the side its mean
// offset lies on (a zero offset counts as positive). Forces resolved along
// the mean offset point back toward the origin: the offset lies on the
// negative side of the first axis, on neither side of the second.
float offset_side(std::int32_t mode) {
  const ERGCOM& g = ergcom;
  if (wave_forces_along_offset()) return mode == kSurge && g.REQLIB > 0.0f ? -1.0f : 1.0f;
  const float offset = mode == kSurge ? g.SRGOFF : (mode == kLowSwayYaw ? g.SWYOFF : g.YAWOFF);
  return offset < 0.0f ? -1.0f : 1.0f;
}

// The peak factors of one mode; with MARKER (modes 1 to 3), its side marker.
void peak_factors_of(const ModeInputs& m, const WaveSystemForces& sea, const WaveSystemForces& swell,
                     float* marker = nullptr) {
  PeakStatistics P{}, Q{};
  float SIDE = 0.0f;
  PKCALC2(m.IMOTN, m.IFORC, m.TVAL, m.GAMMOD, m.VARMOD, sea, swell, P, Q, SIDE);
  store(m.IMOTN, P, Q);
  if (marker != nullptr && SIDE != 0.0f) *marker = SIDE * offset_side(m.IMOTN);
}

}  // namespace

void peak_factor_stage(QdynamWork& w) {
  EQUILB& e = equilb;
  e.PK_SURG_SIDE() = 1.0f;
  e.PK_SWAY_SIDE() = 1.0f;
  e.PK_YAW_SIDE() = 1.0f;
  const float sea_attack = e.SWAVE_ATTACK;
  const float swell_attack = e.SSWEL_ATTACK;

  peak_factors_of({kSurge, kSurgeForce, e.TSURG(), e.EGMSG(), e.VARTOT()},
                  {w.SPTWVX, w.WVGLREL, w.FT1WVR, e.VARWAV(), w.SWVRFX, w.FT1WVD, e.VWVDG(), w.SWVDGX, sea_attack},
                  {w.SPTSWX, w.SWGLREL, w.FT1SWR, e.VARSWL(), w.SSWRFX, w.FT1SWD, e.VSWDG(), w.SSWDGX,
                   swell_attack},
                  &e.PK_SURG_SIDE());
  peak_factors_of(
      {kLowSwayYaw, kSwayForce, e.TSWAY(), e.EGMLO(), e.EVRLO()},
      {w.SPTWVY, w.WVGLREL, w.FT2WVR, e.VRWAV2(), w.SWVRFY, w.FT2WVD, e.VWVDG2(), w.SWVDGY, sea_attack},
      {w.SPTSWY, w.SWGLREL, w.FT2SWR, e.VRSWL2(), w.SSWRFY, w.FT2SWD, e.VSWDG2(), w.SSWDGY, swell_attack},
      &e.PK_SWAY_SIDE());
  // The high sway-yaw mode takes no mean wave force, so no group
  // correction, and its square-law damping in place of the equivalent.
  peak_factors_of({kHighSwayYaw, kYawMoment, e.TYAW(), e.GAMQHI(), e.EVRHI()},
                  {w.SPTWVZ, w.WVGLREL, 0.0f, e.VRWAV3(), w.SWVRFZ, 0.0f, e.VWVDG3(), w.SWVDGZ, sea_attack},
                  {w.SPTSWZ, w.SWGLREL, 0.0f, e.VRSWL3(), w.SSWRFZ, 0.0f, e.VSWDG3(), w.SSWDGZ, swell_attack},
                  &e.PK_YAW_SIDE());
  if (tpcm.SIMTYP() != kCreatorSpar) return;

  // Roll takes the sway forces times the roll arm, pitch the surge forces
  // times the pitch arm.
  const float LR = tpcm.v1.TDRAFT() - pascom.VTCRRS;
  const float LP = tpcm.v1.TDRAFT() - pascom.VTCRPS;
  peak_factors_of({kRoll, kSwayForce, e.TROLL(), e.GMTOT4(), e.EVR4()},
                  {w.SPTWV4, w.WVGLREL, w.FT2WVR * LR, e.VRWAV4(), w.SWVRF4, w.FT2WVD * LR, e.VWVDG4(), w.SWVDG4,
                   sea_attack},
                  {w.SPTSW4, w.SWGLREL, w.FT2SWR * LR, e.VRSWL4(), w.SSWRF4, w.FT2SWD * LR, e.VSWDG4(), w.SSWDG4,
                   swell_attack});
  peak_factors_of({kPitch, kSurgeForce, e.TPTCH(), e.GMTOT5(), e.EVR5()},
                  {w.SPTWV5, w.WVGLREL, w.FT1WVR * LP, e.VRWAV5(), w.SWVRF5, w.FT1WVD * LP, e.VWVDG5(), w.SWVDG5,
                   sea_attack},
                  {w.SPTSW5, w.SWGLREL, w.FT1SWR * LP, e.VRSWL5(), w.SSWRF5, w.FT1SWD * LP, e.VSWDG5(), w.SSWDG5,
                   swell_attack});
}

}  // namespace harlox
