/*
 * Hands the address on to UrlOpener unchanged and keeps no copy.
 */
#include "menus/hyperlink_button.h"

#include "platform/links/url_opener.h"

namespace tt {

void HyperlinkButton::OpenURL(const std::string& address) {
  UrlOpener::Open(address);
}

}  // namespace tt
