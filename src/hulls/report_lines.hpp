// The line forms and page frame the hull models' report pages share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harlox {

// Starts a report page on the report unit: LBACK 0 (a page repeats only after
// a screen pause), the page eject and the heading box around TITLE (76
// characters).
void hull_page_start(std::string_view title);
// The pause after a page on the screen (none on a file); true when the user
// asked to see the page again.
bool hull_page_pause();

// Page I: a section caption (a blank line, an empty line, the caption, two
// empty lines).
void summary_caption(std::string_view caption);
// Page I: 15 blanks, the label and its dot leader through column 54, the
// value in F10.2 (columns 55-64), then TAIL as it stands.
void summary_line(std::string_view label, float value, std::string_view tail);
// Page I rows every hull shares: the site block and the vessel block from
// the displacement through the draft, an empty line and KG.
void particulars_rows();
// Page I: an empty line, the pitch, roll and yaw gyradii, an empty line.
void gyradius_rows();
// The tails of page I: the length caption, the force caption, the squared
// length, the density unit, degrees.
std::string length_tail();
std::string force_tail();
std::string area_tail();
std::string density_tail();
std::string degree_tail();

// Page II: a section caption (a blank line, two empty lines, the caption,
// three empty lines).
void motion_caption(std::string_view caption);
// Page II texts: damping units of a translation and of a rotation (24
// characters), the regular-wave label (6) and its unit (8).
std::string translation_damping_unit();
std::string rotation_damping_unit();
std::string wave_label();
std::string wave_unit();
std::string length_caption();

// The note on page II of a vessel whose responses come from the user's file.
void user_rao_note(std::string_view first_line);

}  // namespace harlox
