// Towline cases of the line characteristics report: the tug's towline to the
// barge (creator 10) over a transparent seabed, with every report section
// and the plot file asked for.
#pragma once

#include <string>

#include "lines/line_case.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/ftext.hpp"

namespace harlox::testing {

// Chain, wire and chain on a towline of one layer, 12 doubling rows to 100
// kips, the mean separation given (1750 ft); reports to files, silent run.
inline void towline_case() {
  spread_case();
  tpcm.CREATR = kCreatorHarlox;
  tpcm.VERNO = 6.8f;
  tpcm.CID1P() = FText<80>("Report test case: tug and barge");
  tpcm.CID2P() = FText<80>("Chain, wire and chain towline");
  tpcm.STAMOT = 3;
  tpcm.LEQCND = 1;
  tpcm.IPLOTS = 1;
  tpcm.HAWSTP = 1;
  tpcm.NLIN = 1;
  tpcm.NLINE(1) = 1;
  tpcm.LODTYP = 1;
  tpcm.HTENS(1) = 1750.0f;
  tpcm.v1.TLOAD = 100.0f;
  tpcm.v1.HMIN = 0.0f;
  tpcm.v1.NTAB = 12;
  tpcm.v1.DRAFT = 10.0f;
  tpcm.v1.TLNHT = 25.0f;
  tpcm.v1.DISPL = 5000.0f;
  tpcm.v1.VKG = 12.0f;
  tpcm.v1.VKMT = 40.0f;
  tpcm.v1.VFWD = 8.44f;
  tpcm.BDRAFT() = 12.0f;
  tpcm.BLNHT() = 20.0f;
  tpcm.BDISPL() = 1200.0f;
  tpcm.BVKG() = 14.0f;
  tpcm.BVKMT() = 18.5f;
  tpcm.RFLD(1, 1) = -40.0f;
  tpcm.RFLD(2, 1) = 0.0f;
  tpcm.RFLD(3, 1) = 20.0f;
  set_line_type(1, {Element{100, 0.05f, 2e-5f}, Element{1800, 0.01f, 1e-4f, -2e-7f, 1e-9f}, Element{100, 0.05f, 2e-5f}},
                0);
  const char* names[3] = {"CHAIN", "WIRE", "CHAIN"};
  const float diam[3] = {2.5f, 2.0f, 2.5f};
  for (int e = 1; e <= 3; ++e) {
    tpcm.SCOMP()(e, 1) = FText<8>(names[e - 1]);
    tpcm.DIAM(e, 1) = diam[e - 1];
  }
  tpcm.ANCHGT(1) = 0.0f;
}

// Eleven elements (Ib pages of 10 and 1 columns, Ic of 10 and 2), three
// layers over 20 ft, 6 rows.
inline void eleven_element_case() {
  towline_case();
  tpcm.NLAYER = 3;
  tpcm.ZSPAN = 20.0f;
  tpcm.v1.NTAB = 6;
  tpcm.v1.HMIN = 1.0f;
  tpcm.v1.TLOAD = 50.0f;
  tpcm.LODTYP = 3;
  tpcm.HTENS(1) = 20.0f;
  set_line_type(1, {}, 0);
  for (int e = 1; e <= 11; ++e) {
    tpcm.SLEN(e, 1) = 150.0f;
    tpcm.WETWT(e, 1) = e % 2 ? 0.02f : 0.03f;
    tpcm.ALPHA(1, e, 1) = 5e-5f;
    tpcm.ALPHA(2, e, 1) = 0.0f;
    tpcm.ALPHA(3, e, 1) = 0.0f;
    tpcm.SCOMP()(e, 1) = FText<8>("SEG " + std::to_string(e));
    tpcm.DIAM(e, 1) = 2.0f;
  }
  tpcm.NELEM(1) = 11;
}

}  // namespace harlox::testing
