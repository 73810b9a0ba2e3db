/*
 * Brings the resources folder in line with the content folder while baking only what has changed.
 * The recipes are hashed and grouped into tasks, and the manifest of the last run tells which
 * tasks still stand. The others run in parallel: they share the index and the set of ready-made
 * files without changing them, and put their results into their own task. Afterwards one thread
 * gathers the results, deletes outputs that nobody makes any more and writes the new manifest.
 * Ready-made files are settled before tasks are chosen, because both the choice and the jobs
 * depend on them.
 */
#include "bake/run/bake_run.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/baker.h"
#include "bake/source/content.h"
#include "bake/source/parallel.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace muster::bake {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFilesFolder = "files";
/// The bake runs beside the compiler in a build, so it takes no more than a share of the cores.
constexpr int kMostThreads = 4;
/// A need whose recipe does not exist: it is met again once the recipe appears.
constexpr std::string_view kMissing = "missing";
/// A need met by a file under content/files.
constexpr std::string_view kReadyMade = "ready-made";

std::string Key(std::string_view kind, std::string_view path) {
  return fmt::format("{}:{}", kind, path);
}

/// What a job made, and from what.
struct Entry {
  // The hash of the recipes, or the stamp of a ready-made file. It is empty after a failed bake,
  // which matches no hash.
  std::string input;
  std::map<std::string, std::string> needs;  ///< "kind:path" to its hash.
  std::set<std::string> outputs;
};

struct Manifest {
  // When this differs from the stamp of the run, no task counts as up to date.
  std::string stamp;
  std::map<std::string, Entry> entries;
};

// A missing manifest reads as an empty one: every task then bakes, and nothing is deleted, since
// no old outputs are known.
Manifest ReadManifest(const fs::path& file) {
  Manifest manifest;
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return manifest;
  const std::optional<Json> data = Json::TryParse(*text);
  if (!data || !data->is_object()) return manifest;  // Unreadable: everything bakes again.
  manifest.stamp = (*data)["stamp"].is_string() ? (*data)["stamp"].AsString() : "";
  for (const auto& [key, value] : (*data)["entries"].members()) {
    Entry& entry = manifest.entries[key];
    entry.input = value["input"].AsText();
    for (const auto& [need, hash] : value["needs"].members()) entry.needs[need] = hash.AsText();
    for (const Json& output : value["outputs"].items()) entry.outputs.insert(output.AsText());
  }
  return manifest;
}

void WriteManifest(const fs::path& file, const Manifest& manifest) {
  // The keys are unique already: members are built directly rather than set one by one.
  Json::Members entries;
  for (const auto& [key, entry] : manifest.entries) {
    Json::Members needs;
    for (const auto& [need, hash] : entry.needs) needs.emplace_back(need, hash);
    Json::Array outputs(entry.outputs.begin(), entry.outputs.end());
    entries.emplace_back(key, Json::MakeObject({{"input", entry.input},
                                                {"needs", Json::MakeObject(std::move(needs))},
                                                {"outputs", Json::MakeArray(std::move(outputs))}}));
  }
  const Json all = Json::MakeObject(
      {{"stamp", manifest.stamp}, {"entries", Json::MakeObject(std::move(entries))}});
  ReplaceFile(file, all.Dump(), false);
}

/// The recipes by kind and path, with the hash of what each holds; a group kind may hold several
/// recipes under one path.
class RecipeIndex {
 public:
  // The index keeps pointers to the recipes, so the vector must outlive it and must not grow or
  // move its elements meanwhile.
  explicit RecipeIndex(const std::vector<Recipe>& recipes) {
    for (const Recipe& recipe : recipes) {
      Found& found = byKey_[Key(recipe.kind, recipe.path)];
      found.recipes.push_back(&recipe);
      // Recipes that share a key are hashed as one text in the order they were read, so a change
      // to one of them changes the hash of the key.
      found.text += recipe.data.Dump() + '\n';
    }
    for (auto& [key, found] : byKey_) {
      found.hash = HashText(found.text);
      found.text.clear();
    }
  }

  const std::vector<const Recipe*>* Find(const std::string& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : &found->second.recipes;
  }

  // A key without recipes still gets an answer, so that a need can be written down before its
  // recipe exists and compared later.
  std::string HashOf(const std::string& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? std::string(kMissing) : found->second.hash;
  }

 private:
  struct Found {
    std::vector<const Recipe*> recipes;
    std::string text;
    std::string hash;
  };
  std::map<std::string, Found> byKey_;
};

/// One unit of baking: a recipe, or all recipes of a group kind.
struct Task {
  // "kind:path" for a single recipe and "kind:*" for a group kind; it also names the task's entry
  // in the manifest.
  std::string key;
  const Kind* kind = nullptr;
  std::vector<const Recipe*> recipes;
  std::string input;
  // Filled by the run:
  Entry made;
  std::vector<std::string> errors;
};

// The view of the run that a baker gets. It notes needs and outputs in its own task only, so jobs
// on different threads need no lock between them.
class TaskJob final : public Job {
 public:
  TaskJob(Task& task, const RecipeIndex& index, const fs::path& resources,
          const std::set<std::string>& readyMade)
      : task_(task), index_(index), resources_(resources), readyMade_(readyMade) {}

  const Recipe& Need(std::string_view kind, std::string_view path) override {
    const std::string key = Key(kind, path);
    // Noted before the lookup can fail: a baker that catches the error and carries on is still
    // baked again once the recipe appears.
    task_.made.needs[key] = index_.HashOf(key);
    const auto* recipes = index_.Find(key);
    if (!recipes) throw Error("\"{}\" is not among the {}", path, kind);
    // Where a group kind holds several recipes under the path, the first one read is given, though
    // the noted hash covers them all.
    return *recipes->front();
  }

  void Write(const std::string& file, std::string_view bytes) override {
    if (!IsResourcePath(file)) throw Error("\"{}\" is no resource path", file);
    if (readyMade_.contains(file)) {
      // The ready-made file takes its place, until it goes.
      task_.made.needs[Key(kFilesFolder, file)] = std::string(kReadyMade);
      return;
    }
    // Noted before writing, so a bake that fails halfway still has its files on record.
    if (!task_.made.outputs.insert(file).second) throw Error("writes {} twice", file);
    const fs::path target = resources_ / fs::u8path(file);
    // A file that already holds these bytes is left alone and keeps its time of change.
    if (const auto old = ReadFile(target); old && *old == bytes) return;
    ReplaceFile(target, bytes, false);
  }

 private:
  Task& task_;
  const RecipeIndex& index_;
  const fs::path& resources_;
  const std::set<std::string>& readyMade_;
};

std::string RelativeName(const fs::path& file, const fs::path& base) {
  return fs::relative(file, base).generic_string();
}

int ThreadCount(int asked) {
  // A positive number is taken as it is. Otherwise half the cores are used, within the limits: 6
  // cores give 3 threads and 16 give 4. The count of cores may be unknown and read 0, which gives
  // 1.
  if (asked > 0) return asked;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 1, kMostThreads);
}

/// Reads every YAML file outside content/files, in a fixed order.
std::vector<Recipe> ReadContent(const fs::path& folder, int threads,
                                std::vector<std::string>& errors, Content& reader) {
  fs::path content = fs::absolute(folder).lexically_normal();
  // A trailing slash leaves an empty file name. Without this step the parent would be the content
  // folder itself, and the places in messages would lose its name.
  if (content.filename().empty()) content = content.parent_path();
  std::vector<fs::path> files;
  if (fs::exists(content)) {
    for (const auto& item : fs::recursive_directory_iterator(content)) {
      const fs::path& file = item.path();
      if (!item.is_regular_file() || RelativeName(file, content).starts_with(kFilesFolder))
        continue;
      if (file.extension() == ".yaml" || file.extension() == ".yml") files.push_back(file);
    }
  }
  // Folders are listed in no promised order. Sorting makes the order of recipes, and with it the
  // hashes of keys with several recipes, the same in each run.
  std::sort(files.begin(), files.end());
  const fs::path base = content.parent_path();
  std::vector<std::pair<std::string, std::string>> texts;
  for (const fs::path& file : files) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
      // Reading goes on after an unreadable file, so that one run reports as many problems as it
      // can.
      errors.push_back(fmt::format("{}: cannot be read", RelativeName(file, base)));
      continue;
    }
    texts.emplace_back(RelativeName(file, base), std::move(*text));
  }
  reader.AddFiles(texts, threads);
  std::set<std::string, std::less<>> kinds;
  for (const auto& [name, kind] : Kind::All()) kinds.insert(name);
  std::vector<Recipe> recipes = reader.Expand(kinds, threads);
  errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
  return recipes;
}

std::vector<Task> PlanTasks(const std::vector<Recipe>& recipes, const RecipeIndex& index,
                            std::vector<std::string>& errors) {
  std::vector<Task> tasks;
  std::map<std::string, size_t> byKey;
  for (const Recipe& recipe : recipes) {
    // The kind must be registered, as the lookup is not checked; ReadContent gives the registered
    // names to `Expand`.
    const Kind* kind = Kind::All().find(recipe.kind)->second;
    const std::string key =
        kind->groupBaker ? Key(recipe.kind, "*") : Key(recipe.kind, recipe.path);
    // The map holds positions and not pointers, because the vector of tasks still grows here. A
    // new key gets the position of the task about to be added.
    const auto [known, isNew] = byKey.try_emplace(key, tasks.size());
    if (isNew) {
      tasks.push_back({key, kind, {}, {}, {}, {}});
    } else if (!kind->groupBaker) {
      // The task keeps the first definition. The error stops the run before anything is written.
      errors.push_back(fmt::format("{}: the {} {} is already defined at {}", recipe.source,
                                   recipe.kind, recipe.path,
                                   tasks[known->second].recipes.front()->source));
      continue;
    }
    tasks[known->second].recipes.push_back(&recipe);
  }
  for (Task& task : tasks) {
    // A group's input is every path it holds with what each holds.
    std::set<std::string> paths;
    // A set, so that a path held by several recipes counts once (its hash covers them all) and the
    // order of the files does not matter.
    for (const Recipe* recipe : task.recipes) paths.insert(recipe->path);
    std::string all;
    for (const std::string& path : paths) {
      const std::string key = Key(task.recipes.front()->kind, path);
      all += key + '=' + index.HashOf(key) + '\n';
    }
    task.input = HashText(all);
  }
  return tasks;
}

// Compares the last entry with the present without baking anything: the stamp, the task's own
// recipes, then what it needed. Outputs only have to exist; their bytes are not compared.
bool IsUpToDate(const Task& task, const Manifest& old, const std::string& stamp,
                const RecipeIndex& index, const fs::path& resources,
                const std::set<std::string>& readyMade) {
  const auto found = old.entries.find(task.key);
  if (old.stamp != stamp || found == old.entries.end()) return false;
  const Entry& entry = found->second;
  if (entry.input != task.input) return false;
  const std::string filesPrefix = Key(kFilesFolder, "");
  for (const auto& [need, hash] : entry.needs) {
    // Needs come in two sorts. One such as "files:a/b.png" asks only whether that ready-made file
    // is there, not what it holds; the rest compare hashes of recipes.
    const std::string now =
        need.starts_with(filesPrefix)
            ? std::string(readyMade.contains(need.substr(filesPrefix.size())) ? kReadyMade
                                                                              : kMissing)
            : index.HashOf(need);
    if (now != hash) return false;
  }
  return std::all_of(entry.outputs.begin(), entry.outputs.end(), [&](const std::string& output) {
    return fs::exists(resources / fs::u8path(output));
  });
}

// Turns an error into a message and marks the task to be baked again. Outputs noted so far stay in
// the entry, so files from a half-finished bake are not forgotten.
void Fail(Task& task, const std::string& place, std::string_view message) {
  const Recipe& recipe = *task.recipes.front();
  if (task.kind->groupBaker) {
    task.errors.push_back(place.empty() ? std::string(message)
                                        : fmt::format("{}: {}", place, message));
  } else {
    task.errors.push_back(fmt::format("{}: {} {}: {}", place, recipe.kind, recipe.path, message));
  }
  task.made.input.clear();  // Baked again next time.
}

void RunTask(Task& task, const RecipeIndex& index, const fs::path& resources,
             const std::set<std::string>& readyMade) {
  // Set before the baker runs, because a failure clears it again.
  task.made.input = task.input;
  TaskJob job(task, index, resources, readyMade);
  try {
    if (task.kind->groupBaker) {
      // Errors are caught here and kept in the task, so one failed bake does not stop the others.
      task.kind->groupBaker(task.recipes, job);
    } else {
      task.kind->baker(*task.recipes.front(), job);
    }
  } catch (const PlacedError& error) {
    Fail(task, error.place, error.what());
  } catch (const std::exception& error) {
    // A group's errors name their own place.
    Fail(task, task.kind->groupBaker ? "" : task.recipes.front()->source, error.what());
  }
}

void RunTasks(const std::vector<Task*>& tasks, int threads, const RecipeIndex& index,
              const fs::path& resources, const std::set<std::string>& readyMade) {
  ParallelFor(tasks.size(), threads,
              [&](size_t i) { RunTask(*tasks[i], index, resources, readyMade); });
}

// Size and time of change stand in for a hash, so that large files need not be read just to
// compare them.
std::string FileStamp(const fs::path& file) {
  return fmt::format("{}-{}", fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

/// Copies content/files into place, and answers their resource paths.
std::set<std::string> CopyReadyMade(const fs::path& content, const fs::path& resources,
                                    const Manifest& old, Manifest& made, BakeReport& report) {
  std::set<std::string> paths;
  const fs::path folder = content / kFilesFolder;
  if (!fs::exists(folder)) return paths;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    const std::string path = RelativeName(item.path(), folder);
    const std::string key = Key(kFilesFolder, path);
    const fs::path target = resources / fs::u8path(path);
    // The file is entered as its own output. Once it leaves the content folder, its copy is
    // cleaned up like the output of a recipe that has gone.
    Entry entry{FileStamp(item.path()), {}, {path}};
    const auto known = old.entries.find(key);
    // Copies a file that is new or changed, or whose copy is gone. The run's stamp plays no part,
    // since copying does not depend on how things are baked.
    if (known == old.entries.end() || known->second.input != entry.input || !fs::exists(target)) {
      const std::optional<std::string> bytes = ReadFile(item.path());
      if (!bytes) {
        report.errors.push_back(
            fmt::format("{}: cannot be read", RelativeName(item.path(), content.parent_path())));
        // An unreadable file is reported and counts as absent for the rest of the run.
        continue;
      }
      ReplaceFile(target, *bytes, false);
      ++report.copied;
    }
    // Files that needed no copying are listed too, since jobs must leave their place alone just
    // the same.
    paths.insert(path);
    made.entries[key] = std::move(entry);
  }
  return paths;
}

/// Deletes a file and then any folders that it leaves empty, up to the resources folder.
void RemoveOutput(const fs::path& resources, const std::string& output) {
  fs::path file = resources / fs::u8path(output);
  std::error_code ignored;
  fs::remove(file, ignored);
  // Climbs from the file's folder and stops at the first one that still holds something. A folder
  // that cannot be looked at counts as not empty, which ends the climb as well.
  for (fs::path folder = file.parent_path(); folder != resources && fs::is_empty(folder, ignored);
       folder = folder.parent_path()) {
    fs::remove(folder, ignored);
  }
}

/// Sorts the tasks into those whose outputs stand and those to run; the first keep their entries.
std::vector<Task*> ChooseTasksToRun(std::vector<Task>& tasks, const Manifest& old,
                                    const BakeOptions& options, const RecipeIndex& index,
                                    const std::set<std::string>& readyMade, Manifest& made,
                                    BakeReport& report) {
  std::vector<Task*> toRun;
  for (Task& task : tasks) {
    if (IsUpToDate(task, old, options.stamp, index, options.resources, readyMade)) {
      // The old entry is carried over whole. Without it the task's outputs would seem to have no
      // maker and be deleted.
      made.entries[task.key] = old.entries.at(task.key);
      ++report.upToDate;
    } else {
      // Points into the vector of tasks, which must not grow from here on.
      toRun.push_back(&task);
      report.baked_keys.push_back(task.key);
    }
  }
  std::sort(report.baked_keys.begin(), report.baked_keys.end());
  report.baked = static_cast<int>(toRun.size());
  return toRun;
}

// Works through the tasks in their planned order, not the order in which threads finished, so
// errors are listed the same way each time.
void RecordResults(const std::vector<Task*>& ran, const Manifest& old, Manifest& made,
                   BakeReport& report) {
  for (Task* task : ran) {
    report.errors.insert(report.errors.end(), task->errors.begin(), task->errors.end());
    if (!task->errors.empty()) {
      // Keep what the last good bake made, so that it is cleaned up once the recipe goes.
      if (const auto known = old.entries.find(task->key); known != old.entries.end()) {
        // If the last bake made "a.glb" and this one failed before writing it, the file would
        // otherwise have no maker and be deleted now. With it on record, the last good version
        // stays.
        task->made.outputs.insert(known->second.outputs.begin(), known->second.outputs.end());
      }
    }
    // Failed tasks are entered too, with an empty input that makes them run next time.
    made.entries[task->key] = std::move(task->made);
  }
}

/// Reports outputs that two entries make, and deletes those that no entry makes any more.
void SettleOutputs(const Manifest& old, const Manifest& made, const fs::path& resources,
                   BakeReport& report) {
  std::map<std::string, std::string> madeBy;
  for (const auto& [key, entry] : made.entries) {
    for (const std::string& output : entry.outputs) {
      // The first entry in key order keeps the output, and later ones are reported against it. The
      // file itself is left as it is.
      const auto [other, isNew] = madeBy.try_emplace(output, key);
      if (!isNew) {
        report.errors.push_back(fmt::format("{} and {} both make {}", other->second, key, output));
      }
    }
  }
  std::set<std::string> removed;
  for (const auto& [key, entry] : old.entries) {
    for (const std::string& output : entry.outputs) {
      // The set makes an output that two old entries share be deleted and counted once.
      if (!madeBy.contains(output) && removed.insert(output).second) {
        RemoveOutput(resources, output);
        ++report.removed;
      }
    }
  }
}

}  // namespace

// The 64-bit FNV-1a hash as 16 hexadecimal digits, so it is never empty, even for an empty text.
// Results are kept in the manifest: any change to this function makes every recipe look changed
// and bakes all of them again.
std::string HashText(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // Without the cast, bytes above 127 would be negative where `char` is signed, and the hash would
  // differ between platforms.
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return fmt::format("{:016x}", hash);
}

BakeReport RunBake(const BakeOptions& options) {
  BakeReport report;
  if (!fs::is_directory(options.content)) {
    // Baking nothing would delete every output: a wrong folder must not do that.
    report.errors.push_back(fmt::format("{}: there is no such folder", options.content.string()));
    return report;
  }
  const fs::path manifestFile = options.resources / std::string(kManifestName);
  const Manifest old = ReadManifest(manifestFile);

  const int threads = ThreadCount(options.threads);
  Content reader;
  const std::vector<Recipe> recipes = ReadContent(options.content, threads, report.errors, reader);
  if (!report.errors.empty()) return report;  // Nothing changes until the sources read cleanly.
  const RecipeIndex index(recipes);
  std::vector<Task> tasks = PlanTasks(recipes, index, report.errors);
  // Up to here nothing has been written, so an error in the plan leaves the resources and the
  // manifest as they were.
  if (!report.errors.empty()) return report;

  // Starts with the new stamp alone. Whatever is not entered below, by a copied file, a standing
  // task or one that ran, is treated as gone.
  Manifest made{options.stamp, {}};
  const std::set<std::string> readyMade =
      CopyReadyMade(options.content, options.resources, old, made, report);
  const std::vector<Task*> toRun =
      ChooseTasksToRun(tasks, old, options, index, readyMade, made, report);
  RunTasks(toRun, threads, index, options.resources, readyMade);
  RecordResults(toRun, old, made, report);
  // Needs the entries of every task, both kept and run: an output whose entry is not in yet would
  // be deleted.
  SettleOutputs(old, made, options.resources, report);
  // Written last: if the run breaks off earlier, the old manifest still stands, and tasks whose
  // recipes changed do not match it and bake again.
  WriteManifest(manifestFile, made);
  return report;
}

}  // namespace muster::bake
