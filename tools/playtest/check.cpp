#include <iostream>

#include "battle/monsters/arena_rules.h"
#include "battle/monsters/escape_route_rules.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_rules.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/model/model_data.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/sprite.h"
#include "playtest/failure.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

/// Loads every resource of one kind and counts them.
class ContentChecker {
 public:
  explicit ContentChecker(Playthrough& playthrough) : playthrough_(playthrough) {}

  template <class T>
  void LoadAll(std::string_view extension, std::string_view kind) {
    for (const std::string& path : resources::List(extension)) {
      Try(kind, path, [&] {
        if (!TryLoad<T>(path)) throw Failure("cannot be loaded");
      });
    }
  }

  void BuildTemplates() {
    for (const std::string& path : resources::List(kTemplateExtension)) {
      Try("template", path, [&] {
        if (!TryLoadTemplate(path)) throw Failure("cannot be loaded");
      });
    }
  }

  /// Each scene in a world of its own, through its first frames, as the game would show it.
  void PlayScenes() {
    for (const std::string& name : resources::List(scenes::kExtension)) {
      Try("scene", name, [&] {
        playthrough_.Start(name);
        playthrough_.StepFrames(kSceneFrames);
      });
      // A battle arena must let the spawners find their rings from wherever the squad stands.
      ReportAll(fmt::format("arena \"{}\"", name), FindArenaFaults());
      // An escape scene must lead from its start to every exit, whatever its stages close.
      ReportAll(fmt::format("escape \"{}\"", name), FindEscapeRouteFaults());
    }
  }

  /// The game's tables and texts: each table loads whole, and keeps the rules the game relies on.
  void CheckTables() {
    Try("tables", "Json", [] { FindTableFaults(); });
    ReportAll("tables", FindTableFaults());
    Try("texts", "Xml", [] { FindTextTableFaults(); });
    ReportAll("texts", FindTextTableFaults());
  }

  /// Every kind of sound that the game can ask for has its clip.
  void CheckSoundKinds() { ReportAll("sounds", FindSoundKindFaults()); }

  /// What the last world leaves behind as it ends.
  void EndWorld() {
    Try("world", "the last", [&] { playthrough_.End(); });
  }

  int checked() const { return checked_; }
  int faults() const { return faults_; }

 private:
  static constexpr int kSceneFrames = 10;

  void ReportAll(std::string_view kind, const std::vector<std::string>& faults) {
    ++checked_;
    for (const std::string& fault : faults) {
      ++faults_;
      Report(fmt::format("{}: {}", kind, fault));
    }
  }

  template <class F>
  void Try(std::string_view kind, const std::string& path, F load) {
    ++checked_;
    try {
      load();
      playthrough_.ThrowOnEngineErrors();
    } catch (const std::exception& error) {
      ++faults_;
      Report(fmt::format("{} \"{}\": {}", kind, path, error.what()));
    }
  }

  Playthrough& playthrough_;
  int checked_ = 0;
  int faults_ = 0;
};

}  // namespace

int CheckContent(const VerbArguments& arguments) {
  Playthrough playthrough(arguments.playthrough);
  playthrough.Start("");
  ContentChecker checker(playthrough);
  checker.LoadAll<Shader>(".shader", "shader");
  checker.LoadAll<Material>(".material", "material");
  checker.LoadAll<PostProfile>(".post", "post-processing profile");
  checker.LoadAll<Texture>(".png", "picture");
  checker.LoadAll<ModelData>(".glb", "model");
  checker.LoadAll<AnimationClip>(AnimationClip::kExtension, "clip");
  checker.LoadAll<AnimatorController>(AnimatorController::kExtension, "animator");
  checker.LoadAll<AudioClip>(AudioClip::kExtension, "sound");
  checker.LoadAll<Sprite>(".sprite", "sprite");
  checker.CheckTables();
  checker.CheckSoundKinds();
  checker.BuildTemplates();
  checker.PlayScenes();
  checker.EndWorld();
  std::cout << fmt::format("check: {} resources, {} faults\n", checker.checked(), checker.faults());
  return checker.faults() == 0 ? 0 : 1;
}

}  // namespace muster::playtest
