#include "session/newcase.hpp"

#include <cstring>

#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Shape of the case's tables.
constexpr int kMotionComponents = 6;
constexpr int kWavePeriods = 100;
constexpr float kFirstWavePeriod = 5.0f;  // s
constexpr float kWavePeriodStep = 0.5f;   // s
constexpr int kMemberComponents = 3;

// Limits of the multi-line products and of the towing program.
constexpr std::int32_t kMultiLineLimit = 149;
constexpr std::int32_t kElementsPerType = 25;
constexpr std::int32_t kPointsPerLineTable = 90;
// Seabed of a line type (ANCTYP): solid exactly when 1.
constexpr std::int32_t kSeabedNotSolid = 0;
constexpr std::int32_t kSeabedSolid = 1;

}  // namespace

void blank_case(std::int32_t NTOGOQ, std::int32_t CREATQ) {
  TPCM& rec = tpcm;
  VesselBlock& barge = rec.v1;
  std::memset(&rec, 0, 4u * static_cast<std::size_t>(NTOGOQ));
  for (int i = 1; i <= kMotionComponents; ++i) rec.MOTION(i) = 1;
  rec.CID1P() = "";
  rec.CID2P() = "";
  rec.IVERS_SUFX = 0;

  rec.IUNIT = kReportFileUnit;
  rec.WAVTYP = kSpectrumPiersonMoskowitz;
  rec.DWATR = 64.0f;
  rec.WNDTYP = 1;
  rec.NWP = 30;
  rec.NDIR = 1;
  barge.NACC = 1;
  rec.NCURNT = 2;
  rec.LFORCE = 1;
  rec.LMOTN = 1;
  barge.BOWFAC = 1.0f;
  barge.STRNFC = 1.25f;
  barge.VWDFAC = 1.0f;
  barge.WVFCM = 1.0f;
  barge.WVFCX = 1.0f;
  barge.WVFCY = 1.0f;
  barge.WVDGCX = 1.0f;
  barge.WVDGCY = 1.0f;
  barge.WVDGCM = 1.0f;
  barge.VWDRGFC = 1.0f;
  barge.XCURNTDN = 1.0f;
  barge.XCURNTUP = 1.0f;
  barge.YCURNTDN = 1.0f;
  barge.YCURNTUP = 1.0f;
  barge.WNDFAC = 1.0f;
  barge.CURFAC = 1.0f;
  rec.NA = 6;
  barge.ROLTYP = 1;
  rec.NEGSUM = 0;
  rec.COSEXP = 2.0f;
  rec.SWLWID = 0.1f;
  rec.WAVWID = 0.1f;
  rec.ANGSEC = 180.0f;
  rec.DURATN = 1.0f;
  barge.LOADED = 100.0f;
  barge.DFTPCT = 100.0f;
  barge.LCBARG = all_three(kCurrentUserTable);
  barge.LWBARG = all_three(kWindUserTable);
  barge.LWVCOF = all_three(kDriftUserFile);
  rec.LRANDM = 0;
  rec.LSWELL = 0;
  rec.LSWEL2 = 0;
  barge.LDYN = 1;
  barge.LQUAS = 1;
  rec.PRNRAO = 0;
  rec.NSEAHG = 1;
  rec.NSEAHT() = 1;
  rec.N_OCHI_COMP = 2;
  barge.XSHDOW = 1.0f;
  barge.YSHDOW = 1.0f;
  barge.VESTYP = kHullShip;

  // Wave periods 5.0 s in steps of 0.5 s; the first NWP are in use.
  rec.T(1) = kFirstWavePeriod;
  for (int i = 2; i <= kWavePeriods; ++i) rec.T(i) = rec.T(i - 1) + kWavePeriodStep;

  switch (CREATQ) {
    case kCreatorHarlox:
    case kCreatorCalmBuoy: {
      // Products with a second vessel of their own: the tug (the buoy).
      const bool buoy = CREATQ == kCreatorCalmBuoy;
      rec.BRLTYP() = 1;
      for (float* f : {&rec.BBOWCF(), &rec.BVWDFC(), &rec.BWVFCX(), &rec.BWVFCY(), &rec.BWVFCM(), &rec.BWVDGCX(),
                       &rec.BWVDGCY(), &rec.BWVDGCM(), &rec.BVWDRGFC(), &rec.BXCURNTDN(), &rec.BXCURNTUP(),
                       &rec.BYCURNTDN(), &rec.BYCURNTUP(), &rec.BWNDCF(), &rec.BCURCF(), &rec.BXSHDW(),
                       &rec.BYSHDW()}) {
        *f = 1.0f;
      }
      // The stern factor's default, as for the first vessel: the load
      // preparation of the tug's own pass takes no factor that is not positive.
      rec.BSTRNC() = 1.25f;
      rec.BLCBRG() = all_three(kCurrentNsmbTanker);
      rec.BLWBRG() = all_three(kWindUserFile);
      rec.BWVCOF() = all_three(buoy ? kDriftRoundHull : kDriftUserFile);
      rec.BVSTYP() = buoy ? kHullDiscBuoy : kHullShip;
      barge.IARCO = buoy ? 1 : 0;
      rec.BLODED() = 100.0f;
      rec.BDFTPC() = 100.0f;
      break;
    }
    case kCreatorShipMotion:
    case kCreatorStaticMooring:
    case kCreatorCatenaryMooring:
    case kCreatorViza:
    case kCreatorSpreadMooring:
    case kCreatorSpm:
    case kCreatorSlowDrift:
      barge.VESTYP = kHullShip;
      barge.LWVCOF = all_three(kDriftUserFile);
      break;
    case kCreatorJackup:
      barge.VESTYP = kHullJackup;
      barge.LWVCOF = all_three(kDriftUserFile);
      break;
    case kCreatorSemi:
    case kCreatorTlp:
      barge.VESTYP = kHullSemi;
      barge.LWVCOF = all_three(kDriftTankerLegacy);
      break;
    case kCreatorDiscBuoy:
      barge.VESTYP = kHullDiscBuoy;
      barge.LWVCOF = all_three(kDriftRoundHull);
      break;
    case kCreatorSpar:
      barge.VESTYP = kHullSemi;
      barge.LWVCOF = all_three(kDriftSemiLegacy);
      break;
    default:
      break;
  }
}

void MRINIT(char ANSWER, std::int32_t CREATP) {
  TPCM& rec = tpcm;
  const bool towing = CREATP == kCreatorHarlox;

  // Stage 1: limits and fixed settings of the product.
  rec.NEWFLG = 0;
  rec.MAXSEA = 1;
  rec.MAXPRM = 1;
  rec.MAXANG = 36;
  rec.MAXDIR = 1;
  rec.MAXELM = kElementsPerType;
  rec.IPLOTS = 0;
  if (towing) {
    // One towline: one line of one type, the one line of wave-frequency dynamics.
    rec.ISPM = kRoleBarge;
    rec.MAXDYN = 1;
    rec.MAXLIN = 1;
    rec.MAXTYP = 1;
    rec.NTYP = 1;
    rec.NLIN = 1;
    rec.NDYNEV = 1;
    rec.NLINE(1) = 1;
    rec.IDYNEV(1) = 1;
    rec.LINTYP(1, 1) = 1;
  } else {
    rec.MAXDYN = kMultiLineLimit;
    rec.MAXLIN = kMultiLineLimit;
    rec.MAXTYP = kMultiLineLimit;
    rec.MAXMEM = 50;
    rec.MAXEND = 100;
    rec.MAXCYL = 50;
    rec.MAXPOD = 16;
    if (CREATP != kCreatorCatenaryMooring) {
      rec.LRESET = 1;
      switch (CREATP) {
        case kCreatorSpreadMooring:
          rec.ISPM = kRoleSpreadMoored;
          break;
        case kCreatorSpm:
          rec.ISPM = kRoleSinglePoint;
          break;
        case kCreatorTlp:
          rec.ISPM = kRoleTlp;
          rec.v1.VESTYP = kHullTlp;
          break;
        case kCreatorSpar:
          rec.ISPM = kRoleSpar;
          rec.v1.VESTYP = kHullSpar;
          break;
        case kCreatorCalmBuoy:
          rec.ISPM = kRoleCalmBuoy;
          break;
        default:
          break;
      }
    }
  }
  if (ANSWER != 'C') return;

  // Stage 2: one consistent single-line configuration. The towing program and
  // the CALM buoy simulation have no hull members of their own to default.
  if (towing || CREATP == kCreatorCalmBuoy) {
    rec.MOORTP = 0;
  } else {
    rec.MOORTP = 1;
    rec.CCOFDX = 1.0f;
    rec.CCOFDY = 1.0f;
    rec.CCOFDZ = 1.0f;
    rec.NCYL = 1;
    for (int m = 1; m <= rec.MAXCYL; ++m) {
      for (int k = 1; k <= kMemberComponents; ++k) {
        rec.CYLCM(k, m) = 1.0f;
        rec.CYLCMI(k, m) = 1.0f;
        rec.CYLCD(k, m) = 1.0f;
        rec.CYLCDI(k, m) = 1.0f;
      }
    }
  }

  rec.NTYP = 1;
  rec.NLIN = 1;
  rec.HAWSTP = 1;
  rec.HAWSLN = 1;
  rec.NLAYER = 1;
  rec.IDYNEV(1) = 1;
  rec.NDYNEV = 1;
  rec.COFMAS = 1.0f;
  rec.COFDMP = 1.0f;
  rec.v1.NTAB = kPointsPerLineTable;
  rec.WLFLAG = 0;
  rec.LBOUND = 1;
  rec.STAMOT = 1;
  rec.LRESET = 1;
  rec.LEQCND = 1;
  rec.LOWMOT = 1;

  // The loops run to the limits stage 1 has just set.
  for (int l = 1; l <= rec.MAXLIN; ++l) rec.LINTYP(l, 1) = l;
  for (int t = 1; t <= rec.MAXTYP; ++t) {
    rec.NELEM(t) = 1;
    rec.NLINE(t) = 1;
    rec.ANCTYP(t) = towing ? kSeabedNotSolid : kSeabedSolid;
    for (int e = 1; e <= rec.MAXELM; ++e) {
      rec.SCOMP()(e, t) = "";
      rec.COFMST(e, t) = 1.0f;
      rec.COFDMT(e, t) = 1.0f;
    }
  }
}

}  // namespace harlox
