// The work values of one call of the wave-frequency line stage DYNLIN: the
// call's arguments and set-up, the position in the pass, heading, line,
// frequency and hinge-level loops, the per-heading wave description, the
// mean state of the line in work, the end motions of the frequency in work,
// the per-pass spectral accumulators and the net vessel load transfer
// functions. Every step of the stage takes this struct; nothing in it
// survives the call (what later stages read is stored in OUTCOM, ENDCOM,
// LINCOM and CATCOM). It is large (about 1.5 MB): DYNLIN allocates it once
// per call on the heap, never on the stack.
//
// Arrays are 1-based (FArray): lines 1..150, frequencies 1..100, hinge
// levels 1..3. Lengths in the case's length unit, forces in its force unit,
// angles in radians unless stated. Complex values are transfer functions
// per unit wave amplitude unless stated.
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

inline constexpr std::int32_t kDynMaxLines = 150;        // lines of the per-line arrays
inline constexpr std::int32_t kDynMaxFrequencies = 100;  // wave periods of the per-frequency arrays
inline constexpr std::int32_t kDynHingeLevels = 3;       // hinge levels: SIGWAV_AMP, 2 SIGWAV_AMP, GAUSFK SIGWAV_AMP
inline constexpr std::int32_t kDynLineClamp = 149;       // NLIN and NDYNEV are clamped to this
inline constexpr std::int32_t kDynFrequencyClamp = 100;  // NWP is clamped to this
inline constexpr std::int32_t kDynFileNameLength = 12;   // characters of a motion-file name

using DynLineArray = FArray<float, kDynMaxLines>;
using DynFreqArray = FArray<float, kDynMaxFrequencies>;
using DynFreqComplex = FArray<std::complex<float>, kDynMaxFrequencies>;
using DynFreqLineArray = FArray<float, kDynMaxFrequencies, kDynMaxLines>;
using DynFreqLineLevelArray = FArray<float, kDynMaxFrequencies, kDynMaxLines, kDynHingeLevels>;

struct DynlinWork {
  // --- Arguments of the call (the caller's arrays, read only) ---
  const float* RANCPT = nullptr;  // 150 lines, 0-based storage: horizontal fairlead-to-anchor distance at this offset case
  const float* ZANCPT = nullptr;  // 150 lines: vertical fairlead offset at this offset case (layered lookup only)
  const float* ANGDPT = nullptr;  // 150 lines: plan direction of each line at this offset case, degrees
  std::int32_t NETFLG = 0;        // 0 one pass; otherwise a second pass forming the net vessel load transfer functions
  std::string_view LOWOFF;        // label of the offset case for the report headings
  std::int32_t IOUNIT = 0;        // unit of the report file receiving sections VII to IX
  const float* VESLOC = nullptr;  // 3: vessel position x, y and heading (radians) of this offset case
  std::int32_t LFINDEX = 0;       // offset case 1 to 4 (result slots in OUTCOM)

  // --- Set up once per call ---
  std::int32_t NLIN = 0;            // lines of the case, clamped to 149
  std::int32_t NWP = 0;             // wave periods of the case, clamped to 100
  std::int32_t NDYNEV = 0;          // lines of the report list, clamped to 149
  float VESANQ = 0;                 // vessel heading VESLOC(3), radians
  float CF = 1;                     // cos(VESANQ - VESAN0)
  float SF = 0;                     // sin(VESANQ - VESAN0)
  logical ROTREQ = 0;               // trim or heel nonzero: vessel loads are turned by transpose(ROTVES)
  FArray<float, 3, 3> ROTVES{};     // trim and heel rotation (rows as the vessel axes), column-major
  std::int32_t NPASS = 1;           // passes: 1, or 2 when NETFLG is nonzero
  char AUXFL1[kDynFileNameLength] = {};  // first end-point motion file name, blank padded (unit 10)
  char AUXFL2[kDynFileNameLength] = {};  // second end-point motion file name, blank padded (unit 11; "(unused)" unless two vessels)
  logical TWO_VESSELS = 0;          // creator 10 or 13 with IANC 0: the second file holds the hawser's bottom end

  // --- Loop counters ---
  std::int32_t IPASS = 0;   // pass 1 to NPASS
  std::int32_t IANGP = 0;   // heading 1 to NRAO
  std::int32_t ILIN = 0;    // line 1 to NLIN
  std::int32_t IW = 0;      // frequency 1 to NWP
  std::int32_t IHINGE = 0;  // hinge level 1 to 3

  // --- Per heading ---
  float WVDIR_TUG = 0;      // wave direction read from the first file, degrees (0 with LEXTND)
  float WAVRAD = 0;         // relative wave direction of the heading, radians (last file read)
  std::int32_t ISWLFG = 0;  // first swell present at the heading (file flag, nonzero present)
  std::int32_t ISWLFG2 = 0; // second swell present at the heading (file flag)
  std::int32_t IRANFG = 0;  // random sea present at the heading (file flag)
  logical LPRINT = 1;       // heading selected for printing
  logical LSWL = 0;         // first swell of the case present at the heading
  logical LSWL2 = 0;        // second swell of the case present at the heading
  logical LRND = 0;         // random sea of the case present at the heading
  float SPDVAL = 0;         // spreading weight of the heading: its share of the sea (1 unspread)
  float SIGWAV_AMP = 0;     // significant wave amplitude of the heading, length (0 until set)
  logical FIRSTLINE = 1;    // true until the first line of the heading that is not excluded is done
  float RFXNET = 0;         // sum over the lines of the mean line force on the vessel, x (pass 2)
  float RFYNET = 0;         // mean net line force, y
  float RFZNET = 0;         // mean net line force, z
  float RTXNET = 0;         // mean net line moment about the moment centre, x
  float RTYNET = 0;         // mean net line moment, y
  float RTZNET = 0;         // mean net line moment, z
  DynFreqComplex CFXMAX{};  // per frequency: net line force transfer function on the vessel, x, plus side
  DynFreqComplex CFYMAX{};  // plus side, force y
  DynFreqComplex CFZMAX{};  // plus side, force z
  DynFreqComplex CTXMAX{};  // plus side, moment x
  DynFreqComplex CTYMAX{};  // plus side, moment y
  DynFreqComplex CTZMAX{};  // plus side, moment z
  DynFreqComplex CFXMIN{};  // per frequency: net line force transfer function, x, slack-limited minus side
  DynFreqComplex CFYMIN{};  // minus side, force y
  DynFreqComplex CFZMIN{};  // minus side, force z
  DynFreqComplex CTXMIN{};  // minus side, moment x
  DynFreqComplex CTYMIN{};  // minus side, moment y
  DynFreqComplex CTZMIN{};  // minus side, moment z

  // --- Per line ---
  logical SKIP_REGOUT = 1;  // the line is not in the report list IDYNEV

  // --- Per frequency ---
  float WFREQ = 0;          // circular wave frequency 2 pi / T(IW), rad/s
  float WVAMPQ = 0;         // wave amplitude of the hinge level in work, length

  // --- Per-pass accumulators, zeroed at the start of each pass ---
  DynLineArray VARY_HINGE{};                 // per line: variance of the fairlead hinge angle
  DynLineArray VARY_HINGEDOT{};              // per line: variance of the hinge angle rate
  FArray<float, kDynMaxLines, kDynHingeLevels> VARY_CAT_ANG{};     // per line and hinge level: variance of the catenary angle
  FArray<float, kDynMaxLines, kDynHingeLevels> VARY_CAT_ANGDOT{};  // per line and hinge level: variance of its rate
  DynFreqLineArray CUM_HNGX_PSD{};           // per frequency and line: hinge angle x spectral density, summed over headings
  DynFreqLineArray CUM_HNGY_PSD{};           // hinge angle y spectral density
  DynFreqLineArray CUM_HNGZ_PSD{};           // hinge angle z spectral density
  DynFreqLineArray CUM_ADA_PSD{};            // relative axial motion spectral density
  DynFreqLineArray CUM_CATX_PSD{};           // catenary angle x spectral density
  DynFreqLineArray CUM_CATZ_PSD{};           // catenary angle z spectral density
  DynFreqLineArray NET_X_PSD{};              // net (vessel plus catenary) angle x spectral density
  DynFreqLineArray NET_X_XPSD{};             // vessel-catenary cross spectral density, x
  DynFreqLineArray NET_Z_PSD{};              // net angle z spectral density
  DynFreqLineArray NET_Z_XPSD{};             // vessel-catenary cross spectral density, z
  DynFreqLineLevelArray CUM_CATY_PSD{};      // per frequency, line and hinge level: catenary angle y spectral density
  DynFreqLineLevelArray CUM_XCATY_PSD{};     // vessel-catenary cross spectral density, y
  DynFreqLineLevelArray NET_Y_PSD{};         // net angle y spectral density
  DynFreqLineLevelArray NET_Y_XPSD{};        // net angle y cross spectral density
  DynFreqArray WPSDTOT{};                    // per frequency: wave spectral density of the current heading
  DynFreqArray WPSD_CUM{};                   // per frequency: wave spectral density summed over the headings

  // Mean state and end motion values

  // Mean state of the line in work (LINCOM holds ITYP, HMEAN, TPTEN0, BTTEN0, FRICTN, DPHLD, DPHLD2, DELTAZ, SCLWT, BETA, BOTELM)
  std::int32_t MIN = 0;     // table row of the mean state
  float TTEN = 0;           // mean top tension
  float TANG = 0;           // mean top angle below the horizontal, radians
  float BANG = 0;           // bottom angle, then its tangent
  float BLEN = 0;           // bottom length (layered lookup only)
  float BTEN = 0;           // mean bottom tension
  logical LVERT = 0;        // the line hangs vertically (vertical table, zero horizontal load)
  float TPTENQ = 0;         // mean top tension, single precision
  float TOPT1 = 0;          // tangent of the top angle of row MIN + 1
  float TOPT2 = 0;          // tangent of the top angle of row MIN
  float TFAC = 0;           // HMEAN / G, handed to DYNCOD
  float DIAMFC = 0;         // stored diameter to length: 0.0833 English, 0.001 metric
  logical CATSKP = 0;       // handed to DYNCOD (false at each line's set-up)
  float PANGLE = 0;         // plan direction of the line relative to the vessel, radians
  float VANGLE = 0;         // direction of the line at the top from the upward vertical, radians
  float XFAC = 0;           // unit vector along the mean top tension, vessel axes, x (pass 2)
  float YFAC = 0;           // y
  float ZFAC = 0;           // z
  float XFLD = 0;           // fairlead position used for moments, x (pass 2)
  float YFLD = 0;           // y
  float ZFLD = 0;           // z
  float RFXTMP = 0;         // mean force of the line on the vessel, x (pass 2; turned when ROTREQ)
  float RFYTMP = 0;         // y
  float RFZTMP = 0;         // z
  float RTXTMP = 0;         // mean moment of the line about the moment centre, x (pass 2; turned when ROTREQ)
  float RTYTMP = 0;         // y
  float RTZTMP = 0;         // z
  // End motions of the frequency in work, per unit wave amplitude on the line-end axes
  std::complex<float> CQXF{};     // top end translation x (normal in the line's vertical plane)
  std::complex<float> CQYF{};     // top end translation y (horizontal normal)
  std::complex<float> CQZF{1, 0}; // top end translation z (along the line); (1, 0) with LEXTND
  std::complex<float> CQXB{};     // bottom end translation x ((0, 0) unless the hawser of a two-vessel case)
  std::complex<float> CQYB{};     // bottom end translation y
  std::complex<float> CQZB{};     // bottom end translation z
  std::complex<float> CROL{};     // vessel roll (the second vessel's for the hawser)
  std::complex<float> CYAW{};     // vessel yaw
  std::complex<float> CPIT{};     // vessel pitch
  std::complex<float> CQFLD_X{};  // hinge rotation at the end point, x
  std::complex<float> CQFLD_Y{};  // hinge rotation, y
  std::complex<float> CQFLD_Z{};  // hinge rotation, z

  // Transfer function and spectra values (tension_rao, wf_statistics)
  static constexpr std::int32_t kDynMaxNodes = 26;  // node entries of the solver's node arrays (element ends of a line type)
  // Line solver results of the latest DYNCOD call (the hinge levels', then the wave amplitude's)
  double TX = 0;                  // solver work: catenary parameter of the last weighted element (not used here)
  std::complex<float> CYCATP{};   // catenary part of the extension, plus side (not used here)
  std::complex<float> CYCATM{};   // catenary part of the extension, minus side (not used here)
  std::complex<float> CYELAP{};   // elastic part of the extension, plus side (not used here)
  std::complex<float> CYELAM{};   // elastic part of the extension, minus side (not used here)
  std::complex<float> CTOPFP{};   // top tension variation, plus side, at the amplitude of the call, force
  std::complex<float> CBOTFP{};   // bottom tension variation, plus side, force
  std::complex<float> CTOPFM{};   // top tension variation, minus side, force
  std::complex<float> CBOTFM{};   // bottom tension variation, minus side, force
  float STOPFP = 0;               // quasi-static top tension change, plus side, force
  float STOPFM = 0;               // quasi-static top tension change, minus side, force
  float XCATP = 0;                // catenary fraction of the plus-side extension (-)
  FArray<std::complex<float>, kDynMaxNodes> CTOPFIP{};     // per node: tension variation, plus side, force (GETNODE)
  FArray<std::complex<float>, kDynMaxNodes> CTOPFIM{};     // per node: tension variation, minus side, force (GETNODE)
  FArray<std::complex<float>, kDynMaxNodes> CXTEND_N{};    // per node: longitudinal motion in the phase of the extension (not used here)
  FArray<std::complex<float>, kDynMaxNodes> C_ADA_END_N{}; // per node: transverse motion in the phase of the extension (not used here)
  // Hinge and catenary-angle transfer functions of the line and heading in work (0 at skipped frequencies; never formed without DOHINGE)
  DynFreqComplex CHINGE_X{};      // per frequency: fairlead hinge angle about x (the record's hinge rotation)
  DynFreqComplex CHINGE_Y{};      // per frequency: fairlead hinge angle about y
  DynFreqComplex CHINGE_Z{};      // per frequency: fairlead hinge angle about z
  DynFreqComplex ADA_RAO{};       // per frequency: relative axial end motion CQZF - CQZB, length per length
  DynFreqComplex CAT_ANG_X_RAO{}; // per frequency: catenary swing angle on the hinge x axis, rad per length
  DynFreqComplex CAT_ANG_Z_RAO{}; // per frequency: catenary swing angle on the hinge z axis, rad per length
  FArray<std::complex<float>, kDynMaxFrequencies, kDynHingeLevels> CAT_ANG_Y_RAO{};     // per frequency and hinge level: in-plane catenary angle, rad per length
  FArray<std::complex<float>, kDynMaxFrequencies, kDynHingeLevels> XCAT_FRACT_Y_RAO{};  // per frequency and hinge level: catenary share of the axial fairlead motion
  // Spectral densities of the frequency, line and heading in work
  float PSDTMP = 0;               // wave spectral density of the heading at the frequency in work, length^2 s/rad
  DynFreqArray TTPSDP{};          // per frequency: top tension density, plus side, force^2 s/rad
  DynFreqArray BTPSDP{};          // per frequency: bottom tension density, plus side
  DynFreqArray TTPSDM{};          // per frequency: top tension density, minus side
  DynFreqArray BTPSDM{};          // per frequency: bottom tension density, minus side
  FArray<float, kDynMaxFrequencies, kDynMaxNodes> TTPSDPI{};  // per frequency and node: node tension density, plus side (GETNODE)
  FArray<float, kDynMaxFrequencies, kDynMaxNodes> TTPSDMI{};  // per frequency and node: node tension density, minus side (GETNODE)

  // Hinge, catenary and net load report values (hinge_statistics, netrao)

  // Frame values
};

}  // namespace harlox
