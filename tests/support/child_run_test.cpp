// The runner of programs as processes of their own: jobs of every kind side
// by side, each outcome (status, signal, time limit, streams, folder) the one
// of its own job, whatever order the jobs end in.
#include "support/child_run.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ChildInput;
using testing::ChildJob;
using testing::ChildRun;
using testing::OverLimit;

struct JobCase {
  const char* name;
  const char* script;  // for /bin/sh -c, run in a folder of its own
  ChildInput input;
  const char* typed;
  long file_size_limit;
  OverLimit over_limit;
  // What it must end with.
  int status;
  int signal;
  bool timed_out;
  const char* out;    // "<folder>" stands for the job's folder
  const char* err;    // a piece of its standard error
  const char* files;  // its folder afterwards, the names after a blank each
};

const JobCase kJobs[] = {
    {"status and both streams", "echo out; echo err >&2; exit 3", ChildInput::Closed, "", 0, OverLimit::Fails, 3, 0,
     false, "out\n", "err\n", ""},
    {"typed input, then its end, in its folder", "cat; pwd", ChildInput::Typed, "a\nb\n", 0, OverLimit::Fails, 0, 0,
     false, "a\nb\n<folder>\n", "", ""},
    {"closed input: a read ends at once", "read line; echo \"read $?\"", ChildInput::Closed, "", 0, OverLimit::Fails, 0,
     0, false, "read 1\n", "", ""},
    {"a silent pipe: a read waits until the time limit", "read line; echo never", ChildInput::SilentPipe, "", 0,
     OverLimit::Fails, -1, SIGKILL, true, "", "", ""},
    {"a write beyond the file-size limit fails", "head -c 5000 /dev/zero >big; echo \"head $?\"", ChildInput::Closed,
     "", 1000, OverLimit::Fails, 0, 0, false, "head 1\n", "File too large", " big"},
    {"a write beyond the file-size limit kills", "exec head -c 5000 /dev/zero >big", ChildInput::Closed, "", 1000,
     OverLimit::Kills, -1, SIGXFSZ, false, "", "", " big"},
};

TEST(ChildRuns, SideBySideEachOutcomeIsThatOfItsJob) {
  std::vector<ChildJob> jobs;
  for (std::size_t i = 0; i < std::size(kJobs); ++i) {
    const JobCase& c = kJobs[i];
    const fs::path folder = fs::current_path() / ("job" + std::to_string(i));
    fs::create_directory(folder);
    ChildJob job;
    job.argv = {"/bin/sh", "-c", c.script};
    job.folder = folder;
    job.input = c.input;
    job.typed = c.typed;
    job.file_size_limit = c.file_size_limit;
    job.over_limit = c.over_limit;
    jobs.push_back(job);
  }
  const std::vector<ChildRun> runs = testing::run_children(jobs, 2, std::chrono::seconds(5));
  ASSERT_EQ(runs.size(), std::size(kJobs));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const JobCase& c = kJobs[i];
    const ChildRun& r = runs[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.signal, c.signal);
    EXPECT_EQ(r.timed_out, c.timed_out);
    std::string out = c.out;
    if (const auto at = out.find("<folder>"); at != std::string::npos) {
      out.replace(at, 8, fs::canonical(jobs[i].folder).string());
    }
    EXPECT_EQ(r.out, out);
    EXPECT_TRUE(testing::has(r.err, c.err)) << r.err;
    // The streams are kept beside the folder and removed: the folder holds
    // what the job wrote there, and nothing is left beside it.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(jobs[i].folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string files;
    for (const std::string& n : names) files += " " + n;
    EXPECT_EQ(files, c.files);
    for (const char* stream : {".stdin", ".stdout", ".stderr"}) {
      EXPECT_FALSE(fs::exists(jobs[i].folder.string() + stream)) << stream;
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
