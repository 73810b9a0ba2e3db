// Drives the real game without a display: checks content, plays scenarios, takes pictures and
// measures. See docs/playtest.md.

#include <iostream>
#include <map>

#include "app/app_settings.h"
#include "app/start_up.h"
#include "engine/base/log.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

constexpr int kBadUsage = 2;

constexpr std::string_view kUsage = R"(Usage: playtest VERB [OPTION]... [PATH]...

Verbs:
  check                  load every resource, build every template and play every scene
  run PATH...            play scenario files, or the *.scenario files inside folders
  gallery --out FOLDER   take a picture of every scene, screen and model, with contact sheets
  bench [SCENE]          print performance figures, one "name value" a line
  campaign --to-chapter ID
                         play a new profile by touch alone to the end of the chapter
  monkey [PROFILE]...    random taps, drags and back presses from save folders, for --minutes
  sweep                  fight every stage and the guard mode once with a squad of the stage's
                         strength; name the skills and monsters that no battle showed

Options:
  --seed N               the random seed (default 1)
  --set KEY=VALUE        change a setting (repeatable; see last-muster --help)
  --out FOLDER           where pictures go
  --lang CODE            the machine's language, such as en, de or zh_CN (default en)
  --frames N             frames that bench steps (default 600)
  --to-chapter ID        the chapter that campaign plays to the end of; sweep's last chapter
  --from-chapter ID      sweep's first chapter (it leaves the guard mode out)
  --minutes N            game minutes that monkey plays (default 10)
  --strength F           sweep's squads at this share of each stage's strength (default 1)
)";

// The function found here gives the exit code of the process through its return value. A new verb
// needs an entry here as well as a line in kUsage.
const std::map<std::string_view, int (*)(const VerbArguments&)> kVerbs{
    {"check", CheckContent},    {"run", RunScenarios},  {"gallery", MakeGallery}, {"bench", Bench},
    {"campaign", PlayCampaign}, {"monkey", PlayMonkey}, {"sweep", PlaySweep}};

// Reads what follows the verb, from argv[2] on. Options and paths may be mixed in any order, and a
// repeated option keeps its last value, except --set, which collects them all. An unknown option
// or a bad number throws, and main answers with the usage text.
VerbArguments ParseArguments(int argc, char** argv) {
  VerbArguments parsed;
  parsed.out = ResourceFolder().parent_path() / "playtest";
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Takes the next argument and moves i onto it, so that the loop does not read it again: for
    // "--seed 7 a.scenario", i goes from 2 to 3 here and the loop goes on at 4 with the path. A
    // value is taken even when it starts with dashes.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw Error("{} needs a value", argument);
      return argv[++i];
    };
    if (argument == "--seed") {
      parsed.playthrough.seed = std::stoull(value());
    } else if (argument == "--set") {
      parsed.playthrough.settings.push_back(value());
    } else if (argument == "--out") {
      parsed.out = std::filesystem::absolute(value());
    } else if (argument == "--lang") {
      parsed.playthrough.language = value();
    } else if (argument == "--frames") {
      // Zero and negative counts become 1 rather than an error.
      parsed.frames = std::max(1, std::stoi(value()));
    } else if (argument == "--to-chapter") {
      parsed.toChapter = std::stoi(value());
    } else if (argument == "--from-chapter") {
      parsed.fromChapter = std::stoi(value());
    } else if (argument == "--strength") {
      parsed.strength = std::stod(value());
      // The negated test also refuses NaN, which std::stod accepts and which a plain "<= 0" would
      // let through.
      if (!(parsed.strength > 0)) throw Error("--strength needs a number above 0");
    } else if (argument == "--minutes") {
      parsed.minutes = std::stof(value());
      if (!(parsed.minutes > 0)) throw Error("--minutes needs a number above 0");
    } else if (argument.starts_with("--")) {
      throw Error("unknown option {}", argument);
    } else {
      // A single dash does not make an option, so "-x" lands here as a path.
      parsed.paths.emplace_back(argument);
    }
  }
  return parsed;
}

}  // namespace

void Report(std::string_view fault) { std::cout << "FAIL " << fault << '\n'; }

}  // namespace muster::playtest

int main(int argc, char** argv) {
  using namespace muster;
  KeepFreedMemory();
  const auto verb = argc > 1 ? playtest::kVerbs.find(argv[1]) : playtest::kVerbs.end();
  if (verb == playtest::kVerbs.end()) {
    std::cerr << playtest::kUsage;
    // --help counts only in the verb's place; it prints the same text to the same stream but exits
    // with 0 instead of 2.
    return argc > 1 && std::string_view(argv[1]) == "--help" ? 0 : playtest::kBadUsage;
  }
  playtest::VerbArguments arguments;
  try {
    arguments = playtest::ParseArguments(argc, argv);
    if (verb->first == "run" && arguments.paths.empty()) throw Error("run needs a path");
    // A bad setting is the caller's mistake, found before anything runs.
    Settings check;
    // The assignments are tried on a Settings that is then dropped; the verb gets the strings
    // themselves through its arguments.
    for (const std::string& assignment : arguments.playthrough.settings) check.Assign(assignment);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n\n" << playtest::kUsage;
    return playtest::kBadUsage;
  }
  // An exception from here on is a failed run, not bad usage: it gives 1 and one line on standard
  // output, without the usage text.
  try {
    return verb->second(arguments);
  } catch (const std::exception& error) {
    std::cout << fmt::format("{}: failed: {}\n", verb->first, error.what());
    return 1;
  }
}
