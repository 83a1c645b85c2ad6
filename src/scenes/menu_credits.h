#pragma once
// The credits panel: a heading and the names under it for each work the game is made with, each name
// a link to the work's home page, and a back button.
#include <vector>

#include "localisation/terms.h"

namespace tt {

class Button;
class GameObject;
class PanelRoom;
class World;

struct CreditLink {
  const char* label;    // what the link shows: the site's name
  const char* address;  // http or https
};

struct Credit {
  Terms heading;
  Terms names;
  std::vector<CreditLink> links;  // the home pages of the works, one small button each
};

// Every credit, in the order shown. Add a row here for a new work (the music, for one); the panel
// spaces the rows to fit.
const std::vector<Credit>& Credits();

struct CreditsPanel {
  GameObject& panel;
  Button& back;
};

// Parked to the left of the view, on the panels' parent.
CreditsPanel AddCreditsPanel(World& world, PanelRoom& room);

}  // namespace tt
