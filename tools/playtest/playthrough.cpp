#include "playtest/playthrough.h"

#include <cstdlib>

#include "app/app_settings.h"
#include "app/start_up.h"
#include "core/text/language.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "playtest/failure.h"
#include "playtest/watchdog.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"

namespace muster::playtest {
namespace {

/// A Monday morning, so that a run begins far from a day's or a week's end.
const DateTime kStartTime{2027, 1, 4, 10, 0, 0};
constexpr int kFramesToShowScene = 2;

/// Where the stand-in publisher server keeps its accounts, each with its cloud archive.
constexpr std::string_view kStandInServerFile = "publisher.json";
/// An archive holds one "Manager&{record}" part per manager, each closed by a star.
constexpr std::string_view kProfilePart = "PlayerDataManage&";
constexpr char kArchivePartEnd = '*';

/// The archive with its profile record set to `language`; every other part stays as it was.
std::string ArchiveInLanguage(std::string_view archive, SystemLanguage language) {
  std::string result;
  size_t begin = 0;
  while (begin < archive.size()) {
    size_t end = archive.find(kArchivePartEnd, begin);
    if (end == std::string_view::npos) end = archive.size();
    const std::string_view part = archive.substr(begin, end - begin);
    std::optional<Json> record;
    if (part.starts_with(kProfilePart)) record = Json::TryParse(part.substr(kProfilePart.size()));
    if (record && record->is_object()) {
      record->Set("systemLanguage", Json(static_cast<int>(language)));
      result += kProfilePart;
      result += record->Dump();
    } else {
      result += part;
    }
    if (end < archive.size()) result += kArchivePartEnd;
    begin = end + 1;
  }
  return result;
}

/// A profile that the stand-in server keeps in the cloud speaks `language` too, so that a save
/// brought back from the cloud shows the same language as the rest of the run.
void CloudProfilesInLanguage(const std::filesystem::path& stateFile, SystemLanguage language) {
  const std::optional<std::string> text = ReadFile(stateFile);
  if (!text) return;
  std::optional<Json> state = Json::TryParse(*text);
  if (!state) return;
  Json* accounts = state->Find("accounts");
  if (!accounts || !accounts->is_object()) return;
  for (auto& [id, account] : accounts->EditMembers()) {
    Json* archive = account.Find("archive");
    if (archive && archive->is_string()) {
      *archive = Json(ArchiveInLanguage(archive->AsString(), language));
    }
  }
  ReplaceFile(stateFile, state->Dump(), false);
}

std::filesystem::path MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw Error("no throw-away data folder could be made");
  return pattern;
}

}  // namespace

Playthrough::Playthrough(const PlaythroughOptions& options) {
  options_.resourceFolder = ResourceFolder();
  options_.dataFolder = MakeScratchFolder();
  options_.seed = options.seed;
  options_.fixedStartTime = kStartTime;
  options_.syncWrites = false;
  options_.useSoundDevice = false;
  options_.device.language = options.language;
  for (const std::string& assignment : options.settings) options_.settings.Assign(assignment);
  profilesInMachineLanguage_ = options.profilesInMachineLanguage;
  watchdog_ = std::make_unique<FrameWatchdog>(options_.dataFolder);
}

Playthrough::~Playthrough() {
  world_.reset();
  watchdog_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(options_.dataFolder, ignored);
}

void Playthrough::Start(const std::string& scene) {
  MakeWorld();
  ShowScene(scene);
}

void Playthrough::ShowScene(const std::string& scene) {
  if (!scene.empty()) {
    if (!scenes::Exists(scene)) throw Failure("there is no scene \"{}\"", scene);
    scenes::Load(scene);
  }
  // The scene switches at the end of the first frame and is laid out in the second.
  StepFrames(kFramesToShowScene);
}

void Playthrough::MakeWorld() {
  world_.reset();
  world_ = std::make_unique<World>(options_);
  // The same host and publisher as the game's, on the throw-away data folder.
  InstallDesktopServices();
}

void Playthrough::End() {
  world_.reset();
  ThrowOnEngineErrors();
}

void Playthrough::Restart() {
  // The device's clock goes on across a restart, moved or not, as a phone's does.
  if (world_) options_.fixedStartTime = DateTime::FromUnixSeconds(device_clock::UnixSeconds());
  StartAtFirstScene();
}

void Playthrough::StartAtFirstScene() {
  MakeWorld();
  // Which scene the game begins with depends on what is baked, which only a world can see.
  ShowScene(FirstScene());
}

void Playthrough::Set(const std::string& assignment) { options_.settings.Assign(assignment); }

void Playthrough::UseProfile(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    throw Failure("there is no profile folder {}", folder.string());
  }
  world_.reset();
  for (const auto& entry : std::filesystem::directory_iterator(options_.dataFolder)) {
    std::filesystem::remove_all(entry.path());
  }
  std::filesystem::copy(folder, options_.dataFolder, std::filesystem::copy_options::recursive);
  if (profilesInMachineLanguage_) {
    CloudProfilesInLanguage(options_.dataFolder / kStandInServerFile,
                            LanguageOfLocale(options_.device.language));
  }
  Restart();
  if (!profilesInMachineLanguage_) return;
  // Then the game starts again, in every language alike, so that what follows is the same.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->SetSysTemLanguageChange(DeviceLanguage());
  }
  Restart();
}

void Playthrough::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    watchdog_->BeginFrame(frames_);
    try {
      world_->Step(kFrameSeconds);
    } catch (...) {
      watchdog_->EndFrame();
      throw;
    }
    watchdog_->EndFrame();
    ++frames_;
    ThrowOnEngineErrors();
  }
}

void Playthrough::StepSeconds(float seconds) { StepFrames(RoundToInt(seconds / kFrameSeconds)); }

Renderer& Playthrough::renderer() {
  if (!renderer_) {
    context_ = std::make_unique<OffscreenContext>();
    renderer_ = std::make_unique<Renderer>();
  }
  return *renderer_;
}

Bitmap Playthrough::Picture(int width, int height) {
  Bitmap picture = renderer().Capture(width, height);
  ThrowOnEngineErrors();
  return picture;
}

void Playthrough::DrawOffscreen(int width, int height) {
  renderer().DrawOffscreen(width, height);
  ThrowOnEngineErrors();
}

DrawStats Playthrough::draw_stats() const { return renderer_ ? renderer_->stats() : DrawStats{}; }

void Playthrough::ThrowOnEngineErrors() {
  const std::vector<std::string> errors = log::TakeEngineErrors();
  if (errors.empty()) return;
  std::string text = errors.front();
  if (errors.size() > 1) text += fmt::format(" (and {} more)", errors.size() - 1);
  throw Failure("engine error: {}", text);
}

}  // namespace muster::playtest
