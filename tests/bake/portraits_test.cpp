/*
 * Bakes YAML portraits to PNG files through BakeFixture, loads them with SDL_image and judges the
 * drawing by its pixels. The parts have pure colours, red for the body, green for the arm and blue
 * for the glove, so the strongest channel of the topmost opaque pixel tells which part stands
 * highest. Each test appends its own text to kFigure, and the indentation of that text decides
 * whether it continues the models or starts a new section.
 */
#include <SDL2/SDL_image.h>

#include <map>

#include "bake/bake_fixture.h"

namespace muster::bake {
namespace {

using PortraitTest = BakeFixture;

// At rest the arm hangs from y 1.5 down to 0.5, beside a body that reaches 2. Turned half round at
// its bone it stands from 1.5 to 2.5 and so rises above the body.
constexpr const char* kFigure = R"(
models:
  Model/Figure:
    bones: {root: {}, arm_l: {parent: root, at: [-0.5, 1.5, 0]}}
    parts:
      body: {bone: root, size: [0.8, 2, 0.5], at: [0, 1, 0], color: "#ff0000"}
      arm: {bone: arm_l, size: [0.2, 1, 0.2], at: [0, -0.5, 0], color: "#00ff00"}
    clips:
      Raise: {length: 1, keys: {1: {arm_l: [0, 0, -180]}}}
)";

/// The alpha and the strongest channel's name of a pixel.
std::pair<int, char> Pixel(SDL_Surface* picture, int x, int y) {
  // The pitch counts bytes, so the row is found on a byte pointer before it is read as pixels. The
  // picture must have four bytes a pixel.
  const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
  uint8_t r, g, b, a;
  SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], picture->format, &r, &g, &b, &a);
  // Ties go to red, then green, so a black or grey pixel also reads as 'r'.
  return {a, r >= g && r >= b ? 'r' : g >= b ? 'g' : 'b'};
}

TEST_F(PortraitTest, DrawsTheModelPosedOnAClearGround) {
  Put("figure.yaml", std::string(kFigure) + R"(
portraits:
  Icon/Resting: {model: Model/Figure, size: [64, 96]}
  Icon/Raised: {model: Model/Figure, clip: Raise, time: 1, size: [64, 96]}
  Icon/Outlined: {model: Model/Figure, size: [64, 96], outline: 2}
)");
  ASSERT_TRUE(Bake().errors.empty());
  std::map<std::string, int> covered;
  for (const char* icon : {"Icon/Resting", "Icon/Raised", "Icon/Outlined"}) {
    SCOPED_TRACE(icon);
    const std::string bytes = Read(std::string(icon) + ".png");
    // SDL reads straight from the string's memory, so bytes must outlive the load. The closing 1
    // makes the loader free the stream.
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 64);
    EXPECT_EQ(picture->h, 96);
    EXPECT_EQ(Pixel(picture, 0, 0).first, 0);
    EXPECT_EQ(Pixel(picture, 32, 60), std::pair(255, 'r'));
    // At rest the body is the top of the figure; raised, the arm stands above it.
    char topColor = 0;
    for (int y = 0; y < picture->h && !topColor; ++y) {
      for (int x = 0; x < picture->w && !topColor; ++x) {
        // Only full opacity counts, so the half-covered pixels at an edge do not decide the
        // colour.
        if (Pixel(picture, x, y).first == 255) topColor = Pixel(picture, x, y).second;
      }
    }
    // The outline itself may be the topmost opaque thing, so that picture's top colour is not
    // checked.
    if (std::string(icon) != "Icon/Outlined") {
      EXPECT_EQ(topColor, std::string(icon) == "Icon/Raised" ? 'g' : 'r');
    }
    for (int y = 0; y < picture->h; ++y) {
      for (int x = 0; x < picture->w; ++x) covered[icon] += Pixel(picture, x, y).first > 0;
    }
    SDL_FreeSurface(picture);
  }
  // Both pictures show the same pose at the same size, so the outline alone must account for more
  // than 192 further pixels.
  EXPECT_GT(covered["Icon/Outlined"], covered["Icon/Resting"] + 2 * 96);
}

TEST_F(PortraitTest, DrawsTheWornPiecesInTheFiguresPose) {
  // The glove repeats the figure's bones, as a worn piece must be on the same skeleton. Centred 1
  // below the arm's bone, it ends up at y 2.5 when raised and reaches 2.65, above the arm's end.
  Put("figure.yaml", std::string(kFigure) + R"(
  Model/Glove:
    bones: {root: {}, arm_l: {parent: root, at: [-0.5, 1.5, 0]}}
    parts:
      glove: {bone: arm_l, size: [0.3, 0.3, 0.3], at: [0, -1, 0], color: "#0000ff"}
portraits:
  Icon/Gloved: {model: Model/Figure, worn: [Model/Glove], clip: Raise, time: 1, size: [64, 96]}
)");
  ASSERT_TRUE(Bake().errors.empty());
  const std::string bytes = Read("Icon/Gloved.png");
  SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  ASSERT_NE(picture, nullptr);
  // The raised arm carries the glove at its end, on top of the whole figure.
  char topColor = 0;
  for (int y = 0; y < picture->h && !topColor; ++y) {
    for (int x = 0; x < picture->w && !topColor; ++x) {
      if (Pixel(picture, x, y).first == 255) topColor = Pixel(picture, x, y).second;
    }
  }
  EXPECT_EQ(topColor, 'b');
  EXPECT_EQ(Pixel(picture, 32, 60), std::pair(255, 'r'));
  SDL_FreeSurface(picture);
}

TEST_F(PortraitTest, NamesWhatIsWrong) {
  // Model/Box has no bones, so it cannot be worn by the figure.
  const std::pair<const char*, const char*> cases[] = {
      {"{model: Model/Figure, worn: [Model/Box]}", "Model/Box is not on the skeleton of"},
      {"{model: Model/Figure, clip: Wave}", "Model/Figure has no clip Wave"},
      {"{model: Model/Figure, zoom: 2}", "there is no key zoom"},
      {"{model: Model/Figure, size: [0, 10]}", "1 to 2048 pixels"},
  };
  for (const auto& [portrait, message] : cases) {
    // Each round overwrites the same file, so the one error expected belongs to this portrait.
    Put("figure.yaml", std::string(kFigure) +
                           "  Model/Box: {parts: {box: {size: [1, 1, 1]}}}\n"
                           "portraits:\n  Icon/Waving: " +
                           portrait + "\n");
    const BakeReport report = Bake();
    ASSERT_EQ(report.errors.size(), 1u) << portrait;
    EXPECT_NE(report.errors[0].find(message), std::string::npos) << report.errors[0];
  }
}

}  // namespace
}  // namespace muster::bake
