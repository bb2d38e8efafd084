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
  std::int32_t NTOGO;                         // 1  also IDUM
  std::int32_t CREATR;                        // 2  also SIMTYP
  std::int32_t ITAVQ3;                        // 3
  std::int32_t NEWFLG;                        // 4
  std::int32_t ITAVQ5;                        // 5
  std::int32_t SRCDAT;                        // 6
  std::int32_t LEASTP;                        // 7
  FArray<std::int32_t, 6> reserved_8_13;      // 8-13
  std::int32_t IBATCH;                        // 14
  std::int32_t DAT_ID;                        // 15
  std::int32_t DP_FLAG;                       // 16
  FArray<std::int32_t, 10> ITPCM1;            // 17-26
  std::int32_t ITPCQ1;                        // 27
  std::int32_t MAXDIR;                        // 28
  std::int32_t MAXSEA;                        // 29  also MAXSHG
  std::int32_t MAXPRM;                        // 30  also MAXSHT
  std::int32_t ITPCQ2;                        // 31
  std::int32_t MAXANG;                        // 32
  std::int32_t MAXCHR;                        // 33
  FArray<std::int32_t, 20> ITPCM2;            // 34-53
  FArray<std::int32_t, 6> MOTION;             // 54-59
  FArray<std::int32_t, 20> IDENT1;            // 60-79  also CID1, CID1P
  FArray<std::int32_t, 20> IDENT2;            // 80-99  also CID2, CID2P
  std::int32_t ONETWO;                        // 100
  std::int32_t ALLRAO;                        // 101
  std::int32_t PRNRAO;                        // 102
  std::int32_t SPECFG;                        // 103
  std::int32_t NEGSUM;                        // 104
  std::int32_t LFORCE;                        // 105  also LTABLE
  std::int32_t LMOTN;                         // 106  also LODRAO
  std::int32_t LGAP;                          // 107
  std::int32_t LSLPHT;                        // 108
  std::int32_t IUNIT;                         // 109
  std::int32_t IDRIVE;                        // 110
  std::int32_t IVERSN;                        // 111  also CVERSN
  std::int32_t IYEAR;                         // 112
  std::int32_t IPLOTS;                        // 113
  std::int32_t NBUG0;                         // 114
  std::int32_t NBUG;                          // 115
  std::int32_t reserved_116;                  // 116
  std::int32_t NUNTS;                         // 117
  std::int32_t ISPM;                          // 118
  std::int32_t ICHAIN;                        // 119
  std::int32_t COMPLR;                        // 120
  std::int32_t CMPUTR;                        // 121
  std::int32_t LENDEG;                        // 122
  std::int32_t LPEAK;                         // 123
  FArray<std::int32_t, 19> reserved_124_142;  // 124-142
  std::int32_t SQLFRC;                        // 143
  std::int32_t NOWARN;                        // 144
  std::int32_t LCGFLG;                        // 145
  std::int32_t MS3DOF;                        // 146
  std::int32_t RMSFLG;                        // 147
  std::int32_t EXLOUT;                        // 148
  std::int32_t LFBASIN;                       // 149
  std::int32_t TENDON_FLG;                    // 150
  std::int32_t LEG_WF_LOADS;                  // 151
  std::int32_t LEG_CYL_DFC;                   // 152
  std::int32_t reserved_153;                  // 153
  std::int32_t LEGACY_ID;                     // 154  also ITPCM30
  FArray<std::int32_t, 7> ITPCM3;             // 155-161
  std::int32_t LOCK_TRT;                      // 162
  std::int32_t IVERS_SUFX;                    // 163
  std::int32_t WAVTYP;                        // 164
  std::int32_t WNDTYP;                        // 165
  std::int32_t CURTYP;                        // 166
  std::int32_t NWP;                           // 167
  std::int32_t NDIR;                          // 168
  std::int32_t NA;                            // 169
  std::int32_t NSEAHG;                        // 170
  std::int32_t NPARM;                         // 171  also NSEAHT
  std::int32_t LRANDM;                        // 172
  std::int32_t LSPRED;                        // 173
  std::int32_t LSWELL;                        // 174
  std::int32_t LWIND;                         // 175
  std::int32_t LCURNT;                        // 176
  std::int32_t LCSTCR;                        // 177
  std::int32_t NCURNT;                        // 178
  std::int32_t NUMSLO;                        // 179
  std::int32_t SLOFLG;                        // 180
  std::int32_t LSWLOK;                        // 181
  std::int32_t XTRMFL;                        // 182
  std::int32_t NEWEQL;                        // 183
  std::int32_t LEGDFC;                        // 184
  std::int32_t LEGPKF;                        // 185
  std::int32_t LEGDRG;                        // 186
  std::int32_t LANGARR;                       // 187
  std::int32_t LEGTLP;                        // 188
  std::int32_t LPHANTOM_WGHT;                 // 189
  std::int32_t SWLTYP;                        // 190
  std::int32_t FORCE_GAUSS;                   // 191
  std::int32_t N_OCHI_COMP;                   // 192
  std::int32_t NEW_STYLE_SEMI_INTEG;          // 193
  std::int32_t LSWEL2;                        // 194
  std::int32_t SWLTYP2;                       // 195
  std::int32_t NUM_SWEL;                      // 196
  std::int32_t hideVeslSimReports;            // 197
  std::int32_t noMoor;                        // 198  logical
  std::int32_t noEquil;                       // 199  logical
  std::int32_t cylMap;                        // 200  logical
  std::int32_t sqUserSWD;                     // 201  logical
  std::int32_t sqUserCM;                      // 202  logical
  FArray<std::int32_t, 14> ITPCM4;            // 203-216
  float VERNO;                                // 217
  FArray<float, 100> USRPSD;                  // 218-317
  FArray<float, 100> T;                       // 318-417
  FArray<float, 12> WAVHDG;                   // 418-429
  FArray<float, 6> SWHT;                      // 430-435
  FArray<float, 6> SIGPD;                     // 436-441
  FArray<float, 4> OCHI_LAMBDA;               // 442-445  also RTPCM0
  float DEPTH;                                // 446
  float DWATR;                                // 447
  float SLPHT;                                // 448
  float COSEXP;                               // 449
  float DURATN;                               // 450
  float SWELHT;                               // 451
  float SWELPD;                               // 452
  float SWLHDG;                               // 453
  float WNDHDG;                               // 454
  float WNDSPD;                               // 455
  float WNDDEN;                               // 456
  float CURHDG;                               // 457
  float CURSPD;                               // 458
  float CURDEN;                               // 459
  float APIPRM;                               // 460
  float SWLWID;                               // 461
  FArray<float, 5> DPTHI;                     // 462-466
  FArray<float, 5> VELI;                      // 467-471
  float SLOINC;                               // 472
  float SLOFRQ;                               // 473
  float SLOARM;                               // 474
  float JONPL;                                // 475
  float JONPG;                                // 476
  float JONGAM;                               // 477
  float ANGSEC;                               // 478
  float WNDDNY;                               // 479
  float WNDDNZ;                               // 480
  float CURDNY;                               // 481
  float CURDNZ;                               // 482
  float TLP_TENSION;                          // 483
  float RMS_CRNT;                             // 484
  float JONPL_SWL;                            // 485
  float JONPG_SWL;                            // 486
  float JONGAM_SWL;                           // 487
  float WAVWID;                               // 488
  float SLOFRQ_DELTA;                         // 489
  float WSPEC_HGT;                            // 490
  float SWELHT2;                              // 491
  float SWELPD2;                              // 492
  float SWLHDG2;                              // 493
  float SWLWID2;                              // 494
  float JONPL_SWL2;                           // 495
  float JONPG_SWL2;                           // 496
  float JONGAM_SWL2;                          // 497
  FArray<float, 2> RTPCM1;                    // 498-499  also SLO_PD_MIN
  FArray<float, 200> RTPCM2;                  // 500-699
  std::int32_t LBACK;                         // 700
  std::int32_t IPAG;                          // 701
  std::int32_t LCOPY;                         // 702
  std::int32_t EDUNIT;                        // 703
  FArray<std::int32_t, 10> ITPCM5;            // 704-713
  FArray<float, 40> SEAHDG;                   // 714-753  also SLOHDG
  VesselBlock v1;                             // 754-1986  first vessel (the barge)
  std::int32_t TOPCOM_LAST;                   // 1987

  // ---- Second vessel, words 1988-3220 ----
  VesselBlock v2;                             // 1988-3220  second vessel (the tug)

  // ---- Hull members (SEMCOM), words 3221-4975 ----
  FArray<std::int32_t, 86> NAVBL;             // 3221-3306
  std::int32_t DRAG_ONLY;                     // 3307
  FArray<std::int32_t, 50> BOTTYP;            // 3308-3357
  FArray<std::int32_t, 50> TOPTYP;            // 3358-3407
  FArray<std::int32_t, 50> MEMDIR;            // 3408-3457
  FArray<std::int32_t, 50> MEMTYP;            // 3458-3507
  FArray<std::int32_t, 50> NCYLTP;            // 3508-3557
  FArray<std::int32_t, 50> MASCMP;            // 3558-3607
  FArray<std::int32_t, 50> DRGCMP;            // 3608-3657
  std::int32_t NMEM;                          // 3658
  std::int32_t MAXMEM;                        // 3659
  std::int32_t NEND;                          // 3660
  std::int32_t NCYL;                          // 3661
  std::int32_t MAXEND;                        // 3662
  std::int32_t MAXCYL;                        // 3663
  std::int32_t NPOD;                          // 3664
  std::int32_t MAXPOD;                        // 3665
  float CCOFMX;                               // 3666
  float CCOFMY;                               // 3667
  float CCOFMZ;                               // 3668
  float CCOFDX;                               // 3669
  float CCOFDY;                               // 3670
  float CCOFDZ;                               // 3671
  float CCOFIY;                               // 3672
  float CCOFIZ;                               // 3673
  float CCFDIY;                               // 3674
  float CCFDIZ;                               // 3675
  FArray<float, 3, 50> RCYLB;                 // 3676-3825
  FArray<float, 3, 50> RCYLT;                 // 3826-3975
  FArray<float, 50> XAREA;                    // 3976-4025
  FArray<float, 3, 50> DIAMS;                 // 4026-4175
  FArray<float, 3, 50> CYLCM;                 // 4176-4325
  FArray<float, 3, 50> CYLCMI;                // 4326-4475
  FArray<float, 3, 50> CYLCD;                 // 4476-4625
  FArray<float, 3, 50> CYLCDI;                // 4626-4775
  FArray<float, 199> EXTRA;                   // 4776-4974
  float SEMCOM_LAST;                          // 4975

  // ---- Mooring and towline (MORCOM), words 4976-78635 ----
  std::int32_t LODFRE;                        // 4976  also MOOR_TOP, N_MORCOM
  std::int32_t LPOSN;                         // 4977
  std::int32_t LANGLE;                        // 4978
  std::int32_t LODWAV;                        // 4979  also LSTDYN
  std::int32_t LODINR;                        // 4980  also LFLDLN
  std::int32_t LODSTA;                        // 4981  also LANCLN
  std::int32_t LODNET;                        // 4982
  std::int32_t LOWMOT;                        // 4983
  std::int32_t STAMOT;                        // 4984
  std::int32_t HIMOT;                         // 4985
  std::int32_t LEQCND;                        // 4986
  std::int32_t SMPDRG;                        // 4987
  std::int32_t MRWRNS;                        // 4988
  std::int32_t SNPOFF;                        // 4989
  std::int32_t LOFFST;                        // 4990
  std::int32_t WETYOK;                        // 4991
  std::int32_t EQVLIN;                        // 4992
  std::int32_t RANPAG;                        // 4993
  std::int32_t WLFLAG;                        // 4994
  std::int32_t NLWVFG;                        // 4995
  std::int32_t INRLFG;                        // 4996
  std::int32_t ONLYLD;                        // 4997
  std::int32_t TENSRF;                        // 4998
  std::int32_t BTOUCH;                        // 4999
  float LONGIE;                               // 5000
  float SHORTY;                               // 5001
  std::int32_t ELIPSM;                        // 5002
  std::int32_t NEXCLUDE;                      // 5003
  std::int32_t IDEXCLUDE1;                    // 5004
  std::int32_t IDEXCLUDE2;                    // 5005
  std::int32_t IDEXCLUDE3;                    // 5006
  std::int32_t IDEXCLUDE4;                    // 5007
  std::int32_t PULLDN;                        // 5008
  std::int32_t GETNODE;                       // 5009
  std::int32_t QSFLAG2;                       // 5010
  std::int32_t QSFLAG3;                       // 5011
  std::int32_t NEXCLD_I;                      // 5012
  std::int32_t IDEXCLD1_I;                    // 5013
  std::int32_t IDEXCLD2_I;                    // 5014
  std::int32_t IDEXCLD3_I;                    // 5015
  std::int32_t IDEXCLD4_I;                    // 5016
  std::int32_t NODE_MOT_PERP;                 // 5017
  FArray<std::int32_t, 109> IDUM0;            // 5018-5126  also DOHINGE
  FArray<std::int32_t, 150> STRESS_STRAIN_FILE; // 5127-5276
  FArray<std::int32_t, 150> ANCTYP;           // 5277-5426
  FArray<std::int32_t, 151, 150> LINTYP;      // 5427-28076  also LIN_DUM
  FArray<std::int32_t, 150> NLINE;            // 28077-28226
  std::int32_t NTYP;                          // 28227
  std::int32_t MAXTYP;                        // 28228
  FArray<std::int32_t, 150> NELEM;            // 28229-28378
  std::int32_t MAXELM;                        // 28379
  std::int32_t NLAYER;                        // 28380
  std::int32_t NDYNEV;                        // 28381
  std::int32_t NLIN;                          // 28382
  std::int32_t MAXLIN;                        // 28383
  FArray<std::int32_t, 150> IDYNEV;           // 28384-28533
  std::int32_t MAXDYN;                        // 28534
  std::int32_t LRESET;                        // 28535
  std::int32_t MOORTP;                        // 28536
  std::int32_t MCMAV1;                        // 28537
  std::int32_t LODTYP;                        // 28538
  std::int32_t LBOUND;                        // 28539
  std::int32_t ANCDEF;                        // 28540
  std::int32_t HAWSTP;                        // 28541
  std::int32_t HAWSLN;                        // 28542
  std::int32_t LCURML;                        // 28543
  FArray<std::int32_t, 38> MRSPAR;            // 28544-28581
  FArray<std::int32_t, 2, 25, 150> ISCOMP;    // 28582-36081  also SCOMP
  FArray<float, 25, 150> SLEN;                // 36082-39831  also SLEN_DUM
  FArray<float, 25, 150> DIAM;                // 39832-43581
  FArray<float, 25, 150> WETWT;               // 43582-47331
  FArray<float, 3, 25, 150> ALPHA;            // 47332-58581
  FArray<float, 25, 150> TBRK;                // 58582-62331
  FArray<float, 150> HTENS;                   // 62332-62481
  FArray<float, 3, 150> RFLD;                 // 62482-62931
  FArray<float, 25, 150> COFMST;              // 62932-66681
  FArray<float, 25, 150> COFDMT;              // 66682-70431
  FArray<float, 25, 150> DRYWT;               // 70432-74181
  FArray<float, 25, 150> MOORDUMMY;           // 74182-77931
  FArray<float, 150> ANGDEP;                  // 77932-78081
  FArray<float, 150> ANCHGT;                  // 78082-78231
  float ANCHT0;                               // 78232
  float COFMAS;                               // 78233
  float COFDMP;                               // 78234
  float BTFRC0;                               // 78235
  FArray<float, 150> BOTFRC;                  // 78236-78385
  float ZSPAN;                                // 78386
  FArray<float, 3> RMCTR;                     // 78387-78389
  FArray<float, 3> RMCTRG;                    // 78390-78392  also XMCTR, YMCTR, ZMCTR
  FArray<float, 12> SPRGBY;                   // 78393-78404
  FArray<float, 12> CLUMP;                    // 78405-78416
  FArray<float, 217> DUMCOM;                  // 78417-78633
  std::int32_t MORCOM_LAST0;                  // 78634
  std::int32_t MORCOM_LAST;                   // 78635

  // ---- Catenary system (CATNCOM), words 78636-79676 ----
  CatenaryView catn;                          // 78636-79676

  // ---- Other names of the same words ----
  HARLOX_OVER(IDUM, NTOGO, FArray<std::int32_t, 1>) // 1
  HARLOX_SAME(SIMTYP, CREATR, std::int32_t)   // 2
  HARLOX_SAME(MAXSHG, MAXSEA, std::int32_t)   // 29
  HARLOX_SAME(MAXSHT, MAXPRM, std::int32_t)   // 30
  HARLOX_OVER(CID1, IDENT1, FArray<FText<4>, 20>) // 60-79
  HARLOX_OVER(CID1P, IDENT1, FText<80>)       // 60-79
  HARLOX_OVER(CID2, IDENT2, FArray<FText<4>, 20>) // 80-99
  HARLOX_OVER(CID2P, IDENT2, FText<80>)       // 80-99
  HARLOX_SAME(LTABLE, LFORCE, std::int32_t)   // 105
  HARLOX_SAME(LODRAO, LMOTN, std::int32_t)    // 106
  HARLOX_OVER(CVERSN, IVERSN, FText<4>)       // 111
  HARLOX_OVER(ITPCM30, LEGACY_ID, FArray<std::int32_t, 1>) // 154
  HARLOX_SAME(NSEAHT, NPARM, std::int32_t)    // 171
  HARLOX_SAME(RTPCM0, OCHI_LAMBDA, FArray<float, 4>) // 442-445
  HARLOX_SAME(SLO_PD_MIN, RTPCM1(1), float)   // 498
  HARLOX_OVER(SLOHDG, SEAHDG(2), FArray<float, 39>) // 715-753
  HARLOX_SAME(MOOR_TOP, LODFRE, std::int32_t) // 4976
  HARLOX_OVER(N_MORCOM, LODFRE, FArray<std::int32_t, 1>) // 4976
  HARLOX_SAME(LSTDYN, LODWAV, std::int32_t)   // 4979
  HARLOX_SAME(LFLDLN, LODINR, std::int32_t)   // 4980
  HARLOX_SAME(LANCLN, LODSTA, std::int32_t)   // 4981
  HARLOX_SAME(DOHINGE, IDUM0(1), std::int32_t) // 5018
  HARLOX_OVER(LIN_DUM, LINTYP(1, 1), FArray<std::int32_t, 1>) // 5427
  HARLOX_OVER(SCOMP, ISCOMP, FArray<FText<8>, 25, 150>) // 28582-36081
  HARLOX_BITS(SLEN_DUM, SLEN(1, 1), FArray<std::int32_t, 1>) // 36082
  HARLOX_SAME(XMCTR, RMCTRG(1), float)        // 78390
  HARLOX_SAME(YMCTR, RMCTRG(2), float)        // 78391
  HARLOX_SAME(ZMCTR, RMCTRG(3), float)        // 78392

  // The second vessel's names for the members of its block.
  HARLOX_SAME(BNACC, v2.NACC, std::int32_t)   // 1988
  HARLOX_OVER(BVESL, v2.NACC, FArray<std::int32_t, 1>) // 1988
  HARLOX_OVER(IBUOY, v2.NACC, FArray<std::int32_t, 1>) // 1988
  HARLOX_SAME(BEMTY1, v2.EMTY1, std::int32_t) // 1989
  HARLOX_SAME(BEMTY2, v2.EMTY2, std::int32_t) // 1990
  HARLOX_SAME(BLACC, v2.LACC, std::int32_t)   // 1991
  HARLOX_SAME(BLVEL, v2.LVEL, std::int32_t)   // 1992
  HARLOX_SAME(BLDSP, v2.LDSP, std::int32_t)   // 1993
  HARLOX_SAME(BLROLL, v2.LROLL, std::int32_t) // 1994
  HARLOX_SAME(BLBOW, v2.LBOW, std::int32_t)   // 1995
  HARLOX_SAME(BLKEEL, v2.LKEEL, std::int32_t) // 1996
  HARLOX_SAME(BRLTYP, v2.ROLTYP, std::int32_t) // 1997
  HARLOX_SAME(BLSTRN, v2.LSTERN, std::int32_t) // 1998
  HARLOX_SAME(BPTDMP, v2.LPTDMP, std::int32_t) // 1999
  HARLOX_SAME(BRLDMP, v2.LRLDMP, std::int32_t) // 2000
  HARLOX_SAME(BHVDMP, v2.LHVDMP, std::int32_t) // 2001
  HARLOX_SAME(BPTPRD, v2.LPTPRD, std::int32_t) // 2002
  HARLOX_SAME(BRLPRD, v2.LRLPRD, std::int32_t) // 2003
  HARLOX_SAME(BHVPRD, v2.LHVPRD, std::int32_t) // 2004
  HARLOX_SAME(BCRCOR, v2.CURCOR, std::int32_t) // 2005
  HARLOX_SAME(BAVTP2, v2.GETSUCK, std::int32_t) // 2006
  HARLOX_SAME(BAVTP3, v2.FAST_SPAR, std::int32_t) // 2007
  HARLOX_SAME(BLCBRG, v2.LCBARG, std::int32_t) // 2008
  HARLOX_SAME(BLWBRG, v2.LWBARG, std::int32_t) // 2009
  HARLOX_SAME(BIARCO, v2.IARCO, std::int32_t) // 2010
  HARLOX_SAME(BVSTYP, v2.VESTYP, std::int32_t) // 2011
  HARLOX_SAME(BAXVSH, v2.AUXVSH, std::int32_t) // 2012
  HARLOX_SAME(BCTFBK, v2.CATFBK, std::int32_t) // 2013
  HARLOX_SAME(BMRFBK, v2.MORFBK, std::int32_t) // 2014
  HARLOX_SAME(BSGDMP, v2.LSGDMP, std::int32_t) // 2015
  HARLOX_SAME(BSWDMP, v2.LSWDMP, std::int32_t) // 2016
  HARLOX_SAME(BYWDMP, v2.LYWDMP, std::int32_t) // 2017
  HARLOX_SAME(BSGPRD, v2.LSGPRD, std::int32_t) // 2018
  HARLOX_SAME(BSWPRD, v2.LSWPRD, std::int32_t) // 2019
  HARLOX_SAME(BYWPRD, v2.LYWPRD, std::int32_t) // 2020
  HARLOX_SAME(BWVCOF, v2.LWVCOF, std::int32_t) // 2021
  HARLOX_SAME(BLSPM, v2.LSPM, std::int32_t)   // 2022
  HARLOX_SAME(BDEKUP, v2.DECKUP, std::int32_t) // 2023
  HARLOX_SAME(BTPCM6_AV1, v2.LVMR1, std::int32_t) // 2024
  HARLOX_SAME(B_SEMI_LIKE, v2.SEMI_LIKE, std::int32_t) // 2025
  HARLOX_OVER(BTPCM6_AV2, v2.AXFC2, FArray<std::int32_t, 8>) // 2026-2033
  HARLOX_SAME(BTPCM6, v2.ITPCM6, FArray<std::int32_t, 104>) // 2034-2137
  HARLOX_SAME(BREALDUM1, v2.REALDUM1, float)  // 2138
  HARLOX_SAME(BRACC, v2.RACC, FArray<float, 3, 149>) // 2139-2585
  HARLOX_SAME(BTOP2, v2.WPITCH, float)        // 2586
  HARLOX_SAME(BXWNDA, v2.XWNDAR, float)       // 2587
  HARLOX_SAME(BXWARM, v2.XWARM, float)        // 2588
  HARLOX_SAME(BYWNDA, v2.YWNDAR, float)       // 2589
  HARLOX_SAME(BYWARM, v2.YWARM, float)        // 2590
  HARLOX_SAME(BXCURA, v2.XCURAR, float)       // 2591
  HARLOX_SAME(BXCARM, v2.XCARM, float)        // 2592
  HARLOX_SAME(BYCURA, v2.YCURAR, float)       // 2593
  HARLOX_SAME(BYCARM, v2.YCARM, float)        // 2594
  HARLOX_SAME(BBOWCF, v2.BOWFAC, float)       // 2595
  HARLOX_SAME(BWNDCF, v2.WNDFAC, float)       // 2596
  HARLOX_SAME(BCURCF, v2.CURFAC, float)       // 2597
  HARLOX_SAME(BWVFCY, v2.WVFCY, float)        // 2598
  HARLOX_SAME(BTRMDG, v2.TRIMDG, float)       // 2599
  HARLOX_SAME(BHELDG, v2.HEELDG, float)       // 2600
  HARLOX_SAME(BVWDFC, v2.VWDFAC, float)       // 2601
  HARLOX_SAME(BSTRNC, v2.STRNFC, float)       // 2602
  HARLOX_SAME(BPITDM, v2.PTDAMP, float)       // 2603
  HARLOX_SAME(BROLDM, v2.RLDAMP, float)       // 2604
  HARLOX_SAME(BHEVDM, v2.HVDAMP, float)       // 2605
  HARLOX_SAME(BPITPD, v2.PITPRD, float)       // 2606
  HARLOX_SAME(BROLPD, v2.ROLPRD, float)       // 2607
  HARLOX_SAME(BHEVPD, v2.HEVPRD, float)       // 2608
  HARLOX_SAME(BXSALM, v2.XSALM, float)        // 2609
  HARLOX_SAME(BPNDRM, v2.PNDARM, float)       // 2610
  HARLOX_SAME(BSGK, v2.SGK, float)            // 2611
  HARLOX_SAME(BSWK, v2.SWK, float)            // 2612
  HARLOX_SAME(BYWK, v2.YWK, float)            // 2613
  HARLOX_SAME(BHVK, v2.HVK, float)            // 2614
  HARLOX_SAME(BPTK, v2.PTK, float)            // 2615
  HARLOX_SAME(BRLK, v2.RLK, float)            // 2616
  HARLOX_SAME(BSGMDM, v2.SGMDMP, float)       // 2617
  HARLOX_SAME(BSWMDM, v2.SWMDMP, float)       // 2618
  HARLOX_SAME(BYWMDM, v2.YWMDMP, float)       // 2619
  HARLOX_SAME(BHVMDM, v2.HVMDMP, float)       // 2620
  HARLOX_SAME(BPTMDM, v2.PTMDMP, float)       // 2621
  HARLOX_SAME(BRLMDM, v2.RLMDMP, float)       // 2622
  HARLOX_SAME(BSIZE, v2.SIZE, float)          // 2623
  HARLOX_SAME(BLODED, v2.LOADED, float)       // 2624
  HARLOX_SAME(BBOWWD, v2.BOWWND, float)       // 2625
  HARLOX_SAME(BDFTPC, v2.DFTPCT, float)       // 2626
  HARLOX_SAME(BBOWCR, v2.BOWCUR, float)       // 2627
  HARLOX_SAME(BDSPPC, v2.DSPPCT, float)       // 2628
  HARLOX_SAME(BBOWWV, v2.BOWWAV, float)       // 2629
  HARLOX_SAME(BVSMAS, v2.VESMAS, float)       // 2630
  HARLOX_SAME(BSRGMS, v2.SRGMAS, float)       // 2631
  HARLOX_SAME(SBWYMS, v2.SWYMAS, float)       // 2632
  HARLOX_SAME(BYAWMS, v2.YAWMAS, float)       // 2633
  HARLOX_SAME(BZXWRM, v2.ZXWARM, float)       // 2634
  HARLOX_SAME(BZYWRM, v2.ZYWARM, float)       // 2635
  HARLOX_SAME(BZXCRM, v2.ZXCARM, float)       // 2636
  HARLOX_SAME(BZYCRM, v2.ZYCARM, float)       // 2637
  HARLOX_SAME(BWVFCX, v2.WVFCX, float)        // 2638
  HARLOX_SAME(BWVFCM, v2.WVFCM, float)        // 2639
  HARLOX_SAME(BVGLDR, v2.VGLDIR, float)       // 2640
  HARLOX_SAME(BXSHDW, v2.XSHDOW, float)       // 2641
  HARLOX_SAME(BYSHDW, v2.YSHDOW, float)       // 2642
  HARLOX_SAME(BDISPL, v2.DISPL, float)        // 2643
  HARLOX_SAME(BVKB, v2.VKB, float)            // 2644
  HARLOX_SAME(BVKG, v2.VKG, float)            // 2645
  HARLOX_SAME(BDRAFT, v2.DRAFT, float)        // 2646
  HARLOX_SAME(BAWP, v2.AWP, float)            // 2647
  HARLOX_SAME(BPGYR, v2.PGYR, float)          // 2648
  HARLOX_SAME(BRGYR, v2.RGYR, float)          // 2649
  HARLOX_SAME(BYGYR, v2.YGYR, float)          // 2650
  HARLOX_SAME(BVKMT, v2.VKMT, float)          // 2651
  HARLOX_SAME(BVKML, v2.VKML, float)          // 2652
  HARLOX_SAME(BLWL, v2.LWL, float)            // 2653
  HARLOX_SAME(BBWL, v2.BWL, float)            // 2654
  HARLOX_SAME(BBILGR, v2.BILGR, float)        // 2655
  HARLOX_SAME(BTKEEL, v2.TKEEL, float)        // 2656
  HARLOX_SAME(BRKEEL, v2.RKEEL, float)        // 2657
  HARLOX_SAME(BDKEEL, v2.DKEEL, float)        // 2658
  HARLOX_SAME(BVFWD, v2.VFWD, float)          // 2659
  HARLOX_OVER(BARP, v2.VCBEST, FArray<float, 9>) // 2660-2668
  HARLOX_SAME(BXVFRC, v2.XVFRC, float)        // 2669
  HARLOX_SAME(BYVFRC, v2.YVFRC, float)        // 2670
  HARLOX_SAME(BVSMOM, v2.VESMOM, float)       // 2671
  HARLOX_SAME(BVSAN0, v2.VESAN0, float)       // 2672
  HARLOX_SAME(BXVLOC, v2.XVLOC, float)        // 2673
  HARLOX_SAME(BYVLOC, v2.YVLOC, float)        // 2674
  HARLOX_SAME(BAXFRC, v2.AUXFRC, std::int32_t) // 2675
  HARLOX_SAME(BCDSYS, v2.CRDSYS, std::int32_t) // 2676
  HARLOX_SAME(BARDP1, v2.DPAFLG, std::int32_t) // 2677
  HARLOX_SAME(BARDP2, v2.DPRFLG, std::int32_t) // 2678
  HARLOX_OVER(BARDP, v2.DPANG, FArray<float, 14>) // 2679-2692
  HARLOX_SAME(BZVLOC, v2.ZVLOC, float)        // 2693
  HARLOX_SAME(BSPCF1, v2.SPECF1, float)       // 2694
  HARLOX_SAME(BSFCM1, v2.SPECM1, float)       // 2695
  HARLOX_SAME(BFXDP1, v2.FEXDP1, float)       // 2696
  HARLOX_OVER(BARP2, v2.MEXDP1, FArray<float, 1>) // 2697
  HARLOX_SAME(BMXDP1, v2.MEXDP1, float)       // 2697
  HARLOX_OVER(BARPP0, v2.PKFCM1, FArray<float, 46>) // 2698-2743
  HARLOX_OVER(BARPP, v2.CxUser, FArray<float, 140>) // 2744-2883
  HARLOX_SAME(BCG_to_Midship, v2.CG_to_Midship, float) // 2884
  HARLOX_SAME(BACCZDIST, v2.ACCZDIST, float)  // 2885
  HARLOX_SAME(BXCURNTDN, v2.XCURNTDN, float)  // 2886
  HARLOX_SAME(BXCURNTUP, v2.XCURNTUP, float)  // 2887
  HARLOX_SAME(BYCURNTDN, v2.YCURNTDN, float)  // 2888
  HARLOX_SAME(BYCURNTUP, v2.YCURNTUP, float)  // 2889
  HARLOX_SAME(BMUNKFAC1, v2.MUNKFAC1, float)  // 2890
  HARLOX_SAME(BMUNKFAC2, v2.MUNKFAC2, float)  // 2891
  HARLOX_SAME(BMUNKFAC3, v2.MUNKFAC3, float)  // 2892
  HARLOX_SAME(BWVDGCX, v2.WVDGCX, float)      // 2893
  HARLOX_SAME(BWVDGCY, v2.WVDGCY, float)      // 2894
  HARLOX_SAME(BWVDGCM, v2.WVDGCM, float)      // 2895
  HARLOX_SAME(BVWDRGFC, v2.VWDRGFC, float)    // 2896
  HARLOX_SAME(BLNHT, v2.TLNHT, float)         // 2897
  HARLOX_SAME(BLNANG, v2.TLNANG, float)       // 2898
  HARLOX_SAME(BCNTSP, v2.CNTSEP, float)       // 2899
  HARLOX_SAME(BDWTNS, v2.DWTONS, float)       // 2900
  HARLOX_SAME(BAR2, v2.excursionLimitDiameter, float) // 2901
  HARLOX_SAME(BAR3, v2.AR3, float)            // 2902
  HARLOX_SAME(BAR4, v2.AR4, float)            // 2903
  HARLOX_SAME(BAR5, v2.AR5, float)            // 2904
  HARLOX_SAME(BYWINC, v2.YAWINC, float)       // 2905
  HARLOX_SAME(BEQLYW, v2.EQLYAW, float)       // 2906
  HARLOX_SAME(BOFINC, v2.OFFINC, float)       // 2907
  HARLOX_SAME(BAR9, v2.HMIN, float)           // 2908
  HARLOX_SAME(BTLOAD, v2.TLOAD, float)        // 2909
  HARLOX_SAME(BSGLFD, v2.SGLFDP, float)       // 2910
  HARLOX_SAME(BSWLFD, v2.SWLFDP, float)       // 2911
  HARLOX_SAME(BYWLFD, v2.YWLFDP, float)       // 2912
  HARLOX_SAME(BAR14, v2.AR14, float)          // 2913
  HARLOX_SAME(BAR15, v2.AR15, float)          // 2914
  HARLOX_SAME(BAR16, v2.AR16, float)          // 2915
  HARLOX_SAME(BAR17, v2.AR17, float)          // 2916
  HARLOX_SAME(BAR18, v2.AR18, float)          // 2917
  HARLOX_SAME(BAR19, v2.AR19, float)          // 2918
  HARLOX_SAME(BAR20, v2.AR20, float)          // 2919
  HARLOX_SAME(BAXFOR, v2.AUXFOR, FArray<float, 90>) // 2920-3009
  HARLOX_SAME(BAXTRQ, v2.AUXTRQ, FArray<float, 90>) // 3010-3099
  HARLOX_OVER(BILP, v2.IL0, FArray<std::int32_t, 40>) // 3100-3139
  HARLOX_SAME(BIL1, v2.IL1, std::int32_t)     // 3140
  HARLOX_SAME(BIL2, v2.IL2, std::int32_t)     // 3141
  HARLOX_SAME(BSURGE, v2.LEXTND, std::int32_t) // 3142
  HARLOX_SAME(BYWTBL, v2.YAWTBL, std::int32_t) // 3143
  HARLOX_SAME(BAXTBL, v2.AUXTBL, std::int32_t) // 3144
  HARLOX_SAME(BIDMP, v2.LSGLFD, std::int32_t) // 3145
  HARLOX_SAME(LBSWDP, v2.LSWLFD, std::int32_t) // 3146
  HARLOX_SAME(LBYWDP, v2.LYWLFD, std::int32_t) // 3147
  HARLOX_SAME(BMXTAB, v2.IL9, std::int32_t)   // 3148
  HARLOX_SAME(BNMTAB, v2.NTAB, std::int32_t)  // 3149
  HARLOX_SAME(BIL10, v2.IL10, std::int32_t)   // 3150
  HARLOX_SAME(BIL11, v2.IL11, std::int32_t)   // 3151
  HARLOX_SAME(BIL12, v2.IL12, std::int32_t)   // 3152
  HARLOX_SAME(BIL13, v2.IL13, std::int32_t)   // 3153
  HARLOX_SAME(BLQUAS, v2.LQUAS, std::int32_t) // 3154
  HARLOX_SAME(BLDYN, v2.LDYN, std::int32_t)   // 3155
  HARLOX_SAME(BIL16, v2.IL16, std::int32_t)   // 3156
  HARLOX_SAME(BIL17, v2.IL17, std::int32_t)   // 3157
  HARLOX_SAME(BIANC, v2.IANC, std::int32_t)   // 3158
  HARLOX_SAME(BIL20, v2.IL20, std::int32_t)   // 3159
  HARLOX_SAME(BILP8, v2.ITPCM9, FArray<std::int32_t, 61>) // 3160-3220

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

}  // namespace harlox
