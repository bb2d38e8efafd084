// The record PASCOM: wave-frequency results handed from the vessel-motion
// library to the analysis stages (per-frequency drag and drift transfer
// quantities, motion statistics at points, a few hull values) and values the
// static and low-frequency stages put there for one another. All zero at the
// start of a run; nothing clears it as a whole afterwards.
//
// Arrays marked (f, w) hold 100 grid frequencies x 3 wave systems (1 sea,
// 2 swell, 3 second swell), frequency fastest. Lengths follow the case's unit
// system, angles are radians, rates per second, bandwidths hertz, periods
// seconds. Members that no stage writes or reads keep their places.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

struct PASCOM {
  float CMSRG;         // surge virtual-mass coefficient, 1 + added mass/displacement (-)
  float CMSWY;         // sway virtual-mass coefficient (-)
  float CMYAW;         // yaw virtual-inertia coefficient, 1 + added inertia/(displacement x gyradius^2) (-)
  float ACDSG;         // surge drag coefficient of the waterline-crossing members, effective over projected area; 0 none
  float ACDSW;         // sway drag coefficient of the waterline-crossing members; 0 none
  float PTENDN;        // pitch restoring stiffness of the tendons, force x length/rad
  float RTENDN;        // roll restoring stiffness of the tendons, force x length/rad
  float HTENDN;        // heave restoring stiffness of the tendons, force/length
  float VTCRPS;        // semisubmersible pitch rotation centre above the keel (copy of VTCRP), length
  float VTCRRS;        // semisubmersible roll rotation centre above the keel (copy of VTCRR), length
  float MENWLX;        // mean projected width of the waterline-crossing members seen along x, length
  float MENWLY;        // mean projected width of the waterline-crossing members seen along y, length
  float SRGGAM;        // unused
  float SWYGAM;        // unused
  float HEVGAM;        // unused
  float ROLGAM;        // ship roll damping ratio (written at the heading of the largest waves)
  float PITGAM;        // unused
  float YAWGAM;        // unused
  float WFSRGF;        // unused
  float WFSWYF;        // unused
  float WFHEVF;        // unused
  float WFROLF;        // ship roll natural frequency, rad/s
  float WFPITF;        // unused
  float WFYAWF;        // unused
  float SRGSPR;        // unused
  float SWYSPR;        // unused
  float HEVSPR;        // unused
  float ROLSPR;        // ship roll restoring stiffness GMT x TDISPL, force x length
  float PITSPR;        // unused
  float YAWSPR;        // unused
  float ROLARM;        // ship roll rotation centre height VTCRR, length
  float WSGRMS;        // RMS surge of the reference point, length
  float WSWRMS;        // RMS sway of the reference point, length
  float WHVRMS;        // RMS heave of the reference point, length
  float WRLRMS;        // RMS roll, radians
  float WPTRMS;        // RMS pitch, radians
  float WYWRMS;        // RMS yaw, radians
  float WSGRMSDOT;     // RMS surge rate, length/s
  float WSWRMSDOT;     // RMS sway rate, length/s
  float WHVRMSDOT;     // RMS heave rate, length/s
  float WRLRMSDOT;     // RMS roll rate, rad/s
  float WPTRMSDOT;     // RMS pitch rate, rad/s
  float WYWRMSDOT;     // RMS yaw rate, rad/s
  float WXGRMS;        // RMS global x motion of the reference point, length
  float WYGRMS;        // RMS global y motion of the reference point, length
  float WXGRMSDOT;     // RMS global x rate, length/s
  float WYGRMSDOT;     // RMS global y rate, length/s
  float GWSIG1;        // RMS relative wave elevation at the bow, length
  float GWSIG2;        // RMS relative wave elevation at the reference point, length
  float GWSIG3;        // unused
  float GWSIG4;        // unused
  float GWSIG1DOT;     // RMS rate of the relative wave elevation at the bow, length/s
  float GWSIG2DOT;     // RMS rate of the relative wave elevation at the reference point, length/s
  float GWSIG3DOT;     // unused
  float GWSIG4DOT;     // unused
  float GW1BANDW;      // bandwidth of the relative wave elevation at the bow, Hz
  float GW2BANDW;      // bandwidth of the relative wave elevation at the reference point, Hz
  float GW3BANDW;      // unused
  float GW4BANDW;      // unused
  float GW1TPEAK;      // peak period of the relative wave elevation at the bow, s
  float GW2TPEAK;      // peak period of the relative wave elevation at the reference point, s
  float GW3TPEAK;      // unused
  float GW4TPEAK;      // unused
  float ACXRMS1;       // acceleration point 1: RMS x acceleration, length/s^2
  float ACYRMS1;       // acceleration point 1: RMS y acceleration, length/s^2
  float ACZRMS1;       // acceleration point 1: RMS z acceleration, length/s^2
  float ACXDOT1;       // acceleration point 1: RMS rate of the x acceleration, length/s^3
  float ACYDOT1;       // acceleration point 1: RMS rate of the y acceleration, length/s^3
  float ACZDOT1;       // acceleration point 1: RMS rate of the z acceleration, length/s^3
  float ACX1BDW;       // acceleration point 1: bandwidth of x, Hz
  float ACY1BDW;       // acceleration point 1: bandwidth of y, Hz
  float ACZ1BDW;       // acceleration point 1: bandwidth of z, Hz
  float ACX1TPK;       // acceleration point 1: peak period of x, s
  float ACY1TPK;       // acceleration point 1: peak period of y, s
  float ACZ1TPK;       // acceleration point 1: peak period of z, s
  float ACXRMS2;       // acceleration point 2: RMS x acceleration, length/s^2
  float ACYRMS2;       // acceleration point 2: RMS y acceleration, length/s^2
  float ACZRMS2;       // acceleration point 2: RMS z acceleration, length/s^2
  float ACXDOT2;       // acceleration point 2: RMS rate of the x acceleration, length/s^3
  float ACYDOT2;       // acceleration point 2: RMS rate of the y acceleration, length/s^3
  float ACZDOT2;       // acceleration point 2: RMS rate of the z acceleration, length/s^3
  float ACX2BDW;       // acceleration point 2: bandwidth of x, Hz
  float ACY2BDW;       // acceleration point 2: bandwidth of y, Hz
  float ACZ2BDW;       // acceleration point 2: bandwidth of z, Hz
  float ACX2TPK;       // acceleration point 2: peak period of x, s
  float ACY2TPK;       // acceleration point 2: peak period of y, s
  float ACZ2TPK;       // acceleration point 2: peak period of z, s
  float ACXRMS3;       // unused
  float ACYRMS3;       // unused
  float ACZRMS3;       // unused
  float ACXDOT3;       // unused
  float ACYDOT3;       // unused
  float ACZDOT3;       // unused
  float ACX3BDW;       // unused
  float ACY3BDW;       // unused
  float ACZ3BDW;       // unused
  float ACX3TPK;       // unused
  float ACY3TPK;       // unused
  float ACZ3TPK;       // unused
  float ACXRMS4;       // unused
  float ACYRMS4;       // unused
  float ACZRMS4;       // unused
  float ACXDOT4;       // unused
  float ACYDOT4;       // unused
  float ACZDOT4;       // unused
  float ACX4BDW;       // unused
  float ACY4BDW;       // unused
  float ACZ4BDW;       // unused
  float ACX4TPK;       // unused
  float ACY4TPK;       // unused
  float ACZ4TPK;       // unused
  float VXBANDW;       // bandwidth of the reference point's surge, Hz
  float VYBANDW;       // bandwidth of the reference point's sway, Hz
  float VZBANDW;       // bandwidth of the reference point's heave, Hz
  float GXBANDW;       // bandwidth of the global x motion, Hz
  float GYBANDW;       // bandwidth of the global y motion, Hz
  float ROLBANDW;      // bandwidth of roll, Hz
  float PTCHBANDW;     // bandwidth of pitch, Hz
  float YAWBANDW;      // bandwidth of yaw, Hz
  float VXTPEAK;       // peak period of the reference point's surge, s
  float VYTPEAK;       // peak period of the reference point's sway, s
  float VZTPEAK;       // peak period of the reference point's heave, s
  float GXTPEAK;       // peak period of the global x motion, s
  float GYTPEAK;       // peak period of the global y motion, s
  float ROLTPEAK;      // peak period of roll, s
  float PTCHTPEAK;     // peak period of pitch, s
  float YAWTPEAK;      // peak period of yaw, s
  float WMOONRMS;      // moonpool relative elevation: RMS, length
  float WMOONRMSDOT;   // moonpool relative elevation: RMS rate, length/s
  float VMOONBANDW;    // moonpool relative elevation: bandwidth, Hz
  float VMOONTPEAK;    // moonpool relative elevation: peak period, s
  float FZMREQ0;       // the static analysis' required vertical force at zero offset, force
  float TEND_F_RZ;     // sum over tendons of fairlead z x tendon vertical force, force x length
  float NET_TNDN_FRC;  // sum of the tendon vertical forces, force
  float TLPVKG;        // VKG x (1 - NET_TNDN_FRC/TDISPL) + TEND_F_RZ/TDISPL, length
  float TLPWGHT;       // TDISPL - NET_TNDN_FRC, force
  float DELTA_DRAFT;   // draft change of the six-degree-of-freedom static equilibrium, length
  float DSTRECH_DX;    // rate of the first tendon's stretch with the offset, along x of the offset direction (-)
  float DSTRECH_DY;    // rate of the first tendon's stretch with the offset, along y of the offset direction (-)
  std::int32_t QUASQUENCH;  // never set; stays 0
  std::int32_t DOHINGEP;    // unused
  FArray<std::int32_t, 46> IPASDUM;  // spare words
  FArray<float, 43> PASDUM;          // spare words
  float MOORCTR_Z_VAR;  // variance of the vertical motion at the mooring point, length^2
  float BOW_Z_VAR;      // variance of the vertical motion at the bow, length^2
  float GWSIG1_X;       // covariance of vessel vertical motion and wave elevation at the bow, length^2
  float GWSIG2_X;       // the same covariance at the reference point, length^2
  float GWSIG3_X;       // unused
  float GWSIG4_X;       // unused
  float WMOON_X;        // the same covariance at the moonpool (wave at draft depth), length^2
  FArray<float, 100, 3> RLRAO2;   // (f, w) longitudinal wave-drag transfer quantity
  FArray<float, 100, 3> RLRAOH2;  // (f, w) squared horizontal relative-motion quantity (0 for ships)
  FArray<float, 100, 3> FDRGLAT;  // (f, w) lateral wave-drag transfer quantity
  FArray<float, 100, 3> MDRGLAT;  // (f, w) wave-drag yaw-moment transfer quantity (0 except for ships)
  FArray<float, 100, 3> HRAO;     // (f, w) horizontal motion amplitude at the waterline per unit wave amplitude
  FArray<std::complex<float>, 100, 3> HOR_WAV_RAO;  // (f, w) vessel motion along the wave direction, xi1 c + xi2 s
  FArray<std::complex<float>, 100, 3> ANG_WAV_RAO;  // (f, w) rotation about the wave-crest direction, xi5 c - xi4 s
  FArray<float, 6> NETVESFRC_RMS;   // per degree of freedom: RMS wave-frequency force, force or moment
  FArray<float, 6> NETVESFRC_RATE;  // per degree of freedom: RMS rate of the force, per s
  FArray<float, 6> NETVESMOT_RMS;   // per degree of freedom: RMS motion, length or radians
  FArray<float, 6> NETVESMOT_RATE;  // per degree of freedom: RMS motion rate, per s
  FArray<float, 6> WAVVESFRC_RMS;   // unused
  FArray<float, 6> WAVVESFRC_RATE;  // unused
  FArray<float, 6> WAVVESMOT_RMS;   // unused
  FArray<float, 6> WAVVESMOT_RATE;  // unused
  FArray<float, 6> SWLVESFRC_RMS;   // unused
  FArray<float, 6> SWLVESFRC_RATE;  // unused
  FArray<float, 6> SWLVESMOT_RMS;   // unused
  FArray<float, 6> SWLVESMOT_RATE;  // unused
  FArray<float, 150> FLD_RMS;       // per point: RMS vertical displacement, length
  FArray<float, 150> FLD_RAT;       // per point: RMS vertical displacement rate, length/s
  FArray<float, 6> VES_MOT_RMS;     // per degree of freedom: RMS motion, length or radians
  FArray<float, 6> VES_RAT_RMS;     // per degree of freedom: RMS motion rate, per s
  FArray<float, 150> FLD_ANG_RMS;   // per point: RMS of the hinge-angle statistics
  FArray<float, 150> FLD_ANG_RAT;   // per point: RMS rate of the hinge-angle statistics
  float WVBANDW;       // bandwidth of the sea spectrum, Hz
  float SWLBANDW;      // bandwidth of the first swell spectrum, Hz
  float SWLBANDW2;     // bandwidth of the second swell spectrum, Hz
};

inline constexpr std::int32_t kPascomWords = 3624;

static_assert(std::is_standard_layout_v<PASCOM>);
static_assert(sizeof(PASCOM) == 4u * kPascomWords);
static_assert(offsetof(PASCOM, ACXRMS1) == 4 * 63 && offsetof(PASCOM, VXBANDW) == 4 * 111);
static_assert(offsetof(PASCOM, FZMREQ0) == 4 * 131 && offsetof(PASCOM, IPASDUM) == 4 * 141);
static_assert(offsetof(PASCOM, MOORCTR_Z_VAR) == 4 * 230 && offsetof(PASCOM, RLRAO2) == 4 * 237);
static_assert(offsetof(PASCOM, HOR_WAV_RAO) == 4 * 1737 && offsetof(PASCOM, NETVESFRC_RMS) == 4 * 2937);
static_assert(offsetof(PASCOM, FLD_RMS) == 4 * 3009 && offsetof(PASCOM, WVBANDW) == 4 * 3621);

extern PASCOM pascom;

// Every member to 0, as at the start of a run.
void reset_pascom();

}  // namespace harlox
