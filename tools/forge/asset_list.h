/*
 * Holds one compile-time table that gives each asset its name, size, recipe and variant, along
 * with the constants its rows are written with. Rows are filled in by position, so the field order
 * of AssetEntry is also the column order of the table. Readers loop over kAssets: the asset tests
 * use names, kinds and sizes to check the folder, and writeAssetNotes turns the rows into
 * Markdown. Sizes are kept in points, and readers multiply by kPixelsPerPoint to get pixels. The
 * variant is a plain int whose meaning depends on the recipe beside it.
 */
#pragma once
// Every file the game loads from its asset folder: name, the size in points it is drawn at,
// and the recipe forge makes it with. Header-only and free of drawing libraries, so the
// asset tests read the same table forge writes from.
#include <string_view>

namespace tiltwick::forge {

// Readers branch on this to know which fields carry meaning: an image needs both point sizes above
// zero, while the sound and font rows put 0 there. The asset tests run the PNG checks on image
// rows and the WAV checks on sound rows. writeAssetNotes tests for image and sound and describes
// whatever is left as TrueType, so a further kind would need its own branch there.
enum class AssetKind { image, sound, font };

// How forge makes a file; `variant` in the entry picks among files of one recipe.
enum class Recipe {
  // The pictures come first, then the sounds, then the font, but an entry states its kind in a
  // separate field and the compiler does not check that the two agree. A row with hitSound must
  // therefore say K::sound as well. One recipe can serve many rows, as block does for palette ids
  // 2 to 27, while others such as spring have a single row with variant 0.
  tableFront, cabinetFront, bleed, screenCap, leftBumper, post, roundPost, ball, plunger, spring,
  flipper, flipperButton, block, eraserBlock, emptySquare, closeEditButton, hudStar, menuButton,
  wideButton, roundIconButton, bannerSheet, spark, colouredStars, smoke, logo, heading, helpText,
  levelButton, loadingText, moreGamesBanner, freeGamesTab, promotionAdvert, promotionIcon,
  parentalGate, invisibleButton, popupButton,
  clickSound, chimeSound, dropSound, boingSound, scoreSound, hitSound,
  fontCopy,
};

// An aggregate, filled by position in kAssets. AssetKind and Recipe are scoped enums, so swapping
// those two columns does not compile, but width, height and variant are all int and a mix-up among
// them goes unnoticed by the compiler. The string_views own no text; the rows point them at string
// literals, which last as long as the program. writeAssetNotes prints usedBy as a Markdown table
// cell, so a vertical bar in that text would split the cell.
struct AssetEntry {
  // Has to stay relative, because joining a folder with an absolute path drops the folder. It must
  // also be unique in the table, which the asset tests check.
  std::string_view file;  // relative to the asset folder; may hold a sub-folder
  // The proportions have to match the file exactly: the asset tests compare pixel width times
  // heightPt with pixel height times widthPt, so a 600 x 1024 entry accepts a 1200 x 2048 picture
  // but not a 1200 x 2047 one.
  int widthPt = 0;        // drawn size in content points (images only)
  int heightPt = 0;
  AssetKind kind = AssetKind::image;
  Recipe recipe = Recipe::block;
  int variant = 0;
  std::string_view usedBy;  // where the game shows or plays it
};

// Images are written at twice their point size, so they stay sharp on dense screens.
inline constexpr int kPixelsPerPoint = 2;

// Variants of the recipes with several files.
namespace variant {
// These are plain ints whose values overlap between groups, up and left both being 0, so the
// compiler cannot catch a constant from the wrong group. The flipper button rows pack two choices
// as side * 2 + state: left up is 0, left pressed 1, right up 2 and right pressed 3. The packing
// relies on there being just two states, since a third with the value 2 would make the left side
// collide with right up.
inline constexpr int up = 0, pressed = 1;
// The flipper rows use these values as they are, while the flipper button rows double them to
// leave room for the pressed state.
inline constexpr int left = 0, right = 1;
// Numbered clockwise from the top. The top and bottom strips are 768 x 56 points and the side
// strips 84 x 1136, so a row's variant and its size have to be changed together.
inline constexpr int bleedTop = 0, bleedRight = 1, bleedBottom = 2, bleedLeft = 3;
// Sound takes two values because on and off are separate picture files, while home and help have
// one each.
inline constexpr int home = 0, help = 1, soundOn = 2, soundOff = 3;
// The two heading rows share their recipe and their size of 220 x 70 points, so this value is what
// tells the recipe which one to make.
inline constexpr int headingHelp = 0, headingLevels = 1;
}  // namespace variant

namespace asset_table {
using K = AssetKind;
using R = Recipe;

inline constexpr AssetEntry kAssets[] = {
    // The table and the cabinet.
    {"pinball-front-4.png", 600, 1024, K::image, R::tableFront, 0, "table: front art, walls (main-shape-1)"},
    {"pinball-front-main.png", 600, 1024, K::image, R::cabinetFront, 0, "menu screens: cabinet front"},
    {"background-extra-top.png", 768, 56, K::image, R::bleed, variant::bleedTop, "table and menus: top letterbox bleed"},
    {"background-extra-right.png", 84, 1136, K::image, R::bleed, variant::bleedRight, "table and menus: right letterbox bleed"},
    {"background-extra-bottom.png", 768, 56, K::image, R::bleed, variant::bleedBottom, "table and menus: bottom letterbox bleed"},
    {"background-extra-left.png", 84, 1136, K::image, R::bleed, variant::bleedLeft, "table and menus: left letterbox bleed"},
    {"ends-1.png", 600, 256, K::image, R::screenCap, 0, "start-up: screen caps above and below (lower one turned 180 degrees)"},
    {"left-bumper.png", 130, 570, K::image, R::leftBumper, 0, "table: left wall piece (left-bumper)"},
    {"object-1.png", 20, 84, K::image, R::post, 0, "table: decoration post, turned -30 (object-1)"},
    {"object-6.png", 44, 44, K::image, R::roundPost, 0, "large-block table: decoration (object-6)"},
    {"ball-1.png", 44, 44, K::image, R::ball, 0, "table: the ball (ball-1, radius 19)"},
    {"pull.png", 46, 170, K::image, R::plunger, 0, "table: plunger (pull)"},
    {"spring.png", 30, 160, K::image, R::spring, 0, "table: plunger spring, squashed as the plunger goes down"},
    {"paddle-left.png", 210, 40, K::image, R::flipper, variant::left, "table: left flipper (paddle-left)"},
    {"paddle-right.png", 210, 40, K::image, R::flipper, variant::right, "table: right flipper (paddle-right)"},
    {"paddle-button-left-up.png", 120, 120, K::image, R::flipperButton, variant::left * 2 + variant::up, "table and menus: left flipper button"},
    {"paddle-button-left-press.png", 120, 120, K::image, R::flipperButton, variant::left * 2 + variant::pressed, "table and menus: left flipper button, pressed"},
    {"paddle-button-right-up.png", 120, 120, K::image, R::flipperButton, variant::right * 2 + variant::up, "table and menus: right flipper button"},
    {"paddle-button-right-press.png", 120, 120, K::image, R::flipperButton, variant::right * 2 + variant::pressed, "table and menus: right flipper button, pressed"},

    // The block editor: palette id 1 is the eraser, 2 to 27 the blocks, 31 the empty square.
    {"block1.png", 62, 62, K::image, R::eraserBlock, 1, "editor palette: the eraser"},
    {"block2.png", 62, 62, K::image, R::block, 2, "editor palette and placed block"},
    {"block3.png", 62, 62, K::image, R::block, 3, "editor palette and placed block"},
    {"block4.png", 62, 62, K::image, R::block, 4, "editor palette and placed block"},
    {"block5.png", 62, 62, K::image, R::block, 5, "editor palette and placed block"},
    {"block6.png", 62, 62, K::image, R::block, 6, "editor palette and placed block"},
    {"block7.png", 62, 62, K::image, R::block, 7, "editor palette and placed block"},
    {"block8.png", 62, 62, K::image, R::block, 8, "editor palette and placed block"},
    {"block9.png", 62, 62, K::image, R::block, 9, "editor palette and placed block"},
    {"block10.png", 62, 62, K::image, R::block, 10, "editor palette and placed block"},
    {"block11.png", 62, 62, K::image, R::block, 11, "editor palette and placed block"},
    {"block12.png", 62, 62, K::image, R::block, 12, "editor palette and placed block"},
    {"block13.png", 62, 62, K::image, R::block, 13, "editor palette and placed block"},
    {"block14.png", 62, 62, K::image, R::block, 14, "editor palette and placed block"},
    {"block15.png", 62, 62, K::image, R::block, 15, "editor palette and placed block"},
    {"block16.png", 62, 62, K::image, R::block, 16, "editor palette and placed block"},
    {"block17.png", 62, 62, K::image, R::block, 17, "editor palette and placed block"},
    {"block18.png", 62, 62, K::image, R::block, 18, "editor palette and placed block"},
    {"block19.png", 62, 62, K::image, R::block, 19, "editor palette and placed block"},
    {"block20.png", 62, 62, K::image, R::block, 20, "editor palette and placed block"},
    {"block21.png", 62, 62, K::image, R::block, 21, "editor palette and placed block"},
    {"block22.png", 62, 62, K::image, R::block, 22, "editor palette and placed block"},
    {"block23.png", 62, 62, K::image, R::block, 23, "editor palette and placed block"},
    {"block24.png", 62, 62, K::image, R::block, 24, "editor palette and placed block"},
    {"block25.png", 62, 62, K::image, R::block, 25, "editor palette and placed block"},
    {"block26.png", 62, 62, K::image, R::block, 26, "editor palette and placed block"},
    {"block27.png", 62, 62, K::image, R::block, 27, "editor palette and placed block"},
    {"block31.png", 62, 62, K::image, R::emptySquare, 31, "editor: empty grid square (drawn 39 or 62)"},
    {"closeEditButton-up.png", 50, 50, K::image, R::closeEditButton, variant::up, "editor: close (play) button"},
    {"closeEditButton-press.png", 50, 50, K::image, R::closeEditButton, variant::pressed, "editor: close (play) button, pressed"},

    // HUD, menu overlay and menu screens.
    {"star-1.png", 55, 55, K::image, R::hudStar, 0, "table HUD: the four result stars"},
    {"menu-button-up.png", 80, 60, K::image, R::menuButton, variant::up, "table HUD: menu button"},
    {"menu-button-over.png", 80, 60, K::image, R::menuButton, variant::pressed, "table HUD: menu button, pressed"},
    {"button-up.png", 280, 50, K::image, R::wideButton, variant::up, "menus and overlay: text buttons"},
    {"button-over.png", 280, 50, K::image, R::wideButton, variant::pressed, "menus and overlay: text buttons, pressed"},
    {"button-home.png", 50, 50, K::image, R::roundIconButton, variant::home, "menus and overlay: home button"},
    {"button-help.png", 50, 50, K::image, R::roundIconButton, variant::help, "title screen: help button"},
    {"button-sound-on.png", 50, 50, K::image, R::roundIconButton, variant::soundOn, "menus and overlay: sound on"},
    {"button-sound-off.png", 50, 50, K::image, R::roundIconButton, variant::soundOff, "menus and overlay: sound off"},
    {"spriteSheet1.png", 512, 512, K::image, R::bannerSheet, 0, "table overlay: menu heading and the three end-of-game banners"},
    {"spark.png", 24, 24, K::image, R::spark, 0, "table effects: sparks of a block hit"},
    {"colored_stars-2.png", 128, 128, K::image, R::colouredStars, 0, "table effects: fairy dust on the stars"},
    {"smoke3.png", 128, 128, K::image, R::smoke, 0, "table effects: trail of a fast ball"},
    {"logo-screen-3.png", 500, 486, K::image, R::logo, 0, "title screens: the logo"},
    {"heading-text-help.png", 220, 70, K::image, R::heading, variant::headingHelp, "help screen: heading"},
    {"heading-text-levels.png", 220, 70, K::image, R::heading, variant::headingLevels, "level-select pages: heading"},
    {"help-text-1.png", 500, 660, K::image, R::helpText, 0, "help screen: instructions"},
    {"levels-button-up-8.png", 85, 85, K::image, R::levelButton, 0, "level-select pages: level, Back and Next buttons"},
    {"loading-screen-text.png", 600, 112, K::image, R::loadingText, 0, "page interludes: loading picture"},

    // More-games screen: ten banners, drawn 600 x 90 whatever their names say.
    {"banner-marbledrift-600x85.png", 600, 90, K::image, R::moreGamesBanner, 0, "more-games screen: banner 1"},
    {"banner-kitehop-600x85.png", 600, 90, K::image, R::moreGamesBanner, 1, "more-games screen: banner 2"},
    {"banner-tidepool-600x85.png", 600, 90, K::image, R::moreGamesBanner, 2, "more-games screen: banner 3"},
    {"banner-bricktower-600x85.png", 600, 90, K::image, R::moreGamesBanner, 3, "more-games screen: banner 4"},
    {"banner-lanternmaze-600x85.png", 600, 90, K::image, R::moreGamesBanner, 4, "more-games screen: banner 5"},
    {"banner-orbitdash-600x85.png", 600, 90, K::image, R::moreGamesBanner, 5, "more-games screen: banner 6"},
    {"banner-pebblegolf-600x85.png", 600, 90, K::image, R::moreGamesBanner, 6, "more-games screen: banner 7"},
    {"banner-frostrally-600x85.png", 600, 90, K::image, R::moreGamesBanner, 7, "more-games screen: banner 8"},
    {"banner-cometcatch-600x85.png", 600, 90, K::image, R::moreGamesBanner, 8, "more-games screen: banner 9"},
    {"banner-gardentiles-600x85.png", 600, 90, K::image, R::moreGamesBanner, 9, "more-games screen: banner 10"},

    // Earlier title screen: the cross-promotion panel (five apps).
    {"app-ads-popup/button-free-games4-up.png", 202, 94, K::image, R::freeGamesTab, 0, "earlier title: panel tab (turned 90 degrees)"},
    {"app-ads-popup/advert-marbledrift.png", 600, 315, K::image, R::promotionAdvert, 0, "earlier title: advert, row 1"},
    {"app-ads-popup/advert-kitehop.png", 600, 315, K::image, R::promotionAdvert, 1, "earlier title: advert, row 2"},
    {"app-ads-popup/advert-tidepool.png", 600, 315, K::image, R::promotionAdvert, 2, "earlier title: advert, row 3"},
    {"app-ads-popup/advert-bricktower.png", 600, 315, K::image, R::promotionAdvert, 3, "earlier title: advert, row 4"},
    {"app-ads-popup/advert-lanternmaze.png", 600, 315, K::image, R::promotionAdvert, 4, "earlier title: advert, row 5"},
    {"app-ads-popup/icon-marbledrift.png", 72, 72, K::image, R::promotionIcon, 0, "earlier title: icon, row 1"},
    {"app-ads-popup/icon-kitehop.png", 72, 72, K::image, R::promotionIcon, 1, "earlier title: icon, row 2"},
    {"app-ads-popup/icon-tidepool.png", 72, 72, K::image, R::promotionIcon, 2, "earlier title: icon, row 3"},
    {"app-ads-popup/icon-bricktower.png", 72, 72, K::image, R::promotionIcon, 3, "earlier title: icon, row 4"},
    {"app-ads-popup/icon-lanternmaze.png", 72, 72, K::image, R::promotionIcon, 4, "earlier title: icon, row 5"},

    // Library pictures.
    {"libs/parental-gate/Parental-Gate_512x384.png", 512, 384, K::image, R::parentalGate, 0, "parental gate: the gate picture"},
    {"libs/parental-gate/button-trans-parental-gate.png", 100, 100, K::image, R::invisibleButton, 0, "parental gate: invisible pass and close buttons"},
    {"images/button-3.png", 192, 50, K::image, R::popupButton, 0, "exit popup: OK and CANCEL buttons"},

    // Sounds.
    {"sound-buttonpress-2.wav", 0, 0, K::sound, R::clickSound, 0, "every button click"},
    {"sound-chime-02.wav", 0, 0, K::sound, R::chimeSound, 0, "table: new-best banner"},
    {"soundfx_beepdrop-1.wav", 0, 0, K::sound, R::dropSound, 0, "table: complete and failed banners"},
    {"soundfx_boing-2.wav", 0, 0, K::sound, R::boingSound, 0, "table: plunger let go"},
    {"soundfx_score_1.wav", 0, 0, K::sound, R::scoreSound, 0, "table: a block knocked out"},
    {"soundfx_hit_01.wav", 0, 0, K::sound, R::hitSound, 1, "table: ball contact, hardest"},
    {"soundfx_hit_02.wav", 0, 0, K::sound, R::hitSound, 2, "table: ball contact"},
    {"soundfx_hit_03.wav", 0, 0, K::sound, R::hitSound, 3, "table: ball contact"},
    {"soundfx_hit_04.wav", 0, 0, K::sound, R::hitSound, 4, "table: ball contact"},
    {"soundfx_hit_05.wav", 0, 0, K::sound, R::hitSound, 5, "table: ball contact, softest"},

    // The font every text uses, by its name "DroidSans-Bold".
    {"DroidSans-Bold.ttf", 0, 0, K::font, R::fontCopy, 0, "every text"},
};
}  // namespace asset_table

using asset_table::kAssets;

}  // namespace tiltwick::forge
