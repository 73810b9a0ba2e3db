/*
 * Carries save text between the managers and storage, enciphering on the way out and deciphering
 * on the way in. Loading answers with nothing for a file that is missing, empty or undecipherable,
 * and only the last of these is moved aside.
 */
#include "profile/save_store.h"

#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "profile/save_cipher.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(WriteReadDJsonData);

void WriteReadDJsonData::Awake() {
  // The game and playtest always give a world its host; a test of the stores alone may not, and
  // then runs without the gateway.
  if (Host::Installed()) SdkFuc::Attach(object());
}

std::optional<std::string> WriteReadDJsonData::LoadJsonFromFile(std::string_view filename) {
  const std::optional<std::string> text = storage::Read(filename);
  if (!text) {
    LogInfo("文件不存在: {}", filename);
    return std::nullopt;
  }
  if (text->empty()) {
    LogInfo("{}文件内无数据", filename);
    return std::nullopt;
  }
  std::optional<std::string> plain = RSAEncryption::Decipher(*text);
  if (!plain) {
    // The file is moved before the empty answer goes back, because the manager then starts a new
    // record whose next save writes to this same name.
    SetAsideUnreadable(filename, "it does not decipher under the save key");
    return std::nullopt;
  }
  LogInfo("{}数据读取成功", filename);
  return plain;
}

bool WriteReadDJsonData::ForceSaveJson(std::string_view JsonStr, std::string_view filename,
                                       bool /*bNotUploadCloud*/) {
  // A failed write ends here with false, so the success line is logged only for a file that was
  // written.
  if (!storage::Write(filename, RSAEncryption::Encrypt(JsonStr))) return false;
  LogInfo("保存文件成功:{}", storage::FileOf(filename).string());
  return true;
}

void WriteReadDJsonData::SetAsideUnreadable(std::string_view filename, std::string_view reason) {
  LogWarning(
      "The save file {} cannot be read ({}): it is set aside and the game goes on as "
      "without it",
      filename, reason);
  if (!storage::SetAside(filename)) LogError("The save file {} could not be set aside", filename);
}

}  // namespace muster
