/*
 * Traces a result by passing its height and mode name to the basic overloads, comma between.
 */
#include "core/current_game.h"

#include "platform/events/trace_args.h"

namespace tt {

void AppendTraceArg(std::string& out, const GameResult& result) {
  AppendTraceArg(out, result.height);
  out += ',';
  AppendTraceArg(out, result.mode ? std::string(GameModeName(*result.mode)) : std::string());
}

}  // namespace tt
