#pragma once
// The drawing recipes, one function per kind of picture; `variant` as the asset table gives it.
#include "tools/forge/art_context.h"
#include "tools/forge/asset_list.h"
#include "tools/forge/shape_art.h"

namespace tiltwick::forge {

// table_art.cpp: the table's parts, drawn from their outlines.
void paintTableFront(Canvas& canvas, const ArtContext& context, int variant);
void paintCabinetFront(Canvas& canvas, const ArtContext& context, int variant);
void paintLeftBumper(Canvas& canvas, const ArtContext& context, int variant);
void paintPost(Canvas& canvas, const ArtContext& context, int variant);
void paintRoundPost(Canvas& canvas, const ArtContext& context, int variant);
void paintFlipper(Canvas& canvas, const ArtContext& context, int variant);
void paintPlunger(Canvas& canvas, const ArtContext& context, int variant);

// table_parts.cpp: the pieces, each at a placement, shared by the pictures and the previews.
void drawWalls(Canvas& canvas, const ArtContext& context, Placement at);
void drawLeftBumper(Canvas& canvas, const ArtContext& context, Placement at);
void drawPost(Canvas& canvas, const ArtContext& context, Placement at);
void drawRoundPost(Canvas& canvas, const ArtContext& context, Placement at);
void drawFlipper(Canvas& canvas, const ArtContext& context, bool right, Placement at);
void drawPlunger(Canvas& canvas, const ArtContext& context, Placement at);

// ball_spring_art.cpp
void paintBall(Canvas& canvas, const ArtContext& context, int variant);
void paintSpring(Canvas& canvas, const ArtContext& context, int variant);
void drawBall(cairo_t* cr, double cx, double cy, double radius);
void drawSpring(cairo_t* cr, Box box);

// frame_art.cpp: the letterbox bleeds and the screen caps.
void paintBleed(Canvas& canvas, const ArtContext& context, int variant);
void paintScreenCap(Canvas& canvas, const ArtContext& context, int variant);

// block_art.cpp: the palette's blocks, the eraser and the empty square.
void paintBlock(Canvas& canvas, const ArtContext& context, int variant);
void paintEraserBlock(Canvas& canvas, const ArtContext& context, int variant);
void paintEmptySquare(Canvas& canvas, const ArtContext& context, int variant);

// button_art.cpp and icon_buttons.cpp: buttons of the table and the menus.
void paintWideButton(Canvas& canvas, const ArtContext& context, int variant);
void paintRoundIconButton(Canvas& canvas, const ArtContext& context, int variant);
void paintCloseEditButton(Canvas& canvas, const ArtContext& context, int variant);
void paintMenuButton(Canvas& canvas, const ArtContext& context, int variant);
void paintFlipperButton(Canvas& canvas, const ArtContext& context, int variant);
void paintLevelButton(Canvas& canvas, const ArtContext& context, int variant);
void paintPopupButton(Canvas& canvas, const ArtContext& context, int variant);
void paintInvisibleButton(Canvas& canvas, const ArtContext& context, int variant);

// particle_art.cpp: the HUD star and the particle pictures.
void paintHudStar(Canvas& canvas, const ArtContext& context, int variant);
void paintSpark(Canvas& canvas, const ArtContext& context, int variant);
void paintColouredStars(Canvas& canvas, const ArtContext& context, int variant);
void paintSmoke(Canvas& canvas, const ArtContext& context, int variant);
void drawGoldStar(cairo_t* cr, double cx, double cy, double outer);

// title_art.cpp and help_art.cpp: words as pictures.
void paintLogo(Canvas& canvas, const ArtContext& context, int variant);
void paintHeading(Canvas& canvas, const ArtContext& context, int variant);
void paintLoadingText(Canvas& canvas, const ArtContext& context, int variant);
void paintHelpText(Canvas& canvas, const ArtContext& context, int variant);

// banner_sheet.cpp: the table overlay's heading and end-of-game banners on one sheet.
void paintBannerSheet(Canvas& canvas, const ArtContext& context, int variant);

// promo_art.cpp and gate_art.cpp: other apps' banners and adverts, the parental gate.
void paintMoreGamesBanner(Canvas& canvas, const ArtContext& context, int variant);
void paintFreeGamesTab(Canvas& canvas, const ArtContext& context, int variant);
void paintPromotionAdvert(Canvas& canvas, const ArtContext& context, int variant);
void paintPromotionIcon(Canvas& canvas, const ArtContext& context, int variant);
void paintParentalGate(Canvas& canvas, const ArtContext& context, int variant);

}  // namespace tiltwick::forge
