#include "support/case_files.hpp"

#include <cstdint>
#include <stdexcept>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/forcemodel.hpp"
#include "session/identity.hpp"
#include "session/lowdat.hpp"
#include "session/newcase.hpp"
#include "util/diskio.hpp"

namespace harlox::testing {

void new_case() {
  namespace id = identity;
  reset_tpcm();
  reset_lowcof();
  blank_case(id::NTOGOQ, id::CREATQ);
  new_case_table_counts();
  MRINIT('C', id::CREATQ);
  TPCM& t = tpcm;
  t.VERNO = id::VERNQ;
  t.IYEAR = id::IYEARQ;
  t.CREATR = id::CREATQ;
  t.SRCDAT = id::kRunMode;
  t.LEASTP = id::kRunMode;
  t.CMPUTR = id::CMPUTQ;
  t.NTOGO = id::NTOGOQ;
}

void valid_tow() {
  TPCM& t = tpcm;
  t.DEPTH = 300.0f;

  VesselBlock& barge = t.v1;
  barge.LWL = 300.0f;
  barge.BWL = 90.0f;
  barge.DRAFT = 15.0f;
  barge.DISPL = 23000.0f;
  barge.VKG = 20.0f;
  barge.VKMT = 50.0f;
  barge.VKML = 470.0f;
  barge.AWP = 24000.0f;
  barge.PGYR = 75.0f;
  barge.RGYR = 30.0f;
  barge.YGYR = 78.0f;
  barge.XCURAR = 1350.0f;
  barge.YCURAR = 4500.0f;
  barge.RACC(1, 1) = 150.0f;
  barge.RACC(2, 1) = 0.0f;
  barge.RACC(3, 1) = 25.0f;

  VesselBlock& tug = t.v2;
  tug.LWL = 120.0f;
  tug.BWL = 36.0f;
  tug.DRAFT = 14.0f;
  tug.DISPL = 2100.0f;
  tug.VKG = 15.0f;
  tug.VKMT = 19.0f;
  tug.VKML = 125.0f;
  tug.AWP = 3400.0f;
  tug.PGYR = 30.0f;
  tug.RGYR = 13.0f;
  tug.YGYR = 31.0f;
  tug.XCURAR = 504.0f;
  tug.YCURAR = 1680.0f;
  tug.RACC(1, 1) = -55.0f;
  tug.RACC(2, 1) = 0.0f;
  tug.RACC(3, 1) = 20.0f;
  tug.LCBARG = all_three(kCurrentBarge);

  // The towline: line 1 of type 1, one element of wire.
  t.SLEN(1, 1) = 1800.0f;
  t.DIAM(1, 1) = 2.0f;
  t.WETWT(1, 1) = 0.0063f;
  t.DRYWT(1, 1) = 0.0073f;
  t.TBRK(1, 1) = 300.0f;
  t.ALPHA(1, 1, 1) = 5.6e-6f;
  t.SCOMP()(1, 1) = "WIRE";
  t.NELEM(1) = 1;
  barge.TLOAD = 100.0f;
}

void write_case_files(bool with_lowdat) {
  namespace id = identity;
  TPCM& t = tpcm;
  t.LBACK = 0;
  t.IPAG = 0;
  t.LCOPY = 0;
  t.EDUNIT = 0;
  std::int32_t n = id::NTOGOQ;
  std::int32_t status = 0;
  DISKIO(0, n, "HARDAT", kDataFileUnit, status, image_words(tpcm), id::CMPUTQ);
  if (status != kDiskioOk) throw std::runtime_error("HARDAT could not be written");
  if (!with_lowdat) return;
  n = kLowcofWords;
  DISKIO(0, n, "LOWDAT", kDataFileUnit, status, image_words(lowcof), id::CMPUTQ);
  if (status != kDiskioOk) throw std::runtime_error("LOWDAT could not be written");
}

}  // namespace harlox::testing
