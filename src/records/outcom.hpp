// The record OUTCOM: results of the static, low-frequency and line-load
// stages by line, offset case and side. Only the members written by the line
// table stage stand here so far; the later stages add theirs to this struct.
#pragma once

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

struct OUTCOM {
  FArray<float, kMaxLines, 6, 2> DZTOTL;  // per line, offset case (1-6) and side (1-2): vertical span fairlead above anchor end; case 4 set by the line tables
  FArray<float, kMaxLines, 6, 2> H_MEAN;       // per line, offset case and side: horizontal load; (line, 4, 1) the mean state, force
  FArray<float, kMaxLines, 6, 2> TOPANG_MEAN;  // per line, offset case and side: upper-end angle; (line, 4, 1) the mean state, radians
  FArray<float, kMaxLines> TMEAN;              // per line: mean upper-end tension, force
  FArray<float, kMaxLines> BMEAN;              // per line: mean lower-end tension, force
  FArray<float, kMaxLines, 6> THDELP;          // per line and statistic level: wave-frequency fairlead tension, force
  FArray<float, kMaxLines, 6, 2> TQSRAN;       // per line, level and side: quasi-static fairlead tension, force
};

// The one results record of the run.
extern OUTCOM outcom;

// Every member back to 0.
void reset_outcom();

}  // namespace harlox
