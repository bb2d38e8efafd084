// The user coefficient table editor of the low-frequency load-model page: a
// wind or current table of one vessel in the coefficient record ("LOWDAT"),
// bow-relative attack angles from 0 to 180 degrees with the coefficients Cx
// (head-on force), Cy (beam-on force) and Cz (yaw moment). Only the columns
// whose model code is the user table are shown and edited; the angles always
// are. The table holds 2 to 21 angles; the rows beyond the count keep their
// values and reappear when it is raised. The editor checks neither the angle
// order nor the values (the help notes state the rules).
//
// Items: 1 the number of angles, 2 the angles, 3 the coefficients (a choice
// of column first when more than one is the user's).
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"

namespace harlox {

// The room of a table: 21 angles.
inline constexpr std::int32_t kCoefficientRows = 21;

// A table of the coefficient record as one array: column 1 the angles,
// columns 2 to 4 Cx, Cy and Cz. The record lays the four columns of a table
// one after another, so the table is viewed from its angle column.
using CoefficientTable = FArray<float, kCoefficientRows, 4>;
CoefficientTable& coefficient_table(FArray<float, kCoefficientRows>& angles);

// The editor. NIBPAK is the force type's model word, USERID the model code of
// the user table. A count below 2 is raised to 2 on entry (also in the
// listing); a count above 21 is used as 21 until a count is typed. ITEMP on
// return: 0 (a blank answer, or the listing pass) or the navigation code the
// user typed, for the caller to pass on.
void COFUPD(std::string_view CTYPE, const std::int32_t& NIBPAK, CoefficientTable& ANGL, std::int32_t& NROW,
            const std::int32_t& USERID, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& ITEMP,
            std::int32_t& LCOPY);

// The notes "User Coefficient Specification Notes": LINE 0 all three notes,
// otherwise note LINE or the "no help" line.
void COFHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

}  // namespace harlox
