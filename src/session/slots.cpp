#include "session/slots.hpp"

#include <array>

#include "pages/morot1.hpp"
#include "pages/morot2.hpp"
#include "pages/placeholder.hpp"
#include "pages/static.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "session/endsession.hpp"

namespace harlox {

namespace {

constexpr std::string_view kBarge = "Barge";
constexpr std::string_view kTug = "Tug";

// A title line that starts in column `col`.
std::string at_column(int col, std::string_view text) {
  return std::string(static_cast<std::size_t>(col - 1), ' ') + std::string(text);
}

std::string cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s += p;
  return s;
}

// The centred title of the three vessel particulars pages: "Page <page>:
// <vessel><title>" between two equal runs of stars, 74 columns in all (a
// single blank instead of a run too short to show).
std::string vessel_title(std::string_view page, std::string_view vessel, std::string_view title) {
  std::string text = cat({"Page ", page, ": ", vessel, title});
  int len = static_cast<int>(page.size() + vessel.size() + title.size()) + 7;
  int stars = (74 - len - 4) / 2;
  std::string run = stars <= 1 ? std::string(" ") : std::string(static_cast<std::size_t>(stars), '*');
  return " " + run + "  " + text + "  " + run;
}

std::string hydrostatics(std::string_view page, std::string_view vessel) {
  return vessel_title(page, vessel, " Hydrostatic Characteristics");
}
std::string gyradii(std::string_view page, std::string_view vessel) {
  return vessel_title(page, vessel, " Gyradii and Bilge Specifications");
}
std::string damping(std::string_view page, std::string_view vessel) {
  return vessel_title(page, vessel, " Period and Damping Specifications");
}
std::string low_frequency(std::string_view page, std::string_view vessel) {
  return at_column(4, cat({"****  Page ", page, ": ", vessel, " Low-Frequency ", "Dynamics Characteristics  ****"}));
}
std::string areas(std::string_view page, std::string_view vessel) {
  return cat({" ****  Page ", page, ": ", vessel, " Environmental ", "Area, Moment and Enhancement Data  ****"});
}

// The regular-wave page turns into the line-extension page when the
// extension option is on.
std::string regular_waves() {
  if (tpcm.v1.LEXTND == 0) return at_column(14, "****  Page 25: Regular Wave Characteristics  ****");
  std::string_view word = tpcm.CREATR == kCreatorViza ? "Viza" : "Line";
  return at_column(13, cat({"****  Page 25: ", word, " Extension ", "Characteristics  ****"}));
}

// When a page is built, its entry drops the title and calls the page:
//   {"TOWLIN", nullptr, [] { TOWLIN("17"); }},
struct Slot {
  std::string_view routine;  // empty: the slot shows no page
  // The placeholder's title line while the page is not built; nullptr once
  // `show` calls the real page.
  std::string (*title)();
  // The call of the real page with what the session hands it.
  void (*show)();
};

// Slots 1 to 30 at indices 1 to 30.
const std::array<Slot, kPageSlots + 1> kSlots = {{
    {},
    {"STATIC", nullptr, [] { STATIC(); }},
    {"VESEL1", [] { return hydrostatics("2", kBarge); }, nullptr},
    {"VESEL2", [] { return gyradii("3", kBarge); }, nullptr},
    {"VESEL3", [] { return damping("4", kBarge); }, nullptr},
    {"LOWVES", [] { return low_frequency("5", kBarge); }, nullptr},
    {},
    {"EXTFRC",
     [] { return at_column(4, cat({"****  Page 7: ", kBarge, " External Force/Moment ", "Specification  ****"})); },
     nullptr},
    {"AREAS", [] { return areas("8", kBarge); }, nullptr},
    {"VESEL1", [] { return hydrostatics("9", kTug); }, nullptr},
    {"VESEL2", [] { return gyradii("10", kTug); }, nullptr},
    {"VESEL3", [] { return damping("11", kTug); }, nullptr},
    {},
    {"CYLNDR", [] { return at_column(18, " ****  Page 13: Member Particulars  ****"); }, nullptr},
    {"LOWVES", [] { return low_frequency("14", kTug); }, nullptr},
    {},
    {"AREAS", [] { return areas("16", kTug); }, nullptr},
    {"TOWLIN", [] { return at_column(18, "****  Page 17: Towline Information ****"); }, nullptr},
    {},
    {},
    {"ONELEG", [] { return at_column(17, " ****** Page 20A:  Subline Specifics *****"); }, nullptr},
    {"QUASCK", [] { return at_column(13, "****  Page 21: Low-frequency dynamics selection  ****"); }, nullptr},
    {"WIND", [] { return at_column(20, "****  Page 22: Wind Conditions  ****"); }, nullptr},
    {"CURENT", [] { return at_column(18, "****  Page 23: Current Conditions  ****"); }, nullptr},
    {"EXTEND", [] { return at_column(3, "****  Page 24: Line Extension / Regular wave characteristics  ****"); },
     nullptr},
    {"MORREG", regular_waves, nullptr},
    {"MORRAN", [] { return at_column(11, " ****  Page 26: Irregular wave specifications  ****"); }, nullptr},
    {"SWELL", [] { return at_column(16, " ****  Page 27: Background swell characteristics  ***"); }, nullptr},
    {"MOROT1", nullptr, [] { MOROT1("28"); }},
    {"MOROT2", nullptr, [] { MOROT2("29"); }},
    {"TOWFIN", nullptr, [] { TOWFIN("30"); }},
}};

const Slot* slot_entry(std::int32_t slot) {
  if (slot < 1 || slot > kPageSlots || kSlots[static_cast<std::size_t>(slot)].routine.empty()) return nullptr;
  return &kSlots[static_cast<std::size_t>(slot)];
}

}  // namespace

bool slot_has_page(std::int32_t slot) { return slot_entry(slot) != nullptr; }

std::string_view slot_routine(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  return s ? s->routine : std::string_view();
}

bool slot_is_placeholder(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  return s != nullptr && s->show == nullptr;
}

std::string slot_title(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  return s != nullptr && s->show == nullptr ? s->title() : std::string();
}

void show_slot_page(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  if (s == nullptr) return;
  if (s->show != nullptr) {
    s->show();
  } else {
    placeholder_page(s->title());
  }
}

}  // namespace harlox
