// A new case: the blank record and its first layer of defaults, the header
// words of the load, then MRINIT. For this program the whole image is checked
// word by word against the words listed here by number.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <vector>

#include "records/codes.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/ioinit.hpp"
#include "session/newcase.hpp"
#include "support/console_session.hpp"
#include "support/loaded_files.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr std::int32_t kImage = 78635;
constexpr std::int32_t kBlanks = 0x20202020;

std::int32_t R(float x) { return std::bit_cast<std::int32_t>(x); }

// Every nonzero word of a new case of this program, by word number.
std::map<std::int32_t, std::int32_t> expected_new_case() {
  std::map<std::int32_t, std::int32_t> w;
  // Header words stamped at the end of the load.
  w[1] = 78635;     // NTOGO
  w[2] = 10;        // CREATR
  w[6] = 2;         // SRCDAT
  w[7] = 2;         // LEASTP
  w[112] = 2020;    // IYEAR
  w[121] = 5;       // CMPUTR
  w[217] = R(6.8f); // VERNO
  w[703] = 6;       // EDUNIT
  // Blank case: environment, output and first vessel.
  for (int i = 54; i <= 59; ++i) w[i] = 1;         // MOTION
  for (int i = 60; i <= 99; ++i) w[i] = kBlanks;   // CID1, CID2
  for (int n : {105, 106, 109, 164, 165, 168, 170, 171}) w[n] = 1;  // LFORCE LMOTN IUNIT WAVTYP WNDTYP NDIR NSEAHG NSEAHT
  w[167] = 30;      // NWP
  w[169] = 6;       // NA
  w[178] = 2;       // NCURNT
  w[192] = 2;       // N_OCHI_COMP
  w[447] = R(64.0f);   // DWATR
  w[449] = R(2.0f);    // COSEXP
  w[450] = R(1.0f);    // DURATN
  w[461] = R(0.1f);    // SWLWID
  w[478] = R(180.0f);  // ANGSEC
  w[488] = R(0.1f);    // WAVWID
  for (int i = 1; i <= 100; ++i) w[317 + i] = R(5.0f + 0.5f * static_cast<float>(i - 1));  // T
  w[754] = 1;       // NACC
  w[763] = 1;       // ROLTYP
  w[774] = 273;     // LCBARG
  w[775] = 273;     // LWBARG
  w[777] = 1;       // VESTYP
  w[787] = 273;     // LWVCOF
  for (int n : {1361, 1362, 1363, 1364, 1367, 1404, 1405, 1407, 1408, 1652, 1653, 1654, 1655, 1659, 1660, 1661,
                1662}) {
    w[n] = R(1.0f);  // BOWFAC WNDFAC CURFAC WVFCY VWDFAC WVFCX WVFCM XSHDOW YSHDOW XCURNTDN..YCURNTUP WVDGC* VWDRGFC
  }
  w[1368] = R(1.25f);  // STRNFC
  w[1390] = R(100.0f); // LOADED
  w[1392] = R(100.0f); // DFTPCT
  w[1920] = 1;      // LQUAS
  w[1921] = 1;      // LDYN
  // Second vessel (the tug).
  w[1997] = 1;      // BRLTYP
  w[2008] = 1092;   // BLCBRG
  w[2009] = 546;    // BLWBRG
  w[2011] = 1;      // BVSTYP
  w[2021] = 273;    // BWVCOF
  for (int n : {2595, 2596, 2597, 2598, 2601, 2638, 2639, 2641, 2642, 2886, 2887, 2888, 2889, 2893, 2894, 2895,
                2896}) {
    w[n] = R(1.0f);
  }
  w[2602] = R(1.25f);   // BSTRNC
  w[2624] = R(100.0f);  // BLODED
  w[2626] = R(100.0f);  // BDFTPC
  // MRINIT, first stage.
  w[28] = 1;        // MAXDIR
  w[29] = 1;        // MAXSEA
  w[30] = 1;        // MAXPRM
  w[32] = 36;       // MAXANG
  w[118] = kRoleBarge;  // ISPM
  for (int n : {28534, 28383, 28228, 28227, 28382, 28381, 28077, 28384, 5427}) w[n] = 1;
  w[28379] = 25;    // MAXELM
  // MRINIT, second stage.
  for (int n : {28541, 28542, 28380, 28539, 28535, 4984, 4986, 4983, 28229}) w[n] = 1;  // HAWSTP HAWSLN NLAYER LBOUND LRESET STAMOT LEQCND LOWMOT NELEM(1)
  w[1915] = 90;     // NTAB
  w[78233] = R(1.0f);  // COFMAS
  w[78234] = R(1.0f);  // COFDMP
  for (int e = 0; e < 25; ++e) {
    w[28582 + 2 * e] = kBlanks;  // SCOMP(e,1)
    w[28583 + 2 * e] = kBlanks;
    w[62932 + e] = R(1.0f);      // COFMST(e,1)
    w[66682 + e] = R(1.0f);      // COFDMT(e,1)
  }
  return w;
}

TEST(NewCase, EveryWordOfANewTowingCase) {
  // The record holds an old case (and words past the image) before the menu's "C".
  reset_tpcm();
  reset_lowcof();
  testing::reset_loaded_files();
  std::memset(&tpcm, 0x5A, sizeof tpcm);
  tpcm.LCOPY = 0;
  testing::ConsoleSession s({"C"});
  char answer = ' ';
  std::int32_t jmploc = -1;
  testing::load_case(answer, jmploc);
  ASSERT_EQ(jmploc, kLoadEdit);
  ASSERT_EQ(answer, 'C');
  MRINIT(answer, tpcm.CREATR);  // as the session goes on

  const auto expected = expected_new_case();
  int wrong = 0;
  for (std::int32_t n = 1; n <= kImage; ++n) {
    const auto it = expected.find(n);
    const std::int32_t want = it == expected.end() ? 0 : it->second;
    if (record_word(tpcm, n) != want && ++wrong <= 20) {
      ADD_FAILURE() << "word " << n << ": " << record_word(tpcm, n) << ", expected " << want;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Words past the image are no part of a new case.
  EXPECT_EQ(record_word(tpcm, kImage + 1), 0x5A5A5A5A);
  EXPECT_EQ(record_word(tpcm, kTpcmWords), 0x5A5A5A5A);

  // Spot checks by name, for the reader.
  EXPECT_EQ(tpcm.T(30), 19.5f);
  EXPECT_EQ(tpcm.T(100), 54.5f);
  EXPECT_EQ(tpcm.v1.STRNFC, 1.25f);
  EXPECT_EQ(tpcm.DAT_ID, 0);  // nothing sets the layout marker of a new case
  EXPECT_EQ(tpcm.CID1P(), "");
  // The coefficient tables get two rows each, so that the first save writes them.
  EXPECT_EQ(lowcof.v1.NUWNPT, 2);
  EXPECT_EQ(lowcof.v2.NUCRPT, 2);
}

TEST(NewCase, OtherProductsFirstLayer) {
  struct Case {
    std::int32_t creatq, vestyp, lwvcof, bvstyp, bwvcof, iarco;
  };
  const Case cases[] = {
      {13, 1, 273, 4, 1092, 1}, {1, 1, 273, 0, 0, 0},   {2, 2, 273, 0, 0, 0},  {3, 3, 546, 0, 0, 0},
      {14, 3, 546, 0, 0, 0},    {4, 4, 1092, 0, 0, 0},  {17, 3, 819, 0, 0, 0}, {9, 1, 273, 0, 0, 0},
  };
  for (const Case& c : cases) {
    reset_tpcm();
    blank_case(kImage, c.creatq);
    EXPECT_EQ(tpcm.v1.VESTYP, c.vestyp) << c.creatq;
    EXPECT_EQ(tpcm.v1.LWVCOF, c.lwvcof) << c.creatq;
    EXPECT_EQ(tpcm.BVSTYP(), c.bvstyp) << c.creatq;
    EXPECT_EQ(tpcm.BWVCOF(), c.bwvcof) << c.creatq;
    EXPECT_EQ(tpcm.v1.IARCO, c.iarco) << c.creatq;
    EXPECT_EQ(tpcm.BLWBRG(), c.creatq == 13 ? 546 : 0) << c.creatq;
  }
}

TEST(Mrinit, ModifyOnlyReestablishesTheLimits) {
  reset_tpcm();
  auto& r = tpcm;
  // A loaded file's values for the words of the first stage.
  r.MAXLIN = r.MAXTYP = r.MAXDYN = 149;
  r.NTYP = 4;
  r.NLIN = 8;
  r.NDYNEV = 3;
  r.NLINE(1) = 2;
  r.IDYNEV(1) = 5;
  r.LINTYP(1, 1) = 7;
  r.MAXANG = 12;
  r.MAXCYL = 9;
  r.LRESET = 0;
  r.HAWSTP = 4;
  r.SLEN(1, 1) = 300.0f;
  MRINIT('M', 10);
  for (std::int32_t v : {r.MAXLIN, r.MAXTYP, r.MAXDYN, r.NTYP, r.NLIN, r.NDYNEV, r.NLINE(1), r.IDYNEV(1),
                         r.LINTYP(1, 1)}) {
    EXPECT_EQ(v, 1);
  }
  EXPECT_EQ(r.MAXANG, 36);
  EXPECT_EQ(r.MAXELM, 25);
  EXPECT_EQ(r.ISPM, kRoleBarge);
  // The towing program leaves the hull-member limits and LRESET to the file,
  // and the second stage does not run.
  EXPECT_EQ(r.MAXCYL, 9);
  EXPECT_EQ(r.LRESET, 0);
  EXPECT_EQ(r.HAWSTP, 4);
  EXPECT_EQ(r.SLEN(1, 1), 300.0f);
}

TEST(Mrinit, OtherProducts) {
  auto& r = tpcm;
  // Creator 13 creating: no member defaults, buoy role, every line type an anchor leg.
  reset_tpcm();
  MRINIT('C', 13);
  EXPECT_EQ(r.MOORTP, 0);
  EXPECT_EQ(r.NCYL, 0);
  EXPECT_EQ(r.CYLCM(1, 1), 0.0f);
  EXPECT_EQ(r.MAXCYL, 50);
  EXPECT_EQ(r.MAXLIN, 149);
  EXPECT_EQ(r.ISPM, kRoleCalmBuoy);
  EXPECT_EQ(r.LRESET, 1);
  for (int t : {1, 75, 149}) {
    EXPECT_EQ(r.ANCTYP(t), 1) << t;
    EXPECT_EQ(r.NELEM(t), 1) << t;
    EXPECT_EQ(r.COFDMT(25, t), 1.0f) << t;
    EXPECT_EQ(r.SCOMP()(25, t), "") << t;
  }
  EXPECT_EQ(r.ANCTYP(150), 0);
  EXPECT_EQ(r.NELEM(150), 0);
  for (int l : {1, 2, 149}) EXPECT_EQ(r.LINTYP(l, 1), l);
  EXPECT_EQ(r.LINTYP(150, 1), 0);
  EXPECT_EQ(r.LINTYP(1, 2), 0);

  // Creator 3 creating: one member with unit coefficients in every member slot.
  reset_tpcm();
  MRINIT('C', 3);
  EXPECT_EQ(r.MOORTP, 1);
  EXPECT_EQ(r.NCYL, 1);
  EXPECT_EQ(r.CCOFDZ, 1.0f);
  EXPECT_EQ(r.CYLCDI(3, 50), 1.0f);
  EXPECT_EQ(r.CYLCM(1, 1), 1.0f);
  EXPECT_EQ(r.ISPM, kRoleNone);

  // Creator 8: limits yes, LRESET and the role no (until a case is created).
  reset_tpcm();
  r.ISPM = 9;
  MRINIT('M', 8);
  EXPECT_EQ(r.MAXLIN, 149);
  EXPECT_EQ(r.MAXPOD, 16);
  EXPECT_EQ(r.LRESET, 0);
  EXPECT_EQ(r.ISPM, 9);
  MRINIT('C', 8);
  EXPECT_EQ(r.LRESET, 1);

  struct Role {
    std::int32_t code, ispm, vestyp;
  };
  for (const Role& k : {Role{12, kRoleSpreadMoored, 0}, Role{15, kRoleSinglePoint, 0}, Role{14, kRoleTlp, 5},
                        Role{17, kRoleSpar, 6}, Role{16, kRoleNone, 0}}) {
    reset_tpcm();
    MRINIT('M', k.code);
    EXPECT_EQ(r.ISPM, k.ispm) << k.code;
    EXPECT_EQ(r.v1.VESTYP, k.vestyp) << k.code;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
