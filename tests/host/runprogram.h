// Runs a program as a child process and gives back its exit status and what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit status; 128 + the signal when a signal ended it
  std::string out, err;
};

// What happens to the program once a conversion is under way: once the private folder that it saves in has
// appeared in the output's folder.
enum class WhileConverting {
  Nothing,
  Interrupt,    // SIGINT, as Ctrl-C sends it
  StopGrowing,  // the address space it has then becomes its limit, so that its next growth fails
};

struct RunSettings {
  std::filesystem::path workingDirectory = std::filesystem::temp_directory_path();
  long fileSizeLimit = -1;    // bytes, with the default handling of the signal for exceeding it
  int interruptAfterMs = -1;  // sends SIGINT once, that long after the start
  WhileConverting whileConverting = WhileConverting::Nothing;
  std::filesystem::path outputFolder;  // where the private folder appears; needed by whileConverting
};

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const RunSettings& settings = {});

// The built program, beside the test programs' folder.
std::filesystem::path builtProgram();
