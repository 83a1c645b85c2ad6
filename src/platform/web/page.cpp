/*
 * Wraps small JavaScript snippets in C++ functions, turning 0 or 1 answers into bool.
 */
#include "platform/web/page.h"

#include <emscripten.h>

namespace tt::web {

namespace {
// clang-format off
EM_JS(int, PageHoldsProgress, (), {
  return Module["ttHoldsProgress"] === false ? 0 : 1;
});
EM_JS(void, PagePersist, (), {
  if (Module["ttPersist"]) Module["ttPersist"]();
});
EM_JS(int, PageReducesMotion, (), {
  return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on
}  // namespace

// Only an explicit false gives false; an unset flag counts as holding.
bool TabHoldsProgress() {
  return PageHoldsProgress() != 0;
}

bool PrefersReducedMotion() {
  return PageReducesMotion() != 0;
}

// Does nothing when the page has set no ttPersist.
void PersistSavedFiles() {
  PagePersist();
}

}  // namespace tt::web
