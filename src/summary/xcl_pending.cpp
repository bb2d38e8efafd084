// TEMPORARY: empty row groups until their own definitions are merged.
#include "summary/xcl_work.hpp"

namespace harlox {

void write_vessel_motion_rows(XclWork&) {}
void write_vessel_load_rows(XclWork&) {}
void write_line_load_rows(XclWork&) {}
void write_hinge_section(XclWork&) {}
void write_relative_motion_rows(XclWork&) {}
void write_acceleration_rows(XclWork&) {}

}  // namespace harlox
