/*
 * Checks text from markup to screen: parsing tags, choosing faces and glyphs, wrapping, shrinking,
 * aligning, and finding links. Most tests configure a label from JSON, set its string and read its
 * layout straight away, without stepping a frame, so the layout must be current whenever it is
 * asked for. The language used for glyph choice is shared by all texts rather than set on one
 * label.
 */
#include "engine/ui/graphics/text.h"

#include "engine/base/text.h"
#include "engine/ui/inspect.h"

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class TextTest : public UiTest {
 protected:
  // Builds a label in the middle of the screen and reads its settings through the same field list
  // that other components use. Reading is strict.
  Ref<Text> AddText(std::string_view json, Vec2 size) {
    const Ref<Object> box = AddBox("Label", size);
    const Ref<Text> text = box->AddComponent<Text>();
    FieldList fields;
    text->Fields(fields);
    ReadContext context;
    context.strict = true;
    fields.Read(Json::Parse(json), context);
    return text;
  }

  // Tells whether the laid out lines stay within the label's area on all four sides, with a
  // hundredth of a unit allowed for rounding.
  static bool Inside(const TextLayout& layout) {
    const Rect& area = layout.area();
    return layout.bounds().min.x >= area.min.x - 0.01f &&
           layout.bounds().max.x <= area.max.x + 0.01f &&
           layout.bounds().min.y >= area.min.y - 0.01f &&
           layout.bounds().max.y <= area.max.y + 0.01f;
  }
};

TEST_F(TextTest, RichTextTagsNestAndUnknownOnesStayText) {
  // There is one colour entry per visible character, and tags take up none. Closing the inner tag
  // brings back the outer colour, so d is red again, and characters outside any tag have no colour
  // at all.
  const RichText plain =
      RichText::Parse("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e", true);
  EXPECT_EQ(plain.characters, U"abcde");
  EXPECT_FALSE(plain.colors[0]);
  EXPECT_EQ(plain.colors[1], Color::Hex(0xff0000));
  EXPECT_EQ(plain.colors[2], Color::Hex(0x00ff00));
  EXPECT_EQ(plain.colors[3], Color::Hex(0xff0000));
  EXPECT_FALSE(plain.colors[4]);

  const RichText linked = RichText::Parse("<b>see <a href=\"rules\">here</a></b> <blink>", true);
  // The known tags vanish, though bold leaves no trace in what is checked here, while the unknown
  // one is kept letter for letter.
  EXPECT_EQ(linked.characters, U"see here <blink>");
  ASSERT_EQ(linked.links, std::vector<std::string>{"rules"});
  // Each character holds an index into the links, or -1 for none. Index 3 is the space before the
  // link and index 4 is the h of "here".
  EXPECT_EQ(linked.linkOf[3], -1);
  EXPECT_EQ(linked.linkOf[4], 0);

  EXPECT_EQ(RichText::Parse("<color=#ff0000>x</color>", false).characters,
            U"<color=#ff0000>x</color>");
  // A closing tag with nothing open and a colour that cannot be read are both kept as text, so a
  // mistake in a string shows on screen.
  EXPECT_EQ(RichText::Parse("</color>x<color=nope>", true).characters, U"</color>x<color=nope>");
}

TEST_F(TextTest, EveryLanguageHasItsGlyphs) {
  ASSERT_TRUE(Fonts::Instance().available());
  const Ref<Text> text = AddText(R"({"size": 32})", {600, 100});
  for (const char* sample : {"Muster the squad!", "Собрать отряд", "集结小队", "部隊を集めろ",
                             "분대를 모아라", "Ünïcödé àçcénts"}) {
    text->SetText(sample);
    EXPECT_FALSE(text->layout().misses_glyph()) << sample;
    EXPECT_FALSE(text->layout().glyphs().empty()) << sample;
  }
  // This is a private use code point, which has no standard character, so the fonts are expected
  // to lack it.
  text->SetText("\U0010FFFD");
  EXPECT_TRUE(text->layout().misses_glyph());

  // Latin words inside Chinese take the Latin face; the space between stays with its run.
  text->SetText("集结 ABC");
  const std::vector<TextLayout::Glyph>& glyphs = text->layout().glyphs();
  // Two ideographs, a space and three letters give one glyph each. The space at index 2 shares the
  // face of the ideographs before it.
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_EQ(glyphs.front().face, 1);
  EXPECT_EQ(glyphs[2].face, 1);
  EXPECT_EQ(glyphs.back().face, 0);
}

TEST_F(TextTest, SharedHanCharactersTakeTheFormsOfTheTextsLanguage) {
  // Both characters are written differently in Japanese and in either Chinese.
  const Ref<Text> text = AddText(R"({"size": 32, "text": "直骨"})", {600, 100});
  // Changes only the shared language and never the string, so a layout kept from the previous
  // language would give the same glyph ids and fail the comparisons below.
  const auto glyphsIn = [&](std::string_view tag) {
    TextLanguage::Instance().Set(tag);
    std::vector<uint32_t> ids;
    for (const TextLayout::Glyph& glyph : text->layout().glyphs()) ids.push_back(glyph.id);
    return ids;
  };
  const std::vector<uint32_t> simplified = glyphsIn("zh-Hans");
  ASSERT_EQ(simplified.size(), 2u);
  const std::vector<uint32_t> japanese = glyphsIn("ja");
  const std::vector<uint32_t> traditional = glyphsIn("zh-Hant");
  EXPECT_NE(japanese, simplified);
  EXPECT_NE(traditional, simplified);
  EXPECT_NE(traditional, japanese);
  // The same text, laid out again when the language comes back.
  EXPECT_EQ(glyphsIn("zh-Hans"), simplified);
}

TEST_F(TextTest, ALongTextShrinksToFitItsBox) {
  const Ref<Text> text = AddText(R"({"size": 40, "minSize": 14})", {240, 60});
  text->SetText("A fairly long label that cannot fit at its full size");
  const TextLayout& layout = text->layout();
  EXPECT_LT(layout.size(), 40);
  EXPECT_GE(layout.size(), 14);
  EXPECT_FALSE(layout.overflows());
  EXPECT_TRUE(Inside(layout));

  text->SetText("Short");
  // A short text goes back to the full 40, so shrinking starts from the set size and not from the
  // last one reached.
  EXPECT_EQ(text->layout().size(), 40);
}

TEST_F(TextTest, TextThatCannotShrinkEnoughOverflows) {
  const Ref<Text> text = AddText(R"({"size": 40, "minSize": 30})", {100, 40});
  text->SetText("Far too much to say in so little room");
  EXPECT_TRUE(text->layout().overflows());
  // The size stops at the minimum and the overflow is reported, instead of shrinking further to
  // make the text fit.
  EXPECT_EQ(text->layout().size(), 30);

  const Ref<Text> fixed = AddText(R"({"size": 40, "shrink": false})", {100, 40});
  fixed->SetText("Far too much to say");
  EXPECT_TRUE(fixed->layout().overflows());
  EXPECT_EQ(fixed->layout().size(), 40);
}

TEST_F(TextTest, TheFaultsOfShownTextsAreFound) {
  const Ref<Text> cramped = AddText(R"({"size": 40, "minSize": 30})", {100, 40});
  cramped->SetText("Far too much to say in so little room");
  const Ref<Text> odd = AddText(R"({"size": 32})", {300, 60});
  odd->SetText("odd \U0010FFFD");
  AddText(R"({"size": 32})", {300, 60})->SetText("Fine");
  const std::vector<std::string> faults = FindTextFaults();
  // Faults come in the order in which the labels were added, which the two indices below rely on.
  // The third label is sound and must add none.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_TRUE(Contains(faults[0], "overflows")) << faults[0];
  EXPECT_TRUE(Contains(faults[1], "lacks a glyph")) << faults[1];
  EXPECT_EQ(VisibleTexts().size(), 3u);
  // What is hidden shows no fault.
  cramped->object().SetActive(false);
  // The two faulty labels are hidden in different ways, one switched off and one fully
  // transparent, and either way counts as not visible.
  odd->SetAlpha(0);
  EXPECT_TRUE(FindTextFaults().empty());
  EXPECT_EQ(VisibleTexts().size(), 1u);
}

TEST_F(TextTest, LinesWrapAtSpacesAndBetweenIdeographs) {
  const Ref<Text> text = AddText(R"({"size": 30, "shrink": false})", {200, 400});
  text->SetText("one two three four five six seven");
  EXPECT_GT(text->layout().line_count(), 1);
  EXPECT_TRUE(Inside(text->layout()));

  // This sentence has no spaces, so it can only wrap if a line may break between two ideographs.
  text->SetText("这是一个很长的中文句子需要换行显示");
  EXPECT_GT(text->layout().line_count(), 1);
  EXPECT_TRUE(Inside(text->layout()));

  text->SetText("first\nsecond");
  EXPECT_EQ(text->layout().line_count(), 2);
  // Spacing needs at least two lines to show, which the line break in the string guarantees.
  text->SetLineSpacing(2);
  const float spaced = text->layout().bounds().height();
  text->SetLineSpacing(1);
  EXPECT_GT(spaced, text->layout().bounds().height());
}

TEST_F(TextTest, PreferredSizesAndFitFollowTheText) {
  const Ref<Text> text = AddText(R"({"size": 32, "fit": "Width"})", {50, 50});
  text->SetText("abc");
  const float narrow = text->preferred_width();
  EXPECT_EQ(RectOf(text->object()).width(), narrow);
  text->SetText("abcdef");
  // Twice the letters need not be exactly twice as wide, since letters differ, so the bound is a
  // loose 1.5.
  EXPECT_GT(text->preferred_width(), narrow * 1.5f);
  EXPECT_EQ(RectOf(text->object()).width(), text->preferred_width());

  const Ref<Text> tall = AddText(R"({"size": 32, "fit": "Height", "fitLimit": 500})", {150, 10});
  tall->SetText("several words that wrap onto more lines");
  // The width stays the limit here and the height follows the wrapped lines. More than 64 means
  // that the box grew from 10 to hold over two lines' worth of the font size.
  EXPECT_GT(RectOf(tall->object()).height(), 32 * 2);
  EXPECT_FALSE(tall->layout().overflows());
}

TEST_F(TextTest, AlignmentPlacesTheLines) {
  const Ref<Text> text = AddText(R"({"size": 32, "align": "Left"})", {400, 100});
  text->SetText("Go");
  const Rect area = text->layout().area();
  EXPECT_NEAR(text->layout().bounds().min.x, area.min.x, 0.01f);
  text->SetAlignment(Anchor::TopRight);
  EXPECT_NEAR(text->layout().bounds().max.x, area.max.x, 0.01f);
  // TopRight moves the text on both axes, and the top is the larger y.
  EXPECT_NEAR(text->layout().bounds().max.y, area.max.y, 0.01f);
}

TEST_F(TextTest, ALinkIsFoundWhereItIsShown) {
  const Ref<Text> text = AddText(R"({"size": 32, "align": "Left"})", {600, 60});
  text->SetText("Read the <a href=rules>rules</a> first");
  ASSERT_EQ(text->layout().link_boxes().size(), 1u);
  const Rect box = text->layout().link_boxes()[0].box;
  // Link boxes are in the label's own space, while LinkAt and Tap take screen points, so the
  // centre has to be transformed first.
  const Vec2 onLink = Vec2(text->object().TransformPoint(Vec3(box.center(), 0)));
  EXPECT_EQ(text->LinkAt(onLink), "rules");
  // Forty units left of the link is still within the line, over the plain words before it, so the
  // miss comes from the link's box and not from leaving the label.
  const Vec2 before = Vec2(text->object().TransformPoint(Vec3(box.min.x - 40, box.center().y, 0)));
  EXPECT_FALSE(text->LinkAt(before));

  std::string heard;
  // LinkAt works without this component, which is needed only to turn a tap into an event.
  const Ref<TextLinks> links = text->object().AddComponent<TextLinks>();
  links->on_link.Add(links, [&](const std::string& keyword) { heard = keyword; });
  Tap(onLink);
  EXPECT_EQ(heard, "rules");
}

}  // namespace
}  // namespace muster
