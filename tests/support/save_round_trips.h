#pragma once
// The checks the fuzzers make on every input, shared with the test that replays their corpus and the
// inputs they found: a saved file that loads must save and load again to the same values, within the
// same size limit, and the command line must refuse or accept any words without harm. Each returns an
// empty string when the input passes, else what went wrong.
#include <string>
#include <string_view>

namespace tt::testing {

std::string CheckPrefsRoundTrip(std::string_view bytes);
std::string CheckGamesRoundTrip(std::string_view bytes);
// The bytes are split into words at NUL and newline characters.
std::string CheckCommandLine(std::string_view bytes);

}  // namespace tt::testing
