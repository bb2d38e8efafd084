/*
 * Runs the vessel-response passes through one shared helper and names the motion files they leave.
 * Two passes work by exchanging the bodies in the shared case record between calls, so their order
 * matters.
 */
#include "run/vessel_passes.hpp"

#include <algorithm>

#include "lowfreq/qdynam2.hpp"
#include "motions/auxprp.hpp"
#include "motions/vesl2.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

// The line state comes from the shared lincom record, so it must be filled before a pass; only the
// pose differs between calls.
void vessel_pass(const float* VESLOC) {
  const LINCOM& l = lincom;
  const logical reports = 1;
  AUXPRP(l.RANCP.data(), l.ANGDPP.data(), l.ZANCP.data(), reports, VESLOC);
}

}  // namespace

void run_vessel_passes(std::int32_t passes) {
  EQUILB& E = equilb;
  if (passes < 2) {
    vessel_pass(E.RVES());
    return;
  }
  put_second_body_first();
  vessel_pass(E.RBUY());
  // The exchange must be undone before the second pass, which takes whichever body stands first,
  // and so that later readers find the blocks in their usual places.
  put_first_body_back();
  vessel_pass(E.RTNK());
}

std::vector<std::string_view> motion_files_of_passes(std::int32_t passes) {
  const TPCM& t = tpcm;
  const std::vector<std::int32_t> roles =
      passes < 2 ? std::vector<std::int32_t>{t.ISPM} : std::vector<std::int32_t>{kRoleTug, kRoleBarge};
  std::vector<std::string_view> names;
  auto add = [&names](std::string_view name) {
    // Empty names are dropped and repeats kept once: with both roles on lines, "LINEANG" is listed
    // only at the tug's turn.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const std::int32_t role : roles) {
    if (role_on_lines(role)) add("LINEANG");
    if (role != kRoleNone) add(pass_files(role, t.SIMTYP(), t.v1.VESTYP, t.v1.SEMI_LIKE != 0).own);
    if (role == kRoleBarge) add("RELMOT");
  }
  return names;
}

}  // namespace harlox
