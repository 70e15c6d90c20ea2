#pragma once
// Where the bench finds the built programs and keeps its work, all inside the
// Windows build tree: the bench's programs lie in <tree>/tests-bin.

#include <filesystem>
#include <string>

namespace qpad::e2e {

std::filesystem::path BuildTree();                                // build/win
std::filesystem::path DistFolder();                               // the shipped programs and data
std::filesystem::path FixtureDataFolder(const std::string& set);  // tests/e2e/data/<set>, copied
std::filesystem::path RunsFolder();                               // one fresh folder per test below it
std::filesystem::path ShotsFolder();                              // screenshots
std::filesystem::path ManualPicturesFolder();                     // the pictures that the manual shows
std::filesystem::path ReleaseFolder();                            // the release artefacts made from this tree
std::filesystem::path UnpackedPortableFolder();                   // the portable zip, unpacked there
std::filesystem::path MessageSpyLibrary();
std::filesystem::path FaultSwitchHookLibrary();  // Qpad_Hook.dll with the test build's fault switches
std::filesystem::path StartRecorderProgram();    // start_recorder.h

}  // namespace qpad::e2e
