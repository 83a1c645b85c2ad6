#pragma once
// --press TEXT@SECONDS: at that simulated time, the button that shows TEXT (in the current language) or
// is named TEXT is pressed and released through the pointer at its middle, as a finger would, so the
// press goes through the same hit test as a player's. TEXT may also be a term's name ("PLAY_BUTTON"),
// which stands for that term's words in the language current at the press, so one command line works
// in either language. A press that finds no button it can reach is reported in one line; the run then
// ends with status 1.
#include <string>
#include <vector>

#include "app/options.h"

namespace tt {

class World;

class PressQueue {
 public:
  explicit PressQueue(std::vector<Options::Press> presses);

  bool empty() const { return next_ >= presses_.size(); }
  // Before the frame stamped `frameTime`: makes every press due by then. Returns the errors.
  std::vector<std::string> BeforeFrame(World& world, double frameTime);
  // One line for every press the run ended before.
  std::vector<std::string> Missed(double endTime) const;

  // What a press of `textOrTerm` looks for: the current words of the term of that name, or else the
  // text (or button name) itself.
  static std::string ShownText(const std::string& textOrTerm);

 private:
  std::vector<Options::Press> presses_;  // sorted by time
  std::size_t next_ = 0;
};

}  // namespace tt
