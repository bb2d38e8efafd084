// The equilibrium, results and line-range records: names that share storage
// show one another's writes, the word layout later stages hand on, and the
// resets.
#include <gtest/gtest.h>

#include <cstddef>

#include "records/equilb.hpp"
#include "records/local2.hpp"
#include "records/outcom.hpp"
#include "records/reset.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Each check writes through one name and reads through the other, in both directions, so a view
// that returned a copy would fail. The work is done on the global equilb, which keeps these values
// until something resets it.
TEST(EquilibriumRecord, PoseViewsShareTheirMembers) {
  equilb.XCGVAR = 1.5f;
  equilb.YCGVAR = -2.0f;
  equilb.VESANG = 0.25f;
  equilb.ZCGVAR = 3.0f;
  EXPECT_EQ(equilb.RVES()[0], 1.5f);
  EXPECT_EQ(equilb.RVES()[1], -2.0f);
  EXPECT_EQ(equilb.RVES()[2], 0.25f);
  EXPECT_EQ(equilb.RVES()[3], 3.0f);  // the four-word pose
  // Addresses are compared here rather than values: IVESP must point at XCGVAR itself, and equal
  // contents in another place would not pass.
  EXPECT_EQ(equilb.IVESP(), &equilb.XCGVAR);
  equilb.RTNK()[0] = 7.0f;
  equilb.RTNK()[1] = 8.0f;
  equilb.RTNK()[2] = 9.0f;
  EXPECT_EQ(equilb.RXTNK, 7.0f);
  EXPECT_EQ(equilb.RYTNK, 8.0f);
  EXPECT_EQ(equilb.TNKNGL, 9.0f);
  EXPECT_EQ(equilb.ITNKP(), &equilb.RXTNK);
  equilb.RBUY()[2] = -1.0f;
  EXPECT_EQ(equilb.BUYNGL, -1.0f);
  EXPECT_EQ(equilb.IBUYP(), &equilb.RXBUY);
}

// Each alias pair of the per-mode records, and a slot name against its record
// and slot, for every record.
TEST(EquilibriumRecord, ModeSlotNamesShareStorage) {
  // Both members point to functions that return a reference, so one table row can write and read
  // through either name.
  struct Pair {
    float& (EQUILB::*a)();
    float& (EQUILB::*b)();
  };
  const Pair aliases[] = {{&EQUILB::WSWAY, &EQUILB::WYAWLO}, {&EQUILB::WYAW, &EQUILB::WYAWHI},
                          {&EQUILB::EMASS, &EQUILB::EMSURG}, {&EQUILB::EMASSW, &EQUILB::EMILO},
                          {&EQUILB::EMI, &EQUILB::EMIHI}};
  // The value moves up by 1 for each pair and the second write adds 0.5, so the first pair sees
  // 1.0 then 1.5 and the next 2.0 then 2.5. What an earlier step left behind can't satisfy a later
  // check, and these floats compare exactly.
  float value = 1.0f;
  for (const auto& p : aliases) {
    (equilb.*p.a)() = value;
    EXPECT_EQ((equilb.*p.b)(), value);
    (equilb.*p.b)() = value + 0.5f;
    EXPECT_EQ((equilb.*p.a)(), value + 0.5f);
    value += 1.0f;
  }
  struct Slot {
    float& (EQUILB::*name)();
    int mode;
    int slot;
  };
  const Slot slots[] = {{&EQUILB::TSURG, 1, 1},     {&EQUILB::WSWAY, 2, 2},   {&EQUILB::WYAW, 3, 2},
                        {&EQUILB::VARTOT, 1, 14},   {&EQUILB::EVRHI, 3, 14},  {&EQUILB::EMI4, 4, 23},
                        {&EQUILB::WPTCH, 5, 2},     {&EQUILB::HEAVE_SIGN, 6, 38}, {&EQUILB::VSWDG6_2, 6, 45},
                        {&EQUILB::DOF1_1, 1, 51},   {&EQUILB::GAMLIN, 1, 22}, {&EQUILB::VR3UF2, 3, 32}};
  // The written value carries the slot number: WYAW, slot 2 of mode 3, gets 102 and must be read
  // back as 102 from mode_record(3)(2).
  for (const auto& s : slots) {
    (equilb.*s.name)() = 100.0f + static_cast<float>(s.slot);
    EXPECT_EQ(equilb.mode_record(s.mode)(s.slot), 100.0f + static_cast<float>(s.slot)) << s.mode << " " << s.slot;
  }
  // The six records are one run of 6 x 51 words: slot 1 of mode 2 follows slot 51 of mode 1.
  EXPECT_EQ(equilb.SGSTUF.data() + kModeSlots, equilb.SWSTUF.data());
  // Mode 6 starts five whole records after mode 1, so a gap before any of the later records would
  // break this equality.
  EXPECT_EQ(equilb.SGSTUF.data() + 5 * kModeSlots, equilb.HVSTUF.data());
}

TEST(EquilibriumRecord, ComplexColumnsAreTheMatrixColumns) {
  // The matrix indices count from 1 and the column view from 0, so row 2 of column 3 is element
  // [1] of COMPs_VEC3. The next pair goes the other way: element [2] of COMPs_VEC1_0 is row 3 of
  // column 1.
  equilb.COMPs_VEC(2, 3) = {1.0f, -1.0f};
  EXPECT_EQ(equilb.COMPs_VEC3()[1], std::complex<float>(1.0f, -1.0f));
  equilb.COMPs_VEC1_0()[2] = {4.0f, 5.0f};
  EXPECT_EQ(equilb.COMPs_VEC0(3, 1), std::complex<float>(4.0f, 5.0f));
}

TEST(ResultsRecord, MeanVectorsAndIndexOrder) {
  outcom.FVMEAN()[0] = 1.0f;
  outcom.FVMEAN()[2] = 3.0f;
  outcom.TVMEAN()[1] = -2.0f;
  EXPECT_EQ(outcom.FXMEAN, 1.0f);
  EXPECT_EQ(outcom.FZMEAN, 3.0f);
  EXPECT_EQ(outcom.TYMEAN, -2.0f);
  // Node, line, case, side, first index fastest.
  EXPECT_EQ(outcom.NODE_X.at(2, 1, 1, 1) - outcom.NODE_X.at(1, 1, 1, 1), 1);
  // One step in the line index passes over all the nodes of a line, and one step in the case index
  // over all the nodes of all the lines.
  EXPECT_EQ(outcom.NODE_X.at(1, 2, 1, 1) - outcom.NODE_X.at(1, 1, 1, 1), kMaxNodes);
  EXPECT_EQ(outcom.NODE_X.at(1, 1, 2, 1) - outcom.NODE_X.at(1, 1, 1, 1), kMaxNodes * kMaxLines);
  // Going from case 1 to kOffsetCaseMean adds that many cases less one, of kMaxLines each, and
  // going from side 1 to 2 adds a full block of kOffsetCases times kMaxLines.
  EXPECT_EQ(outcom.H_MEAN.at(1, kOffsetCaseMean, 2) - outcom.H_MEAN.at(1, 1, 1),
            (kOffsetCaseMean - 1) * kMaxLines + kOffsetCases * kMaxLines);
  EXPECT_EQ(outcom.H_MEAN.size(), static_cast<std::size_t>(kMaxLines * kOffsetCases * kExcursionSides));
}

TEST(EquilibriumRecords, ResetClearsEveryRecord) {
  equilb.FRCFUN(90) = 1.0f;
  equilb.WSURG() = 2.0f;
  outcom.OUTCOM_LAST = 1.0f;
  // With every index at its maximum this is the last element of the table, so a reset that stopped
  // short inside it would show.
  outcom.TMEANI(kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides) = 1.0f;
  local2.MAXLN = 4;
  local.GZNET = 1.0f;
  reset_records();
  EXPECT_EQ(equilb.FRCFUN(90), 0.0f);
  EXPECT_EQ(equilb.WSURG(), 0.0f);
  EXPECT_EQ(outcom.OUTCOM_LAST, 0.0f);
  EXPECT_EQ(outcom.TMEANI(kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides), 0.0f);
  EXPECT_EQ(local2.MAXLN, 0);
  EXPECT_EQ(local.GZNET, 0.0f);
}

// The view's letter is the second letter of the pair and the index picks the first, in the order
// X, Y, Z: DFX()[1] is DFYX, DFY()[2] is DFZY and DFZ()[0] is DFXZ. A swapped row and column would
// reach a different member.
TEST(WorkRecord, JacobianColumnsAndVectors) {
  local.DFX()[1] = 1.0f;
  local.DFY()[2] = 2.0f;
  local.DFZ()[0] = 3.0f;
  local.FNET()[2] = 4.0f;
  local.GNET()[1] = 5.0f;
  EXPECT_EQ(local.DFYX, 1.0f);
  EXPECT_EQ(local.DFZY, 2.0f);
  EXPECT_EQ(local.DFXZ, 3.0f);
  EXPECT_EQ(local.TZNET0, 4.0f);
  EXPECT_EQ(local.GYNET, 5.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
