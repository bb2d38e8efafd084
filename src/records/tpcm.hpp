// The case record TPCM: the whole input of one study (site, units, both
// vessels, hull members, towline, lines, environment, analysis and output
// options) and a few words of editor session state, in one global record of
// fixed layout: 79,676 words of 32 bits, 318,704 bytes.
//
// A data file is a word-for-word image of the leading words of the record, so
// the layout is fixed to the byte: every member's word number (from 1; word n
// is bytes 4(n-1) to 4(n-1)+3) stands beside it, and tpcm_layout.cpp checks
// each one at compile time. Arrays are column-major and 1-based; integer and
// logical words are std::int32_t (logical: 1 true, 0 false, any nonzero read
// as true), reals float, texts blank-padded without terminator.
//
// Five sections, each closed by members that only mark its end:
//   words     1- 1987  top-level and environment, with the first vessel's block
//   words  1988- 3220  second vessel, the same block again
//   words  3221- 4975  hull members
//   words  4976-78635  mooring and towline (the end of this program's files)
//   words 78636-79676  catenary system, carried for other products' files
//
// Names that the record gives to words it already holds under another name
// are accessor functions on the same storage (see record_words.hpp); so are
// the second vessel's B names, which name members of the second block. Words
// no member names ("reserved_...") are part of the layout all the same.
//
// Each member's comment gives its words, then what it holds. Lengths, forces
// and areas follow the unit system NUNTS: feet, kips and long tons in English
// units, metres and metric tons in metric units; angles and headings are
// degrees, periods seconds, wind and current speeds knots in both systems.
// Option words are 0 (off) or 1 (on) unless the comment gives other codes.
// Reserved and spare words are read and written with the file, never changed.
// Page items name the editor page and item that edit the member; "WF" is
// wave-frequency, "RAO" a response amplitude operator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "records/record_words.hpp"
#include "records/tpcm_views.hpp"
#include "records/vessel_block.hpp"
#include "util/farray.hpp"
#include "util/ftext.hpp"

namespace harlox {

inline constexpr std::int32_t kTpcmWords = 79676;
inline constexpr WordRange kTopcomWords{1, 1987};
inline constexpr WordRange kFirstVesselWords{754, 1986};
inline constexpr WordRange kSecondVesselWords{1988, 3220};
inline constexpr WordRange kSemcomWords{3221, 4975};
inline constexpr WordRange kMorcomWords{4976, 78635};
inline constexpr WordRange kCatncomWords{78636, 79676};
// The second vessel and the hull members together (AUXDUM), and the second
// vessel alone (NAVBLQ).
inline constexpr WordRange kAuxdumWords{1988, 4975};
inline constexpr WordRange kNavblqWords{1988, 3220};
// A member of the second vessel's block lies this many words after the first's.
inline constexpr std::int32_t kSecondVesselShift = 1234;

struct TPCM {
  // ---- Top-level and environment section (TOPCOM), words 1-1987 ----
  std::int32_t NTOGO;                         // 1  number of words in the data file; 78,635 after every load and creation (also IDUM)
  std::int32_t CREATR;                        // 2  creator code 1-17 of the writing product (kCreator*, datafile.hpp); 10 after a load or creation (also SIMTYP)
  std::int32_t ITAVQ3;                        // 3  legacy hull-type word of early versions; not used
  std::int32_t NEWFLG;                        // 4  header flag; set to 0 by the defaults of a new case, not read
  std::int32_t ITAVQ5;                        // 5  legacy auxiliary vessel-shape word of early versions; not used
  std::int32_t SRCDAT;                        // 6  run-mode code of the previous generation: the file's LEASTP at a load, 2 when created or saved
  std::int32_t LEASTP;                        // 7  run-mode code of the program that last loaded or created the case: 2 this program
  FArray<std::int32_t, 6> reserved_8_13;      // 8-13  reserved; copied unchanged
  std::int32_t IBATCH;                        // 14  session word: 1 batch modify (main-menu "B"), else 0; replaced from the menu choice at every load
  std::int32_t DAT_ID;                        // 15  line capacity of the layout: 49 old (arrays of 50, converted at load), 149 current (arrays of 150)
  std::int32_t DP_FLAG;                       // 16  precision of the writing program: 0 single (this program), 1 double (a fatal warning at load)
  FArray<std::int32_t, 10> ITPCM1;            // 17-26  spare; not used
  std::int32_t ITPCQ1;                        // 27  spare; not used
  std::int32_t MAXDIR;                        // 28  maximum number of wave directions: 1; limit word, not read
  std::int32_t MAXSEA;                        // 29  maximum number of irregular-sea headings: 1, the bound of the heading table (also MAXSHG)
  std::int32_t MAXPRM;                        // 30  maximum number of sea heights or Ochi-Hubble components: 1, or 4 for an Ochi-Hubble sea (also MAXSHT)
  std::int32_t ITPCQ2;                        // 31  spare; not used
  std::int32_t MAXANG;                        // 32  maximum number of angular wedges of a spread sea: 36
  std::int32_t MAXCHR;                        // 33  spare; not used
  FArray<std::int32_t, 20> ITPCM2;            // 34-53  spare; not used
  FArray<std::int32_t, 6> MOTION;             // 54-59  per degree of freedom, surge to yaw: nonzero prints its RAO tables and forms its statistics
  FArray<std::int32_t, 20> IDENT1;            // 60-79  first case identification line, 80 characters, printed centred on title pages (also CID1, CID1P)
  FArray<std::int32_t, 20> IDENT2;            // 80-99  second case identification line, as words 60-79 (also CID2, CID2P)
  std::int32_t ONETWO;                        // 100  statistical estimates at 1 one standard deviation, other values two (output options 2, item 1)
  std::int32_t ALLRAO;                        // 101  1 outputs RAOs at all intermediate angles of a spread sea (output options 2, item 5)
  std::int32_t PRNRAO;                        // 102  1 when LSTDYN, LFLDLN or LANCLN is nonzero (WF RAOs in the principal directions); derived, not edited
  std::int32_t SPECFG;                        // 103  spare; not used
  std::int32_t NEGSUM;                        // 104  vessel motions summary: 0 output, 1 suppressed (output options 2, item 8 shows the negation)
  std::int32_t LFORCE;                        // 105  nonzero outputs the force/torque RAO tables; also set by the motion and low-frequency stages (also LTABLE)
  std::int32_t LMOTN;                         // 106  nonzero outputs the motion RAO tables; set as LFORCE (also LODRAO)
  std::int32_t LGAP;                          // 107  point displacements: 0 absolute, 1 relative to the wave, 2 relative, the wave decaying with depth; 0 here
  std::int32_t LSLPHT;                        // 108  0: SLPHT is a constant wave height; 1: SLPHT is a constant wave slope in degrees (regular-wave page item 3)
  std::int32_t IUNIT;                         // 109  report unit: 1 the report file, EDUNIT the console (output options 2, item 13), 99 the printer (kPrinterUnit); others become 1 at load
  std::int32_t IDRIVE;                        // 110  disk drive code of the report file, 0 the logged drive; shown and passed on, never used
  std::int32_t IVERSN;                        // 111  legacy version word: bits of a real version number, taken when a loaded VERNO is 0 (also CVERSN)
  std::int32_t IYEAR;                         // 112  release year of the program that last loaded or created the case
  std::int32_t IPLOTS;                        // 113  nonzero writes plot data files; 0 in every case the editor opens
  std::int32_t NBUG0;                         // 114  debug option: 1 on, analysis routines ask "Input NBUG:"; 0 off (output options 2, item 12)
  std::int32_t NBUG;                          // 115  working debug level of the analysis stages: trace lines while 1; 0 in a silent run
  std::int32_t reserved_116;                  // 116  reserved; copied unchanged
  std::int32_t NUNTS;                         // 117  unit system: 0 English (ft, in, kips, long tons), 1 metric (m, mm, metric tons) (kUnits*; site page item 3)
  std::int32_t ISPM;                          // 118  vessel role in the analysis (kRole... in records/codes.hpp): 2 tug, 3 barge; 0 none, 1 and 4 to 8 roles of other products
  std::int32_t ICHAIN;                        // 119  spare; not used
  std::int32_t COMPLR;                        // 120  not used
  std::int32_t CMPUTR;                        // 121  platform code of the writer: up to 4 big-endian PowerPC Mac, 5 Windows (this program), 21 Mac OS X
  std::int32_t LENDEG;                        // 122  angular RAO units: 1 degrees per ft or m of wave amplitude, else per degree of wave slope (options 2, item 10)
  std::int32_t LPEAK;                         // 123  spare; not used
  FArray<std::int32_t, 19> reserved_124_142;  // 124-142  reserved; copied unchanged
  std::int32_t SQLFRC;                        // 143  square-law forces: 0 resonant damping only, 1 full at all periods, 2 damping plus forces on the fixed vessel
  std::int32_t NOWARN;                        // 144  1 suppresses the hydrostatic warnings of the semisubmersible hull analysis (hull-member page item 5)
  std::int32_t LCGFLG;                        // 145  motions and loads at: 1 the centre of gravity, else the natural roll and pitch centres (options 2, item 9)
  std::int32_t MS3DOF;                        // 146  1 forces the planar three-degree-of-freedom equilibrium search (output options 1, item 26)
  std::int32_t RMSFLG;                        // 147  1 estimates the WF line-load standard deviations from the spectra (output options 2, item 2)
  std::int32_t EXLOUT;                        // 148  1 writes the tab-delimited summary file "XCLDAT.ktxt" (output options 1, item 40)
  std::int32_t LFBASIN;                       // 149  1 gives the loads of "XCLDAT.ktxt" in kilonewtons, metric cases only (output options 1, item 41)
  std::int32_t TENDON_FLG;                    // 150  tendon (tension-leg) mode: 1 for creator code 14, set by the line checks; 0 for this program
  std::int32_t LEG_WF_LOADS;                  // 151  1 uses the legacy wave-frequency line-load algorithms (output options 1, item 44)
  std::int32_t LEG_CYL_DFC;                   // 152  1 uses the legacy cylinder drift-force coefficients, for both vessels (low-frequency load-model page)
  std::int32_t reserved_153;                  // 153  reserved; copied unchanged
  std::int32_t LEGACY_ID;                     // 154  1 uses legacy surge/sway normal-mode processing (options 1, item 36); 1 for files before 5.53 (also ITPCM30)
  FArray<std::int32_t, 7> ITPCM3;             // 155-161  spare; not used
  std::int32_t LOCK_TRT;                      // 162  1 locks the turret to the hull (output options 1, item 29)
  std::int32_t IVERS_SUFX;                    // 163  version increment of the writing program; 0 in this program's files, others reported at load
  std::int32_t WAVTYP;                        // 164  sea spectrum (kSpectrum*): 0 bandwidth, 1 P-M, 2-5 JONSWAP, 6 Bretschneider, 7 file, 8 USRPSD, 9 Ochi-Hubble, 10 TMA (irregular-wave page item 2)
  std::int32_t WNDTYP;                        // 165  wind spectrum: 1 Davenport, 2 point value WNDDEN, 3 steady, 4 A.P.I., 5 N.P.D., 6 "WINDSPEC.txt" (wind page item 3)
  std::int32_t CURTYP;                        // 166  current spectrum: 0 steady, 1 point value CURDEN, 2 "CRNTSPEC.txt", 3 band-limited white (current page item 6)
  std::int32_t NWP;                           // 167  number of regular-wave periods in T, 0 to 100 (regular-wave page item 1)
  std::int32_t NDIR;                          // 168  number of regular-wave headings analysed; set to 1 by the vessel passes
  std::int32_t NA;                            // 169  number of angular wedges of a spread sea, even (irregular-wave page item 23); 0 becomes 6 before use
  std::int32_t NSEAHG;                        // 170  number of irregular-sea headings in SEAHDG; set to 1 by the irregular-wave page and the passes
  std::int32_t NPARM;                         // 171  number of sea heights (sea states in SWHT, SIGPD), at most 6; set to 1 by the page and passes (also NSEAHT)
  std::int32_t LRANDM;                        // 172  1 simulates irregular waves (irregular-wave page item 1)
  std::int32_t LSPRED;                        // 173  irregular waves: 0 long-crested, nonzero spread cos^COSEXP over ANGSEC (irregular-wave page item 20)
  std::int32_t LSWELL;                        // 174  1 simulates a swell (swell page item 1)
  std::int32_t LWIND;                         // 175  1 simulates wind; one word for both vessels (areas page item 1)
  std::int32_t LCURNT;                        // 176  1 simulates current; one word for both vessels (areas page item 11)
  std::int32_t LCSTCR;                        // 177  current profile: 0 1/7 power law, 1 uniform, 2 table DPTHI/VELI, 3 file "CRNTPROF.txt" (current page item 3)
  std::int32_t NCURNT;                        // 178  rows in use of the current profile table DPTHI/VELI, 0 to 5 (current page item 4)
  std::int32_t NUMSLO;                        // 179  spare; not used
  std::int32_t SLOFLG;                        // 180  spare; not used
  std::int32_t LSWLOK;                        // 181  swell headings: 1 fixed offsets from each sea heading, 0 absolute (swell page item 3)
  std::int32_t XTRMFL;                        // 182  1 estimates the variability of peaks across an ensemble of storms (output options 1, item 52)
  std::int32_t NEWEQL;                        // 183  1 searches for an alternate equilibrium position (output options 1, item 28)
  std::int32_t LEGDFC;                        // 184  1 uses the legacy current-wave drift-force interaction (output options 1, item 33)
  std::int32_t LEGPKF;                        // 185  1 uses the legacy (Gaussian) peak low-frequency motion and load model (output options 1, item 34)
  std::int32_t LEGDRG;                        // 186  1 excludes low-frequency wave absorption damping and excitation (output options 1, item 35)
  std::int32_t LANGARR;                       // 187  spare; not used
  std::int32_t LEGTLP;                        // 188  legacy tension-leg switch of creator 14 (0: line angles by fairlead layer); never edited here
  std::int32_t LPHANTOM_WGHT;                 // 189  1 puts a "phantom weight" TLP_TENSION in for a tension-leg mooring (semisubmersible option page)
  std::int32_t SWLTYP;                        // 190  swell spectrum type: the WAVTYP codes except 9 (swell page item 2)
  std::int32_t FORCE_GAUSS;                   // 191  1 forces Gaussian peak factors for all low-frequency motions (output options 1, item 37)
  std::int32_t N_OCHI_COMP;                   // 192  number of Ochi-Hubble components, 1 to 4 (irregular-wave page item 5)
  std::int32_t NEW_STYLE_SEMI_INTEG;          // 193  1 uses the expanded grid of the drift/drag cross-correlation (output options 1, item 38)
  std::int32_t LSWEL2;                        // 194  1 simulates a second swell (two-swell page); 0 whenever LSWELL is 0
  std::int32_t SWLTYP2;                       // 195  spectrum type of the second swell, codes as SWLTYP
  std::int32_t NUM_SWEL;                      // 196  number of swells, LSWELL + LSWEL2; set by the vessel-motion characteristics pass
  std::int32_t hideVeslSimReports;            // 197  nonzero hides the console progress lines of the vessel-motion passes
  std::int32_t noMoor;                        // 198  logical; not used by this program
  std::int32_t noEquil;                       // 199  logical; not used by this program
  std::int32_t cylMap;                        // 200  logical: polar instead of square mooring-map grid of the time-domain export
  std::int32_t sqUserSWD;                     // 201  logical of the time-domain export; not used by this program
  std::int32_t sqUserCM;                      // 202  logical of the time-domain export; not used by this program
  FArray<std::int32_t, 14> ITPCM4;            // 203-216  spare; not used
  float VERNO;                                // 217  version number of the program that wrote the file (this one 6.8); chooses the upgrade path at load
  FArray<float, 100> USRPSD;                  // 218-317  user wave spectral densities at the periods T (spectrum type 8), ft^2 s/rad or m^2 s/rad; sea and swells (irregular-wave page item 2, swell page items 2 and 22)
  FArray<float, 100> T;                       // 318-417  regular-wave periods, s, ascending with a constant step; NWP in use (regular-wave page item 2)
  FArray<float, 12> WAVHDG;                   // 418-429  regular-wave headings, degrees; (1) the heading of the waves in use, from SEAHDG or SWLHDG before a run
  FArray<float, 6> SWHT;                      // 430-435  significant wave heights of the sea states or Ochi-Hubble components, ft or m (irregular-wave page item 6)
  FArray<float, 6> SIGPD;                     // 436-441  spectral peak periods of the sea states or Ochi-Hubble components, s (irregular-wave page item 7)
  FArray<float, 4> OCHI_LAMBDA;               // 442-445  Ochi-Hubble lambda (shape parameter) of each component (irregular-wave page item 8) (also RTPCM0)
  float DEPTH;                                // 446  site water depth, ft or m (site page item 4)
  float DWATR;                                // 447  water weight density, lbs/ft^3 or kgw/m^3; seawater 64.0 lbs/ft^3 (site page item 5)
  float SLPHT;                                // 448  regular wave height crest to trough, ft or m, or slope, degrees, by LSLPHT; extension amplitude if LEXTND (regular-wave page item 4)
  float COSEXP;                               // 449  exponent n of the cos^n spreading of a spread sea (irregular-wave page item 21)
  float DURATN;                               // 450  storm duration, hours, of the peak motion and load statistics (output options 1, item 51)
  float SWELHT;                               // 451  swell significant height, ft or m (swell page item 6)
  float SWELPD;                               // 452  swell peak period, s (swell page item 7)
  float SWLHDG;                               // 453  swell heading, degrees: global, or offset from each sea heading when LSWLOK is 1 (swell page item 4)
  float WNDHDG;                               // 454  wind heading, degrees, the direction toward which the wind blows (wind page item 2)
  float WNDSPD;                               // 455  wind speed, knots in both unit systems (wind page item 1)
  float WNDDEN;                               // 456  wind speed spectral density at surge resonance, (ft/s)^2 or (m/s)^2 per rad/s; WNDTYP 2 (wind page item 4); low-frequency output
  float CURHDG;                               // 457  current heading, degrees, toward which it flows, counter-clockwise from global x (current page item 2)
  float CURSPD;                               // 458  surface current speed, knots in both unit systems (current page item 1)
  float CURDEN;                               // 459  current speed spectral density at surge resonance, (ft/s)^2 or (m/s)^2 per rad/s; typed (CURTYP 1), derived (3) (current page item 6)
  float APIPRM;                               // 460  A.P.I. wind spectrum parameter A, dimensionless, normally 0.01 to 0.1 (WNDTYP 4; wind page item 4)
  float SWLWID;                               // 461  spectral bandwidth parameter of the swell, dimensionless (SWLTYP 0; swell page item 8)
  FArray<float, 5> DPTHI;                     // 462-466  current profile depths below the surface, positive downward, ft or m (LCSTCR 2; current page item 5)
  FArray<float, 5> VELI;                      // 467-471  current profile speeds at DPTHI, knots (current page item 5)
  float SLOINC;                               // 472  step of the generated attack-angle lists of the time-domain export, degrees
  float SLOFRQ;                               // 473  spare; not used
  float SLOARM;                               // 474  a length that the unit conversion converts; not read
  float JONPL;                                // 475  JONSWAP sigma-a (width below the peak) of the sea (irregular-wave page item 9)
  float JONPG;                                // 476  JONSWAP sigma-b (width above the peak) of the sea (irregular-wave page item 10)
  float JONGAM;                               // 477  JONSWAP peak enhancement factor gamma of the sea (irregular-wave page item 8)
  float ANGSEC;                               // 478  sector containing the wave energy of a spread sea, degrees (irregular-wave page item 22)
  float WNDDNY;                               // 479  wind speed spectral density at the lower yaw-mode frequency, as WNDDEN; low-frequency output
  float WNDDNZ;                               // 480  wind speed spectral density at the upper yaw-mode frequency, as WNDDEN; low-frequency output
  float CURDNY;                               // 481  current speed spectral density at the lower yaw-mode frequency, as CURDEN; low-frequency output
  float CURDNZ;                               // 482  current speed spectral density at the upper yaw-mode frequency, as CURDEN; low-frequency output
  float TLP_TENSION;                          // 483  phantom weight for a tension-leg mooring, kips or metric tons (LPHANTOM_WGHT)
  float RMS_CRNT;                             // 484  RMS fluctuation of the current speed over its mean, dimensionless (CURTYP 3; current page item 7)
  float JONPL_SWL;                            // 485  JONSWAP sigma-a of the swell (swell page item 9)
  float JONPG_SWL;                            // 486  JONSWAP sigma-b of the swell (swell page item 10)
  float JONGAM_SWL;                           // 487  JONSWAP gamma of the swell (swell page item 8)
  float WAVWID;                               // 488  spectral bandwidth parameter of the sea, dimensionless (WAVTYP 0; irregular-wave page item 8)
  float SLOFRQ_DELTA;                         // 489  step of the low-frequency spectrum grid, rad/s; set to 0.005 by the time-domain export
  float WSPEC_HGT;                            // 490  N.P.D. wind spectrum evaluation height above the sea surface, ft or m (WNDTYP 5; wind page item 4)
  float SWELHT2;                              // 491  significant height of the second swell, ft or m (no page of this editor shows it)
  float SWELPD2;                              // 492  peak period of the second swell, s (no page of this editor shows it)
  float SWLHDG2;                              // 493  heading of the second swell, degrees, as SWLHDG (no page of this editor shows it)
  float SWLWID2;                              // 494  spectral bandwidth parameter of the second swell (SWLTYP2 0; no page of this editor shows it)
  float JONPL_SWL2;                           // 495  JONSWAP sigma-a of the second swell (no page of this editor shows it)
  float JONPG_SWL2;                           // 496  JONSWAP sigma-b of the second swell (no page of this editor shows it)
  float JONGAM_SWL2;                          // 497  JONSWAP gamma of the second swell (no page of this editor shows it)
  FArray<float, 2> RTPCM1;                    // 498-499  spare; (1) is also SLO_PD_MIN, the minimum low-frequency period, s, not read
  FArray<float, 200> RTPCM2;                  // 500-699  spare; not used
  std::int32_t LBACK;                         // 700  session word: navigation code a page leaves (kNav*, dialogue.hpp) or a prompt's answer; 0 in a saved file
  std::int32_t IPAG;                          // 701  session word: the number typed after "J" or "?", page scratch; 0 in a saved file
  std::int32_t LCOPY;                         // 702  session word: 0 while editing, 1 and up the page counter of the listing pass
  std::int32_t EDUNIT;                        // 703  session word: screen unit: 6 console, 1 listing file, 41 diagnostics of a silent run; 0 in a saved file
  FArray<std::int32_t, 10> ITPCM5;            // 704-713  spare; not used
  FArray<float, 40> SEAHDG;                   // 714-753  (1) irregular-sea heading, degrees, toward which waves travel (irregular-wave page item 4); (2)-(40) SLOHDG
  VesselBlock v1;                             // 754-1986  first vessel (the barge)
  std::int32_t TOPCOM_LAST;                   // 1987  end marker of the top-level section

  // ---- Second vessel, words 1988-3220 ----
  VesselBlock v2;                             // 1988-3220  second vessel (the tug)

  // ---- Hull members (SEMCOM), words 3221-4975 ----
  FArray<std::int32_t, 86> NAVBL;             // 3221-3306  spare; not used
  std::int32_t DRAG_ONLY;                     // 3307  1 uses only the square-law driving forces of the hull members (output options 2, item 7)
  FArray<std::int32_t, 50> BOTTYP;            // 3308-3357  base end of each member: 0 free and submerged, 1 water-piercing, 2 wall terminated (item 11)
  FArray<std::int32_t, 50> TOPTYP;            // 3358-3407  top end of each member, codes as BOTTYP (item 13)
  FArray<std::int32_t, 50> MEMDIR;            // 3408-3457  axis of each member: 1-3 along Vx, Vy, Vz (direction cosine over 0.98), 4 oblique, 0 not yet set
  FArray<std::int32_t, 50> MEMTYP;            // 3458-3507  kind of each member: 0 an axis from base to top, the only kind the member page creates
  FArray<std::int32_t, 50> NCYLTP;            // 3508-3557  cross-section profile of each member: 0 rectangular, 1 circular or elliptic, 2 intermediate (item 3)
  FArray<std::int32_t, 50> MASCMP;            // 3558-3607  added mass of each member: 0 user-specified, 1 computed, 2 with the free-surface correction (item 15)
  FArray<std::int32_t, 50> DRGCMP;            // 3608-3657  drag of each member: 1 default coefficients, 0 user-specified (item 18)
  std::int32_t NMEM;                          // 3658  total member count, kept equal to NCYL by the member page
  std::int32_t MAXMEM;                        // 3659  maximum number of members: 50 (other creator codes; this program keeps the file's value)
  std::int32_t NEND;                          // 3660  not used by this program
  std::int32_t NCYL;                          // 3661  number of members in use, 0 to MAXCYL (hull-member page item 1)
  std::int32_t MAXEND;                        // 3662  maximum number of member ends: 100 (other creator codes)
  std::int32_t MAXCYL;                        // 3663  capacity of the member page, at most 50: 50 for other creator codes, 0 in a new case here
  std::int32_t NPOD;                          // 3664  not used by this program
  std::int32_t MAXPOD;                        // 3665  maximum number of pods: 16 (other creator codes)
  float CCOFMX;                               // 3666  default member added-mass coefficient, x; not used by this program
  float CCOFMY;                               // 3667  default member added-mass coefficient, y; not used by this program
  float CCOFMZ;                               // 3668  default member added-mass coefficient, z; not used by this program
  float CCOFDX;                               // 3669  default drag coefficient of the members' Mx component (hull-member page item 2)
  float CCOFDY;                               // 3670  default drag coefficient of the members' My component (item 3)
  float CCOFDZ;                               // 3671  default drag coefficient of the members' Mz component (item 4)
  float CCOFIY;                               // 3672  default member added-moment coefficient about y; not used by this program
  float CCOFIZ;                               // 3673  default member added-moment coefficient about z; not used by this program
  float CCFDIY;                               // 3674  default member drag-moment coefficient about y; not used by this program
  float CCFDIZ;                               // 3675  default member drag-moment coefficient about z; not used by this program
  FArray<float, 3, 50> RCYLB;                 // 3676-3825  base end (Vx, Vy, Vz) of each member, vessel axes, Vz from the baseline, ft or m (item 10)
  FArray<float, 3, 50> RCYLT;                 // 3826-3975  top end (Vx, Vy, Vz) of each member, as RCYLB (item 12)
  FArray<float, 50> XAREA;                    // 3976-4025  cross-sectional area of each member, ft^2 or m^2 (item 5)
  FArray<float, 3, 50> DIAMS;                 // 4026-4175  dimensions of each member along Mx, My, Mz, ft or m (item 4)
  FArray<float, 3, 50> CYLCM;                 // 4176-4325  added-mass coefficients of each member along Mx, My, Mz (item 16)
  FArray<float, 3, 50> CYLCMI;                // 4326-4475  added-moment coefficients of each member about Mx, My, Mz (item 17)
  FArray<float, 3, 50> CYLCD;                 // 4476-4625  drag coefficients of each member along Mx, My, Mz (item 19)
  FArray<float, 3, 50> CYLCDI;                // 4626-4775  drag-moment coefficients of each member about Mx, My, Mz (item 20)
  FArray<float, 199> EXTRA;                   // 4776-4974  spare; not used
  float SEMCOM_LAST;                          // 4975  end marker of the hull-member section

  // ---- Mooring and towline (MORCOM), words 4976-78635 ----
  std::int32_t LODFRE;                        // 4976  option word; not used by this program (also MOOR_TOP, N_MORCOM, the first word of the section)
  std::int32_t LPOSN;                         // 4977  option word; not used by this program
  std::int32_t LANGLE;                        // 4978  option word; not used by this program
  std::int32_t LODWAV;                        // 4979  1 outputs static/dynamic line-load RAO comparisons, tug end (output options 1, item 17) (also LSTDYN)
  std::int32_t LODINR;                        // 4980  1 outputs WF fairlead motions and line-load RAOs (output options 1, item 16) (also LFLDLN)
  std::int32_t LODSTA;                        // 4981  1 outputs WF line-load RAOs at the barge end (output options 1, item 18) (also LANCLN)
  std::int32_t LODNET;                        // 4982  option word; not used by this program
  std::int32_t LOWMOT;                        // 4983  1 outputs low-frequency motions and loads (output options 1, item 5)
  std::int32_t STAMOT;                        // 4984  static output bits: 1 static offset data, 2 with element end points and angles (output options 1, items 1, 2)
  std::int32_t HIMOT;                         // 4985  option word; not used by this program
  std::int32_t LEQCND;                        // 4986  1 outputs the line tension and departure angle summary at the mean offsets (output options 1, item 4)
  std::int32_t SMPDRG;                        // 4987  option word; not used by this program
  std::int32_t MRWRNS;                        // 4988  line-table warnings shown this run: bit 1 pretension in the first table interval, bit 2 beyond the table
  std::int32_t SNPOFF;                        // 4989  1 leaves the individual line loads out of the snapshot report (output options 1, item 31)
  std::int32_t LOFFST;                        // 4990  option word; not used by this program
  std::int32_t WETYOK;                        // 4991  option word; not used by this program
  std::int32_t EQVLIN;                        // 4992  option word; not used by this program
  std::int32_t RANPAG;                        // 4993  1 analyses WF motions and loads at a specified low-frequency offset (output options 1, item 19)
  std::int32_t WLFLAG;                        // 4994  1 keeps the towline's first buoyant element at or below the waterline, 0 ignores it (towline page item 10)
  std::int32_t NLWVFG;                        // 4995  1 uses the large-amplitude nonlinear model of WF line loads (output options 1, item 20)
  std::int32_t INRLFG;                        // 4996  1 applies the inertial correction to WF catenary loads (output options 1, item 21)
  std::int32_t ONLYLD;                        // 4997  1 produces only WF line-load RAOs (output options 1, item 27)
  std::int32_t TENSRF;                        // 4998  1 feeds the constant tension surface normal to the WF line-load estimate (output options 1, item 25)
  std::int32_t BTOUCH;                        // 4999  1 when some line type rests on the seabed (ANCTYP nonzero); set by the line checks
  float LONGIE;                               // 5000  longest total line-type length (sum of its sublines), ft or m; set by the line checks
  float SHORTY;                               // 5001  shortest total line-type length, ft or m; set by the line checks (1.0e30 before the first type)
  std::int32_t ELIPSM;                        // 5002  mooring centroid excursions bounded by: 1 an ellipse, 0 a rectangle (output options 1, item 32)
  std::int32_t NEXCLUDE;                      // 5003  count of the lines excluded from the analysis (broken or removed); nonzero applies IDEXCLUDE1-4
  std::int32_t IDEXCLUDE1;                    // 5004  excluded lines 1-30, one bit per line (bit L of line L); packed by LOADEXCLUDE
  std::int32_t IDEXCLUDE2;                    // 5005  excluded lines 31-60, bit L-30 of line L
  std::int32_t IDEXCLUDE3;                    // 5006  excluded lines 61-90, bit L-60 of line L
  std::int32_t IDEXCLUDE4;                    // 5007  excluded lines 91-120, bit L-90 of line L
  std::int32_t PULLDN;                        // 5008  nonzero lowers the fairlead by the vessel's sinkage under the extra vertical line load
  std::int32_t GETNODE;                       // 5009  1 outputs line loads and motions at the nodes, the element end points (output options 1, item 7)
  std::int32_t QSFLAG2;                       // 5010  1 uses the API two-dimensional quasi-static WF fairlead loads (output options 2, item 11)
  std::int32_t QSFLAG3;                       // 5011  option word; not used by this program
  std::int32_t NEXCLD_I;                      // 5012  count of the lines excluded from the inertial correction, 0 to NLIN (output options 1, item 22)
  std::int32_t IDEXCLD1_I;                    // 5013  lines 1-30 excluded from the inertial correction, one bit per line, as IDEXCLUDE1 (item 23)
  std::int32_t IDEXCLD2_I;                    // 5014  lines 31-60 excluded from the inertial correction, as IDEXCLUDE2
  std::int32_t IDEXCLD3_I;                    // 5015  lines 61-90 excluded from the inertial correction, as IDEXCLUDE3
  std::int32_t IDEXCLD4_I;                    // 5016  lines 91-120 excluded from the inertial correction, as IDEXCLUDE4
  std::int32_t NODE_MOT_PERP;                 // 5017  node motions along and across: 0 the waterplane, 1 the line tangent (output options 1, item 8)
  FArray<std::int32_t, 109> IDUM0;            // 5018-5126  spare except (1), also DOHINGE: 1 outputs the chain-hinge motion at the fairlead (output options 1, item 9)
  FArray<std::int32_t, 150> STRESS_STRAIN_FILE; // 5127-5276  per line type, bit e: subline e takes its elasticity from "LINE_STRAIN_DB.txt" (subline item 11)
  FArray<std::int32_t, 150> ANCTYP;           // 5277-5426  seabed of each line type: 1 solid (the line rests on it), any other value transparent
  FArray<std::int32_t, 151, 150> LINTYP;      // 5427-28076  line numbers of each line type: (k, i) is the k-th line of type i, k = 1 to NLINE(i) (also LIN_DUM)
  FArray<std::int32_t, 150> NLINE;            // 28077-28226  number of lines of each line type
  std::int32_t NTYP;                          // 28227  number of line types in the case
  std::int32_t MAXTYP;                        // 28228  number of line-type slots in use: 1 for this program, 149 for other creator codes
  FArray<std::int32_t, 150> NELEM;            // 28229-28378  number of sublines of each line type, 0 to MAXELM; (1) the towline's (towline page item 1)
  std::int32_t MAXELM;                        // 28379  number of subline slots per line type: 25
  std::int32_t NLAYER;                        // 28380  number of fairlead-height layers of the line tables; 1 in a new case
  std::int32_t NDYNEV;                        // 28381  number of lines selected for wave-frequency dynamics
  std::int32_t NLIN;                          // 28382  number of lines in the case
  std::int32_t MAXLIN;                        // 28383  maximum number of lines: 1 for this program, 149 for other creator codes
  FArray<std::int32_t, 150> IDYNEV;           // 28384-28533  numbers of the lines selected for wave-frequency dynamics, NDYNEV in use
  std::int32_t MAXDYN;                        // 28534  maximum number of lines selected for dynamics: 1 for this program, 149 for other creator codes
  std::int32_t LRESET;                        // 28535  1 computes the quiescent equilibrium, adjusting the given pretensions (output options 1, item 3)
  std::int32_t MOORTP;                        // 28536  seabed given to a type whose last subline is cleared: 1 solid, 0 transparent (towline page item 12)
  std::int32_t MCMAV1;                        // 28537  option word; not used by this program
  std::int32_t LODTYP;                        // 28538  what HTENS holds: 0 upper-end angle, 1 horizontal end distance, 2 upper-end tension, 3 horizontal load
  std::int32_t LBOUND;                        // 28539  peak line-load algorithm, 0 to 4 (kPeakLoad... in records/codes.hpp): 0 lower, 1 upper bound, 2 API sigma LF + peak WF, 3 sigma LF + peak WF, 4 API peak LF
  std::int32_t ANCDEF;                        // 28540  1 when anchor depths are given per line type (subline page item 17 accepted)
  std::int32_t HAWSTP;                        // 28541  line type of the hawser (1, the towline); read by the line, equilibrium and low-frequency stages
  std::int32_t HAWSLN;                        // 28542  line number of the hawser (1); its type must have that one line (line checks)
  std::int32_t LCURML;                        // 28543  1 estimates current loads on the mooring lines and risers (output options 1, item 30)
  FArray<std::int32_t, 38> MRSPAR;            // 28544-28581  spare; not used
  FArray<std::int32_t, 2, 25, 150> ISCOMP;    // 28582-36081  subline composition names, 8 characters (two words) per subline and line type, for documentation (also SCOMP)
  FArray<float, 25, 150> SLEN;                // 36082-39831  subline lengths, ft or m (subline page item 4) (also SLEN_DUM)
  FArray<float, 25, 150> DIAM;                // 39832-43581  subline outside diameters, inches or mm (subline page item 5)
  FArray<float, 25, 150> WETWT;               // 43582-47331  subline immersed weights per length, kips/ft or metric tons/m; shown x1000 in lbs/ft or kgw/m (subline page item 6)
  FArray<float, 3, 25, 150> ALPHA;            // 47332-58581  compliance coefficients alpha1-3 of each subline, (kips)^-k or (metric tons)^-k (subline page items 12-14)
  FArray<float, 25, 150> TBRK;                // 58582-62331  subline breaking strengths, kips or metric tons (subline page item 8)
  FArray<float, 150> HTENS;                   // 62332-62481  pretension value of each line, by LODTYP: degrees (0), ft or m (1), kips or metric tons (2, 3)
  FArray<float, 3, 150> RFLD;                 // 62482-62931  fairlead (x, y, z) of each line, vessel axes with z from the keel, ft or m
  FArray<float, 25, 150> COFMST;              // 62932-66681  subline added-mass coefficients Cm (subline page item 9)
  FArray<float, 25, 150> COFDMT;              // 66682-70431  subline transverse (square-law) drag coefficients Cd (subline page item 10)
  FArray<float, 25, 150> DRYWT;               // 70432-74181  subline dry weights per unit length, units as WETWT (subline page item 7)
  FArray<float, 25, 150> MOORDUMMY;           // 74182-77931  spare value of each subline; never shown, moved with the subline
  FArray<float, 150> ANGDEP;                  // 77932-78081  plan-view departure angle of each line, degrees, global axes, 0 forward, counter-clockwise
  FArray<float, 150> ANCHGT;                  // 78082-78231  anchor depth below the waterline of each line type, ft or m (subline page item 17)
  float ANCHT0;                               // 78232  default anchor depth given to a line type whose last subline is cleared, ft or m
  float COFMAS;                               // 78233  default added-mass coefficient Cm of the sublines; 1.0 in a new case (towline page item 5)
  float COFDMP;                               // 78234  default square-law drag coefficient Cd of the sublines; 1.0 in a new case (towline page item 6)
  float BTFRC0;                               // 78235  seabed friction coefficient of grounded line, dimensionless (line mechanics)
  FArray<float, 150> BOTFRC;                  // 78236-78385  seabed friction of each line type; not read by this program
  float ZSPAN;                                // 78386  vertical span of the fairlead-height layers of the line tables, ft or m
  FArray<float, 3> RMCTR;                     // 78387-78389  moment evaluation point (x, y, z) on the tug, vessel axes, ft or m (towline page item 9)
  FArray<float, 3> RMCTRG;                    // 78390-78392  working copy of RMCTR, rotated for trim and heel by the line-table set-up (also XMCTR, YMCTR, ZMCTR)
  FArray<float, 12> SPRGBY;                   // 78393-78404  spring-buoy buoyancy of line types 1 to 12, kips or metric tons (subline page item 15)
  FArray<float, 12> CLUMP;                    // 78405-78416  clump weight of line types 1 to 12, kips or metric tons (subline page item 15)
  FArray<float, 217> DUMCOM;                  // 78417-78633  spare; not used
  std::int32_t MORCOM_LAST0;                  // 78634  end marker, next-to-last word of the mooring section
  std::int32_t MORCOM_LAST;                   // 78635  end marker of the mooring section, the last word of this program's data file

  // ---- Catenary system (CATNCOM), words 78636-79676 ----
  CatenaryView catn;                          // 78636-79676  catenary-system section: other products' settings, never in this program's files

  // ---- Other names of the same words ----
  HARLOX_OVER(IDUM, NTOGO, FArray<std::int32_t, 1>) // 1  the record as integer words from word 1
  HARLOX_SAME(SIMTYP, CREATR, std::int32_t)   // 2  creator code CREATR
  HARLOX_SAME(MAXSHG, MAXSEA, std::int32_t)   // 29  maximum number of sea headings MAXSEA
  HARLOX_SAME(MAXSHT, MAXPRM, std::int32_t)   // 30  maximum number of sea heights or Ochi-Hubble components MAXPRM
  HARLOX_OVER(CID1, IDENT1, FArray<FText<4>, 20>) // 60-79  first identification line as 20 four-character pieces
  HARLOX_OVER(CID1P, IDENT1, FText<80>)       // 60-79  first identification line as one 80-character text
  HARLOX_OVER(CID2, IDENT2, FArray<FText<4>, 20>) // 80-99  second identification line as 20 four-character pieces
  HARLOX_OVER(CID2P, IDENT2, FText<80>)       // 80-99  second identification line as one 80-character text
  HARLOX_SAME(LTABLE, LFORCE, std::int32_t)   // 105  force/torque RAO output flag LFORCE
  HARLOX_SAME(LODRAO, LMOTN, std::int32_t)    // 106  motion RAO output flag LMOTN
  HARLOX_OVER(CVERSN, IVERSN, FText<4>)       // 111  legacy version word IVERSN as 4 characters
  HARLOX_OVER(ITPCM30, LEGACY_ID, FArray<std::int32_t, 1>) // 154  LEGACY_ID as a one-word block
  HARLOX_SAME(NSEAHT, NPARM, std::int32_t)    // 171  number of sea heights NPARM
  HARLOX_SAME(RTPCM0, OCHI_LAMBDA, FArray<float, 4>) // 442-445  Ochi-Hubble lambdas OCHI_LAMBDA as a spare block
  HARLOX_SAME(SLO_PD_MIN, RTPCM1(1), float)   // 498  minimum low-frequency period, s; not read
  HARLOX_OVER(SLOHDG, SEAHDG(2), FArray<float, 39>) // 715-753  low-frequency headings, degrees: SEAHDG (2) to (40)
  HARLOX_SAME(MOOR_TOP, LODFRE, std::int32_t) // 4976  first word of the mooring section, for whole-section copies
  HARLOX_OVER(N_MORCOM, LODFRE, FArray<std::int32_t, 1>) // 4976  first word of the mooring section as an array, for whole-section copies
  HARLOX_SAME(LSTDYN, LODWAV, std::int32_t)   // 4979  static/dynamic line-load RAO comparison output LODWAV
  HARLOX_SAME(LFLDLN, LODINR, std::int32_t)   // 4980  WF fairlead motion and line-load RAO output LODINR
  HARLOX_SAME(LANCLN, LODSTA, std::int32_t)   // 4981  WF line-load RAOs at the barge end LODSTA
  HARLOX_SAME(DOHINGE, IDUM0(1), std::int32_t) // 5018  1 outputs the chain-hinge relative motion at the fairlead (output options 1, item 9)
  HARLOX_OVER(LIN_DUM, LINTYP(1, 1), FArray<std::int32_t, 1>) // 5427  first word of LINTYP as an array
  HARLOX_OVER(SCOMP, ISCOMP, FArray<FText<8>, 25, 150>) // 28582-36081  subline composition names, 8 characters per subline and line type
  HARLOX_BITS(SLEN_DUM, SLEN(1, 1), FArray<std::int32_t, 1>) // 36082  first word of SLEN read as an integer
  HARLOX_SAME(XMCTR, RMCTRG(1), float)        // 78390  x of the working moment evaluation point RMCTRG
  HARLOX_SAME(YMCTR, RMCTRG(2), float)        // 78391  y of the working moment evaluation point RMCTRG
  HARLOX_SAME(ZMCTR, RMCTRG(3), float)        // 78392  z of the working moment evaluation point RMCTRG

  // The second vessel's (the tug's) names for the members of its block; each
  // says what the word holds for the tug, in the units and codes of the first
  // vessel's member.
  HARLOX_SAME(BNACC, v2.NACC, std::int32_t)   // 1988  number of motion-report points in use in BRACC
  HARLOX_OVER(BVESL, v2.NACC, FArray<std::int32_t, 1>) // 1988  the first word of the second vessel's block, as an array
  HARLOX_OVER(IBUOY, v2.NACC, FArray<std::int32_t, 1>) // 1988  the same word, named for the buoy of other products
  HARLOX_SAME(BEMTY1, v2.EMTY1, std::int32_t) // 1989  spare; not used
  HARLOX_SAME(BEMTY2, v2.EMTY2, std::int32_t) // 1990  spare; not used
  HARLOX_SAME(BLACC, v2.LACC, std::int32_t)   // 1991  output accelerations at the report points
  HARLOX_SAME(BLVEL, v2.LVEL, std::int32_t)   // 1992  output velocities at the report points
  HARLOX_SAME(BLDSP, v2.LDSP, std::int32_t)   // 1993  output displacements at the report points
  HARLOX_SAME(BLROLL, v2.LROLL, std::int32_t) // 1994  roll option (gyradii and bilge page)
  HARLOX_SAME(BLBOW, v2.LBOW, std::int32_t)   // 1995  bow type flag of the tanker estimator
  HARLOX_SAME(BLKEEL, v2.LKEEL, std::int32_t) // 1996  bilge keel present, 0 or 1
  HARLOX_SAME(BRLTYP, v2.ROLTYP, std::int32_t) // 1997  roll option (gyradii and bilge page)
  HARLOX_SAME(BLSTRN, v2.LSTERN, std::int32_t) // 1998  stern type flag of the tanker estimator
  HARLOX_SAME(BPTDMP, v2.LPTDMP, std::int32_t) // 1999  pitch damping: 0 computed, nonzero specified
  HARLOX_SAME(BRLDMP, v2.LRLDMP, std::int32_t) // 2000  roll damping: 0 computed, nonzero specified
  HARLOX_SAME(BHVDMP, v2.LHVDMP, std::int32_t) // 2001  heave damping: 0 computed, nonzero specified
  HARLOX_SAME(BPTPRD, v2.LPTPRD, std::int32_t) // 2002  pitch natural period: 0 computed, nonzero specified
  HARLOX_SAME(BRLPRD, v2.LRLPRD, std::int32_t) // 2003  roll natural period: 0 computed, nonzero specified
  HARLOX_SAME(BHVPRD, v2.LHVPRD, std::int32_t) // 2004  heave natural period: 0 computed, nonzero specified
  HARLOX_SAME(BCRCOR, v2.CURCOR, std::int32_t) // 2005  1 applies the current correction to drift forces
  HARLOX_SAME(BAVTP2, v2.GETSUCK, std::int32_t) // 2006  1 estimates wind and current vertical suction (GETSUCK)
  HARLOX_SAME(BAVTP3, v2.FAST_SPAR, std::int32_t) // 2007  option word FAST_SPAR; read only by the loader
  HARLOX_SAME(BLCBRG, v2.LCBARG, std::int32_t) // 2008  current-force model: 4-bit codes for Cx, Cy, Cz
  HARLOX_SAME(BLWBRG, v2.LWBARG, std::int32_t) // 2009  wind-force model: 4-bit codes for Cx, Cy, Cz
  HARLOX_SAME(BIARCO, v2.IARCO, std::int32_t) // 2010  hawser option
  HARLOX_SAME(BVSTYP, v2.VESTYP, std::int32_t) // 2011  hull type (kHull*): 1 ship, 2 jack-up, 3 semisubmersible, 4 disc, 5 TLP, 6 spar
  HARLOX_SAME(BAXVSH, v2.AUXVSH, std::int32_t) // 2012  1 uses user-supplied vessel RAOs
  HARLOX_SAME(BCTFBK, v2.CATFBK, std::int32_t) // 2013  1 outputs the static wave-force versus mooring-force analysis
  HARLOX_SAME(BMRFBK, v2.MORFBK, std::int32_t) // 2014  1 feeds mooring forces back into the wave-frequency motions
  HARLOX_SAME(BSGDMP, v2.LSGDMP, std::int32_t) // 2015  surge damping: computed or specified
  HARLOX_SAME(BSWDMP, v2.LSWDMP, std::int32_t) // 2016  sway damping: computed or specified
  HARLOX_SAME(BYWDMP, v2.LYWDMP, std::int32_t) // 2017  yaw damping: computed or specified
  HARLOX_SAME(BSGPRD, v2.LSGPRD, std::int32_t) // 2018  surge natural period: computed or specified
  HARLOX_SAME(BSWPRD, v2.LSWPRD, std::int32_t) // 2019  sway natural period: computed or specified
  HARLOX_SAME(BYWPRD, v2.LYWPRD, std::int32_t) // 2020  yaw natural period: computed or specified
  HARLOX_SAME(BWVCOF, v2.LWVCOF, std::int32_t) // 2021  wave-drift force model: 4-bit codes for Cx, Cy, Cz
  HARLOX_SAME(BLSPM, v2.LSPM, std::int32_t)   // 2022  single-point-mooring geometry (logical)
  HARLOX_SAME(BDEKUP, v2.DECKUP, std::int32_t) // 2023  1 gives user RAOs in the deck-vertical system
  HARLOX_SAME(BTPCM6_AV1, v2.LVMR1, std::int32_t) // 2024  option of the first force set (LVMR1)
  HARLOX_SAME(B_SEMI_LIKE, v2.SEMI_LIKE, std::int32_t) // 2025  semisubmersible-like hull, hull types 3, 5, 6 (logical)
  HARLOX_OVER(BTPCM6_AV2, v2.AXFC2, FArray<std::int32_t, 8>) // 2026-2033  the eight words of the second and third force sets, AXFC2 to LXTDP3
  HARLOX_SAME(BTPCM6, v2.ITPCM6, FArray<std::int32_t, 104>) // 2034-2137  spare; not used
  HARLOX_SAME(BREALDUM1, v2.REALDUM1, float)  // 2138  spare; not used
  HARLOX_SAME(BRACC, v2.RACC, FArray<float, 3, 149>) // 2139-2585  motion-report points (x, y, z), ft or m; point 1 the towline attachment on the tug
  HARLOX_SAME(BTOP2, v2.WPITCH, float)        // 2586  pitch term WPITCH of the motions and loads
  HARLOX_SAME(BXWNDA, v2.XWNDAR, float)       // 2587  head-on wind drag area, ft^2 or m^2
  HARLOX_SAME(BXWARM, v2.XWARM, float)        // 2588  head-on wind area centroid, y from the centre of gravity, ft or m
  HARLOX_SAME(BYWNDA, v2.YWNDAR, float)       // 2589  beam-on wind drag area, ft^2 or m^2
  HARLOX_SAME(BYWARM, v2.YWARM, float)        // 2590  beam-on wind area centroid, x from the centre of gravity, ft or m
  HARLOX_SAME(BXCURA, v2.XCURAR, float)       // 2591  head-on current drag area, ft^2 or m^2
  HARLOX_SAME(BXCARM, v2.XCARM, float)        // 2592  head-on current area centroid, y from the centre of gravity, ft or m
  HARLOX_SAME(BYCURA, v2.YCURAR, float)       // 2593  beam-on current drag area, ft^2 or m^2
  HARLOX_SAME(BYCARM, v2.YCARM, float)        // 2594  beam-on current area centroid, x from the centre of gravity, ft or m
  HARLOX_SAME(BBOWCF, v2.BOWFAC, float)       // 2595  bow shape factor of wave reflection
  HARLOX_SAME(BWNDCF, v2.WNDFAC, float)       // 2596  wind force enhancement factor
  HARLOX_SAME(BCURCF, v2.CURFAC, float)       // 2597  current force enhancement factor
  HARLOX_SAME(BWVFCY, v2.WVFCY, float)        // 2598  wave reflection beam-on enhancement factor
  HARLOX_SAME(BTRMDG, v2.TRIMDG, float)       // 2599  trim, degrees, bow down positive
  HARLOX_SAME(BHELDG, v2.HEELDG, float)       // 2600  heel, degrees, starboard down positive
  HARLOX_SAME(BVWDFC, v2.VWDFAC, float)       // 2601  variable wave reflection enhancement factor
  HARLOX_SAME(BSTRNC, v2.STRNFC, float)       // 2602  stern shape factor of wave reflection
  HARLOX_SAME(BPITDM, v2.PTDAMP, float)       // 2603  pitch damping, percent of critical
  HARLOX_SAME(BROLDM, v2.RLDAMP, float)       // 2604  roll damping, percent of critical
  HARLOX_SAME(BHEVDM, v2.HVDAMP, float)       // 2605  heave damping, percent of critical
  HARLOX_SAME(BPITPD, v2.PITPRD, float)       // 2606  pitch natural period, s
  HARLOX_SAME(BROLPD, v2.ROLPRD, float)       // 2607  roll natural period, s
  HARLOX_SAME(BHEVPD, v2.HEVPRD, float)       // 2608  heave natural period, s
  HARLOX_SAME(BXSALM, v2.XSALM, float)        // 2609  x of the towline attachment point (turret centroid), ft or m
  HARLOX_SAME(BPNDRM, v2.PNDARM, float)       // 2610  pendulum arm of the pendular yaw moment, ft or m
  HARLOX_SAME(BSGK, v2.SGK, float)            // 2611  surge stiffness term of the disc-buoy hull
  HARLOX_SAME(BSWK, v2.SWK, float)            // 2612  sway stiffness term of the disc-buoy hull
  HARLOX_SAME(BYWK, v2.YWK, float)            // 2613  yaw stiffness term of the disc-buoy hull
  HARLOX_SAME(BHVK, v2.HVK, float)            // 2614  heave stiffness term of the disc-buoy hull
  HARLOX_SAME(BPTK, v2.PTK, float)            // 2615  pitch stiffness term of the disc-buoy hull
  HARLOX_SAME(BRLK, v2.RLK, float)            // 2616  roll stiffness term of the disc-buoy hull
  HARLOX_SAME(BSGMDM, v2.SGMDMP, float)       // 2617  surge damping term of the disc-buoy hull
  HARLOX_SAME(BSWMDM, v2.SWMDMP, float)       // 2618  sway damping term of the disc-buoy hull
  HARLOX_SAME(BYWMDM, v2.YWMDMP, float)       // 2619  yaw damping term of the disc-buoy hull
  HARLOX_SAME(BHVMDM, v2.HVMDMP, float)       // 2620  heave damping term of the disc-buoy hull
  HARLOX_SAME(BPTMDM, v2.PTMDMP, float)       // 2621  pitch damping term of the disc-buoy hull
  HARLOX_SAME(BRLMDM, v2.RLMDMP, float)       // 2622  roll damping term of the disc-buoy hull
  HARLOX_SAME(BSIZE, v2.SIZE, float)          // 2623  vessel size parameter of the environmental loads
  HARLOX_SAME(BLODED, v2.LOADED, float)       // 2624  load condition of the built-in coefficient models, percent
  HARLOX_SAME(BBOWWD, v2.BOWWND, float)       // 2625  above-water bow shape of the wind model
  HARLOX_SAME(BDFTPC, v2.DFTPCT, float)       // 2626  draft-based load of the built-in coefficient models, percent
  HARLOX_SAME(BBOWCR, v2.BOWCUR, float)       // 2627  below-water bow shape of the current model
  HARLOX_SAME(BDSPPC, v2.DSPPCT, float)       // 2628  displacement-based load, percent
  HARLOX_SAME(BBOWWV, v2.BOWWAV, float)       // 2629  bow shape of the wave-drift model
  HARLOX_SAME(BVSMAS, v2.VESMAS, float)       // 2630  vessel mass term of the low-frequency solver
  HARLOX_SAME(BSRGMS, v2.SRGMAS, float)       // 2631  surge added mass, written by the low-frequency solver
  HARLOX_SAME(SBWYMS, v2.SWYMAS, float)       // 2632  sway added mass, written by the low-frequency solver
  HARLOX_SAME(BYAWMS, v2.YAWMAS, float)       // 2633  yaw added moment of inertia, written by the low-frequency solver
  HARLOX_SAME(BZXWRM, v2.ZXWARM, float)       // 2634  head-on wind area centroid, z from the keel, ft or m
  HARLOX_SAME(BZYWRM, v2.ZYWARM, float)       // 2635  beam-on wind area centroid, z from the keel, ft or m
  HARLOX_SAME(BZXCRM, v2.ZXCARM, float)       // 2636  head-on current area centroid, z from the keel, ft or m
  HARLOX_SAME(BZYCRM, v2.ZYCARM, float)       // 2637  beam-on current area centroid, z from the keel, ft or m
  HARLOX_SAME(BWVFCX, v2.WVFCX, float)        // 2638  wave reflection head-on enhancement factor
  HARLOX_SAME(BWVFCM, v2.WVFCM, float)        // 2639  wave reflection moment enhancement factor
  HARLOX_SAME(BVGLDR, v2.VGLDIR, float)       // 2640  global direction of the tug's motion, degrees
  HARLOX_SAME(BXSHDW, v2.XSHDOW, float)       // 2641  head-on shadowing factor of the low-frequency load models
  HARLOX_SAME(BYSHDW, v2.YSHDOW, float)       // 2642  beam-on shadowing factor of the low-frequency load models
  HARLOX_SAME(BDISPL, v2.DISPL, float)        // 2643  displacement, kips or metric tons
  HARLOX_SAME(BVKB, v2.VKB, float)            // 2644  vertical centre of buoyancy above the keel, ft or m
  HARLOX_SAME(BVKG, v2.VKG, float)            // 2645  vertical centre of gravity above the keel, ft or m
  HARLOX_SAME(BDRAFT, v2.DRAFT, float)        // 2646  mean draft, ft or m
  HARLOX_SAME(BAWP, v2.AWP, float)            // 2647  waterplane area, ft^2 or m^2
  HARLOX_SAME(BPGYR, v2.PGYR, float)          // 2648  pitch radius of gyration, ft or m
  HARLOX_SAME(BRGYR, v2.RGYR, float)          // 2649  roll radius of gyration, ft or m
  HARLOX_SAME(BYGYR, v2.YGYR, float)          // 2650  yaw radius of gyration, ft or m
  HARLOX_SAME(BVKMT, v2.VKMT, float)          // 2651  transverse metacentre above the keel, ft or m
  HARLOX_SAME(BVKML, v2.VKML, float)          // 2652  longitudinal metacentre above the keel, ft or m
  HARLOX_SAME(BLWL, v2.LWL, float)            // 2653  waterline length, ft or m
  HARLOX_SAME(BBWL, v2.BWL, float)            // 2654  waterline beam, ft or m
  HARLOX_SAME(BBILGR, v2.BILGR, float)        // 2655  bilge radius at the maximum-beam station, ft or m
  HARLOX_SAME(BTKEEL, v2.TKEEL, float)        // 2656  bilge keel length, ft or m
  HARLOX_SAME(BRKEEL, v2.RKEEL, float)        // 2657  bilge keel width, ft or m
  HARLOX_SAME(BDKEEL, v2.DKEEL, float)        // 2658  distance of the bilge keel attach line from the centreline, ft or m
  HARLOX_SAME(BVFWD, v2.VFWD, float)          // 2659  speed through the water, ft/s or m/s (the pages show knots)
  HARLOX_OVER(BARP, v2.VCBEST, FArray<float, 9>) // 2660-2668  the nine hull estimates VCBEST to YWPCTR as one block
  HARLOX_SAME(BXVFRC, v2.XVFRC, float)        // 2669  constant force, x component, kips or metric tons
  HARLOX_SAME(BYVFRC, v2.YVFRC, float)        // 2670  constant force, y component, kips or metric tons
  HARLOX_SAME(BVSMOM, v2.VESMOM, float)       // 2671  applied yaw moment of the constant force, kip-ft or ton-m
  HARLOX_SAME(BVSAN0, v2.VESAN0, float)       // 2672  initial (quiescent) global heading of the tug, degrees (towline page item 20)
  HARLOX_SAME(BXVLOC, v2.XVLOC, float)        // 2673  application point x of the constant force from the centre of gravity, ft or m
  HARLOX_SAME(BYVLOC, v2.YVLOC, float)        // 2674  application point y of the constant force from the centre of gravity, ft or m
  HARLOX_SAME(BAXFRC, v2.AUXFRC, std::int32_t) // 2675  1 applies the constant force and moment
  HARLOX_SAME(BCDSYS, v2.CRDSYS, std::int32_t) // 2676  constant force components in: 1 vessel axes, 0 global axes
  HARLOX_SAME(BARDP1, v2.DPAFLG, std::int32_t) // 2677  dynamic-positioning option flag (DPAFLG)
  HARLOX_SAME(BARDP2, v2.DPRFLG, std::int32_t) // 2678  dynamic-positioning option flag (DPRFLG; bit 1 position control)
  HARLOX_OVER(BARDP, v2.DPANG, FArray<float, 14>) // 2679-2692  the fourteen dynamic-positioning values DPANG to DPYLOC as one block
  HARLOX_SAME(BZVLOC, v2.ZVLOC, float)        // 2693  application point z of the constant force, ft or m
  HARLOX_SAME(BSPCF1, v2.SPECF1, float)       // 2694  force spectral term of the first force set
  HARLOX_SAME(BSFCM1, v2.SPECM1, float)       // 2695  moment spectral term of the first force set
  HARLOX_SAME(BFXDP1, v2.FEXDP1, float)       // 2696  term of the first force set (FEXDP1)
  HARLOX_OVER(BARP2, v2.MEXDP1, FArray<float, 1>) // 2697  MEXDP1 as a one-word block
  HARLOX_SAME(BMXDP1, v2.MEXDP1, float)       // 2697  term of the first force set (MEXDP1)
  HARLOX_OVER(BARPP0, v2.PKFCM1, FArray<float, 46>) // 2698-2743  the force-set words PKFCM1 to PKFCM4 as one block
  HARLOX_OVER(BARPP, v2.CxUser, FArray<float, 140>) // 2744-2883  the user coefficients and spares CxUser to RTPCM7 as one block
  HARLOX_SAME(BCG_to_Midship, v2.CG_to_Midship, float) // 2884  centre of gravity aft of midships, ft or m
  HARLOX_SAME(BACCZDIST, v2.ACCZDIST, float)  // 2885  vertical distance of the acceleration points; not used
  HARLOX_SAME(BXCURNTDN, v2.XCURNTDN, float)  // 2886  current-load term (x, down)
  HARLOX_SAME(BXCURNTUP, v2.XCURNTUP, float)  // 2887  current-load term (x, up)
  HARLOX_SAME(BYCURNTDN, v2.YCURNTDN, float)  // 2888  current-load term (y, down)
  HARLOX_SAME(BYCURNTUP, v2.YCURNTUP, float)  // 2889  current-load term (y, up)
  HARLOX_SAME(BMUNKFAC1, v2.MUNKFAC1, float)  // 2890  first Munk-moment factor of the current yaw moment
  HARLOX_SAME(BMUNKFAC2, v2.MUNKFAC2, float)  // 2891  second Munk-moment factor
  HARLOX_SAME(BMUNKFAC3, v2.MUNKFAC3, float)  // 2892  third Munk-moment factor; not used
  HARLOX_SAME(BWVDGCX, v2.WVDGCX, float)      // 2893  wave absorption head-on enhancement factor
  HARLOX_SAME(BWVDGCY, v2.WVDGCY, float)      // 2894  wave absorption beam-on enhancement factor
  HARLOX_SAME(BWVDGCM, v2.WVDGCM, float)      // 2895  wave absorption moment enhancement factor
  HARLOX_SAME(BVWDRGFC, v2.VWDRGFC, float)    // 2896  variable wave absorption enhancement factor
  HARLOX_SAME(BLNHT, v2.TLNHT, float)         // 2897  towline end height on the tug, z of BRACC point 1, ft or m
  HARLOX_SAME(BLNANG, v2.TLNANG, float)       // 2898  mean towline angle from the vertical at the tug, radians; written by the line tables
  HARLOX_SAME(BCNTSP, v2.CNTSEP, float)       // 2899  centre separation of the static equilibrium
  HARLOX_SAME(BDWTNS, v2.DWTONS, float)       // 2900  deadweight, kips or metric tons
  // From word 2901 on the second block holds no tug data: the case keeps
  // those values (line tables, low-frequency and run options) in the first
  // block, and the second block's words are carried unchanged.
  HARLOX_SAME(BAR2, v2.excursionLimitDiameter, float) // 2901  excursionLimitDiameter of the second block
  HARLOX_SAME(BAR3, v2.AR3, float)            // 2902  spare; not used
  HARLOX_SAME(BAR4, v2.AR4, float)            // 2903  spare; not used
  HARLOX_SAME(BAR5, v2.AR5, float)            // 2904  spare; not used
  HARLOX_SAME(BYWINC, v2.YAWINC, float)       // 2905  YAWINC of the second block
  HARLOX_SAME(BEQLYW, v2.EQLYAW, float)       // 2906  EQLYAW of the second block
  HARLOX_SAME(BOFINC, v2.OFFINC, float)       // 2907  OFFINC of the second block
  HARLOX_SAME(BAR9, v2.HMIN, float)           // 2908  HMIN of the second block
  HARLOX_SAME(BTLOAD, v2.TLOAD, float)        // 2909  TLOAD of the second block
  HARLOX_SAME(BSGLFD, v2.SGLFDP, float)       // 2910  SGLFDP of the second block
  HARLOX_SAME(BSWLFD, v2.SWLFDP, float)       // 2911  SWLFDP of the second block
  HARLOX_SAME(BYWLFD, v2.YWLFDP, float)       // 2912  YWLFDP of the second block
  HARLOX_SAME(BAR14, v2.AR14, float)          // 2913  spare; not used
  HARLOX_SAME(BAR15, v2.AR15, float)          // 2914  spare; not used
  HARLOX_SAME(BAR16, v2.AR16, float)          // 2915  spare; not used
  HARLOX_SAME(BAR17, v2.AR17, float)          // 2916  spare; not used
  HARLOX_SAME(BAR18, v2.AR18, float)          // 2917  spare; not used
  HARLOX_SAME(BAR19, v2.AR19, float)          // 2918  spare; not used
  HARLOX_SAME(BAR20, v2.AR20, float)          // 2919  spare; not used
  HARLOX_SAME(BAXFOR, v2.AUXFOR, FArray<float, 90>) // 2920-3009  AUXFOR of the second block
  HARLOX_SAME(BAXTRQ, v2.AUXTRQ, FArray<float, 90>) // 3010-3099  AUXTRQ of the second block
  HARLOX_OVER(BILP, v2.IL0, FArray<std::int32_t, 40>) // 3100-3139  the forty words IL0 to ITPCM8 of the second block as one block
  HARLOX_SAME(BIL1, v2.IL1, std::int32_t)     // 3140  IL1 of the second block
  HARLOX_SAME(BIL2, v2.IL2, std::int32_t)     // 3141  IL2 of the second block
  HARLOX_SAME(BSURGE, v2.LEXTND, std::int32_t) // 3142  LEXTND of the second block
  HARLOX_SAME(BYWTBL, v2.YAWTBL, std::int32_t) // 3143  YAWTBL of the second block
  HARLOX_SAME(BAXTBL, v2.AUXTBL, std::int32_t) // 3144  AUXTBL of the second block
  HARLOX_SAME(BIDMP, v2.LSGLFD, std::int32_t) // 3145  LSGLFD of the second block
  HARLOX_SAME(LBSWDP, v2.LSWLFD, std::int32_t) // 3146  LSWLFD of the second block
  HARLOX_SAME(LBYWDP, v2.LYWLFD, std::int32_t) // 3147  LYWLFD of the second block
  HARLOX_SAME(BMXTAB, v2.IL9, std::int32_t)   // 3148  IL9 of the second block
  HARLOX_SAME(BNMTAB, v2.NTAB, std::int32_t)  // 3149  NTAB of the second block
  HARLOX_SAME(BIL10, v2.IL10, std::int32_t)   // 3150  spare; not used
  HARLOX_SAME(BIL11, v2.IL11, std::int32_t)   // 3151  spare; not used
  HARLOX_SAME(BIL12, v2.IL12, std::int32_t)   // 3152  spare; not used
  HARLOX_SAME(BIL13, v2.IL13, std::int32_t)   // 3153  spare; not used
  HARLOX_SAME(BLQUAS, v2.LQUAS, std::int32_t) // 3154  LQUAS of the second block
  HARLOX_SAME(BLDYN, v2.LDYN, std::int32_t)   // 3155  LDYN of the second block
  HARLOX_SAME(BIL16, v2.IL16, std::int32_t)   // 3156  spare; not used
  HARLOX_SAME(BIL17, v2.IL17, std::int32_t)   // 3157  spare; not used
  HARLOX_SAME(BIANC, v2.IANC, std::int32_t)   // 3158  IANC of the second block
  HARLOX_SAME(BIL20, v2.IL20, std::int32_t)   // 3159  spare; not used
  HARLOX_SAME(BILP8, v2.ITPCM9, FArray<std::int32_t, 61>) // 3160-3220  spare; not used

  // The second vessel and the hull members as one run of words, and the
  // second vessel alone, for whole-block copies and exchanges.
  std::span<std::byte> AUXDUM() { return record_bytes(*this, kAuxdumWords); }
  std::span<const std::byte> AUXDUM() const { return record_bytes(*this, kAuxdumWords); }
  std::span<std::byte> NAVBLQ() { return record_bytes(*this, kNavblqWords); }
  std::span<const std::byte> NAVBLQ() const { return record_bytes(*this, kNavblqWords); }

  // The other products' views, copied out of the record and back.
  StaticMooringView static_mooring_view() const {
    StaticMooringView v;
    std::memcpy(&v, &catn, sizeof v);
    return v;
  }
  void set_static_mooring_view(const StaticMooringView& v) { std::memcpy(&catn, &v, sizeof v); }
  SingleAnchorLegView single_anchor_leg_view() const {
    SingleAnchorLegView v;
    std::memcpy(&v, &v2, sizeof v);
    return v;
  }
  void set_single_anchor_leg_view(const SingleAnchorLegView& v) { std::memcpy(&v2, &v, sizeof v); }
};

static_assert(std::is_standard_layout_v<TPCM> && std::is_trivial_v<TPCM>);
static_assert(sizeof(TPCM) == 318704 && sizeof(TPCM) == 4 * kTpcmWords);
static_assert(offsetof(TPCM, NTOGO) == kTopcomWords.byte_offset());
static_assert(offsetof(TPCM, v1) == kFirstVesselWords.byte_offset());
static_assert(offsetof(TPCM, TOPCOM_LAST) == 4 * (kTopcomWords.last - 1));
static_assert(offsetof(TPCM, v2) == kSecondVesselWords.byte_offset());
static_assert(offsetof(TPCM, v2) - offsetof(TPCM, v1) == 4 * kSecondVesselShift);
static_assert(offsetof(TPCM, NAVBL) == kSemcomWords.byte_offset());
static_assert(offsetof(TPCM, SEMCOM_LAST) == 4 * (kSemcomWords.last - 1));
static_assert(offsetof(TPCM, LODFRE) == kMorcomWords.byte_offset());
static_assert(offsetof(TPCM, MORCOM_LAST0) == 4 * (kMorcomWords.last - 2));
static_assert(offsetof(TPCM, MORCOM_LAST) == 4 * (kMorcomWords.last - 1));
static_assert(offsetof(TPCM, catn) == kCatncomWords.byte_offset());
static_assert(offsetof(TPCM, catn) + offsetof(CatenaryView, LAST_CATNCOM) == 4 * (kCatncomWords.last - 1));
static_assert(kTopcomWords.count() + kSecondVesselWords.count() + kSemcomWords.count() +
                  kMorcomWords.count() + kCatncomWords.count() ==
              kTpcmWords);

// The one case record of the run.
extern TPCM tpcm;

// Every word of the case record to 0.
void reset_tpcm();

// Exchanges the two vessels proper of the case record, word for word (the
// kVesselProperWords words from NACC and from BNACC): the barge becomes the
// tug and the reverse. The passes that work on the second vessel bring it
// into the first block this way and back; twice restores the record byte for
// byte.
void exchange_vessel_blocks();

}  // namespace harlox
