/*
 * Bakes small contents of several kinds, such as templates, tables, texts, sounds and icons, and
 * reads the baked files back. A test usually calls Put, then Bake, checks FirstError, and parses
 * what Read returns. A second Put in the same test adds to or replaces files in the same folder,
 * so the next Bake sees them together. The helpers for WAV and PNG bytes check sound and image
 * size without a decoder, and the last test calls WriteIconSvg directly, with no bake.
 */
#include <cstring>

#include "bake/bake_fixture.h"
#include "bake/icons/svg_writer.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/xml.h"

namespace muster::bake {
namespace {

using KindTest = BakeFixture;

/// The first error, or "" when the bake went well.
std::string FirstError(const BakeReport& report) {
  // Lets a test compare with "" so that a failed bake prints its message.
  return report.errors.empty() ? "" : report.errors.front();
}

TEST_F(KindTest, TemplatesAreNamedAfterTheirPathAndKeepTheirShape) {
  Put("t.yaml", R"(
templates:
  Effect/Flame: {scale: 2}
  Prefab/Trap:
    tag: Monster
    BurningGround: {radius: 3, burst: template:Effect/Flame}
    AudioSource: {}
    AudioSource#2: {enabled: false}
    children:
      Flame: {template: Effect/Flame}
      Grip: {attach: hand_r}
scenes:
  Loding: {children: {Manager: {}}}
)");
  ASSERT_EQ(FirstError(Bake()), "");
  const Json trap = Json::Parse(Read("Prefab/Trap.template"));
  EXPECT_EQ(trap["name"].AsString(), "Trap");
  EXPECT_EQ(trap["BurningGround"]["burst"].AsString(), "template:Effect/Flame");
  // Index 2 is the third key of the recipe itself, after tag and BurningGround. This shows that
  // components keep their order and that the added `name` does not come before them.
  EXPECT_EQ(trap.members()[2].first, "AudioSource");
  EXPECT_EQ(trap["children"]["Grip"]["attach"].AsString(), "hand_r");
  EXPECT_EQ(Json::Parse(Read("Loding.scene"))["name"].AsString(), "Loding");
}

TEST_F(KindTest, TemplatesBreakingTheNameRulesAreErrors) {
  // Numbered components must follow on without a gap: `#2` needs the plain name before it, and
  // `#3` needs `#2`.
  const std::pair<const char*, const char*> cases[] = {
      {"{colour: red}", "\"colour\" is no object key (components start with a capital)"},
      {"{children: {Bad/Name: {}}}",
       "\"Bad/Name\" cannot name an object: it must be non-empty, "
       "without '/'"},
      {"{Light#2: {}}", "Light#2 must follow Light"},
      {"{Light: {}, Light#3: {}}", "Light#3 must follow Light#2"},
      {"{children: {Flame: {template: Effect/None}}}",
       "Flame: \"Effect/None\" is not among the templates"},
      {"{Spawner: {what: template:Effect/None}}", "\"Effect/None\" is not among the templates"},
      {"{children: [{tag: x}]}", "a child in a list needs a `name`"},
      {"{Light: 3}", "the fields of Light are a map"},
  };
  for (const auto& [recipe, message] : cases) {
    Put("t.yaml", fmt::format("templates:\n  Prop/X: {}\n", recipe));
    EXPECT_EQ(FirstError(Bake()), fmt::format("content/t.yaml:2: templates Prop/X: {}", message))
        << recipe;
  }
}

TEST_F(KindTest, AFaultDeepInATemplateNamesItsOwnLine) {
  Put("t.yaml", R"(
templates:
  Window/Shop:
    children:
      Top:
        children:
          Title: {Text: {}}
          Close:
            colour: red
)");
  EXPECT_EQ(FirstError(Bake()),
            "content/t.yaml:9: templates Window/Shop: Top/Close: \"colour\" is no object key "
            "(components start with a capital)");
}

TEST_F(KindTest, ATemplateThatCopiesItselfIsAnError) {
  Put("t.yaml", R"(
templates:
  Loop/A: {children: {B: {template: Loop/B}}}
  Loop/B: {children: {A: {template: Loop/A}}}
)");
  const BakeReport report = Bake();
  // Both templates of the loop are reported, not just the one where it was found first.
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_EQ(report.errors[0],
            "content/t.yaml:3: templates Loop/A: it copies itself through its `template` keys");
}

TEST_F(KindTest, TablesHoldOneArrayOfRowsWithPackedLists) {
  Put("tables/a.yaml", R"(
define:
  ExpCurve: [[1, 100], [10, 1000]]
tables:
  Json/userData:
    - {ID: 1, Reward: [[1, 100], [2, 50]], Stages: [1001, 1002], Name: first}
    - each: {lv: 2..10}
      ID: $lv
      Exp: "${round(curve(lv, ExpCurve))}"
      Reward: "${join([lv, lv * 10], '|')}"
)");
  Put("tables/b.yaml", "tables:\n  Json/userData:\n    - {ID: 11}\n");
  ASSERT_EQ(FirstError(Bake()), "");
  const Json table = Json::Parse(Read("Json/userData.json"));
  ASSERT_EQ(table.size(), 1u);
  const Json& rows = table["userData"];
  // One row is written out, `each` gives nine for lv 2 to 10, and b.yaml adds the last: 1 + 9 + 1
  // = 11. Files are joined in the order of their names, so ID 11 ends up at index 10.
  ASSERT_EQ(rows.size(), 11u);
  // Inner lists are joined with `|` and the outer one with `;`, so a flat list such as Stages uses
  // `;` alone.
  EXPECT_EQ(rows.At(0)["Reward"].AsString(), "1|100;2|50");
  EXPECT_EQ(rows.At(0)["Stages"].AsString(), "1001;1002");
  // Row 1 has lv = 2, one ninth of the way from 1 to 10, so the curve gives 100 + 900 / 9 = 200.
  EXPECT_EQ(rows.At(1)["Exp"].AsInt(), 200);
  EXPECT_EQ(rows.At(9)["Exp"].AsInt(), 1000);
  EXPECT_EQ(rows.At(9)["Reward"].AsString(), "10|100");
  EXPECT_EQ(rows.At(10)["ID"].AsInt(), 11);

  // Row 2 in the message counts within b.yaml's own list, not within the joined table.
  Put("tables/b.yaml", "tables:\n  Json/userData:\n    - {ID: 11}\n    - {ID: 12, Bad: {a: 1}}\n");
  EXPECT_EQ(FirstError(Bake()),
            "content/tables/b.yaml:4: the table Json/userData, row 2: the field Bad is a map; a "
            "field is a value or a list");
}

TEST_F(KindTest, TextsJoinEveryFileIntoTheTextTable) {
  Put("texts/ui.yaml", R"(
texts:
  UI:
    Start: [开始, 開始, Start, Démarrer, Starten, Inizia, スタート, 시작, Iniciar, Старт]
    Ok: OK
    Gold: {Eng: Gold, Chiese: 金币}
)");
  Put("texts/roles.yaml", "texts:\n  角色名:\n    Medic: {text: '{n}!', fill: {n: Medic}}\n");
  ASSERT_EQ(FirstError(Bake()), "");
  const XmlElement root = XmlElement::Parse(Read("Xml/文本表.xml"));
  // One text from roles.yaml and three from ui.yaml. The file names decide the order, so the text
  // put second comes first.
  ASSERT_EQ(root.children.size(), 4u);
  EXPECT_EQ(root.children[0].Attribute("Type"), "角色名");
  EXPECT_EQ(root.children[0].Attribute("Rus"), "Medic!");
  EXPECT_EQ(root.children[1].Attribute("KEY"), "Start");
  EXPECT_EQ(root.children[1].Attribute("Che"), "開始");
  EXPECT_EQ(root.children[1].Attribute("Rus"), "Старт");
  // A single text serves for every language, while a map fills only the languages it names, as
  // Gold shows below.
  EXPECT_EQ(root.children[2].Attribute("Kor"), "OK");
  EXPECT_EQ(root.children[3].Attribute("Chiese"), "金币");
  EXPECT_EQ(root.children[3].Attribute("Fre"), "");  // Left for the check to report.

  Put("texts/more.yaml", "\n\ntexts:\n  UI:\n    Ok: Fine\n");
  EXPECT_EQ(
      FirstError(Bake()),
      "content/texts/ui.yaml:5: the text UI:Ok is already defined at content/texts/more.yaml:5");
}

TEST_F(KindTest, MaterialsNameAShaderAndItsParameters) {
  Put("m.yaml", R"(
shaders:
  Shader/Flat: {parameters: {_Color: "#ffffff"}}
materials:
  Material/Red: {shader: Shader/Flat, parameters: {_Color: "#ff0000"}}
)");
  ASSERT_EQ(FirstError(Bake()), "");
  EXPECT_EQ(Json::Parse(Read("Material/Red.material"))["shader"].AsString(), "Shader/Flat");

  // m.yaml stays in place, so Shader/Flat is still known and only the unknown parameter and the
  // unknown shader are at fault.
  Put("n.yaml",
      "materials:\n  Material/Odd: {shader: Shader/Flat, parameters: {_Glow: 1}}\n"
      "  Material/Lost: {shader: Shader/None}\n");
  const BakeReport report = Bake();
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_EQ(
      report.errors[0],
      "content/n.yaml:2: materials Material/Odd: the shader Shader/Flat has no parameter _Glow");
  EXPECT_EQ(report.errors[1],
            "content/n.yaml:3: materials Material/Lost: \"Shader/None\" is not among the shaders");
}

// The samples of the channels are interleaved: one frame is `channels` samples in a row.
struct Wav {
  int channels = 0;
  std::vector<int16_t> samples;
};

// Expects the plain 44-byte header with 16-bit samples right after it. Byte 22 is the low byte of
// the channel count, which is enough for mono and stereo. The samples are copied as they are,
// which relies on a little-endian machine, as WAV is little-endian.
Wav ReadWav(const std::string& bytes) {
  Wav wav;
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  wav.channels = static_cast<unsigned char>(bytes[22]);
  wav.samples.resize((bytes.size() - 44) / 2);
  std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
  return wav;
}

int Peak(const Wav& wav) {
  int peak = 0;
  // Works in int, because the magnitude of -32768 does not fit an int16_t.
  for (int16_t sample : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

TEST_F(KindTest, SoundsAreSynthesisedWithoutClipping) {
  Put("s.yaml", R"(
sounds:
  Sound/Shot:
    peak: 0.7
    drive: 3
    layers:
      crack: {wave: noise, decay: 0.1, lowpass: [7000, 900]}
      thump: {wave: sine, pitch: [170, 50], decay: 0.12, gain: 4}
)");
  ASSERT_EQ(FirstError(Bake()), "");
  const Wav shot = ReadWav(Read("Sound/Shot.wav"));
  EXPECT_EQ(shot.channels, 1);
  // The peak is reached, not merely kept under, even though the gain of 4 and the drive would push
  // the mix well past it. 0.7 * 32767 is about 22937, and the 2 allows for rounding.
  EXPECT_NEAR(Peak(shot), 0.7 * INT16_MAX, 2);
  EXPECT_LT(std::abs(shot.samples.back()), 40);  // It ends in silence.
}

/// Whether going round from the last frame to the first is no bigger a step than the sound itself
/// takes, which is what a click would be.
void ExpectSmoothSeam(const Wav& loop) {
  const size_t frame = static_cast<size_t>(loop.channels);
  std::vector<int> steps;
  // Starts at the second frame and looks back a whole frame, so each sample is compared with its
  // own channel.
  for (size_t i = frame; i < loop.samples.size(); ++i) {
    steps.push_back(std::abs(loop.samples[i] - loop.samples[i - frame]));
  }
  std::sort(steps.begin(), steps.end());
  for (size_t channel = 0; channel < frame; ++channel) {
    const int seam =
        std::abs(loop.samples[channel] - loop.samples[loop.samples.size() - frame + channel]);
    // Measured against the 99th percentile, not the largest step, so one sharp attack in the sound
    // cannot excuse a click. With 16000 mono samples there are 15999 steps, and the limit is the
    // sorted step at index 15839.
    EXPECT_LE(seam, steps[steps.size() * 99 / 100]);
  }
}

TEST_F(KindTest, MusicAndLoopingEffectsJoinWithoutAClick) {
  Put("m.yaml", R"(
sounds:
  Sound/Loop:
    tempo: 120
    room: 0.3
    chords: Am F
    tracks:
      bass: {instrument: {s: {wave: saw, held: true, decay: 0.3, lowpass: 800}}, notes: 1 5 8 5, octave: 2}
      kick: {instrument: {k: {wave: sine, pitch: [150, 40], decay: 0.4}}, notes: x . x .}
  Sound/Hum:
    loop: 0.5
    room: 0.2
    layers:
      hum: {wave: saw, pitch: 110, attack: 0.2, decay: 0.9, lowpass: 900, tremolo: [4, 0.3]}
      crackle: {wave: crackle, pitch: 300, decay: 0.7, gain: 0.3}
)");
  ASSERT_EQ(FirstError(Bake()), "");
  const Wav music = ReadWav(Read("Sound/Loop.wav"));
  ASSERT_EQ(music.channels, 2);
  EXPECT_EQ(music.samples.size(), 2u * 4 * 32000);  // Two bars of two seconds, two channels.
  // The recipe gives no peak, and the music must then stay within half of full scale, plus 2 for
  // rounding.
  EXPECT_LE(Peak(music), INT16_MAX * 0.5 + 2);
  ExpectSmoothSeam(music);

  const Wav hum = ReadWav(Read("Sound/Hum.wav"));
  EXPECT_EQ(hum.samples.size(), 16000u);  // Half a second, though the layers ring on longer.
  ExpectSmoothSeam(hum);
}

/// A PNG's size from its header.
std::pair<int, int> PngSize(const std::string& png) {
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const auto big = [&](size_t at) {
    // PNG stores numbers with the high byte first. The casts matter: where char is signed, a byte
    // of 0x80 or more would turn negative and its sign bits would spoil the OR.
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // Width and height follow the 8-byte signature and the 4-byte length and 4-byte type of the
  // first chunk, so they start at bytes 16 and 20.
  return {big(16), big(20)};
}

TEST_F(KindTest, IconsAreDrawnAtTheirSize) {
  // The raw string needs its own delimiter, because `url(#glow)"` contains the bracket and quote
  // that would end a plain one.
  Put("i.yaml", R"yaml(
define:
  Ring:
    params: {colour: "#ff0000"}
    draw: [{circle: {cx: 50, cy: 50, r: 40, fill: none, stroke: $colour, stroke-width: 8}}]
icons:
  Icon/Ring:
    size: [64, 32]
    view: [100, 50]
    gradients: {glow: {type: radial, cx: 50%, cy: 50%, r: 50%, stops: [[0, "#ffffff"], [1, "#ffffff00"]]}}
    draw:
      - rect: {x: 0, y: 0, width: 100, height: 50, fill: "url(#glow)"}
      - g: {use: Ring, with: {colour: "#00ff0080"}, transform: "scale(0.5)"}
)yaml");
  ASSERT_EQ(FirstError(Bake()), "");
  // The pixels come from `size`; `view` only sets the coordinates that the shapes are drawn in.
  EXPECT_EQ(PngSize(Read("Icon/Ring.png")), std::make_pair(64, 32));
}

TEST_F(KindTest, AFaultInAnIconNamesTheLineOfItsShape) {
  Put("i.yaml", R"yaml(
icons:
  Icon/Bad:
    size: 32
    draw:
      - circle: {cx: 5, cy: 5, r: 4}
      - g:
          draw:
            - text: {x: 1}
)yaml");
  EXPECT_EQ(FirstError(Bake()),
            "content/i.yaml:9: icons Icon/Bad: icons cannot hold text: the renderer ignores it");
}

TEST(IconSvg, WritesWhatTheRendererDrawsAndRefusesTheRest) {
  const IconDrawing drawing = WriteIconSvg(Json::Parse(
      R"({"size":16,"view":10,"draw":[{"polygon":{"points":[[0,0],[10,0],[5,8]],"fill":"#ff000080"}}]})"));
  // A single number for `size` or `view` gives a square. The alpha of the colour moves into
  // fill-opacity: 0x80 is 128, and 128 / 255 = 0.5019608.
  EXPECT_EQ(
      drawing.svg,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 10 "
      "10\"><polygon points=\"0,0 10,0 5,8\" fill-opacity=\"0.5019608\" fill=\"#ff0000\"/></svg>");

  const std::pair<const char*, const char*> faults[] = {
      {R"({"draw":[]})", "an icon needs a `size` in pixels, or [width, height]"},
      {R"({"size":8,"draw":[{"text":{}}]})", "icons cannot hold text: the renderer ignores it"},
      {R"j({"size":8,"draw":[{"circle":{"fill":"url(#none)"}}]})j", "there is no gradient none"},
      {R"({"size":8,"gradients":{"g":{"x1":0,"stops":[[0,"#fff"],[1,"#000"]]}}})",
       "the gradient g: x1 must be a percentage such as \"50%\", or the gradient `units: user`"},
  };
  for (const auto& [recipe, message] : faults) {
    try {
      WriteIconSvg(Json::Parse(recipe));
      // Reached only when nothing was thrown, so a recipe that is wrongly accepted fails the test.
      ADD_FAILURE() << recipe;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace muster::bake
