// The views of the case record's words that other products' layouts give
// them. They reuse names at other words, so each is a struct of its own.
//
// The catenary-system view is the case record's own declaration of its last
// section (words 78636-79676). The static-mooring view of the same words and
// the single-anchor-leg view of the second vessel's words (1988-3220) are
// copied out of the record and back (TPCM::static_mooring_view and
// TPCM::single_anchor_leg_view), since they put reals where the record holds
// integers and the reverse. Comments give the words in the case record.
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
  std::int32_t NULNET;                        // 78636  also NCATN
  std::int32_t NOFFL;                         // 78637
  std::int32_t NOFFY;                         // 78638
  std::int32_t NFCOFF;                        // 78639
  std::int32_t NFCDIR;                        // 78640
  std::int32_t NTQOFF;                        // 78641
  std::int32_t NTQDIR;                        // 78642
  std::int32_t MTCHFT;                        // 78643
  std::int32_t FCVES;                         // 78644
  std::int32_t TQVES;                         // 78645
  std::int32_t NRCTDR;                        // 78646
  std::int32_t NRCTOF;                        // 78647
  std::int32_t NERGAN;                        // 78648
  std::int32_t NSTIFG;                        // 78649
  std::int32_t NSTIFV;                        // 78650
  std::int32_t NETFG;                         // 78651
  std::int32_t NETFV;                         // 78652
  std::int32_t VSTSYM;                        // 78653
  std::int32_t GSTSYM;                        // 78654
  std::int32_t DPMTRX;                        // 78655
  std::int32_t FROMTABLE;                     // 78656
  std::int32_t NTA;                           // 78657
  std::int32_t N_ERG_ZERO;                    // 78658
  FArray<std::int32_t, 129> NCATN2;           // 78659-78787
  std::int32_t NLAT;                          // 78788
  std::int32_t NYAW;                          // 78789
  std::int32_t NTO;                           // 78790  also ND
  std::int32_t NHO;                           // 78791
  std::int32_t NVO;                           // 78792
  std::int32_t NHA;                           // 78793
  std::int32_t NVA;                           // 78794
  std::int32_t NSL;                           // 78795
  std::int32_t NDA;                           // 78796
  std::int32_t NBA;                           // 78797
  std::int32_t NBL;                           // 78798
  std::int32_t NANCD;                         // 78799
  std::int32_t NDEPAN;                        // 78800
  std::int32_t NCRS;                          // 78801
  std::int32_t NOCUT;                         // 78802
  std::int32_t OBDEFN;                        // 78803
  FArray<float, 50> OFFL;                     // 78804-78853
  FArray<float, 50> OFFY;                     // 78854-78903
  FArray<float, 10> PHIL;                     // 78904-78913
  FArray<float, 2> PHIY;                      // 78914-78915
  FArray<std::int32_t, 11> NCATN3;            // 78916-78926
  std::int32_t AUXDSP;                        // 78927
  float XINIT;                                // 78928
  float YINIT;                                // 78929
  float ZINIT;                                // 78930
  float YWINIT;                               // 78931
  float ROTCTX;                               // 78932  also ROTCTR
  float ROTCTY;                               // 78933
  float ROTCTZ;                               // 78934
  float EPSDST;                               // 78935
  float EPSDEG;                               // 78936
  FArray<std::int32_t, 6> NCATN4;             // 78937-78942
  FArray<float, 50> OBLOFF;                   // 78943-78992
  FArray<float, 30> OBLVEC;                   // 78993-79022
  FArray<std::int32_t, 10> OBLPTY;            // 79023-79032
  std::int32_t NVERT;                         // 79033
  std::int32_t NOBLDR;                        // 79034
  std::int32_t NOFFOB;                        // 79035
  std::int32_t OVRIDE;                        // 79036
  FArray<float, 50> VRTOFF;                   // 79037-79086
  FArray<std::int32_t, 247> AVCATN5;          // 79087-79333
  FArray<float, 3> FAPPNT;                    // 79334-79336
  FArray<float, 30> DIRGEN;                   // 79337-79366  also FRCVEC
  FArray<float, 30> TRQVEC;                   // 79367-79396
  FArray<float, 50> FRCOFF;                   // 79397-79446  also OFFGEN
  FArray<float, 50> TRQOFF;                   // 79447-79496
  FArray<float, 30> RCTDIR;                   // 79497-79526
  FArray<float, 50> RCTOFF;                   // 79527-79576
  FArray<std::int32_t, 98> AVCATN6;           // 79577-79674
  std::int32_t LAST_CATNCOM0;                 // 79675
  std::int32_t LAST_CATNCOM;                  // 79676

  // Other names of the same words.
  HARLOX_SAME(NCATN, NULNET, std::int32_t)    // 78636
  HARLOX_SAME(ND, NTO, std::int32_t)          // 78790
  HARLOX_OVER(ROTCTR, ROTCTX, FArray<float, 3>) // 78932-78934
  HARLOX_SAME(FRCVEC, DIRGEN, FArray<float, 30>) // 79337-79366
  HARLOX_SAME(OFFGEN, FRCOFF, FArray<float, 50>) // 79397-79446
};

// Words 78636-79676 as the static mooring analysis lays them out.
struct StaticMooringView {
  std::int32_t HEQ;                           // 78636
  std::int32_t NOFF;                          // 78637
  std::int32_t NDUM;                          // 78638
  std::int32_t LATRD;                         // 78639
  std::int32_t ANCRD;                         // 78640
  std::int32_t YAWRD;                         // 78641
  FArray<std::int32_t, 50> NOFFL;             // 78642-78691
  FArray<std::int32_t, 50> NOFFY;             // 78692-78741
  std::int32_t NLAT;                          // 78742
  std::int32_t NYAW;                          // 78743
  std::int32_t ND;                            // 78744
  std::int32_t NTO;                           // 78745
  std::int32_t NHO;                           // 78746
  std::int32_t NVO;                           // 78747
  std::int32_t NHA;                           // 78748
  std::int32_t NVA;                           // 78749
  std::int32_t NSL;                           // 78750
  std::int32_t NDA;                           // 78751
  std::int32_t NCRS;                          // 78752
  std::int32_t NELAS;                         // 78753
  std::int32_t NVES;                          // 78754
  std::int32_t NANG;                          // 78755
  std::int32_t NTABL;                         // 78756
  std::int32_t JOBNO;                         // 78757
  FArray<std::int32_t, 16> LINOUT;            // 78758-78773
  float SLOPE;                                // 78774
  float SLPDIR;                               // 78775
  FArray<float, 50, 8> OFFL;                  // 78776-79175
  FArray<float, 100> OFFY;                    // 79176-79275
  FArray<float, 50> PHIL;                     // 79276-79325
  FArray<float, 50> PHIY;                     // 79326-79375
  FArray<std::int32_t, 50> DUM;               // 79376-79425
  std::int32_t MAXOFL;                        // 79426
  std::int32_t MAXINC;                        // 79427
  std::int32_t MAXOFY;                        // 79428
  FArray<std::int32_t, 16> NELDUM;            // 79429-79444
  FArray<std::int32_t, 232> STMDUM;           // 79445-79676
};

// Words 1988-3220 as the single-anchor-leg mooring analysis lays them out.
// One-word names starting with I to N are integers, the others reals.
struct SingleAnchorLegView {
  std::int32_t LODFRE_SLM;                    // 1988
  std::int32_t LPOSN;                         // 1989
  std::int32_t LANGLE;                        // 1990
  std::int32_t LODWAV;                        // 1991
  std::int32_t LODINR;                        // 1992
  std::int32_t LODSTA;                        // 1993
  std::int32_t LODNET;                        // 1994
  std::int32_t LOWMOT;                        // 1995
  float STAMOT;                               // 1996
  float HIMOT;                                // 1997
  float OUTCRD;                               // 1998
  float SMPDRG;                               // 1999
  std::int32_t ISLM1;                         // 2000
  std::int32_t ISLM2;                         // 2001
  std::int32_t LOFFST;                        // 2002
  float WETYOK;                               // 2003
  float EQVLIN;                               // 2004
  std::int32_t NMOMT;                         // 2005
  std::int32_t NELEM;                         // 2006
  std::int32_t ISTAT;                         // 2007
  std::int32_t IFRANC;                        // 2008
  FArray<std::int32_t, 40> IFREE;             // 2009-2048
  FArray<std::int32_t, 40> LMOMT;             // 2049-2088
  std::int32_t IPIERC;                        // 2089
  std::int32_t ISLM3;                         // 2090
  FArray<float, 2> SSALM;                     // 2091-2092
  FArray<float, 40> SLEN;                     // 2093-2132
  FArray<float, 40> BUOY;                     // 2133-2172
  FArray<float, 40> CBUOY;                    // 2173-2212
  FArray<float, 40> TMASS;                    // 2213-2252
  FArray<float, 40> CGSALM;                   // 2253-2292
  FArray<float, 40> LOWER;                    // 2293-2332
  FArray<float, 40> GYRAD;                    // 2333-2372
  float ANCHOR;                               // 2373
  float YOKEHT;                               // 2374
  float WPAPRC;                               // 2375
  float YOKVES;                               // 2376
  FArray<float, 40> COFMST;                   // 2377-2416
  FArray<float, 40> COFDMT;                   // 2417-2456
  float COFMAS;                               // 2457
  float COFDMP;                               // 2458
  float R13;                                  // 2459
  float R14;                                  // 2460
  float R15;                                  // 2461
  float R16;                                  // 2462
  float R17;                                  // 2463
  float R18;                                  // 2464
  float R19;                                  // 2465
  float R20;                                  // 2466
  std::int32_t JD1;                           // 2467
  std::int32_t JD2;                           // 2468
  std::int32_t JD3;                           // 2469
  std::int32_t LTABL;                         // 2470
  float FRESLM;                               // 2471
  std::int32_t JD6;                           // 2472
  std::int32_t JD7;                           // 2473
  std::int32_t JD8;                           // 2474
  std::int32_t JD9;                           // 2475
  std::int32_t JD10;                          // 2476
  FArray<float, 20> ASLMS1;                   // 2477-2496
  FArray<float, 20> ASLMS2;                   // 2497-2516
  FArray<float, 20> ASLMS3;                   // 2517-2536
  FArray<float, 20> ASLMS4;                   // 2537-2556
  FArray<std::int32_t, 20> ISLMS1;            // 2557-2576
  FArray<std::int32_t, 20> ISLMS2;            // 2577-2596
  FArray<std::int32_t, 20> ISLMS3;            // 2597-2616
  FArray<std::int32_t, 20> ISLMS4;            // 2617-2636
  std::int32_t LPERCN;                        // 2637
  FArray<std::int32_t, 583> SEMFIL;           // 2638-3220
};

static_assert(sizeof(CatenaryView) == 1041 * 4);
static_assert(sizeof(StaticMooringView) == 1041 * 4);
static_assert(sizeof(SingleAnchorLegView) == 1233 * 4);

}  // namespace harlox
