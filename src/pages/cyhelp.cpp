// The help notes of the hull member page: the main page (CYHLP1), a member
// sub-page (CYHLP2) and the coordinate-transformation menu of Copy (CYHLP3).
#include <array>
#include <string_view>

#include "pages/cylndr.hpp"
#include "pages/frame.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Shared by CYHLP1 and CYHLP2, so a change of wording shows on the main page's notes and on the
// member sub-page's notes alike.
constexpr std::string_view kMemberTitle = "****  Member Definition Notes  ****";
// Four characters longer than the member title (39 against 35), which is why CYHLP3 passes column
// 20 where the others pass 22: starting two columns further left keeps the same middle.
constexpr std::string_view kReflectionTitle = "****  Reflection Definition Notes  ****";

// One note of a help routine: the heading it has among all the notes (its
// item number, or a range of items), the items it answers one by one, and
// the screen it stands on among all the notes.
struct HelpNote {
  // Display text only, used when all notes are listed. Matching goes by the items array, so the
  // two must be kept in agreement by hand: "2 -> 4" stands beside {2, 3, 4}.
  std::string_view number;  // the heading's number text
  bool range;               // heading " ++> Item Numbers " rather than " ++> Item Number  "
  std::array<std::int32_t, 3> items;
  // Counts from 1 and must not decrease along a table, since the listing pauses whenever the
  // number changes. It plays no part when a single item is asked for.
  std::int32_t screen;
  // A plain function pointer, so the tables can be constexpr; a note function has to be declared
  // above the table that names it.
  void (*write)(std::int32_t unit);
};

// The side views of the two ways of dividing a column standing on a pontoon.
void write_cases_sketch(std::int32_t unit) {
  // Each string is one screen line and both sketches share it, so an edit on the left must keep
  // the right-hand column aligned. The member numbers drawn here are the ones the texts of
  // note_members and note_terminations refer to; renumbering means changing all three.
  write_note(unit, {"        << Case A >>                          << Case B >>",
                    "",
                    "           ____                                  ____",
                    "          |    |                                |    |",
                    "  ~~~~~~~~|    |~~~~~~~~ waterline ~~~~~~~~~~~~~|    |~~~~~~~~~~~~",
                    "          |  2 |                                |  2 |",
                    "          |    |                                |    |",
                    "   _______|____|_______                 ________|    |________",
                    "  |                    |               |    1   |    |   3    |",
                    "  |          1         |               |________|____|________|",
                    "  |____________________|"});
}

void note_members(std::int32_t unit) {
  write_note(unit, {"The vessel is decomposed into members: surface-piercing \"columns\" and",
                    "wholly submerged \"pontoons\". A column much smaller than the pontoon it",
                    "joins is a member of its own, standing on the whole pontoon (Case A: two",
                    "members). Otherwise the column ends at the base of the pontoon, and the",
                    "pontoon is divided into two members that abut the column (Case B: three",
                    "members). The two ways seldom give greatly different results."});
  write_cases_sketch(unit);
}

void note_default_drag(std::int32_t unit) {
  // The text implies an order of work: the default first, the single members afterwards, because a
  // changed default reaches every member.
  write_note(unit, {"A changed default square-law damping (drag) coefficient is applied to all",
                    "submerged portions of the vessel, that is to every member. Each member's",
                    "coefficients can afterwards be set one by one on its member sub-page."});
}

void note_no_warnings(std::int32_t unit) {
  write_note(unit, {"Member data are used to compute the vessel's hydrostatic characteristics",
                    "(displacement, VKB, VKM, water plane area). Where these differ from the",
                    "values given on the vessel pages, warnings are issued at run time. This",
                    "option suppresses those warnings and is to be used with caution."});
}

void note_profile(std::int32_t unit) {
  write_note(unit, {"Members have a well-defined long axis, the member Mz axis. A slice",
                    "perpendicular to it shows a \"rectangular\" section (sharp corners), a",
                    "\"circular/elliptic\" one (no corners) or a \"rectangular/elliptic\" one (an",
                    "intermediate rectangular form with highly rounded corners)."});
}

void note_member_axes(std::int32_t unit) {
  // The text fixes the line of Mx but not its sense. For a pontoon with Mz along +Vx, Mx lies
  // along Vz; taken upwards, right-handedness gives My = Mz x Mx, which points along -Vy, to
  // starboard.
  write_note(unit, {"Two coordinate systems are used: the vessel system (Vx,Vy,Vz) and the",
                    "member system (Mx,My,Mz); dimensions are given in the member system.",
                    "The member system is fixed to the member, right-handed, with its origin at",
                    "the member centroid and Mz along either the largest dimension (the member",
                    "axis through base and top) or an axis of symmetry; Mx and My are",
                    "perpendicular to Mz. For a vertical Mz the member and vessel directions",
                    "are identical; otherwise Mx lies perpendicular to Mz in the vertical plane",
                    "containing Mz, and My completes the right-handed system."});
}

void note_area(std::int32_t unit) {
  write_note(unit, {"The cross-sectional area is the member area cut by a plane perpendicular",
                    "to Mz."});
}

void note_vessel_axes(std::int32_t unit) {
  // The sketch agrees with the text: with Vx up the screen and Vy to the left, Vx x Vy points out
  // of the screen, which is Vz. Turning one axis alone would draw a left-handed system.
  write_note(unit, {"The vessel system is right-handed, centered on the baseline (usually keel",
                    "level) directly above or below the water plane centroid: Vx positive",
                    "forward (towards the bow), Vz positive up, Vy positive to port. It is the",
                    "same for all members. Base and top coordinates (the member ends on the Mz",
                    "axis) are given in it.",
                    "",
                    "                  Vx",
                    "                   ^",
                    "                   |",
                    "          Vy <-----+        (plan view, Vz out of screen)"});
}

void note_terminations(std::int32_t unit) {
  // The end types follow from the sketch below. In Case A the column stands on the pontoon, so its
  // lower end is terminated; in Case B it runs down to the pontoon's base, so that end is free and
  // the inner ends of members 1 and 3 are the terminated ones.
  write_note(unit, {"The termination type decides how added masses and driving forces are",
                    "computed near a member end. A \"Wall terminated\" end abuts another",
                    "submerged member of comparable or larger size; a \"Water-piercing\" end is",
                    "out of the water; a \"Free, submerged\" end lets water circulate without",
                    "interference from nearby members. In Case A both ends of member 1 are",
                    "free, and member 2 has a piercing and a terminated end. In Case B members",
                    "1 and 3 each have a free and a terminated end, and member 2 a free and a",
                    "piercing end."});
  write_cases_sketch(unit);
}

void note_mass_option(std::int32_t unit) {
  write_note(unit, {"Added mass coefficients are given by the user or computed, either with a",
                    "deep-water assumption or with a free-surface correction for a submerged",
                    "member (usually a pontoon) close to the waterline; the surface correction",
                    "formally applies only to horizontal members. The Mx added mass",
                    "coefficient relates to accelerations along Mx, the Mx added moment",
                    "coefficient to angular accelerations about Mx. Deep-water added mass and",
                    "moment coefficients for accelerations perpendicular to the axis of a very",
                    "long circular cylinder are 1.0."});
}

void note_mass_values(std::int32_t unit) {
  // Repeats definitions from note_mass_option, so that help on item 16 or 17 alone is complete. A
  // change to the meaning of the coefficients has to be made in both notes.
  write_note(unit, {"The Mx added mass coefficient relates to accelerations along Mx, the Mx",
                    "added moment coefficient to angular accelerations about Mx (and so for My",
                    "and Mz). For accelerations perpendicular to the axis of a very long",
                    "circular cylinder both are 1.0."});
}

void note_drag(std::int32_t unit) {
  write_note(unit, {"Drag coefficients are used for the resonant damping and for the driving",
                    "forces from square-law drag; the user must specify them. The Mx drag",
                    "coefficient relates to motions along Mx, the Mx drag moment coefficient to",
                    "angular motions about Mx. They are typically about 1, which is the",
                    "default for all of them except those for translation along and rotation",
                    "about the member z axis, whose default is 0."});
}

void note_reflection_intro(std::int32_t unit) {
  write_note(unit, {"The transformation menu eases the entry of base and top coordinates of",
                    "physically identical members related by symmetry operations. All",
                    "reflections are through vertical planes, and all rotations are about",
                    "vertical axes. The water plane usually has fore-aft as well as",
                    "port-starboard symmetry; the vessel center of gravity is assumed to lie",
                    "above or below the water plane centroid."});
}

void note_centreline(std::int32_t unit) { write_note(unit, {"The Vx-Vz plane contains the vessel centerline."}); }

void note_midships(std::int32_t unit) {
  write_note(unit, {"The Vy-Vz plane is perpendicular to the centerline and passes through the",
                    "fore-aft centroid of the water plane."});
}

void note_both_planes(std::int32_t unit) {
  // For example, a point at Vx 30, Vy 10 goes to (30, -10) about the Vx-Vz plane and then to (-30,
  // -10) about the Vy-Vz plane, which is the half turn about Vz. The order of the two reflections
  // does not matter.
  write_note(unit, {"Reflections about both the Vx-Vz and the Vy-Vz planes amount to a",
                    "rotation of 180 degrees about Vz."});
}

constexpr std::array<HelpNote, 3> kMainNotes = {{
    {"1", false, {1, 0, 0}, 1, note_members},
    {"2 -> 4", true, {2, 3, 4}, 2, note_default_drag},
    {"5", false, {5, 0, 0}, 2, note_no_warnings},
}};

// Items without an entry, such as 6 to 9 and 14, get the sorry line when asked for singly and are
// absent from the full listing. The last two notes share screen 7, so listing all eight takes six
// screen changes.
constexpr std::array<HelpNote, 8> kMemberNotes = {{
    {"3", false, {3, 0, 0}, 1, note_profile},
    {"4", false, {4, 0, 0}, 2, note_member_axes},
    {"5", false, {5, 0, 0}, 3, note_area},
    {"10,12", true, {10, 12, 0}, 4, note_vessel_axes},
    {"11,13", true, {11, 13, 0}, 5, note_terminations},
    {"15", false, {15, 0, 0}, 6, note_mass_option},
    {"16,17", true, {16, 17, 0}, 7, note_mass_values},
    {"18,19,20", true, {18, 19, 20}, 7, note_drag},
}};

constexpr std::array<HelpNote, 3> kReflectionNotes = {{
    {"1", false, {1, 0, 0}, 1, note_centreline},
    {"2", false, {2, 0, 0}, 2, note_midships},
    {"3", false, {3, 0, 0}, 2, note_both_planes},
}};

// The common screen layout: the title (and an introduction), then either
// every note, screen by screen, or the note of item LINE; then the pause.
template <std::size_t N>
void show_notes(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE, std::int32_t column,
                std::string_view title, const std::array<HelpNote, N>& notes, void (*intro)(std::int32_t)) {
  // Title and introduction come before the choice below, so the introduction also appears above
  // the note of a single item.
  help_title(unit, column, title);
  if (intro != nullptr) intro(unit);
  // LINE is tested only here, before the loop; the listing does not look at it again between
  // screens.
  if (LINE == 0) {
    // Starting at 1 means a first note on screen 1 follows the title directly, without a pause.
    std::int32_t screen = 1;
    for (const HelpNote& n : notes) {
      // Any change gives one pause, whatever the size of the step. With screens 1, 2, 2 the pause
      // falls before the second note only.
      if (n.screen != screen) {
        next_help_screen(unit, kbd, LINE);
        screen = n.screen;
      }
      if (n.range) {
        items_heading(unit, n.number);
      } else {
        note_heading(unit, n.number);
      }
      n.write(unit);
    }
  } else {
    item_heading(unit, LINE);
    const HelpNote* found = nullptr;
    for (const HelpNote& n : notes) {
      for (std::int32_t item : n.items) {
        // The search runs to the end, so a later note would win if two listed the same item;
        // within each table every item appears once.
        if (item != 0 && item == LINE) found = &n;
      }
    }
    if (found != nullptr) {
      found->write(unit);
    } else {
      write_sorry(unit, kSorryLine);
    }
  }
  // Reached on every path, the sorry line included, so the screen is held before control returns.
  // LINE is passed by reference, and the caller sees whatever value it has afterwards.
  help_pause(unit, kbd, LINE);
}

}  // namespace

void CYHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  show_notes(IOSCRN, KBD, LINE, 22, kMemberTitle, kMainNotes, nullptr);
}

void CYHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  show_notes(IOSCRN, KBD, LINE, 22, kMemberTitle, kMemberNotes, nullptr);
}

void CYHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  show_notes(IOSCRN, KBD, LINE, 20, kReflectionTitle, kReflectionNotes, note_reflection_intro);
}

}  // namespace harlox
