/*
 * Turns timed press options into pointer clicks on buttons. The constructor sorts the presses by
 * time and next_ moves through them once: BeforeFrame uses up those that are due, and Missed
 * reports whatever is left from next_ on. Errors are returned as text, one line per press, and a
 * failed press does not stop the later ones.
 */
#include "app/press_queue.h"

#include <algorithm>

#include "core/number_text.h"
#include "localisation/menu_localiser.h"
#include "localisation/term_names.h"
#include "platform/engine/echoed_text.h"
#include "platform/engine/game_object.h"
#include "platform/input/pointer.h"
#include "platform/trace/trace.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"

namespace tt {

namespace {
// Slack for rounding in frame times: a press at 0.5 s is still due at a frame stamped 0.4999999 s.
constexpr double kTimeEpsilon = 1e-6;

std::string Seconds(double t) {
  return NumberText(static_cast<float>(t)) + " s";
}
}  // namespace

std::string PressQueue::ShownText(const std::string& textOrTerm) {
  if (const std::optional<Terms> term = TermByName(textOrTerm)) return MenuLocaliser::GetText(*term);
  return textOrTerm;
}

PressQueue::PressQueue(std::vector<Options::Press> presses) : presses_(std::move(presses)) {
  // Stable, so presses with equal times keep the order they were given in.
  std::stable_sort(presses_.begin(), presses_.end(),
                   [](const auto& a, const auto& b) { return a.at < b.at; });
}

std::vector<std::string> PressQueue::BeforeFrame(World& world, double frameTime) {
  std::vector<std::string> errors;
  while (!empty() && frameTime + kTimeEpsilon >= presses_[next_].at) {
    // next_ moves on before the search, so a press that finds no button is reported once and not
    // tried again at the next frame.
    const Options::Press& press = presses_[next_++];
    const ButtonPress found = FindButtonToPress(world, ShownText(press.text));
    if (!found.button) {
      errors.push_back("--press " + Echoed(press.text) + "@" + NumberText(static_cast<float>(press.at)) + ": " +
                       found.why + " at " + Seconds(frameTime));
      continue;
    }
    if (trace::Enabled())
      trace::Line("press").Str("text", press.text).Str("button", found.button->gameObject().name());
    // Down and up before one frame: the frame sees both, and the button clicks.
    Pointer::Press(world, found.screen);
    Pointer::Release(world, found.screen);
  }
  return errors;
}

std::vector<std::string> PressQueue::Missed(double endTime) const {
  std::vector<std::string> errors;
  for (std::size_t i = next_; i < presses_.size(); ++i)
    errors.push_back("--press " + Echoed(presses_[i].text) + "@" + NumberText(static_cast<float>(presses_[i].at)) +
                     ": the run ended at " + Seconds(endTime) + ", before it");
  return errors;
}

}  // namespace tt
