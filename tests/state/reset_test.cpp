// The reset of all program state: every object of static storage in each of
// the program's libraries is entered in that library's own table, and the
// reset, run before each test, puts the shared records back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "state/reset.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The built libraries of the program, one path a line (written by the build).
std::vector<std::string> program_libraries_built() {
  std::vector<std::string> libs;
  for (const std::string& line : testing::split_lines(testing::ConsoleSession::read_file(HARLOX_LIBRARY_LIST))) {
    if (!line.empty()) libs.push_back(line);
  }
  return libs;
}

// Lines printed by a command.
std::vector<std::string> command_lines(const std::string& command) {
  std::vector<std::string> lines;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return lines;
  char buf[4096];
  std::string line;
  while (std::fgets(buf, sizeof buf, pipe.get()) != nullptr) {
    line += buf;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

// The last name of a qualified one ("kItem1" of "harlox::(anonymous
// namespace)::kItem1").
std::string last_name(const std::string& name) {
  const std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Constants are named kSomething. g++ places some constant tables (an array of
// string views, say) in writable data, so the name tells them apart.
bool named_as_constant(const std::string& name) {
  const std::string last = last_name(name);
  return last.size() >= 2 && last[0] == 'k' && last[1] >= 'A' && last[1] <= 'Z';
}

// Objects of static storage that can change: the writable data, zeroed data
// and thread-local sections of the symbol tables ("O" marks an object),
// without the relocated read-only data that holds constant tables.
std::set<std::string> writable_objects(const std::string& library) {
  // A symbol line is the address (16 digits), a blank, seven flag columns
  // ("O" marks an object; thread-local objects carry no mark), the section,
  // the size and the name.
  constexpr std::size_t kFlagsAt = 17;
  constexpr std::size_t kFlagsWidth = 7;
  std::set<std::string> names;
  for (const std::string& line : command_lines("objdump -t -C '" + library + "' 2>/dev/null")) {
    if (line.size() <= kFlagsAt + kFlagsWidth || line[kFlagsAt - 1] != ' ') continue;
    const std::string flags = line.substr(kFlagsAt, kFlagsWidth);
    std::istringstream fields(line.substr(kFlagsAt + kFlagsWidth));
    std::string section, size, name;
    if (!(fields >> section >> size)) continue;
    std::getline(fields >> std::ws, name);
    const bool thread_local_data = section.starts_with(".tbss") || section.starts_with(".tdata");
    const bool writable_data =
        section.starts_with(".bss") || (section.starts_with(".data") && !section.starts_with(".data.rel.ro"));
    const bool object = flags.find('O') != std::string::npos || thread_local_data;
    if (!object || !(thread_local_data || writable_data)) continue;
    if (name.starts_with("guard variable for ")) continue;
    if (name.starts_with("harlox::") && !named_as_constant(name)) names.insert(name);
  }
  return names;
}

// The library a built library file holds: "records" of ".../libharlox_records.a".
std::string library_name(const std::string& path) {
  const std::string file = path.substr(path.rfind('/') + 1);
  const std::size_t from = file.find("harlox_") + std::strlen("harlox_");
  return file.substr(from, file.rfind('.') - from);
}

const ProgramLibrary* program_library(const std::string& name) {
  for (const ProgramLibrary& lib : program_libraries()) {
    if (lib.name == name) return &lib;
  }
  return nullptr;
}

// Every library resets what it holds itself: each writable object found in a
// library's file is entered in that library's table, and the table names only
// objects of that file, so a test program that calls the resets of the
// libraries it links resets everything it can see.
TEST(GlobalState, EveryWritableObjectOfTheLibrariesIsEntered) {
  const std::vector<std::string> libs = program_libraries_built();
  ASSERT_FALSE(libs.empty()) << "no library list at " << HARLOX_LIBRARY_LIST;
  std::set<std::string> names;
  for (const std::string& lib : libs) {
    const std::string name = library_name(lib);
    names.insert(name);
    SCOPED_TRACE(name);
    const ProgramLibrary* program = program_library(name);
    ASSERT_NE(program, nullptr) << lib << " has no entry: give src/" << name << " its reset.cpp and enter it in "
                                << "src/state/reset.cpp";
    const LibraryState state = program->state();
    std::set<std::string> entered;
    for (const GlobalState& g : state.globals) entered.emplace(g.symbol);
    for (const KeptAsIs& k : state.kept) entered.emplace(k.symbol);

    const std::set<std::string> found = writable_objects(lib);
    for (const std::string& object : found) {
      EXPECT_TRUE(entered.count(object)) << object << " (in " << lib
                                         << ") is state the reset does not know: enter it in src/" << name
                                         << "/reset.cpp";
    }
    // The table names only objects that exist: a renamed one is caught too.
    for (const std::string& object : entered) {
      EXPECT_TRUE(found.count(object)) << object << " is entered but not found in " << lib;
    }
  }
  // No entry stands for a library the program no longer has.
  for (const ProgramLibrary& lib : program_libraries()) {
    EXPECT_TRUE(names.count(std::string(lib.name))) << lib.name << " is entered but not built";
  }
}

bool all_zero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
}

TEST(GlobalState, TheResetPutsTheSharedRecordsBack) {
  std::memset(&tpcm, 0x5a, sizeof tpcm);
  std::memset(&lowcof, 0x5a, sizeof lowcof);
  reset_all_state();
  EXPECT_TRUE(all_zero(&tpcm, sizeof tpcm));
  EXPECT_TRUE(all_zero(&lowcof, sizeof lowcof));
}

// Run in this order in one program, the second sees the first's change undone
// by the reset that precedes every test.
TEST(ResetBeforeEachTest, A_LeavesTheCaseRecordChanged) {
  tpcm.NUNTS = 1;
  tpcm.DEPTH = 100.0f;
}

TEST(ResetBeforeEachTest, B_StartsFromAClearedCaseRecord) {
  EXPECT_EQ(tpcm.NUNTS, 0);
  EXPECT_EQ(tpcm.DEPTH, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
