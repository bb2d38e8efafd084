// The response and statistics pass of one vessel: per heading of the pass
// the driving forces, their tables and statistics, the responses (hull model
// or the user's transfer functions), their tables and statistics and the
// point motions; the vessel's motion files with their statistics records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace harlox {

// The vessel the case record describes, after VESL1, its headings turned
// into the vessel's axes; CASE_SEA_HEADING is the irregular sea's heading
// as the case gives it, before that turn (degrees), by which the stop of a
// partner file of another heading count names a spread sea's direction.
// Roles 2 and 3 need "LINEANG"; role 3 the tug's motion file of the same run.
void VESL2(float case_sea_heading);

// The files of a pass by role and product.
struct PassFiles {
  std::string_view report;   // transfer-function report
  std::string_view plot;     // plot file
  std::string_view own;      // own motion file ("" none)
  std::string_view partner;  // partner's motion file ("" none)
  std::string_view user;     // user transfer-function file
};
PassFiles pass_files(std::int32_t ISPM, std::int32_t SIMTYP, std::int32_t VESTYP, bool semi_like);

// Every motion file a pass of any role writes or reads, and "LINEANG": the
// scratch files of the passes.
inline constexpr std::array<std::string_view, 8> kPassScratchFiles = {
    "LINEANG", "RELMOT", "TUGSTERN", "BARGEBOW", "YOKEMOT", "BUOYMOTN", "TANKBOW", "FAIRMOT"};

// Refuses, before any file opens, the role and product pairs the passes
// cannot run: roles 2 and 3 outside the towing and buoy products, a role with
// product 16, and a barge treated as an anchor. Message, pause, stop 1.
void refuse_unsupported_role();

}  // namespace harlox
