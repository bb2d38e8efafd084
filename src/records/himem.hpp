// The response store HIMEM of the vessel-motion passes: the current vessel's
// hull values, the bookkeeping of the wave grid and of the wave headings, and
// one large work array that holds, at fixed locations, the transfer functions
// of the current heading, the frequency, wave-number and spectrum arrays and
// the spectral moments of every response for every irregular-sea height and
// heading: 868,245 words of 32 bits.
//
// No location depends on the case: the number of periods, headings, heights,
// spread angles or motion points changes only how much of a region is filled.
// The locations are the constants kLcn* below (checked here at compile time);
// the characteristics pass stores them in the record's location members on
// every call (lay_out_response_store). The six transfer-function blocks are
// counted in complex elements of CXDUM, every later region in real elements
// of RLDUM, the same storage seen as reals.
//
// Slot rules: the transfer function of degree of freedom d (1 surge .. 6 yaw)
// at grid point i is CXDUM((d - 1)*NARRAY + i); a moment slot is two reals,
// m0 then m2; in the statistics regions (LCNFTQ .. LCNDSP) the slot of
// component c, sea height IHT and sea heading IHD starts at
//   R + 2*[(IHT - 1) + (IHD - 1)*MAXHT + (c - 1)*NHTNHD]
// for the region start R.
//
// Lengths are feet (English units) or metres (metric), periods seconds,
// circular frequencies rad/s, wave numbers per length, headings degrees.
// Hull-model values divided by the water mass density are "volumes" (a mass
// as the volume of water of that mass).
#pragma once

#include <cassert>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

inline constexpr std::int32_t kHimemWords = 868245;

// Limits of the store.
inline constexpr std::int32_t kNarray = 100;                      // points of every frequency array
inline constexpr std::int32_t kMaxHt = 6;                         // irregular-sea heights kept per heading
inline constexpr std::int32_t kMaxHdg = 37;                       // irregular-sea headings kept
inline constexpr std::int32_t kNhtnhd = kMaxHt * kMaxHdg;         // height-heading blocks
inline constexpr std::int32_t kNdof = 6;                          // degrees of freedom
inline constexpr std::int32_t kMaxDif = 2 * kNdof * kNhtnhd;      // reals of one 6-DOF statistics region
inline constexpr std::int32_t kMaxHtTot = kMaxHt + 2;             // heights with the two swells
inline constexpr std::int32_t kMaxHdgTot = kMaxHdg + 2;           // headings with the two swells
inline constexpr std::int32_t kNhtnhdTot = kMaxHtTot * kMaxHdgTot;
inline constexpr std::int32_t kMaxRao = 498;                      // heading-table entries accepted (room for 500)
inline constexpr std::int32_t kHeadingRoom = 500;                 // heading-table entries the arrays hold
inline constexpr std::int32_t kMaxMotionPoints = 149;             // motion points of a vessel
inline constexpr std::int32_t kPointRegion = 2 * 3 * kMaxMotionPoints * kNhtnhd;  // reals of one point region

// Work-array layout: six complex blocks, then real regions, each start the
// previous start plus the previous extent.
inline constexpr std::int32_t kLcnsg = 1;                      // complex: surge transfer function
inline constexpr std::int32_t kLcnswy = kLcnsg + kNarray;      // complex: sway
inline constexpr std::int32_t kLcnhv = kLcnswy + kNarray;      // complex: heave
inline constexpr std::int32_t kLcnrol = kLcnhv + kNarray;      // complex: roll
inline constexpr std::int32_t kLcnpit = kLcnrol + kNarray;     // complex: pitch
inline constexpr std::int32_t kLcnyaw = kLcnpit + kNarray;     // complex: yaw
inline constexpr std::int32_t kNbase = 2 * (kLcnyaw + kNarray - 1);  // reals the six complex blocks occupy
inline constexpr std::int32_t kLcnw = kNbase + 1;              // real: omega(i)
inline constexpr std::int32_t kLcnwk = kLcnw + kNarray;        // real: wave number k(i)
inline constexpr std::int32_t kLcnw2 = kLcnwk + kNarray;       // real: omega(i)**2
inline constexpr std::int32_t kLcnpsd = kLcnw2 + kNarray;      // real: 8 wave spectra
inline constexpr std::int32_t kLcnftq = kLcnpsd + kMaxHtTot * kNarray;  // real: force/torque moments
inline constexpr std::int32_t kLcnmot = kLcnftq + kMaxDif;     // real: motion moments
inline constexpr std::int32_t kLcnacc = kLcnmot + kMaxDif;     // real: point acceleration moments
inline constexpr std::int32_t kLcnvel = kLcnacc + kPointRegion;  // real: point velocity moments
inline constexpr std::int32_t kLcnhng = kLcnvel + kPointRegion;  // real: ball-hinge angle moments
inline constexpr std::int32_t kLcndsp = kLcnhng + kPointRegion;  // real: point displacement moments
inline constexpr std::int32_t kLcnsig = kLcndsp + kPointRegion;  // real: response moment slot (sea, first swell)
inline constexpr std::int32_t kLcnsig2 = kLcnsig + 2;          // real: response moment slot (second swell)
inline constexpr std::int32_t kLcnswl = kLcnsig2 + 2;          // real: first swell spectrum moments
inline constexpr std::int32_t kLcnswl2 = kLcnswl + 2;          // real: second swell spectrum moments
inline constexpr std::int32_t kLcnwv = kLcnswl2 + 2;           // real: sea-state records, 3 words per height
inline constexpr std::int32_t kLacrao = kLcnwv + 3 * kMaxHtTot;  // real: squared point transfer functions
inline constexpr std::int32_t kNxtfre = kLacrao + kMaxHtTot * kNarray;  // first real element after the layout

static_assert(kLcnswy == 101 && kLcnhv == 201 && kLcnrol == 301 && kLcnpit == 401 && kLcnyaw == 501);
static_assert(kNbase == 1200 && kLcnw == 1201 && kLcnwk == 1301 && kLcnw2 == 1401 && kLcnpsd == 1501);
static_assert(kLcnftq == 2301 && kLcnmot == 4965 && kLcnacc == 7629 && kLcnvel == 206097);
static_assert(kLcnhng == 404565 && kLcndsp == 603033 && kLcnsig == 801501 && kLcnsig2 == 801503);
static_assert(kLcnswl == 801505 && kLcnswl2 == 801507 && kLcnwv == 801509 && kLacrao == 801533);
static_assert(kNxtfre == 802333);
// The four point regions follow one another.
static_assert(kLcnvel == kLcnacc + kPointRegion && kLcnhng == kLcnvel + kPointRegion &&
              kLcndsp == kLcnhng + kPointRegion && kLcnsig == kLcndsp + kPointRegion);
// The last slot of the motion region (yaw, height 6, heading 37) ends just
// before the acceleration region.
static_assert(kLcnmot + 2 * ((kMaxHt - 1) + (kMaxHdg - 1) * kMaxHt + (kNdof - 1) * kNhtnhd) == 7627);

// Real elements of the work array; the complex view holds all but the last.
inline constexpr std::int32_t kWorkReals = 848301;
inline constexpr std::int32_t kWorkComplex = kWorkReals / 2;
static_assert(kNxtfre <= kWorkReals);

struct HIMEM {
  // ---- Hull values of the current vessel (written and read by the hull models) ----
  float HMAS0;    // ship: heave added mass of the equivalent box at zero frequency, volume
  float PMAS0;    // ship: pitch added inertia at zero frequency, volume x length^2
  float RMAS0;    // ship: roll added inertia at zero frequency, volume x length^2
  float WHL;      // ship: heave natural frequency of the last iteration pass, rad/s
  float WPL;      // ship: pitch natural frequency of the last iteration pass, rad/s
  float WRL;      // ship: roll natural frequency of the last iteration pass, rad/s
  float BLRAT;    // ship: beam over length of the equivalent box (-)
  float BLRAT2;   // ship: square of BLRAT (-)
  float DBRAT;    // ship: draft over beam of the equivalent box (-)
  float DLRAT;    // ship: draft over length of the equivalent box (-)
  float EVKG;     // effective height of the centre of gravity above the keel, length
  float WPML;     // ship: longitudinal waterplane moment of the box, length^4
  float WPMT;     // ship: transverse waterplane moment of the box, length^4
  float BEAM;     // ship: beam of the equivalent box, length
  float BEAM2;    // ship: half the beam of the equivalent box, length
  float SHIPL;    // ship: length of the equivalent box, length
  float SHIPL2;   // ship: half the length of the equivalent box, length
  float WCONST;   // sqrt(DEPTH/G), s: turns a circular frequency into the non-dimensional one of WAVVEC
  float VTCRR;    // height of the natural roll centre above the keel, length
  float VTCRP;    // height of the natural pitch centre above the keel, length
  float RMAS1;    // ship: roll added inertia of the current frequency, volume x length^2
  float GAMROL;   // roll damping parameter (twice the fraction of critical damping)
  float EDRAFT;   // effective draft, length
  float SDRAFT;   // ship: draft of the equivalent box, length
  float XSCALE;   // ship: longitudinal scale of the box's force integrals (-)
  float YSCALE;   // ship: transverse scale of the box's force integrals (-)
  float GML;      // longitudinal metacentric height, length
  float GMT;      // transverse metacentric height, length
  float DELTA;    // displaced volume, length^3
  float SDEPTH;   // water depth over draft (-)
  float PRMT;     // pitch restoring, divided by the water mass density, length^4/s^2
  float RRMT;     // roll restoring, divided by the water mass density, length^4/s^2
  float TCRP;     // pitch rotation centre below the waterline, length
  float TCRR;     // roll rotation centre below the waterline, length
  float ARM;      // lever arm of the hull model's moment transfer, length
  float HC;       // heave restoring, divided by the water mass density, length^2/s^2 x length
  float PTCH1;    // copy of the pitch inertia about the rotation centre, volume x length^2
  float ROL1;     // copy of the roll inertia about the rotation centre, volume x length^2
  float HVM1;     // structural mass, volume
  float WLCRP;    // pitch rotation centre above the waterline, length
  float WLCRR;    // roll rotation centre above the waterline, length
  float SWLCRP;   // square of WLCRP, length^2
  float SWLCRR;   // square of WLCRR, length^2
  float R;        // disc buoy: radius, length (also RADIUS)
  float WP;       // pitch natural circular frequency, rad/s; 0 or less without restoring
  float WR;       // roll natural circular frequency, rad/s; 0 or less without restoring
  float WH;       // heave natural circular frequency, rad/s; 0 or less without restoring
  float TQCNST;   // hull model's torque constant of the force operation
  float RCONST;   // hull model's roll constant of the force operation
  std::int32_t JP;  // grid point (1..NWP) nearest the natural pitch period
  std::int32_t JR;  // grid point nearest the natural roll period
  std::int32_t JH;  // grid point nearest the natural heave period
  float PTCHI;    // virtual pitch inertia about the rotation centre, volume x length^2
  float ROLI;     // virtual roll inertia about the rotation centre, volume x length^2
  float YAWI;     // virtual yaw inertia, volume x length^2
  float HVMAS;    // virtual heave mass, volume
  float SGMAS;    // virtual surge mass, volume
  float SWMAS;    // virtual sway mass, volume
  float SH;       // hull model's heave scale value
  float EPS;      // convergence tolerance; 1.0E-5 is left for the hull models
  float HCONST;   // ship: heave force constant of the box
  float PCONST;   // ship: pitch moment constant of the box
  float CSW;      // sway added-mass coefficient (-)
  float CSG;      // surge added-mass coefficient (-)
  float HMASHI;   // ship: heave added mass at high frequency, volume
  float PMASHI;   // ship: pitch added inertia at high frequency, volume x length^2
  float RMASHI;   // ship: roll added inertia at high frequency, volume x length^2
  float HMSRAT;   // ship: heave added mass over displacement (-)
  float PMSRAT;   // ship: pitch added inertia ratio (-)
  float RMSRAT;   // ship: roll added inertia ratio (-)
  float CYW;      // yaw added-inertia coefficient (-)
  float XCRYW;    // x of the yaw rotation centre, length
  float XCRPT;    // x of the pitch rotation centre, length
  FArray<float, 3, 3> ROTVES;  // heel and trim rotation matrix of the current vessel (response pass)
  float WSG;      // disc buoy: surge natural circular frequency, rad/s
  float WSW;      // disc buoy: sway natural circular frequency, rad/s
  float WY;       // disc buoy: yaw natural circular frequency, rad/s
  std::int32_t JSG;  // grid point nearest the natural surge period
  std::int32_t JSW;  // grid point nearest the natural sway period
  std::int32_t JY;   // grid point nearest the natural yaw period
  float GAMPIT;   // pitch damping parameter
  float PMAS1;    // ship: pitch added inertia of the current frequency, volume x length^2
  float GAMSRG;   // surge damping parameter
  float GAMSWY;   // sway damping parameter
  float GAMHEV;   // heave damping parameter
  float GAMYAW;   // yaw damping parameter
  float SKAMHV;   // ship: heave added-mass fit value
  float SKAMPT;   // ship: pitch added-inertia fit value
  float SKAMRL;   // ship: roll added-inertia fit value
  float SKDPHV;   // ship: heave damping fit value
  float SKDPPT;   // ship: pitch damping fit value
  float SKDPRL;   // ship: roll damping fit value
  std::complex<float> CHVRAX;  // disc buoy: heave diffraction term
  std::complex<float> CPTRAX;  // disc buoy: pitch diffraction term
  std::complex<float> CRLRAX;  // disc buoy: roll diffraction term
  std::complex<float> CSGRAX;  // disc buoy: surge diffraction term
  std::complex<float> CSWRAX;  // disc buoy: sway diffraction term
  std::complex<float> CYWRAX;  // disc buoy: yaw diffraction term
  float GAMRLI;   // ship roll damping parameter; the reports' heading block prints 50 x it as percent
  float RMASRT;   // ship: roll added inertia ratio of the damping estimate (-)
  float RSLOPE;   // slope of the design extreme wave, radians, when the case gives the slope
  float TQFAC;    // ship: roll torque factor of the damping estimate
  float BLGFAC;   // ship: bilge factor of the roll damping
  float EDISPL;   // effective displacement, volume
  float EVKB;     // effective height of the centre of buoyancy above the keel, length
  float EVKML;    // effective height of the longitudinal metacentre above the keel, length
  float EVKMT;    // effective height of the transverse metacentre above the keel, length
  FArray<float, 43> BIGDUM;  // spare words

  // ---- Wave grid and heading bookkeeping ----
  std::int32_t IW;   // current grid point (frequency number), 1..NWP
  std::int32_t IWM;  // IW - 1
  std::int32_t LW;   // real location of omega at IW: LCNW + IWM
  std::int32_t LW2;  // real location of omega**2 at IW: LCNW2 + IWM
  std::int32_t LWK;  // real location of the wave number at IW: LCNWK + IWM
  std::int32_t LHV;  // complex location of heave at IW: LCNHV + IWM
  std::int32_t LSG;  // complex location of surge at IW: LCNSG + IWM
  std::int32_t LSW;  // complex location of sway at IW: LCNSWY + IWM
  std::int32_t LPT;  // complex location of pitch at IW: LCNPIT + IWM
  std::int32_t LRL;  // complex location of roll at IW: LCNROL + IWM
  std::int32_t LYA;  // complex location of yaw at IW: LCNYAW + IWM
  FArray<std::int32_t, 37> IRAN;           // heading-table entry of each irregular-sea heading (no spreading)
  FArray<std::int32_t, 37> ISWL;           // heading-table entry of the first swell of each sea heading (locked swell)
  FArray<std::int32_t, 37> ISWL2;          // heading-table entry of the second swell of each sea heading (locked swell)
  FArray<std::int32_t, 500, 37> INTGFL;    // (j, h): heading-table entry of spread angle j (1..NA+1) of sea heading h
  FArray<logical, 500> LRAO;               // per heading-table entry: 1 its transfer functions are reported, 0 a spread angle only
  FArray<float, 500> RAOANG;               // heading of each heading-table entry, degrees in [0, 360) (also REDANG)
  FArray<float, 100> PSD;                  // response spectrum last formed by the statistics integrals, units^2 s/rad
  std::int32_t IHT;  // current irregular-sea height of the statistics pass, 1..MAXHT
  std::int32_t IHD;  // current irregular-sea heading of the statistics pass, 1..MAXHDG

  // ---- Limits and locations, stored by the characteristics pass ----
  std::int32_t NHTNHD;   // height-heading blocks, MAXHT x MAXHDG (222)
  std::int32_t NARRAY;   // points of every frequency array (100)
  std::int32_t MAXHT;    // irregular-sea heights kept per heading (6)
  std::int32_t MAXHDG;   // irregular-sea headings kept (37)
  std::int32_t NDOF;     // degrees of freedom (6)
  std::int32_t MAXDIF;   // reals of one six-degree-of-freedom statistics region (2664)
  std::int32_t NXTFRE;   // first real element after the layout (802333)
  std::int32_t NBASE;    // reals the six complex transfer-function blocks occupy (1200)
  std::int32_t LCNSG;    // complex start of the surge transfer function (1)
  std::int32_t LCNSWY;   // complex start of sway (101)
  std::int32_t LCNHV;    // complex start of heave (201)
  std::int32_t LCNROL;   // complex start of roll (301)
  std::int32_t LCNPIT;   // complex start of pitch (401)
  std::int32_t LCNYAW;   // complex start of yaw (501)
  std::int32_t LCNW;     // real start of the grid frequencies (1201)
  std::int32_t LCNWK;    // real start of the wave numbers (1301)
  std::int32_t LCNW2;    // real start of the squared frequencies (1401)
  std::int32_t LCNPSD;   // real start of the eight wave spectra: heights 1-6, swell, second swell (1501)
  std::int32_t LCNFTQ;   // real start of the force/torque moments (2301)
  std::int32_t LCNMOT;   // real start of the motion moments (4965)
  std::int32_t LCNACC;   // real start of the point acceleration moments (7629)
  std::int32_t LCNVEL;   // real start of the point velocity moments (206097)
  std::int32_t LCNHNG;   // real start of the ball-hinge angle moments (404565)
  std::int32_t LCNDSP;   // real start of the point displacement moments (603033)
  std::int32_t LCNSIG;   // real slot of the response spectrum just formed, sea or first swell (801501)
  std::int32_t LCNSIG2;  // real slot of the response spectrum just formed, second swell (801503)
  std::int32_t LCNSWL;   // real slot of the first swell spectrum's moments (801505)
  std::int32_t LCNSWL2;  // real slot of the second swell spectrum's moments (801507)
  std::int32_t LCNWV;    // real start of the sea-state records: m0, m2, peak period per height (801509)
  std::int32_t LACRAO;   // real start of the squared point transfer functions (801533)
  std::int32_t LOCSIG;   // start of the statistics region the statistics pass is filling
  std::int32_t LBASEX;   // start of the squared point transfer functions of the current batch of points
  std::int32_t NCOL;     // columns of the current report table (1-3), or points of the current batch (1-2)
  std::int32_t LSKIP;    // skip flag of the point-response pass: nonzero skips the statistics
  float HIDUM;           // spare word
  std::int32_t NPASS;    // pass counter; cleared by the characteristics pass
  std::int32_t IREP;     // number of the current batch of motion points
  std::int32_t III;      // spare word
  std::int32_t IXFLAG;   // plot file: nonzero writes the frequency axis with the next curve
  std::int32_t NCURV;    // plot file: number of the next curve
  std::int32_t LFRFLG;   // transfer functions in the store: 0 responses, 1 forces and torques, 2-4 point responses
  std::int32_t MAX_HT_TOT;   // heights with the two swells (8)
  std::int32_t MAX_HDG_TOT;  // headings with the two swells (39)
  std::int32_t NHTNHD_TOT;   // MAX_HT_TOT x MAX_HDG_TOT (312)
  FArray<std::int32_t, 3> IDCLMN;  // degree of freedom (1-6) of each column of the current report table
  FArray<float, 6> SCALE;          // force and torque scale factors, surge to yaw, per degree of slope (heave per length)
  std::int32_t IUNX;     // unit of the motion file the response pass writes (10)
  std::int32_t IDUMQ9;   // spare word

  // ---- The work array ----
  FArray<std::complex<float>, kWorkComplex> CXDUM;  // work array as complex elements, real part first (also SGRAO..YWRAO, SEARAO)
  float RLDUM_LAST;      // real element 848301 of the work array, past the last whole complex element; unused
  std::int32_t LASTHI;   // last word of the store

  // The work array as real elements 1..848301 (the reals of CXDUM in order).
  float& RLDUM(std::int32_t i) {
    assert(i >= 1 && i <= kWorkReals);
    if (i == kWorkReals) [[unlikely]] return RLDUM_LAST;
    return reinterpret_cast<float*>(CXDUM.data())[i - 1];
  }
  const float& RLDUM(std::int32_t i) const { return const_cast<HIMEM*>(this)->RLDUM(i); }
  // Pointer to real element i and the ones after it (within the complex view).
  float* rldum_at(std::int32_t i) { return reinterpret_cast<float*>(CXDUM.data()) + (i - 1); }
  const float* rldum_at(std::int32_t i) const { return reinterpret_cast<const float*>(CXDUM.data()) + (i - 1); }

  // Names of the six transfer-function blocks, grid point i.
  std::complex<float>& SEARAO(std::int32_t i) { return CXDUM(i); }
  std::complex<float>& SGRAO(std::int32_t i) { return CXDUM(kLcnsg - 1 + i); }
  std::complex<float>& SWRAO(std::int32_t i) { return CXDUM(kLcnswy - 1 + i); }
  std::complex<float>& HVRAO(std::int32_t i) { return CXDUM(kLcnhv - 1 + i); }
  std::complex<float>& RLRAO(std::int32_t i) { return CXDUM(kLcnrol - 1 + i); }
  std::complex<float>& PTRAO(std::int32_t i) { return CXDUM(kLcnpit - 1 + i); }
  std::complex<float>& YWRAO(std::int32_t i) { return CXDUM(kLcnyaw - 1 + i); }

  // Other names of the same words.
  float& RADIUS() { return R; }
  FArray<float, 500>& REDANG() { return RAOANG; }
  const FArray<float, 500>& REDANG() const { return RAOANG; }
};

static_assert(std::is_standard_layout_v<HIMEM>);
static_assert(sizeof(std::complex<float>) == 8 && alignof(std::complex<float>) == 4);
static_assert(sizeof(HIMEM) == 4u * kHimemWords);
static_assert(offsetof(HIMEM, CHVRAX) == 4 * 100 && offsetof(HIMEM, BIGDUM) == 4 * 121);
static_assert(offsetof(HIMEM, IW) == 4 * 164 && offsetof(HIMEM, IRAN) == 4 * 175);
static_assert(offsetof(HIMEM, INTGFL) == 4 * 286 && offsetof(HIMEM, LRAO) == 4 * 18786);
static_assert(offsetof(HIMEM, PSD) == 4 * 19786 && offsetof(HIMEM, NHTNHD) == 4 * 19888);
static_assert(offsetof(HIMEM, NXTFRE) == 4 * 19894 && offsetof(HIMEM, LOCSIG) == 4 * 19918);
static_assert(offsetof(HIMEM, CXDUM) == 4 * 19943 && offsetof(HIMEM, LASTHI) == 4 * (kHimemWords - 1));

extern HIMEM himem;

// Every word of the store to 0 (the whole integer view IHI): what a caller
// that needs a clean store does before the characteristics pass.
void reset_himem();

// What reset_himem does for a store that, since its last reset, only the
// passes of a vessel with POINTS motion points have written: every word to 0
// but the point-statistics slots beyond those points', which such passes
// never reach (the statistics of a batch of two points fill three components
// each: the slots reach one point past an odd count), and the free words
// after the squared point transfer functions, which no pass writes. About a
// twentieth of the store's words.
void clear_after_pass(std::int32_t points);

// Stores the limits and the region locations above in the record, as the
// characteristics pass does on every call.
void lay_out_response_store();

// True once the locations are stored (the sea-state records have a place).
bool response_store_laid_out();

}  // namespace harlox
