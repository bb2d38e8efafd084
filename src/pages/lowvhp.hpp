// The help notes of the low-frequency load-model page and its sub-pages: the
// page items (LOWVHP), the wind, current and wave-drift models (WNDFHP,
// CURFHP, WAVFHP), and the bow types of the wind model and of the two tanker
// current models (WBOWHP, OCIMHP, NSMBHP). "?" alone shows every note of the
// routine, one screen each; "?n" the note for selection n, or the "no help"
// line. Each pause leaves the number typed at it in LINE.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "util/func_ref.hpp"

namespace harlox {

void LOWVHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void WNDFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void CURFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void WAVFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void WBOWHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void OCIMHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void NSMBHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

// The frame these routines share with the coefficient table's notes.
// A note as the all-notes listing heads it.
struct KeyedNote {
  std::string_view key;  // "1, 11, 21"
  bool plural;           // headed " ++> Item Numbers " (else " ++> Item Number  ")
  std::int32_t id;       // handed to `write`
};
// Clears the screen and writes the title centred between runs of
// (73 - length) / 2 asterisks, then one blank line; then every note of
// `notes` screen by screen (LINE 0) or the note `note_for(LINE)` names under
// the heading of LINE (0: the "no help" line), each screen ended by a pause.
void help_notes(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE, std::string_view title,
                std::initializer_list<KeyedNote> notes, FuncRef<std::int32_t(std::int32_t)> note_for,
                FuncRef<void(std::int32_t)> write);

}  // namespace harlox
