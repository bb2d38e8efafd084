// The vessel block: one vessel's hull, attitude, periods and damping, areas
// and enhancement factors, load-model codes, constant and auxiliary forces,
// dynamic positioning, motion-report points, line-table settings and options.
//
// The case record holds it twice, with the same layout: words 754-1986 for the
// first vessel (the barge) and words 1988-3220 for the second (the tug), 1234
// words apart. Routines that work on one vessel take the block of the vessel
// they work on. Each member's comment gives its word in the first and in the
// second vessel's block; logical words hold 1 for true and 0 for false.
#pragma once

#include <cstdint>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

struct VesselBlock {
  std::int32_t NACC;                          // 754 | 1988  also IVESL; second: BNACC, BVESL, IBUOY
  std::int32_t EMTY1;                         // 755 | 1989  second: BEMTY1
  std::int32_t EMTY2;                         // 756 | 1990  second: BEMTY2
  std::int32_t LACC;                          // 757 | 1991  second: BLACC
  std::int32_t LVEL;                          // 758 | 1992  second: BLVEL
  std::int32_t LDSP;                          // 759 | 1993  second: BLDSP
  std::int32_t LROLL;                         // 760 | 1994  also TLROLL; second: BLROLL
  std::int32_t LBOW;                          // 761 | 1995  also TLBOW; second: BLBOW
  std::int32_t LKEEL;                         // 762 | 1996  also TLKEEL; second: BLKEEL
  std::int32_t ROLTYP;                        // 763 | 1997  also TRLTYP; second: BRLTYP
  std::int32_t LSTERN;                        // 764 | 1998  also TLSTRN; second: BLSTRN
  std::int32_t LPTDMP;                        // 765 | 1999  second: BPTDMP
  std::int32_t LRLDMP;                        // 766 | 2000  second: BRLDMP
  std::int32_t LHVDMP;                        // 767 | 2001  second: BHVDMP
  std::int32_t LPTPRD;                        // 768 | 2002  second: BPTPRD
  std::int32_t LRLPRD;                        // 769 | 2003  second: BRLPRD
  std::int32_t LHVPRD;                        // 770 | 2004  second: BHVPRD
  std::int32_t CURCOR;                        // 771 | 2005  second: BCRCOR
  std::int32_t GETSUCK;                       // 772 | 2006  second: BAVTP2
  std::int32_t FAST_SPAR;                     // 773 | 2007  second: BAVTP3
  std::int32_t LCBARG;                        // 774 | 2008  second: BLCBRG
  std::int32_t LWBARG;                        // 775 | 2009  second: BLWBRG
  std::int32_t IARCO;                         // 776 | 2010  second: BIARCO
  std::int32_t VESTYP;                        // 777 | 2011  second: BVSTYP
  std::int32_t AUXVSH;                        // 778 | 2012  second: BAXVSH
  std::int32_t CATFBK;                        // 779 | 2013  second: BCTFBK
  std::int32_t MORFBK;                        // 780 | 2014  second: BMRFBK
  std::int32_t LSGDMP;                        // 781 | 2015  second: BSGDMP
  std::int32_t LSWDMP;                        // 782 | 2016  second: BSWDMP
  std::int32_t LYWDMP;                        // 783 | 2017  second: BYWDMP
  std::int32_t LSGPRD;                        // 784 | 2018  second: BSGPRD
  std::int32_t LSWPRD;                        // 785 | 2019  second: BSWPRD
  std::int32_t LYWPRD;                        // 786 | 2020  second: BYWPRD
  std::int32_t LWVCOF;                        // 787 | 2021  second: BWVCOF
  std::int32_t LSPM;                          // 788 | 2022  logical  second: BLSPM
  std::int32_t DECKUP;                        // 789 | 2023  second: BDEKUP
  std::int32_t LVMR1;                         // 790 | 2024  second: BTPCM6_AV1
  std::int32_t SEMI_LIKE;                     // 791 | 2025  logical  second: B_SEMI_LIKE
  std::int32_t AXFC2;                         // 792 | 2026  second: BTPCM6_AV2(1-8)
  std::int32_t CRDS2;                         // 793 | 2027
  std::int32_t LVMR2;                         // 794 | 2028
  std::int32_t LXTDP2;                        // 795 | 2029
  std::int32_t AXFC3;                         // 796 | 2030
  std::int32_t CRDS3;                         // 797 | 2031
  std::int32_t LVMR3;                         // 798 | 2032
  std::int32_t LXTDP3;                        // 799 | 2033
  FArray<std::int32_t, 104> ITPCM6;           // 800-903 | 2034-2137  second: BTPCM6
  float REALDUM1;                             // 904 | 2138  second: BREALDUM1
  FArray<float, 3, 149> RACC;                 // 905-1351 | 2139-2585  second: BRACC
  float WPITCH;                               // 1352 | 2586  second: BTOP2
  float XWNDAR;                               // 1353 | 2587  also TXWNDA; second: BXWNDA
  float XWARM;                                // 1354 | 2588  second: BXWARM
  float YWNDAR;                               // 1355 | 2589  also TYWNDA; second: BYWNDA
  float YWARM;                                // 1356 | 2590  second: BYWARM
  float XCURAR;                               // 1357 | 2591  also TXCURA; second: BXCURA
  float XCARM;                                // 1358 | 2592  second: BXCARM
  float YCURAR;                               // 1359 | 2593  also TYCURA; second: BYCURA
  float YCARM;                                // 1360 | 2594  second: BYCARM
  float BOWFAC;                               // 1361 | 2595  second: BBOWCF
  float WNDFAC;                               // 1362 | 2596  also TWNDCF; second: BWNDCF
  float CURFAC;                               // 1363 | 2597  also TCURCF; second: BCURCF
  float WVFCY;                                // 1364 | 2598  second: BWVFCY
  float TRIMDG;                               // 1365 | 2599  second: BTRMDG
  float HEELDG;                               // 1366 | 2600  second: BHELDG
  float VWDFAC;                               // 1367 | 2601  second: BVWDFC
  float STRNFC;                               // 1368 | 2602  second: BSTRNC
  float PTDAMP;                               // 1369 | 2603  second: BPITDM
  float RLDAMP;                               // 1370 | 2604  second: BROLDM
  float HVDAMP;                               // 1371 | 2605  second: BHEVDM
  float PITPRD;                               // 1372 | 2606  second: BPITPD
  float ROLPRD;                               // 1373 | 2607  second: BROLPD
  float HEVPRD;                               // 1374 | 2608  second: BHEVPD
  float XSALM;                                // 1375 | 2609  second: BXSALM
  float PNDARM;                               // 1376 | 2610  second: BPNDRM
  float SGK;                                  // 1377 | 2611  second: BSGK
  float SWK;                                  // 1378 | 2612  second: BSWK
  float YWK;                                  // 1379 | 2613  second: BYWK
  float HVK;                                  // 1380 | 2614  second: BHVK
  float PTK;                                  // 1381 | 2615  second: BPTK
  float RLK;                                  // 1382 | 2616  second: BRLK
  float SGMDMP;                               // 1383 | 2617  second: BSGMDM
  float SWMDMP;                               // 1384 | 2618  second: BSWMDM
  float YWMDMP;                               // 1385 | 2619  second: BYWMDM
  float HVMDMP;                               // 1386 | 2620  second: BHVMDM
  float PTMDMP;                               // 1387 | 2621  second: BPTMDM
  float RLMDMP;                               // 1388 | 2622  second: BRLMDM
  float SIZE;                                 // 1389 | 2623  second: BSIZE
  float LOADED;                               // 1390 | 2624  second: BLODED
  float BOWWND;                               // 1391 | 2625  second: BBOWWD
  float DFTPCT;                               // 1392 | 2626  second: BDFTPC
  float BOWCUR;                               // 1393 | 2627  second: BBOWCR
  float DSPPCT;                               // 1394 | 2628  second: BDSPPC
  float BOWWAV;                               // 1395 | 2629  second: BBOWWV
  float VESMAS;                               // 1396 | 2630  second: BVSMAS
  float SRGMAS;                               // 1397 | 2631  second: BSRGMS
  float SWYMAS;                               // 1398 | 2632  second: SBWYMS
  float YAWMAS;                               // 1399 | 2633  second: BYAWMS
  float ZXWARM;                               // 1400 | 2634  second: BZXWRM
  float ZYWARM;                               // 1401 | 2635  second: BZYWRM
  float ZXCARM;                               // 1402 | 2636  second: BZXCRM
  float ZYCARM;                               // 1403 | 2637  second: BZYCRM
  float WVFCX;                                // 1404 | 2638  second: BWVFCX
  float WVFCM;                                // 1405 | 2639  second: BWVFCM
  float VGLDIR;                               // 1406 | 2640  second: BVGLDR
  float XSHDOW;                               // 1407 | 2641  second: BXSHDW
  float YSHDOW;                               // 1408 | 2642  second: BYSHDW
  float DISPL;                                // 1409 | 2643  also TDISPL; second: BDISPL
  float VKB;                                  // 1410 | 2644  also TVKB; second: BVKB
  float VKG;                                  // 1411 | 2645  also TVKG; second: BVKG
  float DRAFT;                                // 1412 | 2646  also TDRAFT; second: BDRAFT
  float AWP;                                  // 1413 | 2647  also TAWP; second: BAWP
  float PGYR;                                 // 1414 | 2648  also TPGYR; second: BPGYR
  float RGYR;                                 // 1415 | 2649  also TRGYR; second: BRGYR
  float YGYR;                                 // 1416 | 2650  also TYGYR; second: BYGYR
  float VKMT;                                 // 1417 | 2651  also TVKMT; second: BVKMT
  float VKML;                                 // 1418 | 2652  also TVKML; second: BVKML
  float LWL;                                  // 1419 | 2653  also TLWL; second: BLWL
  float BWL;                                  // 1420 | 2654  also TBWL; second: BBWL
  float BILGR;                                // 1421 | 2655  also TBILGR; second: BBILGR
  float TKEEL;                                // 1422 | 2656  also TTKEEL; second: BTKEEL
  float RKEEL;                                // 1423 | 2657  also TRKEEL; second: BRKEEL
  float DKEEL;                                // 1424 | 2658  also TDKEEL; second: BDKEEL
  float VFWD;                                 // 1425 | 2659  also TVFWD; second: BVFWD
  float VCBEST;                               // 1426 | 2660  second: BARP(1-9)
  float GMTEST;                               // 1427 | 2661
  float GMLEST;                               // 1428 | 2662
  float VOLEST;                               // 1429 | 2663
  float AWPEST;                               // 1430 | 2664
  float XCBEST;                               // 1431 | 2665
  float YCBEST;                               // 1432 | 2666
  float XWPCTR;                               // 1433 | 2667
  float YWPCTR;                               // 1434 | 2668
  float XVFRC;                                // 1435 | 2669  second: BXVFRC
  float YVFRC;                                // 1436 | 2670  second: BYVFRC
  float VESMOM;                               // 1437 | 2671  second: BVSMOM
  float VESAN0;                               // 1438 | 2672  second: BVSAN0
  float XVLOC;                                // 1439 | 2673  second: BXVLOC
  float YVLOC;                                // 1440 | 2674  second: BYVLOC
  std::int32_t AUXFRC;                        // 1441 | 2675  second: BAXFRC
  std::int32_t CRDSYS;                        // 1442 | 2676  second: BCDSYS
  std::int32_t DPAFLG;                        // 1443 | 2677  second: BARDP1
  std::int32_t DPRFLG;                        // 1444 | 2678  second: BARDP2
  float DPANG;                                // 1445 | 2679  second: BARDP(1-14)
  float DPADMP;                               // 1446 | 2680
  float DPASPR;                               // 1447 | 2681
  float DPXPNT;                               // 1448 | 2682
  float DPXDMP;                               // 1449 | 2683
  float DPXSPR;                               // 1450 | 2684
  float DPYPNT;                               // 1451 | 2685
  float DPYDMP;                               // 1452 | 2686
  float DPYSPR;                               // 1453 | 2687
  float DPXFRC;                               // 1454 | 2688
  float DPYFRC;                               // 1455 | 2689
  float DPMOM;                                // 1456 | 2690
  float DPXLOC;                               // 1457 | 2691
  float DPYLOC;                               // 1458 | 2692
  float ZVLOC;                                // 1459 | 2693  second: BZVLOC
  float SPECF1;                               // 1460 | 2694  second: BSPCF1
  float SPECM1;                               // 1461 | 2695  second: BSFCM1
  float FEXDP1;                               // 1462 | 2696  second: BFXDP1
  float MEXDP1;                               // 1463 | 2697  also RTPCM8; second: BARP2, BMXDP1
  float PKFCM1;                               // 1464 | 2698  second: BARPP0(1-46)
  float ZVFRC;                                // 1465 | 2699
  float XVSMO1;                               // 1466 | 2700
  float YVSMO1;                               // 1467 | 2701
  float XVFRC2;                               // 1468 | 2702
  float YVFRC2;                               // 1469 | 2703
  float ZVFRC2;                               // 1470 | 2704
  float XVSMO2;                               // 1471 | 2705
  float YVSMO2;                               // 1472 | 2706
  float VESMO2;                               // 1473 | 2707
  float SPECF2;                               // 1474 | 2708
  float SPECM2;                               // 1475 | 2709
  float XVLOC2;                               // 1476 | 2710
  float YVLOC2;                               // 1477 | 2711
  float ZVLOC2;                               // 1478 | 2712
  float FEXDP2;                               // 1479 | 2713
  float MEXDP2;                               // 1480 | 2714
  float PKFCM2;                               // 1481 | 2715
  float XVFRC3;                               // 1482 | 2716
  float YVFRC3;                               // 1483 | 2717
  float ZVFRC3;                               // 1484 | 2718
  float XVSMO3;                               // 1485 | 2719
  float YVSMO3;                               // 1486 | 2720
  float VESMO3;                               // 1487 | 2721
  float SPECF3;                               // 1488 | 2722
  float SPECM3;                               // 1489 | 2723
  float XVLOC3;                               // 1490 | 2724
  float YVLOC3;                               // 1491 | 2725
  float ZVLOC3;                               // 1492 | 2726
  float FEXDP3;                               // 1493 | 2727
  float MEXDP3;                               // 1494 | 2728
  float PKFCM3;                               // 1495 | 2729
  float XVFRC4;                               // 1496 | 2730
  float YVFRC4;                               // 1497 | 2731
  float ZVFRC4;                               // 1498 | 2732
  float XVSMO4;                               // 1499 | 2733
  float YVSMO4;                               // 1500 | 2734
  float VESMO4;                               // 1501 | 2735
  float SPECF4;                               // 1502 | 2736
  float SPECM4;                               // 1503 | 2737
  float XVLOC4;                               // 1504 | 2738
  float YVLOC4;                               // 1505 | 2739
  float ZVLOC4;                               // 1506 | 2740
  float FEXDP4;                               // 1507 | 2741
  float MEXDP4;                               // 1508 | 2742
  float PKFCM4;                               // 1509 | 2743
  float CxUser;                               // 1510 | 2744  second: BARPP(1-140)
  float CyUser;                               // 1511 | 2745
  float CzUser;                               // 1512 | 2746
  float CmxUser;                              // 1513 | 2747
  float CmyUser;                              // 1514 | 2748
  float CmzUser;                              // 1515 | 2749
  FArray<float, 134> RTPCM7;                  // 1516-1649 | 2750-2883
  float CG_to_Midship;                        // 1650 | 2884  second: BCG_to_Midship
  float ACCZDIST;                             // 1651 | 2885  second: BACCZDIST
  float XCURNTDN;                             // 1652 | 2886  second: BXCURNTDN
  float XCURNTUP;                             // 1653 | 2887  second: BXCURNTUP
  float YCURNTDN;                             // 1654 | 2888  second: BYCURNTDN
  float YCURNTUP;                             // 1655 | 2889  second: BYCURNTUP
  float MUNKFAC1;                             // 1656 | 2890  second: BMUNKFAC1
  float MUNKFAC2;                             // 1657 | 2891  second: BMUNKFAC2
  float MUNKFAC3;                             // 1658 | 2892  second: BMUNKFAC3
  float WVDGCX;                               // 1659 | 2893  second: BWVDGCX
  float WVDGCY;                               // 1660 | 2894  second: BWVDGCY
  float WVDGCM;                               // 1661 | 2895  second: BWVDGCM
  float VWDRGFC;                              // 1662 | 2896  second: BVWDRGFC
  float TLNHT;                                // 1663 | 2897  also ENDHT; second: BLNHT
  float TLNANG;                               // 1664 | 2898  also TOWANG; second: BLNANG
  float CNTSEP;                               // 1665 | 2899  also TCNTSP; second: BCNTSP
  float DWTONS;                               // 1666 | 2900  second: BDWTNS
  float excursionLimitDiameter;               // 1667 | 2901  second: BAR2
  float AR3;                                  // 1668 | 2902  second: BAR3
  float AR4;                                  // 1669 | 2903  second: BAR4
  float AR5;                                  // 1670 | 2904  second: BAR5
  float YAWINC;                               // 1671 | 2905  second: BYWINC
  float EQLYAW;                               // 1672 | 2906  second: BEQLYW
  float OFFINC;                               // 1673 | 2907  second: BOFINC
  float HMIN;                                 // 1674 | 2908  second: BAR9
  float TLOAD;                                // 1675 | 2909  second: BTLOAD
  float SGLFDP;                               // 1676 | 2910  second: BSGLFD
  float SWLFDP;                               // 1677 | 2911  second: BSWLFD
  float YWLFDP;                               // 1678 | 2912  second: BYWLFD
  float AR14;                                 // 1679 | 2913  second: BAR14
  float AR15;                                 // 1680 | 2914  second: BAR15
  float AR16;                                 // 1681 | 2915  second: BAR16
  float AR17;                                 // 1682 | 2916  second: BAR17
  float AR18;                                 // 1683 | 2917  second: BAR18
  float AR19;                                 // 1684 | 2918  second: BAR19
  float AR20;                                 // 1685 | 2919  second: BAR20
  FArray<float, 90> AUXFOR;                   // 1686-1775 | 2920-3009  second: BAXFOR
  FArray<float, 90> AUXTRQ;                   // 1776-1865 | 3010-3099  second: BAXTRQ
  std::int32_t IL0;                           // 1866 | 3100  also ITPCM7; second: BILP(1-40)
  std::int32_t WriteAuxDatFiles;              // 1867 | 3101
  std::int32_t SupressSemiDragSpec;           // 1868 | 3102
  std::int32_t ForceAllRebuilds;              // 1869 | 3103
  FArray<std::int32_t, 27> ITPCBristalon;     // 1870-1896 | 3104-3130
  FArray<std::int32_t, 9> ITPCM8;             // 1897-1905 | 3131-3139
  std::int32_t IL1;                           // 1906 | 3140  second: BIL1
  std::int32_t IL2;                           // 1907 | 3141  second: BIL2
  std::int32_t LEXTND;                        // 1908 | 3142  also ISURGE; second: BSURGE
  std::int32_t YAWTBL;                        // 1909 | 3143  second: BYWTBL
  std::int32_t AUXTBL;                        // 1910 | 3144  second: BAXTBL
  std::int32_t LSGLFD;                        // 1911 | 3145  second: BIDMP
  std::int32_t LSWLFD;                        // 1912 | 3146  second: LBSWDP
  std::int32_t LYWLFD;                        // 1913 | 3147  second: LBYWDP
  std::int32_t IL9;                           // 1914 | 3148  second: BMXTAB
  std::int32_t NTAB;                          // 1915 | 3149  also NUMTAB; second: BNMTAB
  std::int32_t IL10;                          // 1916 | 3150  second: BIL10
  std::int32_t IL11;                          // 1917 | 3151  second: BIL11
  std::int32_t IL12;                          // 1918 | 3152  second: BIL12
  std::int32_t IL13;                          // 1919 | 3153  second: BIL13
  std::int32_t LQUAS;                         // 1920 | 3154  second: BLQUAS
  std::int32_t LDYN;                          // 1921 | 3155  second: BLDYN
  std::int32_t IL16;                          // 1922 | 3156  second: BIL16
  std::int32_t IL17;                          // 1923 | 3157  second: BIL17
  std::int32_t IANC;                          // 1924 | 3158  second: BIANC
  std::int32_t IL20;                          // 1925 | 3159  second: BIL20
  FArray<std::int32_t, 61> ITPCM9;            // 1926-1986 | 3160-3220  second: BILP8

  // Other names of the same words; the T names are the tanker estimator's.
  HARLOX_OVER(IVESL, NACC, FArray<std::int32_t, 1>) // 754 | 1988
  HARLOX_SAME(TLROLL, LROLL, std::int32_t)    // 760 | 1994
  HARLOX_SAME(TLBOW, LBOW, std::int32_t)      // 761 | 1995
  HARLOX_SAME(TLKEEL, LKEEL, std::int32_t)    // 762 | 1996
  HARLOX_SAME(TRLTYP, ROLTYP, std::int32_t)   // 763 | 1997
  HARLOX_SAME(TLSTRN, LSTERN, std::int32_t)   // 764 | 1998
  HARLOX_SAME(TXWNDA, XWNDAR, float)          // 1353 | 2587
  HARLOX_SAME(TYWNDA, YWNDAR, float)          // 1355 | 2589
  HARLOX_SAME(TXCURA, XCURAR, float)          // 1357 | 2591
  HARLOX_SAME(TYCURA, YCURAR, float)          // 1359 | 2593
  HARLOX_SAME(TWNDCF, WNDFAC, float)          // 1362 | 2596
  HARLOX_SAME(TCURCF, CURFAC, float)          // 1363 | 2597
  HARLOX_SAME(TDISPL, DISPL, float)           // 1409 | 2643
  HARLOX_SAME(TVKB, VKB, float)               // 1410 | 2644
  HARLOX_SAME(TVKG, VKG, float)               // 1411 | 2645
  HARLOX_SAME(TDRAFT, DRAFT, float)           // 1412 | 2646
  HARLOX_SAME(TAWP, AWP, float)               // 1413 | 2647
  HARLOX_SAME(TPGYR, PGYR, float)             // 1414 | 2648
  HARLOX_SAME(TRGYR, RGYR, float)             // 1415 | 2649
  HARLOX_SAME(TYGYR, YGYR, float)             // 1416 | 2650
  HARLOX_SAME(TVKMT, VKMT, float)             // 1417 | 2651
  HARLOX_SAME(TVKML, VKML, float)             // 1418 | 2652
  HARLOX_SAME(TLWL, LWL, float)               // 1419 | 2653
  HARLOX_SAME(TBWL, BWL, float)               // 1420 | 2654
  HARLOX_SAME(TBILGR, BILGR, float)           // 1421 | 2655
  HARLOX_SAME(TTKEEL, TKEEL, float)           // 1422 | 2656
  HARLOX_SAME(TRKEEL, RKEEL, float)           // 1423 | 2657
  HARLOX_SAME(TDKEEL, DKEEL, float)           // 1424 | 2658
  HARLOX_SAME(TVFWD, VFWD, float)             // 1425 | 2659
  HARLOX_OVER(RTPCM8, MEXDP1, FArray<float, 1>) // 1463 | 2697
  HARLOX_SAME(ENDHT, TLNHT, float)            // 1663 | 2897
  HARLOX_SAME(TOWANG, TLNANG, float)          // 1664 | 2898
  HARLOX_SAME(TCNTSP, CNTSEP, float)          // 1665 | 2899
  HARLOX_OVER(ITPCM7, IL0, FArray<std::int32_t, 1>) // 1866 | 3100
  HARLOX_SAME(ISURGE, LEXTND, std::int32_t)   // 1908 | 3142
  HARLOX_SAME(NUMTAB, NTAB, std::int32_t)     // 1915 | 3149
};

static_assert(sizeof(VesselBlock) == 1233 * 4);

}  // namespace harlox
