#include "session/towed.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/endsession.hpp"
#include "session/identity.hpp"
#include "session/ioinit.hpp"
#include "session/newcase.hpp"
#include "session/save.hpp"
#include "session/slots.hpp"
#include "session/towtop.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The steps of the chain in forward order. Steps 20a, 21a and 21b show no
// page and have no jump number.
enum Step : int {
  S1, S2, S3, S4, S5, S7, S8, S9, S10, S11, S12, S13, S14, S15, S16, S17, S18, S19, S20,
  S20a, S21, S21a, S21b, S22, S23, S24, S25, S26, S27, S28, S29, S30,
  kSteps
};

// The two states besides the steps: the load step and the save step.
constexpr int kLoad = -1;
constexpr int kSave = kSteps;

struct ChainStep {
  std::int32_t slot;  // the page slot; 0 for a step outside the slots
  Step back;          // where negative codes lead
};

// Back entries follow the chain backwards, except that page 1 leads to page
// 30, page 21 to page 20 (not 20a), and page 28 to page 21 when "B" is typed
// while low-frequency dynamics are off (decided in back_from).
constexpr std::array<ChainStep, kSteps> kChain = {{
    {1, S30},  {2, S1},    {3, S2},    {4, S3},    {5, S4},    {7, S5},    {8, S7},   {9, S8},
    {10, S9},  {11, S10},  {12, S11},  {13, S12},  {14, S13},  {15, S14},  {16, S15}, {17, S16},
    {18, S17}, {19, S18},  {20, S19},  {0, S20},   {21, S20},  {0, S21},   {0, S21a}, {22, S21b},
    {23, S22}, {24, S23},  {25, S24},  {26, S25},  {27, S26},  {28, S27},  {29, S28}, {30, S29},
}};

// The step a jump to page n enters: jump number 6 enters page 5's step.
constexpr std::array<Step, kPageSlots + 1> kJumpTarget = {
    S1,  S1,  S2,  S3,  S4,  S5,  S5,  S7,  S8,  S9,  S10, S11, S12, S13, S14, S15,
    S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28, S29, S30,
};

Step jump_target() {
  const std::int32_t n = tpcm.IPAG;
  return n >= 1 && n <= kPageSlots ? kJumpTarget[static_cast<std::size_t>(n)] : S1;
}

Step back_from(Step s) {
  if (s == S28 && tpcm.LBACK == kNavBack && tpcm.v1.LQUAS == 0) return S21;
  return kChain[s].back;
}

// Where the code a page (or an empty step) left leads, for every step but
// the End of Session page.
Step dispatch(Step s) {
  const std::int32_t code = tpcm.LBACK;
  switch (code) {
    case kNavSame: return s;
    case kNavFirst: return S1;
    case kNavLast:
    case kNavExecute: return S30;
    case kNavSkip: return static_cast<Step>((s + 2) % kSteps);  // page 29 skips to page 1
    case kNavJump: return jump_target();
    default: break;
  }
  if (code <= -1) return back_from(s);
  return static_cast<Step>(s + 1);
}

// Where the End of Session page's code leads: a step or the save.
int after_end_of_session() {
  switch (tpcm.LBACK) {
    case kNavSame:
    case kNavLast: return S30;
    case kNavFirst: return S1;
    case kNavSkip: return S2;
    case kNavExecute: return kSave;
    case kNavJump: return jump_target();
    case kNavBack: return S29;
    case 0: return S1;
    default: return kSave;
  }
}

// Slot 13 with both vessels semisubmersible-like: the hull-member page serves
// one vessel only. Interactively the message is shown with a pause and the
// user is sent to the barge's hull-type page; a listing pass writes it once
// into the listing and goes on, since going back to page 2 would list pages 2
// to 13 again and again without end.
void both_semi_like_message(std::int32_t unit) {
  if (tpcm.LCOPY == 0) CLEAR(unit);
  write_text(unit, "");
  write_text(unit, "");
  write_text(unit, " ++> Only *one* of the \"tug\" and \"barge\" vessels may be");
  write_text(unit, "     of type \"Semisubmersible\".");
  write_text(unit, "");
}

}  // namespace

void TOWED() {
  FText<8> NAME;
  FText<12> EDPRG, DATFIL, BAKFIL;
  float VERNQ = 0.0f;
  std::int32_t CREATQ = 0, IYEARQ = 0, CMPUTQ = 0;
  TOWTOP(NAME, EDPRG, DATFIL, BAKFIL, VERNQ, CREATQ, IYEARQ, CMPUTQ);
  // The driver's own constants: the image size and the coefficient file's names.
  const std::int32_t NTOGOQ = identity::NTOGOQ;
  const FText<12> LOWFIL(identity::LOWFIL), LOWBAK(identity::LOWBAK);
  const logical BRISTALON_GO = 0;

  // The untouched copies of the case and of the coefficient record as loaded.
  std::vector<std::int32_t> IOBUF(kTpcmWords, 0);
  std::vector<std::int32_t> ILOBUF(kLowcofWords, 0);
  const std::span<std::int32_t, kLowcofWords> ILOBUF_words(ILOBUF.data(), kLowcofWords);
  char ANSWER = ' ';
  std::int32_t JMPLOC = 0, IERR0 = 0, IERR1 = 0;

  tpcm.LCOPY = 0;

  int next = kLoad;
  for (;;) {
    if (next == kLoad) {
      IOINIT(NAME.view(), IOBUF, ILOBUF_words, ANSWER, JMPLOC, DATFIL.view(), IERR0, IERR1, VERNQ, IYEARQ,
             CREATQ, EDPRG.view(), CMPUTQ, NTOGOQ);
      if (JMPLOC == kLoadListing) {
        next = S1;
      } else if (JMPLOC == kLoadExecute) {
        next = S30;
      } else {
        MRINIT(ANSWER, tpcm.CREATR);
        next = S1;
      }
      continue;
    }

    if (next == kSave) {
      tpcm.IVERS_SUFX = 0;
      const std::int32_t EDUNIT_TMP = tpcm.EDUNIT;
      tpcm.EDUNIT = 0;
      FINISH(CMPUTQ, platform::kKeyboardUnit, tpcm.EDUNIT, tpcm.LBACK, JMPLOC, image_words(tpcm), IOBUF, image_words(lowcof),
             ILOBUF, tpcm.IPAG, CREATQ, EDUNIT_TMP, IERR0, IERR1, kLowcofWords, NTOGOQ, DATFIL.trimmed(),
             BAKFIL.trimmed(), LOWFIL.trimmed(), LOWBAK.trimmed(), EDPRG.trimmed(), BRISTALON_GO);
      tpcm.EDUNIT = EDUNIT_TMP;
      if (JMPLOC != kSaveAborted) return;
      next = S30;
      continue;
    }

    const Step s = static_cast<Step>(next);
    const std::int32_t slot = kChain[s].slot;
    tpcm.IPAG += 1;
    if (tpcm.LBACK == kNavSkip) tpcm.LBACK = 0;

    if (s == S30) {
      show_slot_page(30);
      // A listing pass has just been set up: the loader writes the title block
      // into the listing and the pass starts at page 1.
      next = tpcm.LCOPY != 0 ? kLoad : after_end_of_session();
      continue;
    }

    if (slot >= 22 && slot <= 27 && tpcm.v1.LQUAS == 0 && tpcm.LBACK != kNavBack) {
      next = S28;
      continue;
    }

    if (s == S13) {
      const bool barge = tpcm.v1.SEMI_LIKE != 0, tug = tpcm.B_SEMI_LIKE() != 0;
      if (!barge && !tug) {
        if (tpcm.LBACK != kNavBack) tpcm.LBACK = 0;
      } else if (barge && tug) {
        both_semi_like_message(tpcm.EDUNIT);
        if (tpcm.LCOPY == 0) {
          std::int32_t ignored = 0;
          PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, ignored);
          tpcm.IPAG = 2;
          next = jump_target();
          continue;
        }
        tpcm.LBACK = 0;
      } else {
        show_slot_page(13);
      }
    } else if (s == S22) {
      if (tpcm.LWIND == 1) show_slot_page(22);
    } else if (s == S23) {
      if (tpcm.LCURNT == 1) show_slot_page(23);
    } else {
      show_slot_page(slot);  // nothing for a step without a page
    }
    next = dispatch(s);
  }
}

}  // namespace harlox
