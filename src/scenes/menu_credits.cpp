/*
 * Builds the credits panel from a fixed table. Credits() holds the rows, AddCreditsPanel measures
 * them and shares out the spare height, AddRow lays out one heading with its names, and AddLink
 * makes a button for each home page. Rows are placed from kListTop downwards, y growing upwards
 * from the panel's centre. The back button is returned with a sound but no action, so the caller
 * has to bind it.
 */
#include "scenes/menu_credits.h"

#include <algorithm>
#include <string>

#include "localisation/localise_text.h"
#include "menus/game_loader.h"
#include "menus/hyperlink_button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "scenes/look_palette.h"
#include "scenes/menu_panel_area.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
// The title is 80 high, so it ends at 404 - 40 = 364, just above kListTop; the back button is 78
// high and reaches up to -365, just below kListBottom.
constexpr float kTitleY = 404, kBackY = -404;
constexpr float kListTop = 352;      // below the title
constexpr float kListBottom = -356;  // above the back button
// These must agree with the offsets in AddRow: the names end at 32 + 52 = 84, and the links at 88
// + 52 = 140, which leaves 2 to spare.
constexpr float kRowHeight = 84, kLinkedRowHeight = 142;
// Links tall enough for a fingertip on a phone.
constexpr float kLinkWidth = 150, kLinkHeight = 52, kLinkGap = 10;

void AddLink(World& world, GameObject& row, const CreditLink& link, float x, float y) {
  GameObject& chip = AddUiObject(world, std::string("Link ") + link.label, row,
                                 {kTop, {x, y}, {kLinkWidth, kLinkHeight}, kTop});
  AddPanel(chip, look::kMint, kLinkHeight / 2);
  HyperlinkButton& opener = chip.AddComponent<HyperlinkButton>();
  Button& button = chip.AddComponent<Button>();
  // The listener keeps its own copy of the address, and is registered with the opener's life
  // because it also holds a reference to the opener.
  const std::string address = link.address;
  button.AddListener(opener.life(), [&opener, address] { opener.OpenURL(address); });
  AddButtonSound(button, Sounds::menuButton);
  GameObject& text = AddUiObject(world, std::string("Link ") + link.label + " Text", chip,
                                 {kCentre, {0, 1}, {kLinkWidth - 12, kLinkHeight - 6}});
  // Ink on mint: white would be too faint on so light a chip for words this small.
  StyleText(text, {.size = 21, .color = look::kInk}).SetText(link.label);
}

void AddRow(World& world, GameObject& panel, const Credit& credit, float top, float height) {
  GameObject& row = AddUiObject(world, "Credit " + std::to_string(static_cast<int>(credit.heading)), panel,
                                {kCentre, {0, top}, {460, height}, kTop});
  GameObject& heading = AddUiObject(world, "Credit Heading", row, {kTop, {0, 0}, {460, 30}, kTop});
  StyleText(heading, {.size = 24, .color = look::kCoralDeep});
  heading.AddComponent<LocaliseText>(credit.heading);
  GameObject& names = AddUiObject(world, "Credit Names", row, {kTop, {0, -32}, {460, 52}, kTop});
  StyleText(names, {.size = 20, .color = look::kInk, .wrap = true});
  names.AddComponent<LocaliseText>(credit.names);
  const float count = static_cast<float>(credit.links.size());
  // Centres the links as a group. Three links take 3 * 150 + 2 * 10 = 470, so their centres fall
  // at -160, 0 and 160; a single link lands at 0. With no links the width is meaningless, but the
  // loop doesn't run.
  const float width = count * kLinkWidth + (count - 1) * kLinkGap;
  for (std::size_t i = 0; i < credit.links.size(); ++i) {
    const float x = -width / 2 + kLinkWidth / 2 + static_cast<float>(i) * (kLinkWidth + kLinkGap);
    AddLink(world, row, credit.links[i], x, -88);
  }
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so references to its rows
// stay valid.
const std::vector<Credit>& Credits() {
  static const std::vector<Credit> credits = {
      {Terms::CREDITS_GAME_BY, Terms::CREDITS_GAME_BY_NAMES, {}},
      {Terms::CREDITS_FOOD_ART_BY,
       Terms::CREDITS_FOOD_ART_NAMES,
       {{"Noto Emoji", "https://github.com/googlefonts/noto-emoji"}}},
      // The tutorial's hand, arrow and ring are pictures of the same font.
      {Terms::CREDITS_ICONS_FROM, Terms::CREDITS_ICONS_NAMES, {}},
      {Terms::CREDITS_FONTS,
       Terms::CREDITS_FONTS_NAMES,
       {{"Comfortaa", "https://fonts.google.com/specimen/Comfortaa"}}},
      {Terms::CREDITS_MUSIC_BY, Terms::CREDITS_MUSIC_NAMES, {}},
      {Terms::CREDITS_THANKS_TO,
       Terms::CREDITS_THANKS_TO_NAMES,
       {{"libsdl.org", "https://www.libsdl.org"},
        {"box2d.org", "https://box2d.org"},
        {"debian.org", "https://www.debian.org"}}},
  };
  return credits;
}

CreditsPanel AddCreditsPanel(World& world, PanelRoom& room) {
  const PanelArea area = AddMenuPanelArea(world, "Credits Panel", room, GameLoader::kCreditsParked);
  GameObject& panel = area.content;

  GameObject& title = AddUiObject(world, "Credits Title", panel, {kCentre, {0, kTitleY}, {480, 80}});
  StyleText(title, {.size = 54, .color = look::kInk});
  title.AddComponent<LocaliseText>(Terms::CREDITS_TITLE);

  // The rows share the room between the title and the back button, with equal gaps between them.
  const std::vector<Credit>& credits = Credits();
  auto heightOf = [](const Credit& c) { return c.links.empty() ? kRowHeight : kLinkedRowHeight; };
  float total = 0;
  for (const Credit& c : credits)
    total += heightOf(c);
  // With three plain and three linked rows the total is 252 + 426 = 678 of the 708 available, so
  // each of the five gaps is 6. Rows too tall for the room get a gap of 0 and run on below
  // kListBottom. The size check avoids dividing by zero for a single row.
  const float gap =
      credits.size() > 1
          ? std::max(0.0f, (kListTop - kListBottom - total) / static_cast<float>(credits.size() - 1))
          : 0.0f;
  float top = kListTop;
  for (const Credit& c : credits) {
    AddRow(world, panel, c, top, heightOf(c));
    top -= heightOf(c) + gap;
  }

  Button& back = AddWordButton(world, "Credits Back Button", panel, {kCentre, {0, kBackY}, {240, 78}},
                               {look::kMintDeep, look::kWhite, 32}, Terms::BACK_BUTTON);
  AddButtonSound(back, Sounds::menuBack);
  // Hands back the outer panel, which the loader slides, and not the content filled above.
  return {area.panel, back};
}

}  // namespace tt
