// The vessel block: one vessel's hull, attitude, periods and damping, areas
// and enhancement factors, load-model codes, constant and auxiliary forces,
// dynamic positioning, motion-report points, line-table settings and options.
//
// The case record holds it twice, with the same layout: words 754-1986 for the
// first vessel (the barge) and words 1988-3220 for the second (the tug), 1234
// words apart. Routines that work on one vessel take the block of the vessel
// they work on. The swap of the two vessels moves only the vessel proper, the
// words NACC..DWTONS (kVesselProperWords); the later words are carried with
// the block but belong to the case (towline tables, run options).
//
// Each member's comment gives its word in the first and in the second vessel's
// block, then its meaning, unit and codes, then its other names. Lengths,
// forces and areas follow the case's unit system NUNTS: ft, kips (thousands of
// pounds) and ft^2 in English units, m, metric tons (t) and m^2 in metric
// units; moments are ft-kips or t-m. Angles are degrees, periods seconds.
// Switches hold 1 for on and 0 for off unless codes are given; logical words
// hold 1 for true and 0 for false. User force 1 is the constant force and
// moment of the external-force page; user forces 2 and 3 repeat its terms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

// Rows of a vessel's yaw-moment table AUXTRQ: the most the line tables'
// count NTAB may put in use.
inline constexpr std::int32_t kYawTableRows = 90;

struct VesselBlock {
  std::int32_t NACC;                          // 754 | 1988  number of motion-report points in RACC, 0-149 (End of Session sets 2); also IVESL; second: BNACC, BVESL, IBUOY
  std::int32_t EMTY1;                         // 755 | 1989  spare; not used; second: BEMTY1
  std::int32_t EMTY2;                         // 756 | 1990  spare; not used; second: BEMTY2
  std::int32_t LACC;                          // 757 | 1991  1 reports accelerations at the RACC points (vessel motions); End of Session sets 0; second: BLACC
  std::int32_t LVEL;                          // 758 | 1992  1 reports velocities at the RACC points (vessel motions); End of Session sets 0; second: BLVEL
  std::int32_t LDSP;                          // 759 | 1993  1 reports displacements at the RACC points (vessel motions); End of Session sets 1; second: BLDSP
  std::int32_t LROLL;                         // 760 | 1994  roll option of the tanker estimator; the gyradii and bilge page passes it on unchanged; also TLROLL; second: BLROLL
  std::int32_t LBOW;                          // 761 | 1995  bow type flag of the tanker estimator; also TLBOW; second: BLBOW
  std::int32_t LKEEL;                         // 762 | 1996  bilge keel: 1 present, 0 none (gyradii and bilge page item 5); also TLKEEL; second: BLKEEL
  std::int32_t ROLTYP;                        // 763 | 1997  roll type option of the tanker estimator; the gyradii and bilge page passes it on unchanged; also TRLTYP; second: BRLTYP
  std::int32_t LSTERN;                        // 764 | 1998  stern type flag of the tanker estimator; also TLSTRN; second: BLSTRN
  std::int32_t LPTDMP;                        // 765 | 1999  pitch damping: 0 computed, nonzero the user's PTDAMP (periods and damping page item 3); second: BPTDMP
  std::int32_t LRLDMP;                        // 766 | 2000  roll damping: 0 computed, nonzero the user's RLDAMP (periods and damping page item 5); second: BRLDMP
  std::int32_t LHVDMP;                        // 767 | 2001  heave damping: 0 computed, nonzero the user's HVDAMP (periods and damping page item 1); second: BHVDMP
  std::int32_t LPTPRD;                        // 768 | 2002  pitch natural period: 0 computed, nonzero the user's PITPRD (periods and damping page item 9); second: BPTPRD
  std::int32_t LRLPRD;                        // 769 | 2003  roll natural period: 0 computed, nonzero the user's ROLPRD (periods and damping page item 11); second: BRLPRD
  std::int32_t LHVPRD;                        // 770 | 2004  heave natural period: 0 computed, nonzero the user's HEVPRD (periods and damping page item 7); second: BHVPRD
  std::int32_t CURCOR;                        // 771 | 2005  1 corrects zero-current user drift coefficients for current (low-frequency load-model page); second: BCRCOR
  std::int32_t GETSUCK;                       // 772 | 2006  1 estimates the wind and current vertical suction loads of a spar (output options page 1 item 42); second: BAVTP2
  std::int32_t FAST_SPAR;                     // 773 | 2007  option word read only by the loader; second: BAVTP3
  // Load-model words: three 4-bit codes, bits 1-4 for Cx (head-on force),
  // 5-8 for Cy (beam-on force), 9-12 for Cz (yaw moment); 273 x c is code c
  // in all three.
  //   wind:    1 user table in "LOWDAT", 2 "WINDCOFS.txt", 3 barge,
  //            4 OCIMF tanker '77 (extended), 5 cylindrical vessel
  //   current: 1 user table in "LOWDAT", 2 "CRNTCOFS.txt", 3 barge,
  //            4 NSMB tanker '91 (15 in Cx: its "Mean" curve), 5 extreme
  //            cylindrical bow '91, 6 OCIMF tanker '77, 7 cylindrical vessel
  //   drift:   1 "DRFTCOFS.txt", 2 tanker (legacy), 3 semi (legacy), 4 buoy
  //            or round ship, 5 caisson spar, 6 tanker (2001), 7 semi/TLP (2001)
  std::int32_t LCBARG;                        // 774 | 2008  current-force model codes of Cx, Cy, Cz, 4 bits each (table above; low-frequency load-model page); second: BLCBRG
  std::int32_t LWBARG;                        // 775 | 2009  wind-force model codes of Cx, Cy, Cz, 4 bits each (table above; low-frequency load-model page); second: BLWBRG
  std::int32_t IARCO;                         // 776 | 2010  arrangement: 1 tanker on a hawser from a moored buoy (creators 8, 13), 3 pendular yaw arm PNDARM, 4 yaw table about EQLYAW; second: BIARCO
  std::int32_t VESTYP;                        // 777 | 2011  hull type (kHull...): 1 ship/barge/tanker, 2 floating jack-up (not available), 3 semisubmersible, 4 disc buoy, 5 tension-leg platform, 6 caisson spar (hydrostatics page item 11); second: BVSTYP
  std::int32_t AUXVSH;                        // 778 | 2012  1 takes the vessel RAOs from the user's file (gyradii and bilge page item 13); second: BAXVSH
  std::int32_t CATFBK;                        // 779 | 2013  1 outputs the static wave-force versus mooring-force analysis (periods and damping page item 14); 0 below creator 10; second: BCTFBK
  std::int32_t MORFBK;                        // 780 | 2014  1 feeds mooring forces back into the wave-frequency motions (periods and damping page item 13); 0 below creator 10; second: BMRFBK
  std::int32_t LSGDMP;                        // 781 | 2015  disc-buoy surge moor-modified damping: 0 computed, 1 the user's SGMDMP in percent of critical; second: BSGDMP
  std::int32_t LSWDMP;                        // 782 | 2016  disc-buoy sway moor-modified damping: 0 computed, 1 the user's SWMDMP in percent of critical; second: BSWDMP
  std::int32_t LYWDMP;                        // 783 | 2017  disc-buoy yaw moor-modified damping: 0 computed, 1 the user's YWMDMP in percent of critical; second: BYWDMP
  std::int32_t LSGPRD;                        // 784 | 2018  disc-buoy surge moor-modified period: 0 computed, 1 the user's period held in SGK; second: BSGPRD
  std::int32_t LSWPRD;                        // 785 | 2019  disc-buoy sway moor-modified period: 0 computed, 1 the user's period held in SWK; second: BSWPRD
  std::int32_t LYWPRD;                        // 786 | 2020  disc-buoy yaw moor-modified period: 0 computed, 1 the user's period held in YWK; second: BYWPRD
  std::int32_t LWVCOF;                        // 787 | 2021  wave-drift model codes of Cx, Cy, Cz, 4 bits each (table above LCBARG; low-frequency load-model page); second: BWVCOF
  std::int32_t LSPM;                          // 788 | 2022  logical: single-point (turret) mooring geometry; second: BLSPM
  std::int32_t DECKUP;                        // 789 | 2023  1 the user RAOs are in the deck-vertical coordinate system (gyradii and bilge page item 14); second: BDEKUP
  std::int32_t LVMR1;                         // 790 | 2024  1 user force 1 acts on the moorings, 0 on the vessel; second: BTPCM6_AV1
  std::int32_t SEMI_LIKE;                     // 791 | 2025  logical: semisubmersible-like hull, 1 for hull types 3, 5, 6 (semi_like()); set by the vessel checks; second: B_SEMI_LIKE
  std::int32_t AXFC2;                         // 792 | 2026  1 user force 2 is on; the vessel checks clear it when AUXFRC is 0; second: BTPCM6_AV2(1-8)
  std::int32_t CRDS2;                         // 793 | 2027  axes of user force 2: 0 global, nonzero vessel
  std::int32_t LVMR2;                         // 794 | 2028  1 user force 2 acts on the moorings, 0 on the vessel
  std::int32_t LXTDP2;                        // 795 | 2029  spare; not used
  std::int32_t AXFC3;                         // 796 | 2030  1 user force 3 is on; the vessel checks clear it when AUXFRC or AXFC2 is 0
  std::int32_t CRDS3;                         // 797 | 2031  axes of user force 3: 0 global, nonzero vessel
  std::int32_t LVMR3;                         // 798 | 2032  1 user force 3 acts on the moorings, 0 on the vessel
  std::int32_t LXTDP3;                        // 799 | 2033  spare; not used
  FArray<std::int32_t, 104> ITPCM6;           // 800-903 | 2034-2137  spare block; not used; second: BTPCM6
  float REALDUM1;                             // 904 | 2138  spare; not used; second: BREALDUM1
  FArray<float, 3, 149> RACC;                 // 905-1351 | 2139-2585  motion-report points (x, y, z) on the vessel, ft or m, NACC in use; point 1 the towline attachment point (towline page item 7; the tug's item 8); second: BRACC
  float WPITCH;                               // 1352 | 2586  natural pitch frequency, rad/s; left by the characteristics pass of the vessel motions; second: BTOP2
  float XWNDAR;                               // 1353 | 2587  head-on effective wind drag area, ft^2 or m^2 (areas page item 2); also TXWNDA; second: BXWNDA
  float XWARM;                                // 1354 | 2588  y of the head-on wind area centroid from the centre of gravity, ft or m (areas page item 3); second: BXWARM
  float YWNDAR;                               // 1355 | 2589  beam-on effective wind drag area, ft^2 or m^2 (areas page item 5); also TYWNDA; second: BYWNDA
  float YWARM;                                // 1356 | 2590  x of the beam-on wind area centroid from the centre of gravity, ft or m (areas page item 6); second: BYWARM
  float XCURAR;                               // 1357 | 2591  head-on effective current drag area, ft^2 or m^2 (areas page item 12); also TXCURA; second: BXCURA
  float XCARM;                                // 1358 | 2592  y of the head-on current area centroid from the centre of gravity, ft or m (areas page item 13); second: BXCARM
  float YCURAR;                               // 1359 | 2593  beam-on effective current drag area, ft^2 or m^2 (areas page item 15); also TYCURA; second: BYCURA
  float YCARM;                                // 1360 | 2594  x of the beam-on current area centroid from the centre of gravity, ft or m (areas page item 16); second: BYCARM
  float BOWFAC;                               // 1361 | 2595  bow shape factor of wave reflection, default 1.0 (areas page item 21); second: BBOWCF
  float WNDFAC;                               // 1362 | 2596  wind force enhancement factor, a multiplier (areas page item 8); also TWNDCF; second: BWNDCF
  float CURFAC;                               // 1363 | 2597  current force enhancement factor, a multiplier (areas page item 18); also TCURCF; second: BCURCF
  float WVFCY;                                // 1364 | 2598  wave reflection beam-on enhancement factor, default 1.0 (areas page item 24); second: BWVFCY
  float TRIMDG;                               // 1365 | 2599  trim angle, degrees, bow down positive (gyradii and bilge page item 11); second: BTRMDG
  float HEELDG;                               // 1366 | 2600  heel angle, degrees, starboard down positive (gyradii and bilge page item 12); second: BHELDG
  float VWDFAC;                               // 1367 | 2601  variable wave reflection enhancement factor, default 1.0 (areas page item 26); second: BVWDFC
  float STRNFC;                               // 1368 | 2602  stern shape factor of wave reflection, default 1.25 (areas page item 22); second: BSTRNC
  float PTDAMP;                               // 1369 | 2603  user pitch damping, percent of critical (periods and damping page item 4); second: BPITDM
  float RLDAMP;                               // 1370 | 2604  user roll damping, percent of critical (periods and damping page item 6); second: BROLDM
  float HVDAMP;                               // 1371 | 2605  user heave damping, percent of critical (periods and damping page item 2); second: BHEVDM
  float PITPRD;                               // 1372 | 2606  user pitch natural period, s (periods and damping page item 10); second: BPITPD
  float ROLPRD;                               // 1373 | 2607  user roll natural period, s (periods and damping page item 12); second: BROLPD
  float HEVPRD;                               // 1374 | 2608  user heave natural period, s (periods and damping page item 8); second: BHEVPD
  float XSALM;                                // 1375 | 2609  x of the turret (single-point attachment) centroid, ft or m; the towline page copies RACC point 1 x here; second: BXSALM
  float PNDARM;                               // 1376 | 2610  pendular mooring arm of the yaw moment (IARCO 3), ft or m; no page sets it; second: BPNDRM
  // Mooring terms of the disc-buoy hull, read and written by its hull forms.
  float SGK;                                  // 1377 | 2611  surge mooring stiffness, kips/ft or t/m; with LSGPRD on, the user's moor-modified surge period, s; second: BSGK
  float SWK;                                  // 1378 | 2612  sway mooring stiffness, kips/ft or t/m; with LSWPRD on, the user's moor-modified sway period, s; second: BSWK
  float YWK;                                  // 1379 | 2613  yaw mooring stiffness (converted as kips/ft or t/m); with LYWPRD on, the user's moor-modified yaw period, s; second: BYWK
  float HVK;                                  // 1380 | 2614  heave mooring stiffness, kips/ft or t/m; second: BHVK
  float PTK;                                  // 1381 | 2615  pitch mooring stiffness (converted as kips/ft or t/m); second: BPTK
  float RLK;                                  // 1382 | 2616  roll mooring stiffness (converted as kips/ft or t/m); second: BRLK
  float SGMDMP;                               // 1383 | 2617  surge moor-modified damping: percent of critical with LSGDMP on, else force per unit velocity; second: BSGMDM
  float SWMDMP;                               // 1384 | 2618  sway moor-modified damping: percent of critical with LSWDMP on, else force per unit velocity; second: BSWMDM
  float YWMDMP;                               // 1385 | 2619  yaw moor-modified damping: percent of critical with LYWDMP on; second: BYWMDM
  float HVMDMP;                               // 1386 | 2620  heave moor-modified damping; second: BHVMDM
  float PTMDMP;                               // 1387 | 2621  pitch moor-modified damping; second: BPTMDM
  float RLMDMP;                               // 1388 | 2622  roll moor-modified damping; second: BRLMDM
  float SIZE;                                 // 1389 | 2623  tanker size blend of the wind model, 0 to 1; written by the environmental-load preparation; second: BSIZE
  float LOADED;                               // 1390 | 2624  freeboard-based load, percent: 100 x full-load / simulation freeboard (100 OCIMF loaded, 32 ballasted) (low-frequency load-model page item 7); second: BLODED
  float BOWWND;                               // 1391 | 2625  above-water bow factor of the tanker wind model: 0 conventional, 1 cylindrical, between interpolated (low-frequency load-model page item 6); second: BBOWWD
  float DFTPCT;                               // 1392 | 2626  draft-based load, percent: 100 x simulation / full-load draft (100 and 40 the NSMB current conditions); second: BDFTPC
  float BOWCUR;                               // 1393 | 2627  below-water bow factor of the tanker current models: 0 conventional with bulb, 1 cylindrical without bulb; second: BBOWCR
  float DSPPCT;                               // 1394 | 2628  displacement-based load, percent (tanker particulars); second: BDSPPC
  float BOWWAV;                               // 1395 | 2629  bow shape factor of the wave-drift model; second: BBOWWV
  float VESMAS;                               // 1396 | 2630  vessel mass, DISPL / g; written by the low-frequency solver; second: BVSMAS
  float SRGMAS;                               // 1397 | 2631  surge virtual mass, VESMAS x surge mass coefficient; written by the low-frequency solver; second: BSRGMS
  float SWYMAS;                               // 1398 | 2632  sway virtual mass, VESMAS x sway mass coefficient; written by the low-frequency solver; second: SBWYMS
  float YAWMAS;                               // 1399 | 2633  yaw virtual moment of inertia, VESMAS x yaw coefficient x YGYR^2; written by the low-frequency solver; second: BYAWMS
  float ZXWARM;                               // 1400 | 2634  z of the head-on wind area centroid from the keel, ft or m (areas page item 4); second: BZXWRM
  float ZYWARM;                               // 1401 | 2635  z of the beam-on wind area centroid from the keel, ft or m (areas page item 7); second: BZYWRM
  float ZXCARM;                               // 1402 | 2636  z of the head-on current area centroid from the keel, ft or m (areas page item 14); second: BZXCRM
  float ZYCARM;                               // 1403 | 2637  z of the beam-on current area centroid from the keel, ft or m (areas page item 17); second: BZYCRM
  float WVFCX;                                // 1404 | 2638  wave reflection head-on enhancement factor, default 1.0 (areas page item 23); second: BWVFCX
  float WVFCM;                                // 1405 | 2639  wave reflection moment enhancement factor, default 1.0 (areas page item 25); second: BWVFCM
  float VGLDIR;                               // 1406 | 2640  global direction of the vessel's motion, degrees (gyradii and bilge page item 10); 0 when VFWD is 0; second: BVGLDR
  float XSHDOW;                               // 1407 | 2641  head-on shadowing and geometry factor of the legacy semi drift model (low-frequency load-model page item 27); second: BXSHDW
  float YSHDOW;                               // 1408 | 2642  beam-on shadowing and geometry factor of the legacy semi drift model (low-frequency load-model page item 28); second: BYSHDW
  float DISPL;                                // 1409 | 2643  displacement, the total simulated weight, kips or metric tons (hydrostatics page item 1); also TDISPL; second: BDISPL
  float VKB;                                  // 1410 | 2644  vertical centre of buoyancy above the keel, VKB, ft or m (hydrostatics page item 4); also TVKB; second: BVKB
  float VKG;                                  // 1411 | 2645  vertical centre of gravity above the keel, VKG, ft or m (hydrostatics page item 5); also TVKG; second: BVKG
  float DRAFT;                                // 1412 | 2646  mean draft, ft or m (hydrostatics page item 10); also TDRAFT; second: BDRAFT
  float AWP;                                  // 1413 | 2647  waterplane area, ft^2 or m^2 (hydrostatics page item 7); also TAWP; second: BAWP
  float PGYR;                                 // 1414 | 2648  pitch radius of gyration, ft or m (gyradii and bilge page item 1); also TPGYR; second: BPGYR
  float RGYR;                                 // 1415 | 2649  roll radius of gyration, ft or m (gyradii and bilge page item 2); also TRGYR; second: BRGYR
  float YGYR;                                 // 1416 | 2650  yaw radius of gyration, ft or m (gyradii and bilge page item 3); also TYGYR; second: BYGYR
  float VKMT;                                 // 1417 | 2651  transverse metacentric height above the keel, KMT, ft or m (hydrostatics page item 2); also TVKMT; second: BVKMT
  float VKML;                                 // 1418 | 2652  longitudinal metacentric height above the keel, KML, ft or m (hydrostatics page item 3); also TVKML; second: BVKML
  float LWL;                                  // 1419 | 2653  waterline length, ft or m (hydrostatics page item 8); also TLWL; second: BLWL
  float BWL;                                  // 1420 | 2654  waterline beam, ft or m (hydrostatics page item 9); also TBWL; second: BBWL
  float BILGR;                                // 1421 | 2655  bilge radius at the maximum-beam station, ft or m (gyradii and bilge page item 4); also TBILGR; second: BBILGR
  float TKEEL;                                // 1422 | 2656  bilge keel length, ft or m (gyradii and bilge page item 6); also TTKEEL; second: BTKEEL
  float RKEEL;                                // 1423 | 2657  bilge keel average width, ft or m (gyradii and bilge page item 7); also TRKEEL; second: BRKEEL
  float DKEEL;                                // 1424 | 2658  bilge keel attach line's distance from the centreline, ft or m (gyradii and bilge page item 8); also TDKEEL; second: BDKEEL
  float VFWD;                                 // 1425 | 2659  speed through the water, ft/s or m/s (gyradii and bilge page item 9, shown in knots); also TVFWD; second: BVFWD
  // Estimates from the hull members, written by the semisubmersible
  // characteristics and shown on their report page.
  float VCBEST;                               // 1426 | 2660  member-based height of the centre of buoyancy, ft or m; second: BARP(1-9)
  float GMTEST;                               // 1427 | 2661  member-based transverse metacentric height GM, ft or m
  float GMLEST;                               // 1428 | 2662  member-based longitudinal metacentric height GM, ft or m
  float VOLEST;                               // 1429 | 2663  member-based displaced volume, ft^3 or m^3
  float AWPEST;                               // 1430 | 2664  member-based waterplane area, ft^2 or m^2
  float XCBEST;                               // 1431 | 2665  member-based x of the centre of buoyancy, ft or m
  float YCBEST;                               // 1432 | 2666  member-based y of the centre of buoyancy, ft or m
  float XWPCTR;                               // 1433 | 2667  member-based x of the waterplane centroid, ft or m
  float YWPCTR;                               // 1434 | 2668  member-based y of the waterplane centroid, ft or m
  float XVFRC;                                // 1435 | 2669  user force 1 (constant force), x component, kips or metric tons (external-force page item 2); second: BXVFRC
  float YVFRC;                                // 1436 | 2670  user force 1 (constant force), y component, kips or metric tons (external-force page item 3); second: BYVFRC
  float VESMOM;                               // 1437 | 2671  user force 1 applied yaw moment, ft-kips or t-m (external-force page item 4); second: BVSMOM
  float VESAN0;                               // 1438 | 2672  heading in quiescent conditions, degrees; the static stage turns it into radians in place; second: BVSAN0
  float XVLOC;                                // 1439 | 2673  user force 1 application point x from the centre of gravity, vessel axes, ft or m (external-force page item 6); second: BXVLOC
  float YVLOC;                                // 1440 | 2674  user force 1 application point y from the centre of gravity, vessel axes, ft or m (external-force page item 7); second: BYVLOC
  std::int32_t AUXFRC;                        // 1441 | 2675  1 user force 1 (constant force and moment) is on (external-force page item 1); second: BAXFRC
  std::int32_t CRDSYS;                        // 1442 | 2676  axes of user force 1: 0 global, nonzero vessel (external-force page item 5); second: BCDSYS
  std::int32_t DPAFLG;                        // 1443 | 2677  dynamic-positioning heading control bits: bit 1 on, bit 2 estimate the yaw spring DPASPR; second: BARDP1
  std::int32_t DPRFLG;                        // 1444 | 2678  dynamic-positioning position control bits: bit 1 on; second: BARDP2
  float DPANG;                                // 1445 | 2679  dynamic-positioning target heading, degrees; second: BARDP(1-14)
  float DPADMP;                               // 1446 | 2680  dynamic-positioning yaw damping, percent of critical
  float DPASPR;                               // 1447 | 2681  dynamic-positioning yaw spring, ft-kips/rad or t-m/rad; estimated by the equilibrium when DPAFLG bit 2 is set
  float DPXPNT;                               // 1448 | 2682  dynamic-positioning set point x, global axes, ft or m
  float DPXDMP;                               // 1449 | 2683  dynamic-positioning surge damping, percent of critical
  float DPXSPR;                               // 1450 | 2684  dynamic-positioning x spring, kips/ft or t/m
  float DPYPNT;                               // 1451 | 2685  dynamic-positioning set point y, global axes, ft or m
  float DPYDMP;                               // 1452 | 2686  dynamic-positioning sway damping, percent of critical
  float DPYSPR;                               // 1453 | 2687  dynamic-positioning y spring, kips/ft or t/m
  float DPXFRC;                               // 1454 | 2688  dynamic-positioning constant force x, kips or metric tons; the static stage clears it
  float DPYFRC;                               // 1455 | 2689  dynamic-positioning constant force y, kips or metric tons; the static stage clears it
  float DPMOM;                                // 1456 | 2690  dynamic-positioning yaw moment, ft-kips or t-m; the equilibrium sets minus the environmental moment at DPANG
  float DPXLOC;                               // 1457 | 2691  dynamic-positioning force location x, ft or m; the static stage clears it
  float DPYLOC;                               // 1458 | 2692  dynamic-positioning force location y, ft or m; the static stage clears it
  float ZVLOC;                                // 1459 | 2693  user force 1 application point height, ft or m; second: BZVLOC
  float SPECF1;                               // 1460 | 2694  user force 1 force spectral density (converted as force squared); a nonzero value needs a mean force; second: BSPCF1
  float SPECM1;                               // 1461 | 2695  user force 1 moment spectral density (converted as moment squared); second: BSFCM1
  float FEXDP1;                               // 1462 | 2696  user force 1 linear force damping coefficient, kips/(ft/s) or t/(m/s) (low-frequency solver); second: BFXDP1
  float MEXDP1;                               // 1463 | 2697  user force 1 linear moment damping coefficient, ft-kips/(rad/s) or t-m/(rad/s) (low-frequency solver); also RTPCM8; second: BARP2, BMXDP1
  float PKFCM1;                               // 1464 | 2698  user force 1 peak factor of the low-frequency statistics; 0 or less: none; second: BARPP0(1-46)
  float ZVFRC;                                // 1465 | 2699  user force 1 (constant force), z component, kips or metric tons
  float XVSMO1;                               // 1466 | 2700  user force 1 moment term (x), ft-kips or t-m; no stage gives it a use
  float YVSMO1;                               // 1467 | 2701  user force 1 moment term (y), ft-kips or t-m; no stage gives it a use
  float XVFRC2;                               // 1468 | 2702  user force 2, x component, kips or metric tons
  float YVFRC2;                               // 1469 | 2703  user force 2, y component, kips or metric tons
  float ZVFRC2;                               // 1470 | 2704  user force 2, z component, kips or metric tons
  float XVSMO2;                               // 1471 | 2705  user force 2 moment term (x), ft-kips or t-m; no stage gives it a use
  float YVSMO2;                               // 1472 | 2706  user force 2 moment term (y), ft-kips or t-m; no stage gives it a use
  float VESMO2;                               // 1473 | 2707  user force 2 applied yaw moment, ft-kips or t-m
  float SPECF2;                               // 1474 | 2708  user force 2 force spectral density (converted as force squared)
  float SPECM2;                               // 1475 | 2709  user force 2 moment spectral density (converted as moment squared)
  float XVLOC2;                               // 1476 | 2710  user force 2 application point x from the centre of gravity, vessel axes, ft or m
  float YVLOC2;                               // 1477 | 2711  user force 2 application point y from the centre of gravity, vessel axes, ft or m
  float ZVLOC2;                               // 1478 | 2712  user force 2 application point height, ft or m
  float FEXDP2;                               // 1479 | 2713  user force 2 linear force damping coefficient, kips/(ft/s) or t/(m/s) (low-frequency solver)
  float MEXDP2;                               // 1480 | 2714  user force 2 linear moment damping coefficient, ft-kips/(rad/s) or t-m/(rad/s) (low-frequency solver)
  float PKFCM2;                               // 1481 | 2715  user force 2 peak factor of the low-frequency statistics; 0 or less: none
  float XVFRC3;                               // 1482 | 2716  user force 3, x component, kips or metric tons
  float YVFRC3;                               // 1483 | 2717  user force 3, y component, kips or metric tons
  float ZVFRC3;                               // 1484 | 2718  user force 3, z component, kips or metric tons
  float XVSMO3;                               // 1485 | 2719  user force 3 moment term (x), ft-kips or t-m; no stage gives it a use
  float YVSMO3;                               // 1486 | 2720  user force 3 moment term (y), ft-kips or t-m; no stage gives it a use
  float VESMO3;                               // 1487 | 2721  user force 3 applied yaw moment, ft-kips or t-m
  float SPECF3;                               // 1488 | 2722  user force 3 force spectral density (converted as force squared)
  float SPECM3;                               // 1489 | 2723  user force 3 moment spectral density (converted as moment squared)
  float XVLOC3;                               // 1490 | 2724  user force 3 application point x from the centre of gravity, vessel axes, ft or m
  float YVLOC3;                               // 1491 | 2725  user force 3 application point y from the centre of gravity, vessel axes, ft or m
  float ZVLOC3;                               // 1492 | 2726  user force 3 application point height, ft or m
  float FEXDP3;                               // 1493 | 2727  user force 3 linear force damping coefficient, kips/(ft/s) or t/(m/s) (low-frequency solver)
  float MEXDP3;                               // 1494 | 2728  user force 3 linear moment damping coefficient, ft-kips/(rad/s) or t-m/(rad/s) (low-frequency solver)
  float PKFCM3;                               // 1495 | 2729  user force 3 peak factor of the low-frequency statistics; 0 or less: none
  float XVFRC4;                               // 1496 | 2730  fourth user force's XVFRC; not used
  float YVFRC4;                               // 1497 | 2731  fourth user force's YVFRC; not used
  float ZVFRC4;                               // 1498 | 2732  fourth user force's ZVFRC; not used
  float XVSMO4;                               // 1499 | 2733  fourth user force's XVSMO; not used
  float YVSMO4;                               // 1500 | 2734  fourth user force's YVSMO; not used
  float VESMO4;                               // 1501 | 2735  fourth user force's VESMO; not used
  float SPECF4;                               // 1502 | 2736  fourth user force's SPECF; not used
  float SPECM4;                               // 1503 | 2737  fourth user force's SPECM; not used
  float XVLOC4;                               // 1504 | 2738  fourth user force's XVLOC; not used
  float YVLOC4;                               // 1505 | 2739  fourth user force's YVLOC; not used
  float ZVLOC4;                               // 1506 | 2740  fourth user force's ZVLOC; not used
  float FEXDP4;                               // 1507 | 2741  fourth user force's FEXDP; not used
  float MEXDP4;                               // 1508 | 2742  fourth user force's MEXDP; not used
  float PKFCM4;                               // 1509 | 2743  fourth user force's PKFCM; not used
  float CxUser;                               // 1510 | 2744  user force coefficient Cx; not used; second: BARPP(1-140)
  float CyUser;                               // 1511 | 2745  user force coefficient Cy; not used
  float CzUser;                               // 1512 | 2746  user force coefficient Cz; not used
  float CmxUser;                              // 1513 | 2747  user moment coefficient about x; not used
  float CmyUser;                              // 1514 | 2748  user moment coefficient about y; not used
  float CmzUser;                              // 1515 | 2749  user moment coefficient about z; not used
  FArray<float, 134> RTPCM7;                  // 1516-1649 | 2750-2883  spare block; not used
  float CG_to_Midship;                        // 1650 | 2884  distance of the centre of gravity from midships, positive aft, ft or m (hydrostatics page item 6); second: BCG_to_Midship
  float ACCZDIST;                             // 1651 | 2885  vertical distance of the acceleration points, ft or m; not used; second: BACCZDIST
  float XCURNTDN;                             // 1652 | 2886  near-hull current factor, x on the downstream side (drift loads, vessel checks); second: BXCURNTDN
  float XCURNTUP;                             // 1653 | 2887  near-hull current factor, x on the upstream side (drift loads, vessel checks); second: BXCURNTUP
  float YCURNTDN;                             // 1654 | 2888  near-hull current factor, y on the downstream side (drift loads, vessel checks); second: BYCURNTDN
  float YCURNTUP;                             // 1655 | 2889  near-hull current factor, y on the upstream side; read only by the vessel checks; second: BYCURNTUP
  float MUNKFAC1;                             // 1656 | 2890  first Munk-moment factor of the current yaw moment; written by the environmental-load preparation; second: BMUNKFAC1
  float MUNKFAC2;                             // 1657 | 2891  second Munk-moment factor; read by the environmental loads; second: BMUNKFAC2
  float MUNKFAC3;                             // 1658 | 2892  third Munk-moment factor; not used; second: BMUNKFAC3
  float WVDGCX;                               // 1659 | 2893  wave absorption head-on enhancement factor, default 1.0 (areas page item 31); second: BWVDGCX
  float WVDGCY;                               // 1660 | 2894  wave absorption beam-on enhancement factor, default 1.0 (areas page item 32); second: BWVDGCY
  float WVDGCM;                               // 1661 | 2895  wave absorption moment enhancement factor, default 1.0 (areas page item 33); second: BWVDGCM
  float VWDRGFC;                              // 1662 | 2896  variable wave absorption enhancement factor, default 1.0 (areas page item 34); second: BVWDRGFC
  float TLNHT;                                // 1663 | 2897  towline attachment height, z of RACC point 1, ft or m (copied by the towline page); also ENDHT; second: BLNHT
  float TLNANG;                               // 1664 | 2898  mean towline angle from the vertical at this vessel's end, radians; written by the line tables; also TOWANG; second: BLNANG
  float CNTSEP;                               // 1665 | 2899  separation of the two vessels' reference points along x after the static stage, ft or m; also TCNTSP; second: BCNTSP
  float DWTONS;                               // 1666 | 2900  deadweight, kips or metric tons (the tanker particulars show long tons; low-frequency load-model page item 31); last word of the vessel proper; second: BDWTNS
  // Case words carried in the block: not swapped with the vessel. The unit
  // conversion converts the first block's with the top-level words and the
  // second block's with the second vessel (the anchored tug reads its own
  // yaw table).
  float excursionLimitDiameter;               // 1667 | 2901  excursion-limit diameter, ft or m; 0 automatic (time-domain export); second: BAR2
  float AR3;                                  // 1668 | 2902  spare; not used; second: BAR3
  float AR4;                                  // 1669 | 2903  spare; not used; second: BAR4
  float AR5;                                  // 1670 | 2904  spare; not used; second: BAR5
  float YAWINC;                               // 1671 | 2905  step of the yaw-moment table AUXTRQ, degrees; second: BYWINC
  float EQLYAW;                               // 1672 | 2906  equilibrium yaw of the yaw-moment table, degrees; second: BEQLYW
  float OFFINC;                               // 1673 | 2907  offset increment, ft or m; converted, not read by the analysis; second: BOFINC
  float HMIN;                                 // 1674 | 2908  smallest nonzero load of the line tables, kips or metric tons; 0: the line-table stage chooses (towline page item 3); second: BAR9
  float TLOAD;                                // 1675 | 2909  largest horizontal load of the line tables, kips or metric tons (towline page item 2); second: BTLOAD
  float SGLFDP;                               // 1676 | 2910  user surge low-frequency damping, percent of critical (low-frequency page item 3); second: BSGLFD
  float SWLFDP;                               // 1677 | 2911  user sway (low sway-yaw mode) low-frequency damping, percent of critical (low-frequency page item 5); second: BSWLFD
  float YWLFDP;                               // 1678 | 2912  user yaw (high sway-yaw mode) low-frequency damping, percent of critical (low-frequency page item 7); second: BYWLFD
  float AR14;                                 // 1679 | 2913  spare; not used; second: BAR14
  float AR15;                                 // 1680 | 2914  spare; not used; second: BAR15
  float AR16;                                 // 1681 | 2915  spare; not used; second: BAR16
  float AR17;                                 // 1682 | 2916  spare; not used; second: BAR17
  float AR18;                                 // 1683 | 2917  spare; not used; second: BAR18
  float AR19;                                 // 1684 | 2918  spare; not used; second: BAR19
  float AR20;                                 // 1685 | 2919  spare; not used; second: BAR20
  FArray<float, 90> AUXFOR;                   // 1686-1775 | 2920-3009  auxiliary force table, 90 values, kips or metric tons; not read; second: BAXFOR
  FArray<float, kYawTableRows> AUXTRQ;        // 1776-1865 | 3010-3099  yaw moments at yaw deviations (i-1) x YAWINC, ft-kips or t-m, NUMTAB in use (environmental loads); second: BAXTRQ
  std::int32_t IL0;                           // 1866 | 3100  spare; not used; also ITPCM7; second: BILP(1-40)
  std::int32_t WriteAuxDatFiles;              // 1867 | 3101  1 writes the support files of the time-domain program (End of Session page)
  std::int32_t SupressSemiDragSpec;           // 1868 | 3102  1 suppresses the semisubmersible drag spectrum (time-domain export)
  std::int32_t ForceAllRebuilds;              // 1869 | 3103  1 rebuilds every time-domain support map (time-domain export)
  FArray<std::int32_t, 27> ITPCBristalon;     // 1870-1896 | 3104-3130  spare block of the time-domain export options; not used
  FArray<std::int32_t, 9> ITPCM8;             // 1897-1905 | 3131-3139  spare block; not used
  std::int32_t IL1;                           // 1906 | 3140  legacy word of older versions; copied unchanged; second: BIL1
  std::int32_t IL2;                           // 1907 | 3141  legacy word of older versions; copied unchanged; second: BIL2
  std::int32_t LEXTND;                        // 1908 | 3142  1 the wave-frequency excitation is a line extension, not regular waves (extension page); also ISURGE; second: BSURGE
  std::int32_t YAWTBL;                        // 1909 | 3143  1 adds the tabulated yaw moment AUXTRQ in the environmental loads; second: BYWTBL
  std::int32_t AUXTBL;                        // 1910 | 3144  auxiliary table option; not used; second: BAXTBL
  std::int32_t LSGLFD;                        // 1911 | 3145  surge low-frequency damping: 0 computed, 1 the user's SGLFDP (low-frequency page); second: BIDMP
  std::int32_t LSWLFD;                        // 1912 | 3146  sway low-frequency damping: 0 computed, 1 the user's SWLFDP (low-frequency page); second: LBSWDP
  std::int32_t LYWLFD;                        // 1913 | 3147  yaw low-frequency damping: 0 computed, 1 the user's YWLFDP (low-frequency page); second: LBYWDP
  std::int32_t IL9;                           // 1914 | 3148  spare; not used; second: BMXTAB
  std::int32_t NTAB;                          // 1915 | 3149  rows of the line interpolation tables, 0-90, 90 in a new case (towline page item 4); also NUMTAB; second: BNMTAB
  std::int32_t IL10;                          // 1916 | 3150  spare; not used; second: BIL10
  std::int32_t IL11;                          // 1917 | 3151  spare; not used; second: BIL11
  std::int32_t IL12;                          // 1918 | 3152  spare; not used; second: BIL12
  std::int32_t IL13;                          // 1919 | 3153  spare; not used; second: BIL13
  std::int32_t LQUAS;                         // 1920 | 3154  1 calculates low-frequency dynamics (low-frequency page item 1); 0 passes over pages 22-27; second: BLQUAS
  std::int32_t LDYN;                          // 1921 | 3155  1 simulates line and vessel wave-frequency dynamics (output options page 1 item 6); second: BLDYN
  std::int32_t IL16;                          // 1922 | 3156  spare; not used; second: BIL16
  std::int32_t IL17;                          // 1923 | 3157  spare; not used; second: BIL17
  std::int32_t IANC;                          // 1924 | 3158  1 treats the barge as a fixed anchor: single-line mooring of the tug (towline page item 11); second: BIANC
  std::int32_t IL20;                          // 1925 | 3159  spare; not used; second: BIL20
  FArray<std::int32_t, 61> ITPCM9;            // 1926-1986 | 3160-3220  spare block; not used; second: BILP8

  // Other names of the same words; the T names are the tanker estimator's.
  HARLOX_OVER(IVESL, NACC, FArray<std::int32_t, 1>) // 754 | 1988  NACC as a one-word array: the first word of the block
  HARLOX_SAME(TLROLL, LROLL, std::int32_t)    // 760 | 1994  LROLL under the tanker estimator's name
  HARLOX_SAME(TLBOW, LBOW, std::int32_t)      // 761 | 1995  LBOW under the tanker estimator's name
  HARLOX_SAME(TLKEEL, LKEEL, std::int32_t)    // 762 | 1996  LKEEL under the tanker estimator's name
  HARLOX_SAME(TRLTYP, ROLTYP, std::int32_t)   // 763 | 1997  ROLTYP under the tanker estimator's name
  HARLOX_SAME(TLSTRN, LSTERN, std::int32_t)   // 764 | 1998  LSTERN under the tanker estimator's name
  HARLOX_SAME(TXWNDA, XWNDAR, float)          // 1353 | 2587  XWNDAR under the tanker estimator's name
  HARLOX_SAME(TYWNDA, YWNDAR, float)          // 1355 | 2589  YWNDAR under the tanker estimator's name
  HARLOX_SAME(TXCURA, XCURAR, float)          // 1357 | 2591  XCURAR under the tanker estimator's name
  HARLOX_SAME(TYCURA, YCURAR, float)          // 1359 | 2593  YCURAR under the tanker estimator's name
  HARLOX_SAME(TWNDCF, WNDFAC, float)          // 1362 | 2596  WNDFAC under the tanker estimator's name
  HARLOX_SAME(TCURCF, CURFAC, float)          // 1363 | 2597  CURFAC under the tanker estimator's name
  HARLOX_SAME(TDISPL, DISPL, float)           // 1409 | 2643  DISPL under the tanker estimator's name
  HARLOX_SAME(TVKB, VKB, float)               // 1410 | 2644  VKB under the tanker estimator's name
  HARLOX_SAME(TVKG, VKG, float)               // 1411 | 2645  VKG under the tanker estimator's name
  HARLOX_SAME(TDRAFT, DRAFT, float)           // 1412 | 2646  DRAFT under the tanker estimator's name
  HARLOX_SAME(TAWP, AWP, float)               // 1413 | 2647  AWP under the tanker estimator's name
  HARLOX_SAME(TPGYR, PGYR, float)             // 1414 | 2648  PGYR under the tanker estimator's name
  HARLOX_SAME(TRGYR, RGYR, float)             // 1415 | 2649  RGYR under the tanker estimator's name
  HARLOX_SAME(TYGYR, YGYR, float)             // 1416 | 2650  YGYR under the tanker estimator's name
  HARLOX_SAME(TVKMT, VKMT, float)             // 1417 | 2651  VKMT under the tanker estimator's name
  HARLOX_SAME(TVKML, VKML, float)             // 1418 | 2652  VKML under the tanker estimator's name
  HARLOX_SAME(TLWL, LWL, float)               // 1419 | 2653  LWL under the tanker estimator's name
  HARLOX_SAME(TBWL, BWL, float)               // 1420 | 2654  BWL under the tanker estimator's name
  HARLOX_SAME(TBILGR, BILGR, float)           // 1421 | 2655  BILGR under the tanker estimator's name
  HARLOX_SAME(TTKEEL, TKEEL, float)           // 1422 | 2656  TKEEL under the tanker estimator's name
  HARLOX_SAME(TRKEEL, RKEEL, float)           // 1423 | 2657  RKEEL under the tanker estimator's name
  HARLOX_SAME(TDKEEL, DKEEL, float)           // 1424 | 2658  DKEEL under the tanker estimator's name
  HARLOX_SAME(TVFWD, VFWD, float)             // 1425 | 2659  VFWD under the tanker estimator's name
  HARLOX_OVER(RTPCM8, MEXDP1, FArray<float, 1>) // 1463 | 2697  MEXDP1 as the one-word spare block
  HARLOX_SAME(ENDHT, TLNHT, float)            // 1663 | 2897  towline end height, TLNHT
  HARLOX_SAME(TOWANG, TLNANG, float)          // 1664 | 2898  towline angle, TLNANG
  HARLOX_SAME(TCNTSP, CNTSEP, float)          // 1665 | 2899  centre separation, CNTSEP
  HARLOX_OVER(ITPCM7, IL0, FArray<std::int32_t, 1>) // 1866 | 3100  IL0 as the one-word spare block
  HARLOX_SAME(ISURGE, LEXTND, std::int32_t)   // 1908 | 3142  line-extension option, LEXTND
  HARLOX_SAME(NUMTAB, NTAB, std::int32_t)     // 1915 | 3149  line-table row count, NTAB
};

static_assert(sizeof(VesselBlock) == 1233 * 4);

// Words of a vessel proper, NACC through DWTONS: what the swap of the two
// vessels exchanges. The later words of the block belong to the case.
inline constexpr std::int32_t kVesselProperWords = 913;
static_assert(offsetof(VesselBlock, DWTONS) - offsetof(VesselBlock, NACC) == 4 * (kVesselProperWords - 1));

}  // namespace harlox
