#pragma once
// The colours of the game scene, chosen around the curtain's soft green (150, 206, 180) and the two
// colours of the title (#FFCC5C, #FF6F69), so the HUD, the panels and the world read as one picture.
#include "platform/engine/math.h"

namespace tt::look {

inline constexpr Color kMint = Color::FromBytes(150, 206, 180);  // the curtain colour
// The deep mint and the coral behind white words are dark enough for them to read (3:1 and more for
// words of 24 px and up); the ink-soft of small words on the cards and panels 4.5:1.
inline constexpr Color kMintDeep = Color::FromBytes(94, 154, 132);
// The mint of small words on light ground: the deep mint at 70%.
inline constexpr Color kMintInk = Color::FromBytes(66, 108, 92);
inline constexpr Color kSunny = Color::FromBytes(255, 204, 92);  // #FFCC5C
inline constexpr Color kCoral = Color::FromBytes(232, 100, 95);  // a shade darker than the title's #FF6F69
inline constexpr Color kCoralDeep = Color::FromBytes(222, 84, 80);
// The coral of a picture on a white face (a tick) and of a face under a white one (a cross): 4.5:1
// against white.
inline constexpr Color kCoralInk = Color::FromBytes(196, 72, 68);
inline constexpr Color kInk = Color::FromBytes(46, 86, 80);           // text on light ground
inline constexpr Color kInkSoft = Color::FromBytes(80, 114, 107);     // 4.5:1 on the pale rows of lists too
inline constexpr Color kPaper = Color::FromBytes(255, 252, 244);      // panels
inline constexpr Color kCard = Color::FromBytes(255, 253, 247, 255);  // HUD cards, opaque over the sky
inline constexpr Color kShadow = Color::FromBytes(30, 60, 55, 60);
inline constexpr Color kWhite = Color::FromBytes(255, 255, 255);
inline constexpr Color kLocked = Color::FromBytes(200, 210, 206);

// Sky, from the horizon up.
inline constexpr Color kSkyLow = Color::FromBytes(236, 246, 232);
inline constexpr Color kSkyMid = Color::FromBytes(190, 228, 232);
inline constexpr Color kSkyHigh = Color::FromBytes(122, 186, 214);

}  // namespace tt::look
