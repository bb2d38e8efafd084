#include "session/newcase.hpp"

#include <cstring>

#include "records/tpcm.hpp"

namespace harlox {

void blank_case(std::int32_t NTOGOQ, std::int32_t CREATQ) {
  auto& r = tpcm;
  auto& v = r.v1;
  std::memset(&r, 0, 4u * static_cast<std::size_t>(NTOGOQ));
  for (int i = 1; i <= 6; ++i) r.MOTION(i) = 1;
  r.CID1P() = "";
  r.CID2P() = "";
  r.IVERS_SUFX = 0;

  r.IUNIT = 1;
  r.WAVTYP = 1;
  r.DWATR = 64.0f;
  r.WNDTYP = 1;
  r.NWP = 30;
  r.NDIR = 1;
  v.NACC = 1;
  r.NCURNT = 2;
  r.LFORCE = 1;
  r.LMOTN = 1;
  v.BOWFAC = 1.0f;
  v.STRNFC = 1.25f;
  v.VWDFAC = 1.0f;
  v.WVFCM = 1.0f;
  v.WVFCX = 1.0f;
  v.WVFCY = 1.0f;
  v.WVDGCX = 1.0f;
  v.WVDGCY = 1.0f;
  v.WVDGCM = 1.0f;
  v.VWDRGFC = 1.0f;
  v.XCURNTDN = 1.0f;
  v.XCURNTUP = 1.0f;
  v.YCURNTDN = 1.0f;
  v.YCURNTUP = 1.0f;
  v.WNDFAC = 1.0f;
  v.CURFAC = 1.0f;
  r.NA = 6;
  v.ROLTYP = 1;
  r.NEGSUM = 0;
  r.COSEXP = 2.0f;
  r.SWLWID = 0.1f;
  r.WAVWID = 0.1f;
  r.ANGSEC = 180.0f;
  r.DURATN = 1.0f;
  v.LOADED = 100.0f;
  v.DFTPCT = 100.0f;
  v.LCBARG = 273;
  v.LWBARG = 273;
  v.LWVCOF = 273;
  r.LRANDM = 0;
  r.LSWELL = 0;
  r.LSWEL2 = 0;
  v.LDYN = 1;
  v.LQUAS = 1;
  r.PRNRAO = 0;
  r.NSEAHG = 1;
  r.NSEAHT() = 1;
  r.N_OCHI_COMP = 2;
  v.XSHDOW = 1.0f;
  v.YSHDOW = 1.0f;
  v.VESTYP = 1;

  // Wave periods 5.0 s in steps of 0.5 s; the first NWP are in use.
  r.T(1) = 5.0f;
  for (int i = 2; i <= 100; ++i) r.T(i) = r.T(i - 1) + 0.5f;

  switch (CREATQ) {
    case 10:
    case 13:
      r.BRLTYP() = 1;
      for (float* f : {&r.BBOWCF(), &r.BVWDFC(), &r.BWVFCX(), &r.BWVFCY(), &r.BWVFCM(), &r.BWVDGCX(),
                       &r.BWVDGCY(), &r.BWVDGCM(), &r.BVWDRGFC(), &r.BXCURNTDN(), &r.BXCURNTUP(),
                       &r.BYCURNTDN(), &r.BYCURNTUP(), &r.BWNDCF(), &r.BCURCF(), &r.BXSHDW(), &r.BYSHDW()}) {
        *f = 1.0f;
      }
      r.BLCBRG() = 1092;
      r.BLWBRG() = 546;
      r.BWVCOF() = CREATQ == 13 ? 1092 : 273;
      r.BVSTYP() = CREATQ == 13 ? 4 : 1;
      v.IARCO = CREATQ == 13 ? 1 : 0;
      r.BLODED() = 100.0f;
      r.BDFTPC() = 100.0f;
      break;
    case 1:
    case 7:
    case 8:
    case 11:
    case 12:
    case 15:
    case 16:
      v.VESTYP = 1;
      v.LWVCOF = 273;
      break;
    case 2:
      v.VESTYP = 2;
      v.LWVCOF = 273;
      break;
    case 3:
    case 14:
      v.VESTYP = 3;
      v.LWVCOF = 546;
      break;
    case 4:
      v.VESTYP = 4;
      v.LWVCOF = 1092;
      break;
    case 17:
      v.VESTYP = 3;
      v.LWVCOF = 819;
      break;
    default:
      break;
  }
}

void MRINIT(char ANSWER, std::int32_t CREATP) {
  auto& r = tpcm;

  // Stage 1: limits and fixed settings of the product.
  r.NEWFLG = 0;
  r.MAXSEA = 1;
  r.MAXPRM = 1;
  r.MAXANG = 36;
  r.MAXDIR = 1;
  r.MAXELM = 25;
  r.IPLOTS = 0;
  if (CREATP == 10) {
    r.ISPM = 3;
    r.MAXDYN = 1;
    r.MAXLIN = 1;
    r.MAXTYP = 1;
    r.NTYP = 1;
    r.NLIN = 1;
    r.NDYNEV = 1;
    r.NLINE(1) = 1;
    r.IDYNEV(1) = 1;
    r.LINTYP(1, 1) = 1;
  } else {
    r.MAXDYN = 149;
    r.MAXLIN = 149;
    r.MAXTYP = 149;
    r.MAXMEM = 50;
    r.MAXEND = 100;
    r.MAXCYL = 50;
    r.MAXPOD = 16;
    if (CREATP != 8) {
      r.LRESET = 1;
      switch (CREATP) {
        case 12:
          r.ISPM = 4;
          break;
        case 15:
          r.ISPM = 5;
          break;
        case 14:
          r.ISPM = 6;
          r.v1.VESTYP = 5;
          break;
        case 17:
          r.ISPM = 8;
          r.v1.VESTYP = 6;
          break;
        case 13:
          r.ISPM = 7;
          break;
        default:
          break;
      }
    }
  }
  if (ANSWER != 'C') return;

  // Stage 2: one consistent single-line configuration.
  if (CREATP == 10 || CREATP == 13) {
    r.MOORTP = 0;
  } else {
    r.MOORTP = 1;
    r.CCOFDX = 1.0f;
    r.CCOFDY = 1.0f;
    r.CCOFDZ = 1.0f;
    r.NCYL = 1;
    for (int m = 1; m <= r.MAXCYL; ++m) {
      for (int k = 1; k <= 3; ++k) {
        r.CYLCM(k, m) = 1.0f;
        r.CYLCMI(k, m) = 1.0f;
        r.CYLCD(k, m) = 1.0f;
        r.CYLCDI(k, m) = 1.0f;
      }
    }
  }

  r.NTYP = 1;
  r.NLIN = 1;
  r.HAWSTP = 1;
  r.HAWSLN = 1;
  r.NLAYER = 1;
  r.IDYNEV(1) = 1;
  r.NDYNEV = 1;
  r.COFMAS = 1.0f;
  r.COFDMP = 1.0f;
  r.v1.NTAB = 90;
  r.WLFLAG = 0;
  r.LBOUND = 1;
  r.STAMOT = 1;
  r.LRESET = 1;
  r.LEQCND = 1;
  r.LOWMOT = 1;

  // The loops run to the limits stage 1 has just set.
  for (int l = 1; l <= r.MAXLIN; ++l) r.LINTYP(l, 1) = l;
  for (int t = 1; t <= r.MAXTYP; ++t) {
    r.NELEM(t) = 1;
    r.NLINE(t) = 1;
    r.ANCTYP(t) = CREATP == 10 ? 0 : 1;
    for (int e = 1; e <= r.MAXELM; ++e) {
      r.SCOMP()(e, t) = "";
      r.COFMST(e, t) = 1.0f;
      r.COFDMT(e, t) = 1.0f;
    }
  }
}

}  // namespace harlox
