#pragma once
// Lets a button open a web address in the system browser (http and https only; see UrlOpener).
#include <string>

#include "platform/engine/component.h"

namespace tt {

class HyperlinkButton : public Component {
 public:
  void OpenURL(const std::string& address);
};

}  // namespace tt
