/*
 * Builds a case in the global records tpcm and lowcof and writes it to disk for a run to read. The
 * steps layer: new_case clears the records, valid_tow fills in a calm-water tow, and the two sea
 * functions each add one wave system in separate fields, so they combine in either order.
 * write_case_files comes last, since it saves whatever the records then hold.
 */
#include "support/case_files.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "records/codes.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "records/forcemodel.hpp"
#include "session/identity.hpp"
#include "session/lowdat.hpp"
#include "session/newcase.hpp"
#include "util/diskio.hpp"

namespace harlox::testing {

void new_case() {
  namespace id = identity;
  // The resets come first, since they would wipe the identity fields set below.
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

namespace {

// A vessel's particulars: hydrostatics, gyradii, current areas and the
// towline's attachment point (x from midships, z from the keel).
struct Particulars {
  // Filled by position in valid_tow; all are floats, so a reordered field would take its
  // neighbour's number without a compile error.
  float LWL, BWL, DRAFT, DISPL, VKG, VKMT, VKML, AWP;  // ft, kips, ft^2
  float PGYR, RGYR, YGYR;                            // ft
  float XCURAR, YCURAR;                              // ft^2
  float towpoint_x, towpoint_z;                      // ft
};

void set_particulars(VesselBlock& v, const Particulars& p) {
  v.LWL = p.LWL;
  v.BWL = p.BWL;
  v.DRAFT = p.DRAFT;
  v.DISPL = p.DISPL;
  v.VKG = p.VKG;
  v.VKMT = p.VKMT;
  v.VKML = p.VKML;
  v.AWP = p.AWP;
  v.PGYR = p.PGYR;
  v.RGYR = p.RGYR;
  v.YGYR = p.YGYR;
  v.XCURAR = p.XCURAR;
  v.YCURAR = p.YCURAR;
  v.RACC(1, 1) = p.towpoint_x;
  v.RACC(2, 1) = 0.0f;
  v.RACC(3, 1) = p.towpoint_z;
}

}  // namespace

void valid_tow() {
  TPCM& t = tpcm;
  t.DEPTH = 300.0f;
  // The current areas are beam or length times draft: 90 x 15 = 1350 and 300 x 15 = 4500. The
  // towpoint, x = 150, is half the 300 ft length, at the bow.
  set_particulars(t.v1, {300, 90, 15, 23000, 20, 50, 470, 24000, 75, 30, 78, 1350, 4500, 150, 25});
  set_particulars(t.v2, {120, 36, 14, 2100, 15, 19, 125, 3400, 30, 13, 31, 504, 1680, -55, 20});
  t.v2.LCBARG = all_three(kCurrentBarge);

  // The towline: line 1 of type 1, one element of wire.
  t.SLEN(1, 1) = 1800.0f;
  t.DIAM(1, 1) = 2.0f;
  t.WETWT(1, 1) = 0.0063f;
  t.DRYWT(1, 1) = 0.0073f;
  t.TBRK(1, 1) = 300.0f;
  t.ALPHA(1, 1, 1) = 5.6e-6f;
  t.SCOMP()(1, 1) = "WIRE";
  t.NELEM(1) = 1;
  t.v1.TLOAD = 100.0f;

  // The regular waves of the line dynamics.
  t.SLPHT = 8.0f / std::sqrt(2.0f);
}

void sea_from_ahead(TPCM& t) {
  t.LRANDM = 1;
  t.WAVTYP = kSpectrumPiersonMoskowitz;
  t.SWHT(1) = 8.0f;
  t.SIGPD(1) = 9.0f;
  t.SEAHDG(1) = 180.0f;
  t.v1.LWVCOF = all_three(kDriftTanker2001);
  t.v2.LWVCOF = all_three(kDriftTanker2001);
}

void swell_toward_150(TPCM& t) {
  t.LSWELL = 1;
  t.SWLTYP = kSpectrumBretschneider;
  t.SWELHT = 4.0f;
  t.SWELPD = 13.0f;
  t.SWLHDG = 150.0f;
}

// Throws if either write fails; without with_lowdat, LOWDAT is left untouched.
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
