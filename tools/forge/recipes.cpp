/*
 * Maps each image recipe to the function that draws it, and gives nullptr for recipes that aren't
 * drawn. It paints nothing itself; the caller runs the painter it gets.
 */
#include "tools/forge/recipes.h"

#include "tools/forge/painters.h"

namespace tiltwick::forge {

ImagePainter painterFor(Recipe recipe) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // recipe added without a choice here.
  switch (recipe) {
    case Recipe::tableFront: return paintTableFront;
    case Recipe::cabinetFront: return paintCabinetFront;
    case Recipe::bleed: return paintBleed;
    case Recipe::screenCap: return paintScreenCap;
    case Recipe::leftBumper: return paintLeftBumper;
    case Recipe::post: return paintPost;
    case Recipe::roundPost: return paintRoundPost;
    case Recipe::ball: return paintBall;
    case Recipe::plunger: return paintPlunger;
    case Recipe::spring: return paintSpring;
    case Recipe::flipper: return paintFlipper;
    case Recipe::flipperButton: return paintFlipperButton;
    case Recipe::block: return paintBlock;
    case Recipe::eraserBlock: return paintEraserBlock;
    case Recipe::emptySquare: return paintEmptySquare;
    case Recipe::closeEditButton: return paintCloseEditButton;
    case Recipe::hudStar: return paintHudStar;
    case Recipe::menuButton: return paintMenuButton;
    case Recipe::wideButton: return paintWideButton;
    case Recipe::roundIconButton: return paintRoundIconButton;
    case Recipe::bannerSheet: return paintBannerSheet;
    case Recipe::spark: return paintSpark;
    case Recipe::colouredStars: return paintColouredStars;
    case Recipe::smoke: return paintSmoke;
    case Recipe::logo: return paintLogo;
    case Recipe::heading: return paintHeading;
    case Recipe::helpText: return paintHelpText;
    case Recipe::levelButton: return paintLevelButton;
    case Recipe::loadingText: return paintLoadingText;
    // This painter and those for promotionAdvert and promotionIcon use their index as a position
    // in kPromoApps: 0 to 9 work, and anything else throws std::out_of_range.
    case Recipe::moreGamesBanner: return paintMoreGamesBanner;
    case Recipe::freeGamesTab: return paintFreeGamesTab;
    case Recipe::promotionAdvert: return paintPromotionAdvert;
    case Recipe::promotionIcon: return paintPromotionIcon;
    case Recipe::parentalGate: return paintParentalGate;
    case Recipe::invisibleButton: return paintInvisibleButton;
    case Recipe::popupButton: return paintPopupButton;
    // Callers must test for nullptr before calling the result. The sounds are made by makeSound
    // instead, which throws for fontCopy as it does for image recipes.
    case Recipe::clickSound:
    case Recipe::chimeSound:
    case Recipe::dropSound:
    case Recipe::boingSound:
    case Recipe::scoreSound:
    case Recipe::hitSound:
    case Recipe::fontCopy: return nullptr;
  }
  // Reached by a value that matches no case, such as a cast integer; running off the end would be
  // undefined behaviour.
  return nullptr;
}

}  // namespace tiltwick::forge
