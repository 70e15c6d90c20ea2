// The installer as a user or an administrator runs it, silently: it
// installs every file of the release and the Start-menu entries, the
// installed Qpad runs and saves, an upgrade keeps the user's data and ends a
// running Qpad first, a folder the programs could not save in is refused,
// and the uninstaller removes what was installed.
#include <fstream>
#include <iterator>

#include "tests/e2e/qpad_e2e_test.h"
#include "tests/e2e/support/bench_paths.h"
#include "tests/e2e/support/shell_probe.h"

namespace qpad::e2e {
namespace {

namespace fs = std::filesystem;

const std::wstring kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillpad";
const std::wstring kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kRunValue = L"Quillpad";

fs::path SetupProgram() { return ReleaseFolder() / ("Quillpad-" QPAD_VERSION "-setup.exe"); }
fs::path StartMenuFolder() { return KnownFolder(FOLDERID_Programs) / L"Quillpad"; }
fs::path DefaultInstallFolder() { return KnownFolder(FOLDERID_LocalAppData) / L"Programs" / L"Quillpad"; }

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsDataFile(const fs::path& file) { return file.extension() == L".ini" || file.extension() == L".csv"; }

// The Start-menu entries and what each starts, inside the installation.
struct Shortcut {
  const wchar_t* name;
  const wchar_t* target;
};
const Shortcut kShortcuts[] = {
    {L"Quillpad.lnk", L"Qpad.exe"},
    {L"Quillpad カスタマイズ.lnk", L"Qpad_Set.exe"},
    {L"マニュアル.lnk", L"manual\\ja\\index.html"},
};

class Installer : public QpadE2eTest {
 protected:
  void SetUp() override {
    QpadE2eTest::SetUp();
    ASSERT_TRUE(fs::exists(SetupProgram())) << SetupProgram().u8string() << " has not been made";
    RemoveWhatEarlierRunsLeft();
  }
  void TearDown() override {
    QpadE2eTest::TearDown();
    RemoveWhatEarlierRunsLeft();
  }

  // The folder of this test's installation; its name holds a blank.
  fs::path InstallFolder() const { return Folder().Path() / L"Quill pad"; }

  // Runs the installer silently; its exit code.
  DWORD Install(const std::wstring& arguments) {
    ChildProcess& setup = StartProgram(SetupProgram(), arguments);
    EXPECT_TRUE(setup.WaitForExit()) << "the installer did not end";
    return setup.ExitCode().value_or(259);
  }
  DWORD InstallInto(const fs::path& folder) { return Install(L"/S /D=" + folder.wstring()); }

  // Runs the uninstaller silently and waits until it has finished: it goes
  // on in a copy of its own, which removes the uninstall entry last.
  void Uninstall(const fs::path& folder, const std::wstring& options = L"/S") {
    StartProgram(folder / L"uninstall.exe", options);
    EXPECT_TRUE(WaitUntil([] { return !UserRegistryKeyExists(kUninstallKey); })) << "the uninstaller did not finish";
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(folder / L"uninstall.exe"); }));
  }

  void ExpectEveryFileOfTheRelease(const fs::path& folder) {
    const fs::path release = UnpackedPortableFolder();
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(release)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      const fs::path name = fs::relative(entry.path(), release);
      // The unpacked data may have been used since; the shipped set is the build's.
      const fs::path original = IsDataFile(name) ? DistFolder() / name : entry.path();
      EXPECT_TRUE(fs::exists(folder / name)) << name.u8string() << " not installed";
      if (fs::exists(folder / name)) {
        EXPECT_EQ(Bytes(folder / name), Bytes(original)) << name.u8string();
      }
    }
    EXPECT_GT(files, 20) << "the unpacked release looks incomplete";
    EXPECT_TRUE(fs::exists(folder / L"uninstall.exe"));
  }

  void ExpectShortcutsInto(const fs::path& folder) {
    for (const Shortcut& shortcut : kShortcuts) {
      std::optional<fs::path> target = ShortcutTarget(StartMenuFolder() / shortcut.name);
      ASSERT_TRUE(target) << fs::path(shortcut.name).u8string() << " missing from the Start menu";
      EXPECT_TRUE(SamePath(*target, folder / shortcut.target)) << target->u8string();
    }
  }

  void ExpectRemoved(const fs::path& folder) {
    for (const wchar_t* program : {L"Qpad.exe", L"Qpad_Set.exe", L"Qpad_Hook.dll", L"README.txt"})
      EXPECT_FALSE(fs::exists(folder / program)) << fs::path(program).u8string() << " left behind";
    EXPECT_FALSE(fs::exists(folder / L"manual")) << "the manual was left behind";
    EXPECT_FALSE(fs::exists(StartMenuFolder())) << "the Start-menu folder was left behind";
    EXPECT_FALSE(UserRegistryText(kRunKey, kRunValue)) << "Qpad still starts at sign-in";
  }

  // Qpad runs from `folder`; a key that it owns is changed behind its back,
  // so that its end shows whether it saved.
  ChildProcess& StartInstalledQpad(const TestFolder& folder) {
    ChildProcess& qpad = StartRunningQpad(folder.PathOf("Qpad.exe"));
    folder.Write("Qpad.ini", WithIniValue(folder.Read("Qpad.ini"), "SBTIMESET", "Hook_ON", "0"));
    return qpad;
  }
  static void ExpectSavedByQpad(const TestFolder& folder) {
    EXPECT_EQ(IniValue(folder.Read("Qpad.ini"), "SBTIMESET", "Hook_ON"), "1") << "Qpad did not save at exit";
  }

 private:
  static void RemoveWhatEarlierRunsLeft() {
    DeleteUserRegistryKey(kUninstallKey);
    DeleteUserRegistryValue(kRunKey, kRunValue);
    std::error_code ignored;
    fs::remove_all(StartMenuFolder(), ignored);
    fs::remove_all(DefaultInstallFolder(), ignored);
  }
};

TEST_F(Installer, InstallsEveryFileRunsAndIsRemovedAgainKeepingTheData) {
  const fs::path folder = InstallFolder();
  ASSERT_EQ(InstallInto(folder), 0u);
  ExpectEveryFileOfTheRelease(folder);
  ExpectShortcutsInto(folder);
  EXPECT_EQ(UserRegistryText(kRunKey, kRunValue), L"\"" + (folder / L"Qpad.exe").wstring() + L"\"");
  EXPECT_TRUE(SamePath(UserRegistryText(kUninstallKey, L"InstallLocation").value_or(L""), folder));
  EXPECT_EQ(UserRegistryText(kUninstallKey, L"DisplayVersion"), L"" QPAD_VERSION);

  TestFolder installed(folder);
  ChildProcess& qpad = StartInstalledQpad(installed);
  EXPECT_EQ(FindMessageBox(qpad.Id()), nullptr);
  CloseQpad(qpad);
  EXPECT_EQ(qpad.ExitCode(), 0u);
  ExpectSavedByQpad(installed);

  const std::string settings = installed.Read("Qpad.ini");
  Uninstall(folder);
  ExpectRemoved(folder);
  // Asked in silence, the data stay.
  EXPECT_EQ(installed.Read("Qpad.ini"), settings);
  EXPECT_TRUE(installed.Exists("Phrases.csv"));
}

TEST_F(Installer, UpgradeEndsARunningQpadAndKeepsTheUsersData) {
  const fs::path folder = InstallFolder();
  ASSERT_EQ(InstallInto(folder), 0u);
  TestFolder installed(folder);
  installed.Write("Qpad.ini", WithIniValue(installed.Read("Qpad.ini"), "SBTIMESET", "SbTime", "44"));
  const std::string phrases = installed.Read("Phrases.csv") + Sjis("[#自分の定型文#][M:]自分で登録した文\r\n");
  installed.Write("Phrases.csv", phrases);
  installed.Remove("Qpad_Set.exe");
  // The user chose not to start Quillpad at sign-in.
  DeleteUserRegistryValue(kRunKey, kRunValue);
  ChildProcess& qpad = StartInstalledQpad(installed);

  ASSERT_EQ(InstallInto(folder), 0u);
  EXPECT_TRUE(qpad.WaitForExit()) << "the installer left Qpad running";
  EXPECT_EQ(qpad.ExitCode(), 0u) << "Qpad did not end by its own exit";
  ExpectSavedByQpad(installed);
  EXPECT_EQ(IniValue(installed.Read("Qpad.ini"), "SBTIMESET", "SbTime"), "44");
  EXPECT_EQ(installed.Read("Phrases.csv"), phrases);
  EXPECT_EQ(Bytes(folder / L"Qpad_Set.exe"), Bytes(DistFolder() / L"Qpad_Set.exe")) << "programs not renewed";
  ExpectShortcutsInto(folder);
  EXPECT_FALSE(UserRegistryText(kRunKey, kRunValue)) << "the upgrade did not keep the choice";

  // Asked to, the uninstaller takes the data and with them the folder.
  Uninstall(folder, L"/S /REMOVEDATA");
  ExpectRemoved(folder);
  EXPECT_FALSE(fs::exists(folder)) << "the folder was left behind";
}

TEST_F(Installer, InstallsPerUserByDefaultAndItsRemovalEndsARunningQpad) {
  ASSERT_EQ(Install(L"/S"), 0u);
  const fs::path folder = DefaultInstallFolder();
  ASSERT_TRUE(fs::exists(folder / L"Qpad.exe")) << folder.u8string();
  ExpectShortcutsInto(folder);

  ChildProcess& qpad = StartRunningQpad(folder / L"Qpad.exe");
  Uninstall(folder, L"/S /REMOVEDATA");
  EXPECT_TRUE(qpad.WaitForExit()) << "the uninstaller left Qpad running";
  EXPECT_EQ(qpad.ExitCode(), 0u) << "Qpad did not end by its own exit";
  ExpectRemoved(folder);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Installer, RefusesAFolderUnderProgramFiles) {
  const fs::path folder = KnownFolder(FOLDERID_ProgramFiles) / L"Quillpad";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  EXPECT_EQ(InstallInto(folder), 2u) << "the installer did not refuse";
  EXPECT_FALSE(fs::exists(folder)) << "something was installed there";
  EXPECT_FALSE(UserRegistryKeyExists(kUninstallKey));
  EXPECT_FALSE(fs::exists(StartMenuFolder()));
}

}  // namespace
}  // namespace qpad::e2e
