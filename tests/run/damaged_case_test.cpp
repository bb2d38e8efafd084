// The whole-run case damaged at random: a few hundred variants, each with one
// or two words of "HARDAT" (counts, switches, reals) set to a value a damaged
// file or an unguarded edit can hold (no number, infinite, huge, zero,
// negative, out of range), each run by the run driver as a process of its
// own, silent, with standard input closed and a time limit. Whatever the
// damage, a run ends in time and by itself (no signal, no sanitizer report),
// a run that reports success has no non-number (in any form the formatter
// writes one) and no field of asterisks in any file it wrote, and the case
// files are left as they were. The seed is fixed, so a
// failure names its variant and comes back on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/child_run.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"

#ifndef HARLOX_PATH
#error "HARLOX_PATH, the path of the built run driver, comes from the build"
#endif

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

// ---------------------------------------------------------------------------
// What is damaged.

enum class Kind {
  Real,    // a float word
  Count,   // an integer that sizes a table or a loop
  Switch,  // an integer option or code
};

// A word of the case record, named for the messages.
struct Target {
  const char* name;
  Kind kind;
  void* (*word)(TPCM&);
};

#define HARLOX_WORD(expr) [](TPCM& t) -> void* { return &(expr); }

// The reals, counts and switches a whole run reads, from every page the
// run's stages take input from: site and environment, both vessels, the
// towline and its subline, the analysis and output options.
const Target kTargets[] = {
    {"DEPTH", Kind::Real, HARLOX_WORD(t.DEPTH)},
    {"DWATR", Kind::Real, HARLOX_WORD(t.DWATR)},
    {"SLPHT", Kind::Real, HARLOX_WORD(t.SLPHT)},
    {"DURATN", Kind::Real, HARLOX_WORD(t.DURATN)},
    {"T(1)", Kind::Real, HARLOX_WORD(t.T(1))},
    {"T(2)", Kind::Real, HARLOX_WORD(t.T(2))},
    {"SWHT(1)", Kind::Real, HARLOX_WORD(t.SWHT(1))},
    {"SIGPD(1)", Kind::Real, HARLOX_WORD(t.SIGPD(1))},
    {"SEAHDG(1)", Kind::Real, HARLOX_WORD(t.SEAHDG(1))},
    {"ANGSEC", Kind::Real, HARLOX_WORD(t.ANGSEC)},
    {"COSEXP", Kind::Real, HARLOX_WORD(t.COSEXP)},
    {"JONGAM", Kind::Real, HARLOX_WORD(t.JONGAM)},
    {"SWELHT", Kind::Real, HARLOX_WORD(t.SWELHT)},
    {"SWELPD", Kind::Real, HARLOX_WORD(t.SWELPD)},
    {"SWLHDG", Kind::Real, HARLOX_WORD(t.SWLHDG)},
    {"SWLWID", Kind::Real, HARLOX_WORD(t.SWLWID)},
    {"WNDSPD", Kind::Real, HARLOX_WORD(t.WNDSPD)},
    {"WNDHDG", Kind::Real, HARLOX_WORD(t.WNDHDG)},
    {"CURSPD", Kind::Real, HARLOX_WORD(t.CURSPD)},
    {"CURHDG", Kind::Real, HARLOX_WORD(t.CURHDG)},
    {"RMCTR(1)", Kind::Real, HARLOX_WORD(t.RMCTR(1))},
    {"RMCTR(3)", Kind::Real, HARLOX_WORD(t.RMCTR(3))},
    {"BTFRC0", Kind::Real, HARLOX_WORD(t.BTFRC0)},
    {"COFMAS", Kind::Real, HARLOX_WORD(t.COFMAS)},
    {"COFDMP", Kind::Real, HARLOX_WORD(t.COFDMP)},
    {"SLEN(1,1)", Kind::Real, HARLOX_WORD(t.SLEN(1, 1))},
    {"DIAM(1,1)", Kind::Real, HARLOX_WORD(t.DIAM(1, 1))},
    {"WETWT(1,1)", Kind::Real, HARLOX_WORD(t.WETWT(1, 1))},
    {"DRYWT(1,1)", Kind::Real, HARLOX_WORD(t.DRYWT(1, 1))},
    {"TBRK(1,1)", Kind::Real, HARLOX_WORD(t.TBRK(1, 1))},
    {"ALPHA(1,1,1)", Kind::Real, HARLOX_WORD(t.ALPHA(1, 1, 1))},
    {"COFDMT(1,1)", Kind::Real, HARLOX_WORD(t.COFDMT(1, 1))},
    {"HTENS(1)", Kind::Real, HARLOX_WORD(t.HTENS(1))},
    {"barge DISPL", Kind::Real, HARLOX_WORD(t.v1.DISPL)},
    {"barge VKB", Kind::Real, HARLOX_WORD(t.v1.VKB)},
    {"barge VKG", Kind::Real, HARLOX_WORD(t.v1.VKG)},
    {"barge DRAFT", Kind::Real, HARLOX_WORD(t.v1.DRAFT)},
    {"barge AWP", Kind::Real, HARLOX_WORD(t.v1.AWP)},
    {"barge VKMT", Kind::Real, HARLOX_WORD(t.v1.VKMT)},
    {"barge VKML", Kind::Real, HARLOX_WORD(t.v1.VKML)},
    {"barge LWL", Kind::Real, HARLOX_WORD(t.v1.LWL)},
    {"barge BWL", Kind::Real, HARLOX_WORD(t.v1.BWL)},
    {"barge PGYR", Kind::Real, HARLOX_WORD(t.v1.PGYR)},
    {"barge RGYR", Kind::Real, HARLOX_WORD(t.v1.RGYR)},
    {"barge YGYR", Kind::Real, HARLOX_WORD(t.v1.YGYR)},
    {"barge TRIMDG", Kind::Real, HARLOX_WORD(t.v1.TRIMDG)},
    {"barge BOWFAC", Kind::Real, HARLOX_WORD(t.v1.BOWFAC)},
    {"barge RACC(1,1)", Kind::Real, HARLOX_WORD(t.v1.RACC(1, 1))},
    {"barge RACC(3,1)", Kind::Real, HARLOX_WORD(t.v1.RACC(3, 1))},
    {"barge VFWD", Kind::Real, HARLOX_WORD(t.v1.VFWD)},
    {"barge XWNDAR", Kind::Real, HARLOX_WORD(t.v1.XWNDAR)},
    {"barge YCURAR", Kind::Real, HARLOX_WORD(t.v1.YCURAR)},
    {"barge TLOAD", Kind::Real, HARLOX_WORD(t.v1.TLOAD)},
    {"tug DISPL", Kind::Real, HARLOX_WORD(t.v2.DISPL)},
    {"tug VKB", Kind::Real, HARLOX_WORD(t.v2.VKB)},
    {"tug VKG", Kind::Real, HARLOX_WORD(t.v2.VKG)},
    {"tug DRAFT", Kind::Real, HARLOX_WORD(t.v2.DRAFT)},
    {"tug VKMT", Kind::Real, HARLOX_WORD(t.v2.VKMT)},
    {"tug LWL", Kind::Real, HARLOX_WORD(t.v2.LWL)},
    {"tug BWL", Kind::Real, HARLOX_WORD(t.v2.BWL)},
    {"tug PGYR", Kind::Real, HARLOX_WORD(t.v2.PGYR)},
    {"tug YGYR", Kind::Real, HARLOX_WORD(t.v2.YGYR)},
    {"tug HEELDG", Kind::Real, HARLOX_WORD(t.v2.HEELDG)},
    {"tug STRNFC", Kind::Real, HARLOX_WORD(t.v2.STRNFC)},
    {"tug RACC(1,1)", Kind::Real, HARLOX_WORD(t.v2.RACC(1, 1))},
    {"tug RACC(2,1)", Kind::Real, HARLOX_WORD(t.v2.RACC(2, 1))},
    {"tug VFWD", Kind::Real, HARLOX_WORD(t.v2.VFWD)},
    {"NWP", Kind::Count, HARLOX_WORD(t.NWP)},
    {"NPARM", Kind::Count, HARLOX_WORD(t.NPARM)},
    {"NSEAHG", Kind::Count, HARLOX_WORD(t.NSEAHG)},
    {"NA", Kind::Count, HARLOX_WORD(t.NA)},
    {"NLIN", Kind::Count, HARLOX_WORD(t.NLIN)},
    {"NTYP", Kind::Count, HARLOX_WORD(t.NTYP)},
    {"NELEM(1)", Kind::Count, HARLOX_WORD(t.NELEM(1))},
    {"NDYNEV", Kind::Count, HARLOX_WORD(t.NDYNEV)},
    {"IDYNEV(1)", Kind::Count, HARLOX_WORD(t.IDYNEV(1))},
    {"NCURNT", Kind::Count, HARLOX_WORD(t.NCURNT)},
    {"barge NACC", Kind::Count, HARLOX_WORD(t.v1.NACC)},
    {"tug NACC", Kind::Count, HARLOX_WORD(t.v2.NACC)},
    {"HAWSTP", Kind::Count, HARLOX_WORD(t.HAWSTP)},
    {"HAWSLN", Kind::Count, HARLOX_WORD(t.HAWSLN)},
    {"LRANDM", Kind::Switch, HARLOX_WORD(t.LRANDM)},
    {"LSPRED", Kind::Switch, HARLOX_WORD(t.LSPRED)},
    {"LSWELL", Kind::Switch, HARLOX_WORD(t.LSWELL)},
    {"LSWEL2", Kind::Switch, HARLOX_WORD(t.LSWEL2)},
    {"LWIND", Kind::Switch, HARLOX_WORD(t.LWIND)},
    {"LCURNT", Kind::Switch, HARLOX_WORD(t.LCURNT)},
    {"LCSTCR", Kind::Switch, HARLOX_WORD(t.LCSTCR)},
    {"WAVTYP", Kind::Switch, HARLOX_WORD(t.WAVTYP)},
    {"SWLTYP", Kind::Switch, HARLOX_WORD(t.SWLTYP)},
    {"WNDTYP", Kind::Switch, HARLOX_WORD(t.WNDTYP)},
    {"CURTYP", Kind::Switch, HARLOX_WORD(t.CURTYP)},
    {"LSLPHT", Kind::Switch, HARLOX_WORD(t.LSLPHT)},
    {"LBOUND", Kind::Switch, HARLOX_WORD(t.LBOUND)},
    {"ONETWO", Kind::Switch, HARLOX_WORD(t.ONETWO)},
    {"EXLOUT", Kind::Switch, HARLOX_WORD(t.EXLOUT)},
    {"GETNODE", Kind::Switch, HARLOX_WORD(t.GETNODE)},
    {"NUNTS", Kind::Switch, HARLOX_WORD(t.NUNTS)},
    {"barge VESTYP", Kind::Switch, HARLOX_WORD(t.v1.VESTYP)},
    {"tug VESTYP", Kind::Switch, HARLOX_WORD(t.v2.VESTYP)},
    {"barge IANC", Kind::Switch, HARLOX_WORD(t.v1.IANC)},
    {"barge LQUAS", Kind::Switch, HARLOX_WORD(t.v1.LQUAS)},
    {"barge LDYN", Kind::Switch, HARLOX_WORD(t.v1.LDYN)},
    {"LOWMOT", Kind::Switch, HARLOX_WORD(t.LOWMOT)},
    {"barge LWVCOF", Kind::Switch, HARLOX_WORD(t.v1.LWVCOF)},
    {"tug LCBARG", Kind::Switch, HARLOX_WORD(t.v2.LCBARG)},
};

#undef HARLOX_WORD

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Values of each kind: beyond the types' ranges, at their edges, and those
// that divide badly. 1e-40 is below full 32-bit precision.
const float kReals[] = {kNaN, kInf, -kInf, 3e38f, -3e38f, 1e30f, 0.0f, -1.0f, 1e-40f, -1e6f};
const std::int32_t kCounts[] = {-1, 0, 2, 7, 101, 151, 1000000, std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::min()};
const std::int32_t kSwitches[] = {-1, 0, 1, 2, 3, 5, 7, 16, 255, std::numeric_limits<std::int32_t>::max()};

// One damaged word: its byte offset in "HARDAT" and the bytes put there.
struct Damage {
  std::string label;  // "NAME=value"
  std::size_t offset;
  std::uint32_t bits;
};

struct Variant {
  std::vector<Damage> damage;
  std::string label() const {
    std::string s;
    for (const Damage& d : damage) s += (s.empty() ? "" : ", ") + d.label;
    return s;
  }
};

std::uint32_t bits_of(float x) {
  std::uint32_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// The variants of the fixed seed: one damaged word each, a second one in
// every third.
std::vector<Variant> variants(std::size_t count) {
  std::mt19937 random(4141u);
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const auto* base = reinterpret_cast<const char*>(&tpcm);
  std::vector<Variant> all(count);
  for (std::size_t v = 0; v < count; ++v) {
    const std::size_t words = v % 3 == 2 ? 2 : 1;
    for (std::size_t w = 0; w < words; ++w) {
      const Target& target = kTargets[pick(std::size(kTargets))];
      const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(target.word(tpcm)) - base);
      Damage d{target.name, offset, 0};
      if (target.kind == Kind::Real) {
        const float x = kReals[pick(std::size(kReals))];
        d.bits = bits_of(x);
        std::ostringstream text;
        text << x;
        d.label += "=" + text.str();
      } else {
        const std::int32_t n = target.kind == Kind::Count ? kCounts[pick(std::size(kCounts))]
                                                          : kSwitches[pick(std::size(kSwitches))];
        d.bits = static_cast<std::uint32_t>(n);
        d.label += "=" + std::to_string(n);
      }
      all[v].damage.push_back(d);
    }
  }
  return all;
}

// A few hundred variants in a Release build, run in parts of their own so
// that each part ends well within its time limit on a slow machine. Under the
// sanitizers, whose children run some five times slower, the first of them:
// the same kinds of damage, a sample of the words.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kVariants = 60;
constexpr std::size_t kVariantsPerPart = 20;
#else
constexpr std::size_t kVariants = 300;
constexpr std::size_t kVariantsPerPart = 50;
#endif
constexpr std::size_t kParts = (kVariants + kVariantsPerPart - 1) / kVariantsPerPart;

class DamagedCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamagedCases, EndInTimeLeaveTheCaseAndNeverReportANonNumberAsAResult) {
  ConsoleSession session(testing::whole_run_keys());
  ASSERT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  testing::reset_linked_state();
  testing::rewrite_saved_case();
  const std::string hardat = testing::file_text(session, "HARDAT");
  const std::string lowdat = testing::file_text(session, "LOWDAT");
  ASSERT_TRUE(testing::load_saved_case());

  // Every part draws the same variants from the fixed seed and runs its own.
  const std::vector<Variant> all = variants(kVariants);
  const std::size_t first = GetParam() * kVariantsPerPart;
  const std::size_t last = std::min(first + kVariantsPerPart, all.size());
  std::vector<fs::path> folders;
  std::vector<testing::ChildJob> jobs;
  std::vector<std::string> images;
  for (std::size_t v = first; v < last; ++v) {
    std::string image = hardat;
    for (const Damage& d : all[v].damage) {
      ASSERT_LE(d.offset + 4, image.size()) << d.label;
      std::memcpy(image.data() + d.offset, &d.bits, sizeof d.bits);
    }
    const fs::path folder = session.dir() / ("v" + std::to_string(v));
    fs::create_directory(folder);
    ConsoleSession::write_file(folder / "HARDAT", image);
    ConsoleSession::write_file(folder / "LOWDAT", lowdat);
    folders.push_back(folder);
    testing::ChildJob job;
    job.argv = {HARLOX_PATH, "-s"};
    job.folder = folder;
    job.input = testing::ChildInput::Closed;
    jobs.push_back(job);
    images.push_back(std::move(image));
  }

  const std::vector<testing::ChildRun> endings = testing::run_children(jobs, 3, std::chrono::seconds(30));

  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::size_t v = first + i;
    SCOPED_TRACE("variant " + std::to_string(v) + ": " + all[v].label());
    const testing::ChildRun& e = endings[i];
    const std::string& error = e.err;
    EXPECT_FALSE(e.timed_out);
    EXPECT_EQ(e.signal, 0);
    // Finished, stopped on an error, or refused; never a keyboard read.
    EXPECT_TRUE(e.status == 0 || e.status == 1 || e.status == 3) << e.status << "\n" << error;
    EXPECT_EQ(error.find("Sanitizer"), std::string::npos) << error;
    EXPECT_EQ(error.find("runtime error"), std::string::npos) << error;
    if (e.status == 0) {
      EXPECT_EQ(testing::faults_in_run_files(folders[i]), std::vector<std::string>{});
    }
    EXPECT_TRUE(ConsoleSession::read_file(folders[i] / "HARDAT") == images[i]);
    EXPECT_TRUE(ConsoleSession::read_file(folders[i] / "LOWDAT") == lowdat);
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedCases, ::testing::Range(std::size_t{0}, kParts));

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
