/*
 * Covers the save layer from the cipher up to a complete store, using a small record type and
 * store defined here. A record becomes JSON text, is encrypted and written as one line of Base64,
 * and loading runs the same way back before Repair sees the values. The tests hold the layer to
 * its promises on failure: an unreadable file is set aside, a refused cloud text changes nothing,
 * and a save cut short leaves the previous one whole.
 */
#include "profile/save_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/data/cipher.h"
#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "profile/save_cipher.h"
#include "profile/save_store_base.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Made with: printf '<plain>' | openssl enc -aes-256-ecb -K <hex of the default key> -nosalt
//            | base64 -w0
constexpr std::string_view kOpensslPlain = R"({"_gold":5,"name":"队长"})";
constexpr std::string_view kOpensslCipher = "SbTQfNjmd/BeBIlpNg+6xKeIUg2TPmBqJJ/mA9zLnVY=";
// Sixteen bytes of plain text gain a whole block of padding.
constexpr std::string_view kOpensslBlockCipher = "mXoTTOWShYCb+caqvWP7Toke2bqxY+5P7g2FEaLy/JQ=";

struct Purse {
  int64_t _gold = 1000;
  std::string name = "captain";
  std::vector<int> _past = {};
  // The order of the calls is the order of the keys in the saved text, which the tests compare
  // literally. A key that the text lacks keeps the default from the member above.
  void Fields(FieldList& field) { field("_gold", _gold)("name", name)("_past", _past); }
};

class PurseStore : public SaveStore<PurseStore, Purse> {
 public:
  static constexpr std::string_view kSaveFile = "PurseStore.json";
  int newPlayers = 0;

 protected:
  void OnNewPlayer() override { ++newPlayers; }
  // Returning true tells the store that the record was changed and must be saved; false leaves the
  // file alone.
  bool Repair() override {
    if (_save_data._gold >= 0) return false;
    _save_data._gold = 0;
    return true;
  }
};

class SaveStoreTest : public EngineTest {
 protected:
  Ref<PurseStore> StartStore() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    const Ref<PurseStore> store = holder->AddComponent<PurseStore>();
    StepFrames();
    return store;
  }
  // Encrypts the text as a real save would be, so a test can plant contents that the store itself
  // would not write.
  static void PutFile(std::string_view name, std::string_view plain) {
    storage::Write(name, RSAEncryption::Encrypt(plain));
  }
};

TEST_F(SaveStoreTest, TheCipherMatchesOpensslBothWays) {
  EXPECT_EQ(RSAEncryption::key().size(), 32u);
  EXPECT_EQ(RSAEncryption::Encrypt(kOpensslPlain), kOpensslCipher);
  EXPECT_EQ(RSAEncryption::Decipher(kOpensslCipher), kOpensslPlain);
  EXPECT_EQ(RSAEncryption::Encrypt("0123456789abcdef"), kOpensslBlockCipher);
  EXPECT_EQ(Base64Decode(kOpensslBlockCipher).value_or("").size(), 32u);
  // Bad input and a wrong key both give nullopt, so callers can tell failure from an empty text.
  EXPECT_EQ(RSAEncryption::Decipher("not base64 at all!"), std::nullopt);
  EXPECT_EQ(RSAEncryption::Decipher(kOpensslCipher, "another key of thirty-two chars!"),
            std::nullopt);
}

TEST_F(SaveStoreTest, OpensslDeciphersOurFile) {
  ASSERT_TRUE(WriteReadDJsonData::ForceSaveJson(kOpensslPlain, "Check.json", false));
  std::string hexKey;
  for (const unsigned char c : RSAEncryption::key()) hexKey += fmt::format("{:02x}", c);
  // -a reads Base64 and -A takes it as a single line, which is how the file is written. -K wants
  // the key in hex, two digits for each byte.
  const std::string command =
      fmt::format("openssl enc -d -aes-256-ecb -nosalt -a -A -K {} -in '{}' 2>/dev/null", hexKey,
                  storage::FileOf("Check.json").string());
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string plain;
  char buffer[256];
  while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) plain.append(buffer, n);
  // Skipped only if the command fails and prints nothing; whatever it does print is compared.
  if (pclose(pipe) != 0 && plain.empty()) GTEST_SKIP() << "no openssl command";
  EXPECT_EQ(plain, kOpensslPlain);
}

TEST_F(SaveStoreTest, AFileHoldsOneLineOfBase64AndReadsBackTheSameText) {
  const std::string json = R"({"_gold":12345678901,"name":"中文 names"})";
  ASSERT_TRUE(WriteReadDJsonData::ForceSaveJson(json, "A.json", false));
  const std::string file = storage::Read("A.json").value_or("");
  // The allowed set has no line break, so this also proves that the file is a single line.
  EXPECT_EQ(
      file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
      std::string::npos);
  EXPECT_EQ(WriteReadDJsonData::LoadJsonFromFile("A.json"), json);
  WriteReadDJsonData::ForceSaveJson(json, "B.json", true);
  EXPECT_EQ(storage::Read("B.json"), file) << "ECB under one key: the same text, the same file";
  storage::Write("Empty.json", "");
  EXPECT_EQ(WriteReadDJsonData::LoadJsonFromFile("Empty.json"), std::nullopt);
  EXPECT_TRUE(storage::Exists("Empty.json")) << "an empty file is simply no save";
  EXPECT_EQ(WriteReadDJsonData::LoadJsonFromFile("Missing.json"), std::nullopt);
}

TEST_F(SaveStoreTest, ARecordSurvivesARestartAndKeepsDefaultsForWhatTheFileLacks) {
  Ref<PurseStore> store = StartStore();
  // The count belongs to the store object, so after a restart the new object begins again at 0.
  EXPECT_EQ(store->newPlayers, 1);
  EXPECT_EQ(store->GetData(), "") << "no file until the first save";
  store->_save_data._gold = int64_t{1} << 40;
  store->_save_data._past = {1001, 1002};
  store->SaveData(false);
  EXPECT_EQ(store->GetData(), R"({"_gold":1099511627776,"name":"captain","_past":[1001,1002]})");
  Restart();
  store = StartStore();
  EXPECT_EQ(store->newPlayers, 0);
  EXPECT_EQ(store->_save_data._gold, int64_t{1} << 40);
  EXPECT_EQ(store->_save_data._past, (std::vector<int>{1001, 1002}));

  // The unknown key is ignored, the missing ones take their defaults, and -7 is repaired to 0. The
  // text read back afterwards has lost the unknown key, so the repaired record was written without
  // a call to SaveData.
  PutFile("PurseStore.json", R"({"_gold":-7,"unknown":[1,2]})");
  Restart();
  store = StartStore();
  EXPECT_EQ(store->_save_data._gold, 0) << "repaired, and saved at once";
  EXPECT_EQ(store->_save_data.name, "captain");
  EXPECT_EQ(store->GetData(), R"({"_gold":0,"name":"captain","_past":[]})");

  // Passing true rebuilds the record from its defaults and runs OnNewPlayer, which raises this
  // object's count from 0 to 1.
  store->SaveData(true);
  EXPECT_EQ(store->_save_data._gold, 1000);
  EXPECT_EQ(store->newPlayers, 1);
}

TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  // The cases fail at different depths: Base64, cipher, JSON, field types and the outer shape. The
  // truncated one is still valid Base64, but its 20 characters hold only 15 bytes, less than one
  // 16-byte cipher block.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"garbled", "#### not base64 ####"},
      {"truncated",
       RSAEncryption::Encrypt(R"({"_gold":5,"name":"a long enough name"})").substr(0, 20)},
      {"wrong key", RSAEncryption::Encrypt(R"({"_gold":5})", "another key of thirty-two chars!")},
      {"not JSON", RSAEncryption::Encrypt(R"({"_gold":5,)")},
      {"wrongly typed", RSAEncryption::Encrypt(R"({"_gold":"lots","name":3})")},
      {"a list", RSAEncryption::Encrypt(R"([{"_gold":5}])")},
      {"null", RSAEncryption::Encrypt("null")},
  };
  int aside = 0;
  for (const auto& [what, file] : cases) {
    SCOPED_TRACE(what);
    storage::Write("PurseStore.json", file);
    Restart();
    const Ref<PurseStore> store = StartStore();
    EXPECT_EQ(store->newPlayers, 1);
    EXPECT_EQ(store->_save_data._gold, 1000);
    // The number rises with each case because the earlier copies stay on disk, and a new one must
    // not replace them. The copy is read again after the next save to show that saving leaves it
    // alone.
    EXPECT_EQ(storage::Read(fmt::format("PurseStore.json.unreadable-{}", ++aside)), file);
    EXPECT_FALSE(storage::Exists("PurseStore.json"));
    store->SaveData(false);
    EXPECT_EQ(storage::Read(fmt::format("PurseStore.json.unreadable-{}", aside)), file);
    storage::Remove("PurseStore.json");
  }
}

TEST_F(SaveStoreTest, ACloudTextReplacesTheRecordOnlyWhenItReads) {
  const Ref<PurseStore> store = StartStore();
  store->_save_data._gold = 77;
  store->SaveData(false);
  // The last values are well-formed JSON that does not fit the record, so parsing alone is not
  // enough to accept a text.
  for (const char* bad : {"", "{", "null", "[]", R"({"_gold":true})", "42"}) {
    EXPECT_FALSE(store->LoadingData(std::string_view(bad))) << bad;
    EXPECT_EQ(store->_save_data._gold, 77) << bad;
  }
  EXPECT_EQ(store->GetData(), R"({"_gold":77,"name":"captain","_past":[]})");
  // An accepted text replaces the whole record: _past, which it lacks, goes back to its default,
  // and the result is saved at once.
  EXPECT_TRUE(store->LoadingData(std::string_view(R"({"_gold":-3,"name":"cloud"})")));
  EXPECT_EQ(store->_save_data._gold, 0) << "the cloud text passes the same repair";
  EXPECT_EQ(store->GetData(), R"({"_gold":0,"name":"cloud","_past":[]})");
  EXPECT_EQ(SaveOwners::Instance().Owner("PurseStore.json"), store.get());
}

TEST_F(SaveStoreTest, DeferredSavesWriteOnce) {
  const Ref<PurseStore> store = StartStore();
  // Five requests before a frame has run make one write, holding the value at that time: 1000 + 5
  // x 10 = 1050.
  for (int kill = 0; kill < 5; ++kill) {
    store->_save_data._gold += 10;
    store->SaveSoon();
  }
  EXPECT_FALSE(storage::Exists("PurseStore.json"));
  StepFrames(2);
  EXPECT_EQ(store->GetData(), R"({"_gold":1050,"name":"captain","_past":[]})");
}

// A full disk stops a save halfway through writing it; the file keeps the save before it, and the
// next save once there is room writes the record as it stands by then. Meanwhile the store answers
// the record as it was last saved.
TEST_F(SaveStoreTest, ASaveThatRunsOutOfRoomLeavesTheLastOneWhole) {
  const Ref<PurseStore> store = StartStore();
  store->_save_data._gold = 5;
  store->SaveData(false);
  store->_save_data._gold = 7;
  store->_save_data.name = std::string(4000, 'x');
  {
    // Past this size a write fails as on a full disk, but for the signal that it also raises.
    rlimit room{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &room), 0);
    // Only the soft limit drops to 1024 bytes. The hard limit stays, so the process may raise the
    // soft one again afterwards.
    const rlimit full{1024, room.rlim_max};
    // SIGXFSZ ends the process by default; when it is ignored, the write returns an error that the
    // store can handle.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    store->SaveData(false);
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, signal);
  }
  // Reads the file itself, since GetData answers with the newer record, gold 7 and the long name,
  // although the disk still holds gold 5.
  const std::string kept = ReadFile(storage::FileOf("PurseStore.json")).value_or("");
  EXPECT_EQ(RSAEncryption::Decipher(kept), R"({"_gold":5,"name":"captain","_past":[]})");
  EXPECT_EQ(store->GetData(), store->Text());
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(storage::FileOf("PurseStore.json").parent_path()))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"PurseStore.json"}) << "a part-written file is left";

  // The short name is set again before saving, and gold 7 reaches the disk only now.
  store->_save_data.name = "captain";
  store->SaveData(false);
  EXPECT_EQ(store->GetData(), R"({"_gold":7,"name":"captain","_past":[]})");
}

// A child process saves two records by turns until it is killed at a random moment. Whenever
// that happens, the file holds one of them whole.
TEST_F(SaveStoreTest, KillingTheProcessWhileItSavesLeavesAReadableFile) {
  // Different letters and lengths make a mixture of the two records unequal to both.
  const std::string first = std::string(R"({"_gold":1,"name":")") + std::string(3000, 'a') + "\"}";
  const std::string second = std::string(R"({"_gold":2,"name":")") + std::string(5000, 'b') + "\"}";
  // A first save by the parent ensures that there is a file to read even if the child dies before
  // its first write.
  ASSERT_TRUE(WriteReadDJsonData::ForceSaveJson(first, "Kill.json", false));
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test.
      for (int i = 0;; ++i)
        storage::Write("Kill.json", RSAEncryption::Encrypt(i % 2 ? first : second));
    }
    usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing is still writing when the file is read.
    waitpid(child, &status, 0);
    const std::optional<std::string> text = WriteReadDJsonData::LoadJsonFromFile("Kill.json");
    ASSERT_TRUE(text == first || text == second) << "round " << round;
  }
}

}  // namespace
}  // namespace muster
