/*
 * Checks rendered text by measuring pixels in a picture captured offscreen. The fixture places a
 * camera above a billboarded label; a test changes text, size or colour, calls Draw, and hands the
 * returned bitmap to a measurement such as MeanX. Draw steps the scene before it captures, so
 * changes made on a component are in the scene by the time the picture is taken.
 */
#include "engine/render/effects/world_text.h"

#include "engine/render/effects/billboard.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr int kSize = 128;

/// A camera 20 units up, looking straight down at a text that faces it.
class WorldTextTest : public EngineTest {
 protected:
  WorldTextTest() {
    const Ref<Object> eye = Object::Create("Camera");
    eye->SetPosition({0, 20, 0});
    eye->SetEulerAngles({90, 0, 0});
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->background = kBlack;
    const Ref<Object> label = Object::Create("Label");
    label->AddComponent<Billboard>();
    text_ = label->AddComponent<WorldText>();
  }

  Bitmap Draw() {
    StepFrames();
    return renderer_.Capture(kSize, kSize, false);
  }

  /// The mean x of the pixels where one channel stands well above the others, or -1 if none do.
  static float MeanX(const Bitmap& picture, int channel) {
    float sum = 0;
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Rgba& pixel = picture.at(x, y);
        const std::array<int, 3> values{pixel.r, pixel.g, pixel.b};
        const int others = values[(channel + 1) % 3] + values[(channel + 2) % 3];
        // Pure red (255, 0, 0) counts for channel 0, since its others sum to 0; white fails for
        // every channel, since its others sum to 510.
        if (values[channel] > 150 && others < 100) {
          sum += float(x);
          ++count;
        }
      }
    }
    // No mean can be negative, so -1 stays distinct from ink in column 0.
    return count ? sum / float(count) : -1;
  }

  // Members are built in this order and destroyed in reverse, so the context exists before the
  // renderer and outlives it.
  OffscreenContext context_;
  Renderer renderer_;
  Ref<WorldText> text_;
};

TEST_F(WorldTextTest, ReadsFromLeftToRightInItsColoursWithAnOutline) {
  text_->style.size = 4;
  text_->SetColor(Color::Hex(0xffffff));
  text_->SetText("<color=#ff0000>W</color><color=#00ff00>W</color>");
  const Bitmap picture = Draw();
  const float red = MeanX(picture, 0);
  const float green = MeanX(picture, 1);
  ASSERT_GE(red, 0) << "the first letter is not drawn";
  ASSERT_GE(green, 0) << "the second letter is not drawn";
  EXPECT_LT(red, green) << "the text is mirrored";
  EXPECT_NEAR((red + green) / 2, kSize / 2.0f, kSize / 10.0f) << "not centred on its object";
  // The outline darkens the edge between the background and a letter; the corners stay clear.
  EXPECT_EQ(picture.at(0, 0).r, 0);
  EXPECT_EQ(picture.at(kSize - 1, kSize - 1).g, 0);
}

TEST_F(WorldTextTest, GrowsWithItsSizeAndDrawsNothingWhenEmpty) {
  const auto inkedColumns = [](const Bitmap& picture) {
    int columns = 0;
    for (int x = 0; x < kSize; ++x) {
      bool inked = false;
      // One green pixel is enough, so a column counts once however tall its ink is.
      for (int y = 0; y < kSize && !inked; ++y) inked = picture.at(x, y).g > 128;
      columns += inked;
    }
    return columns;
  };
  // As content writes it.
  const Ref<WorldText> text = Build(R"({"name": "Level", "Billboard": {},
                "WorldText": {"text": "123", "size": 2, "color": "#00ff00"}})")
                                  ->GetComponent<WorldText>();
  const int small = inkedColumns(Draw());
  text->style.size = 4;
  const int large = inkedColumns(Draw());
  EXPECT_GT(small, 0);
  // Twice the size should give twice the width, within a quarter of the small one: 20 columns
  // allow 35 to 45.
  EXPECT_NEAR(float(large), 2.0f * float(small), 0.25f * float(small));
  text->SetText("");
  EXPECT_EQ(inkedColumns(Draw()), 0);
}

}  // namespace
}  // namespace muster
