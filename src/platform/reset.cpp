/*
 * Puts the library's static objects back to their start values by running one table of functions
 * in order, and hands that table out together with a second one naming the objects a reset leaves
 * alone.
 */
#include "platform/reset.hpp"

#include <array>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"

namespace harlox {

namespace {

// Held files are not dropped: closing ends every hold, so changed ones are written to disk here.
void close_all_units() { platform::units().close_all(); }
void interactive_run() { platform::set_silent_run(false); }

// The close may enter names among the written files and note an unwritten file, so the entries
// clearing those must follow it. The last three share a function that clears all three objects, so
// its second and third calls change nothing.
constexpr std::array kGlobals{
    // File units first: a unit left open by an earlier case would be written
    // by the next one.
    GlobalState{"harlox::platform::units()::u", close_all_units},
    GlobalState{"harlox::platform::(anonymous namespace)::written()::names", platform::forget_written_files},
    GlobalState{"harlox::platform::(anonymous namespace)::case_text()::places", platform::forget_case_text_places},
    GlobalState{"harlox::platform::(anonymous namespace)::silent()::s", interactive_run},
    GlobalState{"harlox::platform::(anonymous namespace)::file_fault()::f", platform::reset_stop_state},
    GlobalState{"harlox::platform::(anonymous namespace)::error_line_name()::name", platform::reset_stop_state},
    GlobalState{"harlox::platform::(anonymous namespace)::unwritten_file()::line", platform::reset_stop_state},
};

constexpr std::array kKept{
    KeptAsIs{"harlox::platform::(anonymous namespace)::slot()::c",
             "the console in use and the clock in use: services, not state; a test installs its own"},
    KeptAsIs{"harlox::platform::Units::open_temporary(int, std::__cxx11::basic_string<char, std::char_traits<char>, "
             "std::allocator<char> > const&, harlox::platform::Form, std::__cxx11::basic_string<char, "
             "std::char_traits<char>, std::allocator<char> >&)::serial",
             "a counter that keeps temporary file names apart within the run; its value never matters"},
    KeptAsIs{"harlox::platform::(anonymous namespace)::transfers()::count",
             "the count of transfers so far: callers compare it before and after a computation; its value never "
             "matters"},
};

}  // namespace

// The spans point into the constant arrays above, which last for the whole run.
LibraryState platform_state() { return {kGlobals, kKept}; }

// Entries of kKept are not touched, so an installed console stays in place.
void reset_platform() { reset_each(kGlobals); }

}  // namespace harlox
