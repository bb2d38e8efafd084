// The views of the case record's words that other products' layouts give
// them. They reuse names at other words, so each is a struct of its own.
//
// The catenary-system view is the case record's own declaration of its last
// section (words 78636-79676). The static-mooring view of the same words and
// the single-anchor-leg view of the second vessel's words (1988-3220) are
// copied out of the record and back (TPCM::static_mooring_view and
// TPCM::single_anchor_leg_view), since they put reals where the record holds
// integers and the reverse. Comments give the words in the case record, then
// what the word holds as far as this program knows it: it only carries these
// words, and converts the dimensional ones when the unit system changes.
//
// Untyped blocks are integer words, except the blocks of values (offsets,
// angles, points, direction vectors) that the unit conversion treats as reals.
#pragma once

#include <cstdint>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

// Words 78636-79676 as the catenary-system analysis lays them out.
struct CatenaryView {
  std::int32_t NULNET;                        // 78636  count word of the catenary-system analysis; the section's first word (also NCATN)
  std::int32_t NOFFL;                         // 78637  number of lateral offsets in OFFL
  std::int32_t NOFFY;                         // 78638  number of yaw offsets in OFFY
  std::int32_t NFCOFF;                        // 78639  number of force offsets in FRCOFF
  std::int32_t NFCDIR;                        // 78640  number of force directions in DIRGEN
  std::int32_t NTQOFF;                        // 78641  number of torque offsets in TRQOFF
  std::int32_t NTQDIR;                        // 78642  number of torque directions in TRQVEC
  std::int32_t MTCHFT;                        // 78643  option word of the catenary-system analysis
  std::int32_t FCVES;                         // 78644  option word of the catenary-system analysis
  std::int32_t TQVES;                         // 78645  option word of the catenary-system analysis
  std::int32_t NRCTDR;                        // 78646  number of reaction directions in RCTDIR
  std::int32_t NRCTOF;                        // 78647  number of reaction offsets in RCTOFF
  std::int32_t NERGAN;                        // 78648  number of energy angles
  std::int32_t NSTIFG;                        // 78649  option word of the catenary-system analysis
  std::int32_t NSTIFV;                        // 78650  option word of the catenary-system analysis
  std::int32_t NETFG;                         // 78651  option word of the catenary-system analysis
  std::int32_t NETFV;                         // 78652  option word of the catenary-system analysis
  std::int32_t VSTSYM;                        // 78653  option word of the catenary-system analysis
  std::int32_t GSTSYM;                        // 78654  option word of the catenary-system analysis
  std::int32_t DPMTRX;                        // 78655  option word of the catenary-system analysis
  std::int32_t FROMTABLE;                     // 78656  option word of the catenary-system analysis
  std::int32_t NTA;                           // 78657  count or option of the catenary-system analysis
  std::int32_t N_ERG_ZERO;                    // 78658  count or option of the catenary-system analysis
  FArray<std::int32_t, 129> NCATN2;           // 78659-78787  block of the catenary-system analysis; carried
  std::int32_t NLAT;                          // 78788  number of lateral positions
  std::int32_t NYAW;                          // 78789  number of yaw positions
  std::int32_t NTO;                           // 78790  count word of the catenary-system analysis (also ND)
  std::int32_t NHO;                           // 78791  count or option of the catenary-system analysis
  std::int32_t NVO;                           // 78792  count or option of the catenary-system analysis
  std::int32_t NHA;                           // 78793  count or option of the catenary-system analysis
  std::int32_t NVA;                           // 78794  count or option of the catenary-system analysis
  std::int32_t NSL;                           // 78795  count or option of the catenary-system analysis
  std::int32_t NDA;                           // 78796  count or option of the catenary-system analysis
  std::int32_t NBA;                           // 78797  count or option of the catenary-system analysis
  std::int32_t NBL;                           // 78798  count or option of the catenary-system analysis
  std::int32_t NANCD;                         // 78799  count or option of the catenary-system analysis
  std::int32_t NDEPAN;                        // 78800  count or option of the catenary-system analysis
  std::int32_t NCRS;                          // 78801  count or option of the catenary-system analysis
  std::int32_t NOCUT;                         // 78802  count or option of the catenary-system analysis
  std::int32_t OBDEFN;                        // 78803  option word of the catenary-system analysis
  FArray<float, 50> OFFL;                     // 78804-78853  lateral offsets, ft or m (converted as lengths)
  FArray<float, 50> OFFY;                     // 78854-78903  yaw offsets (not converted)
  FArray<float, 10> PHIL;                     // 78904-78913  lateral angles, degrees
  FArray<float, 2> PHIY;                      // 78914-78915  yaw angles, degrees
  FArray<std::int32_t, 11> NCATN3;            // 78916-78926  block of the catenary-system analysis; carried
  std::int32_t AUXDSP;                        // 78927  option word of the catenary-system analysis
  float XINIT;                                // 78928  initial position x, ft or m
  float YINIT;                                // 78929  initial position y, ft or m
  float ZINIT;                                // 78930  initial position z, ft or m
  float YWINIT;                               // 78931  initial yaw, degrees
  float ROTCTX;                               // 78932  rotation centre x, ft or m (also ROTCTR, the three words)
  float ROTCTY;                               // 78933  rotation centre y, ft or m
  float ROTCTZ;                               // 78934  rotation centre z, ft or m
  float EPSDST;                               // 78935  distance tolerance, ft or m
  float EPSDEG;                               // 78936  angle tolerance, degrees
  FArray<std::int32_t, 6> NCATN4;             // 78937-78942  block of the catenary-system analysis; carried
  FArray<float, 50> OBLOFF;                   // 78943-78992  oblique offsets (not converted)
  FArray<float, 30> OBLVEC;                   // 78993-79022  oblique offset direction vectors (x, y, z)
  FArray<std::int32_t, 10> OBLPTY;            // 79023-79032  block of the catenary-system analysis; carried
  std::int32_t NVERT;                         // 79033  number of vertical offsets in VRTOFF
  std::int32_t NOBLDR;                        // 79034  number of oblique directions in OBLVEC
  std::int32_t NOFFOB;                        // 79035  number of oblique offsets in OBLOFF
  std::int32_t OVRIDE;                        // 79036  option word of the catenary-system analysis
  FArray<float, 50> VRTOFF;                   // 79037-79086  vertical offsets, ft or m
  FArray<std::int32_t, 247> AVCATN5;          // 79087-79333  block of the catenary-system analysis; carried
  FArray<float, 3> FAPPNT;                    // 79334-79336  force application point (x, y, z), ft or m
  FArray<float, 30> DIRGEN;                   // 79337-79366  force direction vectors (x, y, z) (also FRCVEC)
  FArray<float, 30> TRQVEC;                   // 79367-79396  torque direction vectors (x, y, z)
  FArray<float, 50> FRCOFF;                   // 79397-79446  force offsets, kips or metric tons (also OFFGEN)
  FArray<float, 50> TRQOFF;                   // 79447-79496  torque offsets (converted by the moment-of-inertia factor)
  FArray<float, 30> RCTDIR;                   // 79497-79526  reaction directions
  FArray<float, 50> RCTOFF;                   // 79527-79576  reaction offsets, ft or m
  FArray<std::int32_t, 98> AVCATN6;           // 79577-79674  block of the catenary-system analysis; carried
  std::int32_t LAST_CATNCOM0;                 // 79675  end marker, next-to-last word of the record
  std::int32_t LAST_CATNCOM;                  // 79676  end marker of the section and last word of the record

  // Other names of the same words.
  HARLOX_SAME(NCATN, NULNET, std::int32_t)    // 78636  the section's first word, the count word NULNET
  HARLOX_SAME(ND, NTO, std::int32_t)          // 78790  count word NTO
  HARLOX_OVER(ROTCTR, ROTCTX, FArray<float, 3>) // 78932-78934  rotation centre (x, y, z), ft or m
  HARLOX_SAME(FRCVEC, DIRGEN, FArray<float, 30>) // 79337-79366  force direction vectors DIRGEN
  HARLOX_SAME(OFFGEN, FRCOFF, FArray<float, 50>) // 79397-79446  force offsets FRCOFF
};

// Words 78636-79676 as the static mooring analysis lays them out.
struct StaticMooringView {
  std::int32_t HEQ;                           // 78636  option word of the static mooring analysis
  std::int32_t NOFF;                          // 78637  number of offsets
  std::int32_t NDUM;                          // 78638  untyped word; carried
  std::int32_t LATRD;                         // 78639  option word of the static mooring analysis
  std::int32_t ANCRD;                         // 78640  option word of the static mooring analysis
  std::int32_t YAWRD;                         // 78641  option word of the static mooring analysis
  FArray<std::int32_t, 50> NOFFL;             // 78642-78691  block of the static mooring analysis; carried
  FArray<std::int32_t, 50> NOFFY;             // 78692-78741  block of the static mooring analysis; carried
  std::int32_t NLAT;                          // 78742  number of lateral positions
  std::int32_t NYAW;                          // 78743  number of yaw positions
  std::int32_t ND;                            // 78744  untyped word; carried
  std::int32_t NTO;                           // 78745  count word of the static mooring analysis
  std::int32_t NHO;                           // 78746  count word of the static mooring analysis
  std::int32_t NVO;                           // 78747  count word of the static mooring analysis
  std::int32_t NHA;                           // 78748  count word of the static mooring analysis
  std::int32_t NVA;                           // 78749  count word of the static mooring analysis
  std::int32_t NSL;                           // 78750  count word of the static mooring analysis
  std::int32_t NDA;                           // 78751  count word of the static mooring analysis
  std::int32_t NCRS;                          // 78752  count word of the static mooring analysis
  std::int32_t NELAS;                         // 78753  count word of the static mooring analysis
  std::int32_t NVES;                          // 78754  count word of the static mooring analysis
  std::int32_t NANG;                          // 78755  count word of the static mooring analysis
  std::int32_t NTABL;                         // 78756  count word of the static mooring analysis
  std::int32_t JOBNO;                         // 78757  job number
  FArray<std::int32_t, 16> LINOUT;            // 78758-78773  block of the static mooring analysis; carried
  float SLOPE;                                // 78774  seabed slope
  float SLPDIR;                               // 78775  direction of the seabed slope, degrees
  FArray<float, 50, 8> OFFL;                  // 78776-79175  offsets, 50 for each of 8 sets, ft or m (converted as lengths)
  FArray<float, 100> OFFY;                    // 79176-79275  yaw offsets (not converted)
  FArray<float, 50> PHIL;                     // 79276-79325  lateral angles, degrees
  FArray<float, 50> PHIY;                     // 79326-79375  yaw angles, degrees
  FArray<std::int32_t, 50> DUM;               // 79376-79425  block of the static mooring analysis; carried
  std::int32_t MAXOFL;                        // 79426  maximum number of lateral offsets
  std::int32_t MAXINC;                        // 79427  maximum number of increments
  std::int32_t MAXOFY;                        // 79428  maximum number of yaw offsets
  FArray<std::int32_t, 16> NELDUM;            // 79429-79444  block of the static mooring analysis; carried
  FArray<std::int32_t, 232> STMDUM;           // 79445-79676  rest of the section; carried
};

// Words 1988-3220 as the single-anchor-leg mooring analysis lays them out.
// One-word names starting with I to N are integers, the others reals.
struct SingleAnchorLegView {
  std::int32_t LODFRE_SLM;                    // 1988  integer word of the single-anchor-leg analysis
  std::int32_t LPOSN;                         // 1989  integer word of the single-anchor-leg analysis
  std::int32_t LANGLE;                        // 1990  integer word of the single-anchor-leg analysis
  std::int32_t LODWAV;                        // 1991  integer word of the single-anchor-leg analysis
  std::int32_t LODINR;                        // 1992  integer word of the single-anchor-leg analysis
  std::int32_t LODSTA;                        // 1993  integer word of the single-anchor-leg analysis
  std::int32_t LODNET;                        // 1994  integer word of the single-anchor-leg analysis
  std::int32_t LOWMOT;                        // 1995  integer word of the single-anchor-leg analysis
  float STAMOT;                               // 1996  value of the single-anchor-leg analysis; not converted
  float HIMOT;                                // 1997  value of the single-anchor-leg analysis; not converted
  float OUTCRD;                               // 1998  value of the single-anchor-leg analysis; not converted
  float SMPDRG;                               // 1999  value of the single-anchor-leg analysis; not converted
  std::int32_t ISLM1;                         // 2000  integer word of the single-anchor-leg analysis
  std::int32_t ISLM2;                         // 2001  integer word of the single-anchor-leg analysis
  std::int32_t LOFFST;                        // 2002  integer word of the single-anchor-leg analysis
  float WETYOK;                               // 2003  value of the single-anchor-leg analysis; not converted
  float EQVLIN;                               // 2004  value of the single-anchor-leg analysis; not converted
  std::int32_t NMOMT;                         // 2005  integer word of the single-anchor-leg analysis
  std::int32_t NELEM;                         // 2006  integer word of the single-anchor-leg analysis
  std::int32_t ISTAT;                         // 2007  integer word of the single-anchor-leg analysis
  std::int32_t IFRANC;                        // 2008  integer word of the single-anchor-leg analysis
  FArray<std::int32_t, 40> IFREE;             // 2009-2048  integer words of the single-anchor-leg analysis
  FArray<std::int32_t, 40> LMOMT;             // 2049-2088  integer words of the single-anchor-leg analysis
  std::int32_t IPIERC;                        // 2089  integer word of the single-anchor-leg analysis
  std::int32_t ISLM3;                         // 2090  integer word of the single-anchor-leg analysis
  FArray<float, 2> SSALM;                     // 2091-2092  values of the single-anchor-leg analysis; not converted
  FArray<float, 40> SLEN;                     // 2093-2132  lengths, ft or m (converted as lengths)
  FArray<float, 40> BUOY;                     // 2133-2172  volumes, ft^3 or m^3 (converted as volumes)
  FArray<float, 40> CBUOY;                    // 2173-2212  lengths, ft or m (converted as lengths)
  FArray<float, 40> TMASS;                    // 2213-2252  forces, kips or metric tons (converted as forces)
  FArray<float, 40> CGSALM;                   // 2253-2292  lengths, ft or m (converted as lengths)
  FArray<float, 40> LOWER;                    // 2293-2332  values of the single-anchor-leg analysis; not converted
  FArray<float, 40> GYRAD;                    // 2333-2372  lengths, ft or m (converted as lengths)
  float ANCHOR;                               // 2373  value of the single-anchor-leg analysis; not converted
  float YOKEHT;                               // 2374  yoke height, ft or m (converted as a length)
  float WPAPRC;                               // 2375  an area (converted as one), ft^2 or m^2
  float YOKVES;                               // 2376  value of the single-anchor-leg analysis; not converted
  FArray<float, 40> COFMST;                   // 2377-2416  values of the single-anchor-leg analysis; not converted
  FArray<float, 40> COFDMT;                   // 2417-2456  values of the single-anchor-leg analysis; not converted
  float COFMAS;                               // 2457  value of the single-anchor-leg analysis; not converted
  float COFDMP;                               // 2458  value of the single-anchor-leg analysis; not converted
  float R13;                                  // 2459  real word of the single-anchor-leg analysis; carried
  float R14;                                  // 2460  real word of the single-anchor-leg analysis; carried
  float R15;                                  // 2461  real word of the single-anchor-leg analysis; carried
  float R16;                                  // 2462  real word of the single-anchor-leg analysis; carried
  float R17;                                  // 2463  real word of the single-anchor-leg analysis; carried
  float R18;                                  // 2464  real word of the single-anchor-leg analysis; carried
  float R19;                                  // 2465  real word of the single-anchor-leg analysis; carried
  float R20;                                  // 2466  real word of the single-anchor-leg analysis; carried
  std::int32_t JD1;                           // 2467  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD2;                           // 2468  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD3;                           // 2469  integer word of the single-anchor-leg analysis; carried
  std::int32_t LTABL;                         // 2470  integer word of the single-anchor-leg analysis
  float FRESLM;                               // 2471  value of the single-anchor-leg analysis; not converted
  std::int32_t JD6;                           // 2472  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD7;                           // 2473  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD8;                           // 2474  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD9;                           // 2475  integer word of the single-anchor-leg analysis; carried
  std::int32_t JD10;                          // 2476  integer word of the single-anchor-leg analysis; carried
  FArray<float, 20> ASLMS1;                   // 2477-2496  real block of the single-anchor-leg analysis; carried
  FArray<float, 20> ASLMS2;                   // 2497-2516  real block of the single-anchor-leg analysis; carried
  FArray<float, 20> ASLMS3;                   // 2517-2536  real block of the single-anchor-leg analysis; carried
  FArray<float, 20> ASLMS4;                   // 2537-2556  real block of the single-anchor-leg analysis; carried
  FArray<std::int32_t, 20> ISLMS1;            // 2557-2576  integer block of the single-anchor-leg analysis; carried
  FArray<std::int32_t, 20> ISLMS2;            // 2577-2596  integer block of the single-anchor-leg analysis; carried
  FArray<std::int32_t, 20> ISLMS3;            // 2597-2616  integer block of the single-anchor-leg analysis; carried
  FArray<std::int32_t, 20> ISLMS4;            // 2617-2636  integer block of the single-anchor-leg analysis; carried
  std::int32_t LPERCN;                        // 2637  integer word of the single-anchor-leg analysis
  FArray<std::int32_t, 583> SEMFIL;           // 2638-3220  rest of the second-vessel area; carried
};

static_assert(sizeof(CatenaryView) == 1041 * 4);
static_assert(sizeof(StaticMooringView) == 1041 * 4);
static_assert(sizeof(SingleAnchorLegView) == 1233 * 4);

}  // namespace harlox
