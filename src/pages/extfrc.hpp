// The external force page (page 7): one constant external load on the barge,
// standing for thrusters, a tugboat or a constant-tension line to a fixed
// point: a force by its x and y components, an added moment (force couple),
// the axes of the force components (vessel axes, turning with the vessel, or
// global axes, of fixed direction), and the point of the vessel where the
// force acts, in vessel axes from the centre of gravity. The page checks and
// limits no value.
//
// Items: 1 the load on or off; with the load on, 2 and 3 the force
// components, 4 the moment, 5 the axes of the components, 6 and 7 the point
// of application.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page (see the page frame).
void EXTFRC(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& AUXFRC, float& XVFRC, float& YVFRC,
            float& XVLOC, float& YVLOC, float& VESMOM, std::int32_t& CRDSYS, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG,
            std::int32_t& IBATCH);

// Help notes: LINE 0 all notes on three screens; otherwise the note covering
// item LINE, or the "no help" line above item 7.
void EXTFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE);

}  // namespace harlox
